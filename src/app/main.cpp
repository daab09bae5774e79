#include "app/TelaInicio.h"
#include "ui/Mensagens.h"
#include "ui/Traducao.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vortiga"));
    QApplication::setApplicationDisplayName(QStringLiteral("Vortiga"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.5"));

    // Qt's dialogs speak Portuguese until the login tells the installation's language.
    vortiga::ui::carregaTraducaoQt(0);
    vortiga::app::TTela_Inicio tela;
    tela.showMaximized();
    if (vortiga::ui::encerramentoPedido())
        return 1;
    return app.exec();
}
