#include "ui/ListaPropostas.h"

#include "ui/Larguras.h"

#include "proposals/Acesso.h"
#include "proposals/Alteracao.h"
#include "ui/Mensagens.h"
#include "ui/Traducao.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLayout>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QVariant>

#include <algorithm>

namespace vortiga::ui {

namespace {

// The whole reason a list or field shows, kept for when its room changes, and its short form.
constexpr char kMotivoInteiro[] = "vortiga_motivoInteiro";
constexpr char kMotivoCurto[] = "vortiga_motivoCurto";
// The minimum width the list had before a reason widened it.

// Room around a placeholder beyond what the style reserves: the margins the edit keeps inside its
// field (two pixels each side) and a pixel each side of a list's label.
constexpr int kFolgaMotivo = 6;

// The width a combo box needs to show `texto` whole in its field.
int larguraParaTexto(const QComboBox* c, const QString& texto)
{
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

int larguraParaTexto(const QWidget* w, const QString& texto)
{
    if (texto.isEmpty())
        return 0;
    if (auto* c = qobject_cast<const QComboBox*>(w))
        return larguraParaTexto(c, texto);
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return larguraParaTexto(e, texto);
    return 0;
}

// The room a placeholder is painted in: the label of a pick-only list one pixel inside each side of
// its edit field; the text of an edit two pixels inside its contents.
int larguraDoTexto(const QComboBox* c)
{
    QStyleOptionComboBox opcao;
    opcao.initFrom(c);
    opcao.editable = false;
    opcao.frame = c->hasFrame();
    return c->style()->subControlRect(QStyle::CC_ComboBox, &opcao, QStyle::SC_ComboBoxEditField, c).width() - 2;
}

int larguraDoTexto(const QLineEdit* e)
{
    QStyleOptionFrame opcao;
    opcao.initFrom(e);
    opcao.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcao, e) : 0;
    return e->style()->subElementRect(QStyle::SE_LineEditContents, &opcao, e).marginsRemoved(e->textMargins()).width() -
           4;
}

// The reason as the list shows it: whole when it fits the room the list has, else its short form
// (the whole reason stays in the tip); what fits neither is cut with an ellipsis.
void mostraNoCampo(QWidget* lista)
{
    const QString motivo = lista->property(kMotivoInteiro).toString();
    const QString curto = lista->property(kMotivoCurto).toString();
    auto cabe = [&motivo, &curto](const QWidget* w, int largura) {
        const QFontMetrics medida = w->fontMetrics();
        const QString texto = curto.isEmpty() || medida.horizontalAdvance(motivo) <= largura ? motivo : curto;
        return medida.elidedText(texto, Qt::ElideRight, std::max(largura, 0));
    };
    if (auto* e = qobject_cast<QLineEdit*>(lista)) {
        e->setPlaceholderText(cabe(e, larguraDoTexto(e)));
    } else if (auto* c = qobject_cast<QComboBox*>(lista); c && c->lineEdit()) {
        c->lineEdit()->setPlaceholderText(cabe(c->lineEdit(), larguraDoTexto(c->lineEdit())));
    } else if (c) {
        // A pick-only list chooses its first entry when its placeholder is cleared with none chosen:
        // the choice (none) is kept, with no change signal.
        const int indice = c->currentIndex();
        const QSignalBlocker bloqueio(c);
        c->setPlaceholderText(cabe(c, larguraDoTexto(c)));
        if (c->currentIndex() != indice)
            c->setCurrentIndex(indice);
    }
}

// Every item under `item` measured afresh when next asked, as laying the layout out does.
void invalidaTudo(QLayoutItem* item)
{
    item->invalidate();
    if (QLayout* l = item->layout())
        for (int i = 0; QLayoutItem* filho = l->itemAt(i); ++i)
            invalidaTudo(filho);
}

// The smallest width the window of `lista` takes with the list `largura` wide, measured through
// the layouts without laying the window out (a try never resizes the window).
int larguraMinimaDaJanela(QWidget* lista, int largura)
{
    lista->setMinimumWidth(largura);
    QWidget* w = lista;
    while (!w->isWindow()) {
        w->updateGeometry();
        w = w->parentWidget();
        if (w->layout())
            invalidaTudo(w->layout());
    }
    return w->minimumSizeHint().width();
}

// The list at least as wide as its reason needs, as far as the window's width allows: the widest
// the list can be with the window's smallest size still within its width (the room a list shares
// with a wider neighbour, or a row's free room, counted as room), so the window never grows for a
// reason (a window not shown yet gives none; the list asks again once it is shown). Its own
// minimum width again when it shows no reason.
void alargaNaFolga(QWidget* lista)
{
    const int propria = std::max(larguraConstruida(lista), larguraParaTexto(lista, resumoDoMotivo(lista)));
    const QString motivo = lista->property(kMotivoInteiro).toString();
    const int necessaria = larguraParaTexto(lista, motivo);
    QWidget* janela = lista->window();
    int largura = propria;
    if (necessaria > largura && janela != lista && janela->isVisible()) {
        const int limite = janela->width();
        const int antes = lista->width();
        // The widest that fits, by halves between the list's own width and the width it needs.
        int cabe = largura;
        int naoCabe = necessaria + 1;
        if (larguraMinimaDaJanela(lista, necessaria) <= limite)
            cabe = necessaria;
        while (naoCabe - cabe > 1) {
            const int meio = (cabe + naoCabe) / 2;
            (larguraMinimaDaJanela(lista, meio) <= limite ? cabe : naoCabe) = meio;
        }
        largura = cabe;
        // A try wider than the list was widened the list itself: back to its width (the layout
        // places it again), so that its reason is cut to the room it has.
        lista->setMinimumWidth(largura);
        if (lista->width() != std::max(antes, largura))
            lista->resize(std::max(antes, largura), lista->height());
    }
    lista->setMinimumWidth(largura);
    // Without a reason, the list is as wide as its entries need, if it follows them.
    if (largura == propria)
        ajustaLargura(lista);
}

// A window whose lists show reasons: when it is resized (maximized once shown, say) they widen again
// into the room it has.
constexpr char kJanelaComMotivos[] = "vortiga_janelaComMotivos";

// Follows a list that shows a reason: once its window is shown, and whenever that window is resized,
// the list widens into the room the window has (asked through a layout request to the list, which a
// shown window delivers after its own layout); whenever its width changes, the reason is cut again to
// the room.
class AjustaMotivo : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        auto* lista = qobject_cast<QWidget*>(o);
        if (lista && lista->isWindow() && lista->property(kJanelaComMotivos).toBool()) {
            if (e->type() == QEvent::Resize)
                for (QWidget* w : lista->findChildren<QWidget*>())
                    if (!w->property(kMotivoInteiro).toString().isEmpty())
                        QCoreApplication::postEvent(w, new QEvent(QEvent::LayoutRequest));
            return false;
        }
        if (!lista || lista->property(kMotivoInteiro).toString().isEmpty())
            return false;
        switch (e->type()) {
        case QEvent::Show: QCoreApplication::postEvent(lista, new QEvent(QEvent::LayoutRequest)); break;
        case QEvent::LayoutRequest: alargaNaFolga(lista); break;
        case QEvent::Resize:
        case QEvent::FontChange:
        case QEvent::StyleChange: mostraNoCampo(lista); break;
        default: break;
        }
        return false;
    }
};

