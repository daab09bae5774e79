#include "ui/ListaPropostas.h"

#include "proposals/Acesso.h"
#include "proposals/Alteracao.h"
#include "ui/Mensagens.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

namespace vortiga::ui {

void mostraMotivo(QComboBox* c, const QString& motivo)
{
    if (c->lineEdit()) {
        c->lineEdit()->setPlaceholderText(motivo);
    } else {
        // A pick-only list chooses its first entry when its placeholder is cleared with none chosen:
        // the choice (none) is kept, with no change signal.
        const int indice = c->currentIndex();
        const QSignalBlocker bloqueio(c);
        c->setPlaceholderText(motivo);
        if (c->currentIndex() != indice)
            c->setCurrentIndex(indice);
    }
    c->setToolTip(motivo);
}

Mensagem motivoListaPropostas(const Mensagem& condicao)
{
    const propostas::Autor autor = propostas::autorDaSessao();
    return propostas::mensagemListaVazia(autor.cargo, autor.codigo, condicao);
}

void mostraMotivoPropostas(QComboBox* c, bool lida, const Mensagem& condicao)
{
    mostraMotivo(c, lida && c->count() == 0 ? traduzida(motivoListaPropostas(condicao)) : QString());
}

Mensagem faltaProposta(const QComboBox* c, const Mensagem& escolha, const Mensagem& condicao)
{
    return c->count() == 0 ? motivoListaPropostas(condicao) : escolha;
}

FaltaEscolha faltaEscolha(const QComboBox* numero, const QComboBox* versao, const QComboBox* item)
{
    const auto vazia = [](const QComboBox* c) { return c->currentText().trimmed().isEmpty(); };
    if (vazia(numero))
        return FaltaEscolha::Proposta;
    if (vazia(versao))
        return FaltaEscolha::Versao;
    if (vazia(item))
        return FaltaEscolha::Item;
    return FaltaEscolha::Nada;
}

bool exigeEscolha(QWidget* pai, QComboBox* numero, QComboBox* versao, QComboBox* item)
{
    QComboBox* lista = nullptr;
    Mensagem m;
    switch (faltaEscolha(numero, versao, item)) {
    case FaltaEscolha::Nada: return true;
    case FaltaEscolha::Proposta:
        lista = numero;
        m = faltaProposta(numero, Mensagem("Escolha primeiro a proposta."));
        break;
    case FaltaEscolha::Versao:
        lista = versao;
        m = Mensagem("Escolha primeiro a versão da proposta %1.").arg(numero->currentText().trimmed());
        break;
    case FaltaEscolha::Item:
        lista = item;
        m = Mensagem("Escolha primeiro o item da proposta %1 versão %2.")
                .arg(numero->currentText().trimmed())
                .arg(versao->currentText().trimmed());
        break;
    }
    informa(pai, m);
    lista->setFocus();
    return false;
}

} // namespace vortiga::ui
