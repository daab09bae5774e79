#include "ui/Dialogos.h"


#include "ui/EsperaServidor.h"
#include "ui/FilaEntrada.h"

#include "db/Vigia.h"

#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QVariant>

namespace vortiga::ui {

namespace {

// The property that marks a window gone after a dialog of its own (see saindo).
constexpr char kSaindo[] = "vortiga_saindo";

// Watches a window marked as gone: shown again, it is no longer going.
class FimDaSaida : public QObject {
public:
    explicit FimDaSaida(QWidget* janela) : QObject(janela) { janela->installEventFilter(this); }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Show) {
            objeto->setProperty(kSaindo, QVariant());
            objeto->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
};

void marcaSaida(QWidget* janela)
{
    if (janela->property(kSaindo).toBool())
        return;
    janela->setProperty(kSaindo, true);
    new FimDaSaida(janela);
}

Escolha escolhido(DialogoModal<QFileDialog>& dialogo)
{
    const FimDialogo fim = dialogo.executa();
    if (!fim.aceito() || !dialogo.get() || dialogo->selectedFiles().isEmpty())
        return {std::nullopt, fim.donoSaiu};
    return {dialogo->selectedFiles().constFirst(), false};
}

} // namespace

GuardaJanela::GuardaJanela(QWidget* janela)
{
    for (QWidget* w = janela; w; w = w->parentWidget()) {
        guardadas_ << QPointer<QWidget>(w);
        w->installEventFilter(this);
    }
}

GuardaJanela::~GuardaJanela()
{
    for (const QPointer<QWidget>& w : std::as_const(guardadas_))
        if (w)
            w->removeEventFilter(this);
    // What was asked meanwhile, the window itself first. A window that goes is marked, so that the
    // code that opened the dialog asks nothing more over it.
    for (const QPointer<QWidget>& w : std::as_const(guardadas_)) {
        if (!w)
            continue;
        if (apagar_.contains(w.data())) {
            marcaSaida(w);
            w->deleteLater();
        } else if (fechar_.contains(w.data())) {
            const QPointer<QWidget> janela = w;
            if (janela->close() && janela)
                marcaSaida(janela);
        }
    }
}

bool GuardaJanela::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::Close) {
        evento->ignore();
        if (!fechar_.contains(objeto))
            fechar_ << objeto;
        return true;
    }
    if (evento->type() == QEvent::DeferredDelete) {
        if (!apagar_.contains(objeto))
            apagar_ << objeto;
        return true;
    }
    return false;
}

bool saindo(const QWidget* janela)
{
    for (const QWidget* w = janela; w; w = w->parentWidget())
        if (w->property(kSaindo).toBool())
            return true;
    return false;
}

FimDialogo executa(QDialog& dialogo, QWidget* dono)
{
    if (saindo(dono))
        return {QDialog::Rejected, true};
    const QPointer<QWidget> janela(dono);
    const QPointer<QDialog> vivo(&dialogo);
    FimDialogo fim;
    {
        const GuardaJanela guarda(dono);
        // The small window of a wait gives way to the dialog.
        escondeJanelaEspera();
        // A dialog asks (a file, a printer, a value): what was typed or clicked while the action
        // waited is not carried out after it, and the user is told once it is answered. A message
        // box says it itself.
        const int descartadas =
            qobject_cast<QMessageBox*>(&dialogo) ? 0 : FilaEntrada::instancia().descartaAntesDaPergunta();
        const int resultado = dialogo.exec();
        if (descartadas > 0 && vivo)
            mensagem(dono, TipoMensagem::Aviso,
                     Mensagem("O que foi digitado ou clicado enquanto o programa esperava (%1 ao todo) não foi levado "
                              "adiante: a janela que se abriu precisava ser lida antes.")
                         .arg(descartadas));
        fim.resultado = vivo ? resultado : int(QDialog::Rejected);
        fim.donoSaiu = guarda.pedido() || (dono && !janela);
    } // what was asked meanwhile is carried out here
    return fim;
}

bool dialogoModalEmCurso()
{
    return QApplication::activeModalWidget() != nullptr || db::esperaEmCurso();
}

Escolha pastaEscolhida(QWidget* dono, const QString& titulo, const QString& inicial)
{
    DialogoModal<QFileDialog> dialogo(dono, titulo, inicial);
    dialogo->setFileMode(QFileDialog::Directory);
    dialogo->setOption(QFileDialog::ShowDirsOnly, true);
    return escolhido(dialogo);
}

Escolha arquivoAberto(QWidget* dono, const QString& titulo, const QString& inicial, const QString& filtro)
{
    DialogoModal<QFileDialog> dialogo(dono, titulo, inicial, filtro);
    dialogo->setFileMode(QFileDialog::ExistingFile);
    dialogo->setAcceptMode(QFileDialog::AcceptOpen);
    return escolhido(dialogo);
}

Escolha textoDigitado(QWidget* dono, const QString& titulo, const QString& rotulo, const QString& inicial,
                      QLineEdit::EchoMode eco)
{
    DialogoModal<QInputDialog> dialogo(dono);
    dialogo->setWindowTitle(titulo);
    dialogo->setLabelText(rotulo);
    // A long question wraps within a width that fits any screen.
    if (auto* texto = dialogo->findChild<QLabel*>()) {
        texto->setWordWrap(true);
        texto->setMinimumWidth(440);
    }
    dialogo->setInputMode(QInputDialog::TextInput);
    dialogo->setTextEchoMode(eco);
    dialogo->setTextValue(inicial);
    const FimDialogo fim = dialogo.executa();
    if (!fim.aceito() || !dialogo.get())
        return {std::nullopt, fim.donoSaiu};
    return {dialogo->textValue(), false};
}

} // namespace vortiga::ui