// `motivo` as the list's placeholder (through its field when it is editable) and tip.
void mostraMotivoEm(QWidget* lista, const QString& motivo, const QString& resumo)
{
    static AjustaMotivo* const ajusta = new AjustaMotivo(qApp);
    if (!motivo.isEmpty() && !lista->property(kMotivoInteiro).isValid())
        lista->installEventFilter(ajusta);
    if (QWidget* janela = lista->window(); !motivo.isEmpty() && janela != lista && !janela->property(kJanelaComMotivos).toBool()) {
        janela->setProperty(kJanelaComMotivos, true);
        janela->installEventFilter(ajusta);
    }
    lista->setProperty(kMotivoInteiro, motivo);
    lista->setProperty(kMotivoCurto, motivo.isEmpty() ? QString() : resumo);
    lista->setToolTip(motivo);
    alargaNaFolga(lista);
    mostraNoCampo(lista);
}

} // namespace

QString resumoDoMotivo(const QWidget* lista)
{
    return lista->property(kMotivoCurto).toString();
}

void mostraMotivo(QComboBox* c, const QString& motivo, const QString& resumo)
{
    mostraMotivoEm(c, motivo, resumo);
}

void mostraMotivo(QLineEdit* e, const QString& motivo, const QString& resumo)
{
    mostraMotivoEm(e, motivo, resumo);
}

void devolveFolgaDosMotivos(QWidget* janela)
{
    for (QWidget* lista : janela->findChildren<QWidget*>()) {
        if (lista->property(kMotivoInteiro).toString().isEmpty() || lista->minimumWidth() <= larguraConstruida(lista))
            continue;
        lista->setMinimumWidth(larguraConstruida(lista));
        QCoreApplication::postEvent(lista, new QEvent(QEvent::LayoutRequest));
    }
}

Mensagem motivoListaPropostas(const propostas::CondicaoVazia& condicao)
{
    const propostas::Autor autor = propostas::autorDaSessao();
    return propostas::mensagemListaVazia(autor.cargo, autor.codigo, condicao);
}

void mostraMotivoPropostas(QComboBox* c, bool lida, const propostas::CondicaoVazia& condicao)
{
    mostraMotivo(c, lida && c->count() == 0 ? traduzida(motivoListaPropostas(condicao)) : QString(),
                 tr_(QStringLiteral("Nenhuma")));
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
