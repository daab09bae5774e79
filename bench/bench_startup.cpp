// Start-up time to the main window: on a new database (created with its seed) and on an
// existing one. Runs on the offscreen platform unless another is chosen.
#include "app/TelaInicio.h"
#include "db/Connection.h"
#include "session/Sessao.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

static double abreJanela()
{
    QElapsedTimer t;
    t.start();
    vortiga::sessao() = vortiga::Sessao{};
    {
        vortiga::app::TTela_Inicio w;
        w.show();
        QApplication::processEvents();
        if (!vortiga::sessao().logado()) {
            std::fprintf(stderr, "the main window did not log in\n");
            std::exit(1);
        }
    }
    const double ms = t.nsecsElapsed() / 1e6;
    vortiga::db::closeAlias(vortiga::db::kAliasVortiga);
    return ms;
}

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dir;
    qputenv("XDG_DATA_HOME", dir.filePath("data").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", dir.filePath("config").toLocal8Bit());
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vortiga"));

    const double novo = abreJanela();
    double existente = 1e300, soma = 0;
    const int vezes = 5;
    for (int i = 0; i < vezes; ++i) {
        const double ms = abreJanela();
        existente = std::min(existente, ms);
        soma += ms;
    }
    std::printf("startup to main window, new database:      %8.1f ms\n", novo);
    std::printf("startup to main window, existing database: %8.1f ms (best of %d, mean %.1f ms)\n", existente, vezes,
                soma / vezes);
    return 0;
}
