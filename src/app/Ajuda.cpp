/*
 * Shows the help in a single window shared by all callers and reused while it stays open. A
 * configured file that does not exist ends the call with a warning, leaving an open window on its
 * page.
 */
#include "app/Recursos.h"
#include "app/Ajuda.h"

#include "install/Configuracao.h"
#include "ui/Mensagens.h"
#include "ui/Traducao.h"

#include <QFileInfo>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>

namespace vortiga::app {

void abreAjuda(QWidget* pai)
{
    iniciaRecursos();
    static QPointer<QTextBrowser> janela;
    const QString arquivo = carregaConfiguracaoLocal().arquivoAjuda;
    QUrl url(QStringLiteral("qrc:/ajuda/vortiga.html"));
    if (!arquivo.isEmpty()) {
        if (!QFileInfo::exists(arquivo)) {
            ui::avisa(pai, ui::tr_(QStringLiteral("O arquivo de ajuda não foi encontrado: ")) + arquivo);
            return;
        }
        url = QUrl::fromLocalFile(arquivo);
    }
    // Closing the window deletes it and Qt then clears the QPointer, so the next call builds a new
    // one here.
    if (!janela) {
        janela = new QTextBrowser;
        janela->setAttribute(Qt::WA_DeleteOnClose);
        janela->setObjectName(QStringLiteral("Ajuda"));
        janela->setWindowTitle(ui::tr_(QStringLiteral("Ajuda")));
        janela->resize(640, 520);
        janela->setOpenExternalLinks(false);
    }
    janela->setSource(url);
    janela->show();
    janela->raise();
    janela->activateWindow();
}

} // namespace vortiga::app
