/*
 * Shows the help page that belongs to a form, on request or on F1. The form's class, or that of a
 * parent, gives a context number, the number gives a page, and the page is sought beside the
 * configured help file or in the embedded resources. One browser window is reused for all pages,
 * unless a handler has been set, which then receives the request instead.
 */
#include "ui/Ajuda.h"

#include "ajuda/Contextos.h"
#include "install/Configuracao.h"
#include "ui/Mensagens.h"
#include "ui/Traducao.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>

// Stays outside the namespace because Q_INIT_RESOURCE declares a function that must be found in
// the global scope.
static void registraRecursosAjuda() { Q_INIT_RESOURCE(ajuda); }

namespace vortiga::ui {

namespace {

TratadorAjuda& tratador()
{
    static TratadorAjuda t;
    return t;
}

void iniciaRecursosAjuda()
{
    // The initialiser of a local static runs once, so later calls cost nothing.
    static const bool feito = (registraRecursosAjuda(), true);
    (void)feito;
}

} // namespace

QUrl enderecoAjuda(int contexto)
{
    const QString pagina = ajuda::paginaDoContexto(contexto);
    const QString arquivo = carregaConfiguracaoLocal().arquivoAjuda;
    if (!arquivo.isEmpty()) {
        const QFileInfo topico(QFileInfo(arquivo).dir(), pagina);
        return QUrl::fromLocalFile(contexto != ajuda::kConteudo && topico.isFile() ? topico.filePath() : arquivo);
    }
    iniciaRecursosAjuda();
    const QString embutida = QStringLiteral(":/ajuda/") + pagina;
    // The file check needs the form ":/ajuda/...", the URL "qrc:/ajuda/...", hence the prefix
    // added only here.
    return QUrl(QStringLiteral("qrc") + (QFileInfo::exists(embutida) ? embutida : QStringLiteral(":/ajuda/vortiga.html")));
}

void abreAjuda(QWidget* pai, int contexto)
{
    if (tratador()) {
        tratador()(pai, contexto);
        return;
    }
    const QString arquivo = carregaConfiguracaoLocal().arquivoAjuda;
    if (!arquivo.isEmpty() && !QFileInfo::exists(arquivo)) {
        avisa(pai, tr_(QStringLiteral("O arquivo de ajuda não foi encontrado: ")) + arquivo);
        return;
    }
    static QPointer<QTextBrowser> janela;
    if (!janela) {
        janela = new QTextBrowser;
        // Closing destroys the window and the QPointer becomes null, so the next request creates a
        // new one.
        janela->setAttribute(Qt::WA_DeleteOnClose);
        janela->setObjectName(QStringLiteral("Ajuda"));
        janela->setWindowTitle(tr_(QStringLiteral("Ajuda")));
        janela->resize(640, 520);
        janela->setOpenExternalLinks(false);
    }
    janela->setSource(enderecoAjuda(contexto));
    janela->show();
    janela->raise();
    janela->activateWindow();
}

int contextoAjuda(const QWidget* formulario)
{
    for (const QObject* o = formulario; o; o = o->parent()) {
        const int c = ajuda::contextoDoFormulario(QString::fromLatin1(o->metaObject()->className()));
        // The main window's topic is its own: a form it owns without a topic has the contents.
        if (c == ajuda::kJanelaPrincipal && o != formulario)
            break;
        if (c != ajuda::kConteudo)
            return c;
    }
    return ajuda::kConteudo;
}

void abreAjudaDoFormulario(QWidget* formulario)
{
    abreAjuda(formulario, contextoAjuda(formulario));
}

namespace {
// F1 on its way to the widget that has the focus: the help of that widget's window, once.
class TeclaAjuda : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() != QEvent::KeyPress || !objeto->isWidgetType())
            return false;
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        if (tecla->key() != Qt::Key_F1 || tecla->modifiers() != Qt::NoModifier || tecla->isAutoRepeat())
            return false;
        abreAjudaDoFormulario(static_cast<QWidget*>(objeto)->window());
        // Consuming the key stops it from travelling on to the parent widgets, where this filter
        // would open the help again.
        return true;
    }
};
} // namespace

void instalaTeclaAjuda()
{
    static QPointer<TeclaAjuda> filtro;
    // Needs an existing application; repeated calls do not add a second filter.
    if (filtro || !qApp)
        return;
    filtro = new TeclaAjuda(qApp);
    qApp->installEventFilter(filtro);
}

// Returns the previous handler so the caller can restore it; an empty one brings back the browser
// window.
TratadorAjuda defineTratadorAjuda(TratadorAjuda novo)
{
    TratadorAjuda anterior = std::move(tratador());
    tratador() = std::move(novo);
    return anterior;
}

} // namespace vortiga::ui
