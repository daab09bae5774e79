#include "ui/Mensagens.h"

#include "db/Sql.h"
#include "ui/Dialogos.h"
#include "ui/Traducao.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QPointer>

namespace vortiga::ui {

namespace {
TratadorMensagem& tratador()
{
    static TratadorMensagem t;
    return t;
}
bool& pedido()
{
    static bool p = false;
    return p;
}
} // namespace

QString traduzida(const Mensagem& m)
{
    return m.texto([](const QString& t) { return tr_(t); });
}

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
    // What was asked meanwhile, the window itself first.
    for (const QPointer<QWidget>& w : std::as_const(guardadas_)) {
        if (!w)
            continue;
        if (apagar_.contains(w.data()))
            w->deleteLater();
        else if (fechar_.contains(w.data()))
            w->close();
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

namespace {
enum class RespostaPadrao { Sim, Nao };
bool mostra(QWidget* pai, TipoMensagem tipo, const Mensagem& m, const QString& legenda, RespostaPadrao padrao);
} // namespace

bool mensagem(QWidget* pai, TipoMensagem tipo, const Mensagem& m, const QString& legenda)
{
    return mostra(pai, tipo, m, legenda, RespostaPadrao::Sim);
}

bool confirmaPadraoNao(QWidget* pai, const Mensagem& m, const QString& titulo)
{
    return mostra(pai, TipoMensagem::Confirmacao, m, titulo, RespostaPadrao::Nao);
}

namespace {
bool mostra(QWidget* pai, TipoMensagem tipo, const Mensagem& m, const QString& legenda, RespostaPadrao padrao)
{
    const QString t = traduzida(m);
    if (tratador())
        return tratador()(tipo, t);
    const QString titulo = tr_(legenda.isEmpty() ? QStringLiteral("Vortiga") : legenda);
    QMessageBox::Icon icone = QMessageBox::Information;
    switch (tipo) {
    case TipoMensagem::Informacao: icone = QMessageBox::Information; break;
    case TipoMensagem::Aviso: icone = QMessageBox::Warning; break;
    case TipoMensagem::Erro: icone = QMessageBox::Critical; break;
    case TipoMensagem::Confirmacao: icone = QMessageBox::Question; break;
    }
    // The box lives on the heap and the window under it is kept while it runs: nothing deletes
    // the box twice, and the caller goes on with its window still there.
    const GuardaJanela guarda(pai);
    QPointer<QMessageBox> caixa = new QMessageBox(icone, titulo, t, QMessageBox::NoButton, pai);
    caixa->setAttribute(Qt::WA_DeleteOnClose, false);
    QAbstractButton* sim = nullptr;
    if (tipo == TipoMensagem::Confirmacao) {
        QPushButton* botaoSim = caixa->addButton(tr_(QStringLiteral("&Sim")), QMessageBox::YesRole);
        QPushButton* botaoNao = caixa->addButton(tr_(QStringLiteral("&Não")), QMessageBox::NoRole);
        caixa->setDefaultButton(padrao == RespostaPadrao::Nao ? botaoNao : botaoSim);
        caixa->setEscapeButton(botaoNao);
        sim = botaoSim;
    } else {
        caixa->setDefaultButton(caixa->addButton(QMessageBox::Ok));
    }
    caixa->exec();
    if (!caixa)
        return tipo != TipoMensagem::Confirmacao;
    const bool respostaSim = sim && caixa->clickedButton() == sim;
    delete caixa.data();
    return tipo == TipoMensagem::Confirmacao ? respostaSim : true;
}
} // namespace

QString textoFalha(const db::DbError& e)
{
    return traduzida(e.aviso());
}

TratadorMensagem defineTratadorMensagem(TratadorMensagem novo)
{
    TratadorMensagem antigo = tratador();
    tratador() = std::move(novo);
    return antigo;
}

void encerraPrograma()
{
    pedido() = true;
    QCoreApplication::quit();
}

bool encerramentoPedido() { return pedido(); }
void limpaEncerramento() { pedido() = false; }

void abreFormTrabalho(QWidget* principal, QWidget* form)
{
    form->setAttribute(Qt::WA_DeleteOnClose);
    if (principal) {
        principal->setEnabled(false);
        // Disabling the main window disables its child windows too; the work form is the one
        // window the user works in meanwhile.
        form->setEnabled(true);
        QPointer<QWidget> p(principal);
        QObject::connect(form, &QObject::destroyed, principal, [p] {
            if (p) {
                p->setEnabled(true);
                p->activateWindow();
            }
        });
    }
    form->show();
    form->raise();
    form->activateWindow();
}

} // namespace vortiga::ui
