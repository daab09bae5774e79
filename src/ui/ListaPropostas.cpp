#include "ui/ListaPropostas.h"

#include "proposals/Acesso.h"
#include "proposals/Alteracao.h"
#include "ui/Mensagens.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QVariant>

#include <algorithm>

namespace vortiga::ui {

namespace {

// The minimum width a widget had before a reason widened it.
constexpr char kLarguraPropria[] = "vortiga_larguraPropria";

// Room around a placeholder beyond what the style reserves: the margins the edit keeps inside its
// field (two pixels each side) and a pixel each side of a list's label.
constexpr int kFolgaMotivo = 6;

// The widget `w` at least `largura` wide while it shows a reason (0: none), its own minimum width
// again when it shows none.
void alargaPara(QWidget* w, int largura)
{
    QVariant propria = w->property(kLarguraPropria);
    if (!propria.isValid()) {
        if (largura <= 0)
            return;
        propria = w->minimumWidth();
        w->setProperty(kLarguraPropria, propria);
    }
    w->setMinimumWidth(std::max(propria.toInt(), largura));
}

// The width a combo box needs to show `texto` whole in its field.
int larguraParaTexto(const QComboBox* c, const QString& texto)
{
    if (texto.isEmpty())
        return 0;
    QStyleOptionComboBox opcao;
    opcao.initFrom(c);
    opcao.editable = c->isEditable();
    opcao.frame = c->hasFrame();
    const QFontMetrics medida = c->lineEdit() ? c->lineEdit()->fontMetrics() : c->fontMetrics();
    const QSize conteudo(medida.horizontalAdvance(texto) + kFolgaMotivo, medida.height());
    return c->style()->sizeFromContents(QStyle::CT_ComboBox, &opcao, conteudo, c).width();
}

// The width a line edit needs to show `texto` whole.
int larguraParaTexto(const QLineEdit* e, const QString& texto)
{
    if (texto.isEmpty())
        return 0;
    const QMargins m = e->textMargins() + e->contentsMargins();
    QStyleOptionFrame opcao;
    opcao.initFrom(e);
    opcao.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcao, e) : 0;
    opcao.midLineWidth = 0;
    opcao.state |= QStyle::State_Sunken;
    const QSize conteudo(e->fontMetrics().horizontalAdvance(texto) + kFolgaMotivo + m.left() + m.right(),
                         e->fontMetrics().height());
    return e->style()->sizeFromContents(QStyle::CT_LineEdit, &opcao, conteudo, e).width();
}

} // namespace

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
    alargaPara(c, larguraParaTexto(c, motivo));
}

void mostraMotivo(QLineEdit* e, const QString& motivo)
{
    e->setPlaceholderText(motivo);
    e->setToolTip(motivo);
    alargaPara(e, larguraParaTexto(e, motivo));
}

Mensagem motivoListaPropostas(const propostas::CondicaoVazia& condicao)
{
    const propostas::Autor autor = propostas::autorDaSessao();
    return propostas::mensagemListaVazia(autor.cargo, autor.codigo, condicao);
}

void mostraMotivoPropostas(QComboBox* c, bool lida, const propostas::CondicaoVazia& condicao)
{
    mostraMotivo(c, lida && c->count() == 0 ? traduzida(motivoListaPropostas(condicao)) : QString());
}

Mensagem faltaProposta(const QComboBox* c, const Mensagem& escolha, const propostas::CondicaoVazia& condicao)
{
    return c->count() == 0 ? motivoListaPropostas(condicao) : escolha;
}

FaltaEscolha faltaEscolha(const QString& numero, const QString& versao, const QString& item)
{
    if (numero.trimmed().isEmpty())
        return FaltaEscolha::Proposta;
    if (versao.trimmed().isEmpty())
        return FaltaEscolha::Versao;
    if (item.trimmed().isEmpty())
        return FaltaEscolha::Item;
    return FaltaEscolha::Nada;
}

FaltaEscolha faltaEscolha(const QComboBox* numero, const QComboBox* versao, const QComboBox* item)
{
    return faltaEscolha(numero->currentText(), versao->currentText(), item->currentText());
}

Mensagem mensagemFaltaEscolha(FaltaEscolha falta, const QString& numero, const QString& versao,
                              const QComboBox* propostas)
{
    switch (falta) {
    case FaltaEscolha::Nada: break;
    case FaltaEscolha::Proposta:
        return propostas ? faltaProposta(propostas, Mensagem("Escolha primeiro a proposta."))
                         : Mensagem("Escolha primeiro a proposta.");
    case FaltaEscolha::Versao: return Mensagem("Escolha primeiro a versão da proposta %1.").arg(numero.trimmed());
    case FaltaEscolha::Item:
        return Mensagem("Escolha primeiro o item da proposta %1 versão %2.").arg(numero.trimmed()).arg(versao.trimmed());
    }
    return {};
}

bool exigeEscolha(QWidget* pai, QComboBox* numero, QComboBox* versao, QComboBox* item)
{
    const FaltaEscolha falta = faltaEscolha(numero, versao, item);
    QComboBox* lista = nullptr;
    switch (falta) {
    case FaltaEscolha::Nada: return true;
    case FaltaEscolha::Proposta: lista = numero; break;
    case FaltaEscolha::Versao: lista = versao; break;
    case FaltaEscolha::Item: lista = item; break;
    }
    informa(pai, mensagemFaltaEscolha(falta, numero->currentText(), versao->currentText(), numero));
    lista->setFocus();
    return false;
}

namespace {

// A chosen item whose line the page could not load (of another family, not made by the selection).
bool semLinhaDaFamilia(QWidget* pai)
{
    informa(pai, Mensagem("DataSheet da Proposta Inexistente!"));
    return false;
}

} // namespace

bool exigeLinha(QWidget* pai, bool carregada, QComboBox* numero, QComboBox* versao, QComboBox* item)
{
    if (carregada)
        return true;
    if (!exigeEscolha(pai, numero, versao, item))
        return false;
    return semLinhaDaFamilia(pai);
}

bool exigeLinha(QWidget* pai, bool carregada, const QString& numero, const QString& versao, const QString& item)
{
    if (carregada)
        return true;
    const FaltaEscolha falta = faltaEscolha(numero, versao, item);
    if (falta == FaltaEscolha::Nada)
        return semLinhaDaFamilia(pai);
    informa(pai, mensagemFaltaEscolha(falta, numero, versao));
    return false;
}

} // namespace vortiga::ui
