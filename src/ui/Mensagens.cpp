#include "ui/Mensagens.h"

#include "db/Sql.h"
#include "ui/Dialogos.h"
#include "ui/Traducao.h"

#include <QApplication>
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
    // The box lives on the heap and the window under it is kept while it runs (DialogoModal).
    DialogoModal<QMessageBox> caixa(icone, titulo, t, QMessageBox::NoButton, pai);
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
    // A question whose window was asked to go meanwhile is answered "Não".
    const FimDialogo fim = caixa.executa();
    if (tipo != TipoMensagem::Confirmacao)
        return true;
    return !fim.donoSaiu && caixa.get() && sim && caixa->clickedButton() == sim;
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
