#include "app/TelaInicio.h"
#include "ui/Aplicacao.h"
#include "ui/Mensagens.h"
#include "ui/Traducao.h"

int main(int argc, char* argv[])
{
    // Every action of every window runs through it: no failure ends the program.
    vortiga::ui::Aplicacao app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vortiga"));
    QApplication::setApplicationDisplayName(QStringLiteral("Vortiga"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.5"));

    // Qt's dialogs speak Portuguese until the login tells the installation's language.
    vortiga::ui::carregaTraducaoQt(0);
    vortiga::app::TTela_Inicio tela;
    // The window shows, painted, at once; the start follows it.
    tela.iniciaDepoisDePintada();
    tela.showMaximized();
    const int fim = app.exec();
    return tela.inicioFalhou() ? 1 : fim;
}
