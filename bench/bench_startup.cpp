// Start-up time to the main window: on a new database (created with its seed) and on an
// existing one; then the time to activate the duty-point form with its translation into English,
// on the embedded database and, when PGHOST is set, on a PostgreSQL server (in a database of its
// own, created for the run and dropped after it). Runs on the offscreen platform unless another is
// chosen.
#include "BenchComum.h"

#include "app/TelaInicio.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "selection/ContextoSelecao.h"
#include "selection/SelecaoEquip.h"
#include "session/Sessao.h"
#include "translation/Dicionario.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>
#include <optional>

using namespace vortiga;

namespace {

double abreJanela()
{
    QElapsedTimer t;
    t.start();
    sessao() = Sessao{};
    {
        app::TTela_Inicio w;
        w.show();
        QApplication::processEvents();
        if (!sessao().logado()) {
            std::fprintf(stderr, "the main window did not log in\n");
            std::exit(1);
        }
    }
    const double ms = t.nsecsElapsed() / 1e6;
    db::closeAlias(db::kAliasVortiga);
    return ms;
}

// The main window opened on the alias "vortiga" as aliases.ini names it, and the duty-point form
// of a new selection activated over and over with the interface in English.
std::optional<bench::Tempos> ativaPontoDeTrabalho(int vezes, qsizetype* textos)
{
    sessao() = Sessao{};
    std::optional<bench::Tempos> r;
    {
        app::TTela_Inicio w;
        w.show();
        QApplication::processEvents();
        if (sessao().logado()) {
            sessao().Idioma_Sistema = Ingles;
            selecao::ContextoSelecao* c = selecao::ContextoSelecao::cria(&w);
            selecao::TfSelecaoEquip* f = c->fSelecaoEquip;
            f->FormShow();
            *textos = Dicionario::daConexao(db::database())->tamanho();
            r = bench::mede([f] { f->FormActivate(); }, vezes);
            c->liberaTodos();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        } else {
            std::fprintf(stderr, "the main window did not log in\n");
        }
    }
    db::closeAlias(db::kAliasVortiga);
    return r;
}

void mostraAtivacao(const char* banco, const std::optional<bench::Tempos>& t, int vezes, qsizetype textos)
{
    if (!t) {
        std::printf("activate duty-point form with translation, %-10s failed\n", banco);
        return;
    }
    std::printf("activate duty-point form with translation, %-10s %8.2f ms (best of %d, median %.2f ms; %lld "
                "dictionary rows in memory)\n",
                banco, t->minimo, vezes, t->mediana, static_cast<long long>(textos));
}

QString env(const char* nome, const char* padrao)
{
    const QByteArray v = qgetenv(nome);
    return v.isEmpty() ? QString::fromLatin1(padrao) : QString::fromLocal8Bit(v);
}

} // namespace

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

    const int ativacoes = 50;
    qsizetype textos = 0;
    const std::optional<bench::Tempos> sqlite = ativaPontoDeTrabalho(ativacoes, &textos);
    mostraAtivacao("SQLite:", sqlite, ativacoes, textos);

    if (qEnvironmentVariableIsEmpty("PGHOST")) {
        std::printf("activate duty-point form with translation, PostgreSQL: skipped (PGHOST not set)\n");
        return 0;
    }
    // A database of this run on the server, created from the configured one and dropped at the end.
    db::AliasConfig base;
    base.alias = QStringLiteral("bench_criacao");
    base.driver = QStringLiteral("QPSQL");
    base.host = env("PGHOST", "127.0.0.1");
    base.port = env("PGPORT", "5432").toInt();
    base.user = env("PGUSER", "postgres");
    base.database = env("PGDATABASE", "postgres");
    const QString proprio = QStringLiteral("vortiga_bench_p%1").arg(QCoreApplication::applicationPid());
    auto manutencao = [&](const QString& comando) {
        const db::OpenResult r = db::openAlias(base);
        if (!r.ok) {
            std::fprintf(stderr, "%s\n", qPrintable(r.message));
            return false;
        }
        bool ok = true;
        try {
            db::exec(db::database(base.alias), comando);
        } catch (const db::DbError& e) {
            std::fprintf(stderr, "%s\n", qPrintable(e.message()));
            ok = false;
        }
        db::closeAlias(base.alias);
        return ok;
    };
    if (!manutencao(QStringLiteral("CREATE DATABASE ") + proprio)) {
        std::printf("activate duty-point form with translation, PostgreSQL: failed (no database of its own)\n");
        return 1;
    }
    {
        QDir().mkpath(QFileInfo(db::aliasFile()).absolutePath());
        QSettings alias(db::aliasFile(), QSettings::IniFormat);
        alias.beginGroup(db::kAliasVortiga);
        alias.setValue(QStringLiteral("driver"), QStringLiteral("QPSQL"));
        alias.setValue(QStringLiteral("host"), base.host);
        alias.setValue(QStringLiteral("port"), base.port);
        alias.setValue(QStringLiteral("database"), proprio);
        alias.setValue(QStringLiteral("user"), base.user);
        alias.endGroup();
    }
    const double novoPg = abreJanela();
    std::printf("startup to main window, new database, PostgreSQL: %8.1f ms\n", novoPg);
    const std::optional<bench::Tempos> pg = ativaPontoDeTrabalho(ativacoes, &textos);
    mostraAtivacao("PostgreSQL:", pg, ativacoes, textos);
    manutencao(QStringLiteral("DROP DATABASE IF EXISTS ") + proprio + QStringLiteral(" WITH (FORCE)"));
    return pg ? 0 : 1;
}
