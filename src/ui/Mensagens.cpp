#include "ui/Mensagens.h"

#include "db/Sql.h"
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

bool mensagem(QWidget* pai, TipoMensagem tipo, const Mensagem& m, const QString& legenda)
{
    const QString t = traduzida(m);
    if (tratador())
        return tratador()(tipo, t);
    const QString titulo = tr_(legenda.isEmpty() ? QStringLiteral("Vortiga") : legenda);
    switch (tipo) {
    case TipoMensagem::Informacao: QMessageBox::information(pai, titulo, t); return true;
    case TipoMensagem::Aviso: QMessageBox::warning(pai, titulo, t); return true;
    case TipoMensagem::Erro: QMessageBox::critical(pai, titulo, t); return true;
    case TipoMensagem::Confirmacao: {
        QMessageBox caixa(QMessageBox::Question, titulo, t, QMessageBox::NoButton, pai);
        QPushButton* sim = caixa.addButton(tr_(QStringLiteral("&Sim")), QMessageBox::YesRole);
        caixa.addButton(tr_(QStringLiteral("&Não")), QMessageBox::NoRole);
        caixa.setDefaultButton(sim);
        caixa.exec();
        return caixa.clickedButton() == static_cast<QAbstractButton*>(sim);
    }
    }
    return true;
}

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
