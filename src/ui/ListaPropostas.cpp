#include "ui/ListaPropostas.h"

#include "ui/Larguras.h"

#include "proposals/Acesso.h"
#include "proposals/Alteracao.h"
#include "ui/Mensagens.h"
#include "ui/Traducao.h"

#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QEvent>
#include <QLayout>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTimer>
#include <QVariant>

#include <algorithm>
#include <utility>
#include <vector>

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

// The label that shows a list's reason whole when its field cuts it (kept in the list).
constexpr char kRotuloMotivo[] = "vortiga_rotuloMotivo";

// Where `alvo` (a widget or a layout) sits in `raiz` or a layout under it: the layouts from `raiz`
// down to the one that holds it, each with the index of the item that leads to it.
bool caminhoAte(QLayout* raiz, QObject* alvo, std::vector<std::pair<QLayout*, int>>& caminho)
{
    for (int i = 0; QLayoutItem* item = raiz->itemAt(i); ++i) {
        if (item->widget() == alvo || item->layout() == alvo) {
            caminho.emplace_back(raiz, i);
            return true;
        }
        if (QLayout* l = item->layout()) {
            caminho.emplace_back(raiz, i);
            if (caminhoAte(l, alvo, caminho))
                return true;
            caminho.pop_back();
        }
    }
    return false;
}

// Puts `rotulo` under `lista` in the layouts of the list's parent: in the nearest layout holding the
// list that lays its items out in rows, on a row of its own right after the list's (a grid: below its
// rows, across all its columns; a form: after the list's row; a column of items: after the item that
// holds the list). False when no such layout holds the list.
bool poeAbaixo(QWidget* lista, QLabel* rotulo)
{
    QWidget* pai = lista->parentWidget();
    if (!pai || !pai->layout())
        return false;
    std::vector<std::pair<QLayout*, int>> caminho;
    if (!caminhoAte(pai->layout(), lista, caminho))
        return false;
    for (auto it = caminho.rbegin(); it != caminho.rend(); ++it) {
        auto [layout, indice] = *it;
        if (auto* g = qobject_cast<QGridLayout*>(layout)) {
            // Across the columns the grid's items take (an empty column, one kept for its stretch,
            // would take a spacing more).
            int colunas = 1;
            for (int i = 0; i < g->count(); ++i) {
                int l = 0, c = 0, ls = 1, cs = 1;
                g->getItemPosition(i, &l, &c, &ls, &cs);
                colunas = std::max(colunas, c + cs);
            }
            g->addWidget(rotulo, g->rowCount(), 0, 1, colunas);
            return true;
        }
        if (auto* f = qobject_cast<QFormLayout*>(layout)) {
            int linha = -1;
            QFormLayout::ItemRole papel{};
            f->getItemPosition(indice, &linha, &papel);
            f->insertRow(linha + 1, rotulo);
            return true;
        }
        if (auto* b = qobject_cast<QBoxLayout*>(layout);
            b && (b->direction() == QBoxLayout::TopToBottom || b->direction() == QBoxLayout::BottomToTop)) {
            b->insertWidget(indice + 1, rotulo);
            return true;
        }
    }
    return false;
}

// The label under `lista` that shows its reason whole; made on first need (nothing when the list's
// layouts have no row to put it on).
QLabel* rotuloDoMotivo(QWidget* lista, bool cria)
{
    if (auto* r = qobject_cast<QLabel*>(lista->property(kRotuloMotivo).value<QObject*>()))
        return r;
    if (!cria)
        return nullptr;
    auto* r = new QLabel(lista->parentWidget());
    r->setObjectName(lista->objectName() + QStringLiteral("_Motivo"));
    r->setWordWrap(true);
    r->setTextInteractionFlags(Qt::TextSelectableByMouse);
    r->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    r->hide();
    if (!poeAbaixo(lista, r)) {
        delete r;
        return nullptr;
    }
    lista->setProperty(kRotuloMotivo, QVariant::fromValue<QObject*>(r));
    return r;
}

// The reason as the list shows it: whole when it fits the room the list has; else its short form
// ("Nenhuma"), cut with an ellipsis where even that does not fit, and the reason whole on a line of
// its own under the list (rotuloDoMotivo) and in the tip.
void mostraNoCampo(QWidget* lista, bool adiaRotulo = false)
{
    const QString motivo = lista->property(kMotivoInteiro).toString();
    const QString curto = lista->property(kMotivoCurto).toString();
    bool cortado = false;
    auto cabe = [&motivo, &curto, &cortado](const QWidget* w, int largura) {
        const QFontMetrics medida = w->fontMetrics();
        const QString texto = curto.isEmpty() || medida.horizontalAdvance(motivo) <= largura ? motivo : curto;
        const QString t = medida.elidedText(texto, Qt::ElideRight, std::max(largura, 0));
        cortado = cortado || t != motivo;
        return t;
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
    // The line under the list: from a resize, made, filled and shown after the layout that resized
    // the list, since adding it to that layout or showing it from within the layout's own work lays
    // the window out again inside itself (the layout's rows change under it).
    const auto rotulo = [lista, cortado, motivo] {
        if (QLabel* r = rotuloDoMotivo(lista, cortado)) {
            // A value of the form, shown as it is (the reason is in the interface language already).
            defineValor(r, cortado ? motivo : QString());
            r->setVisible(cortado);
        }
    };
    if (adiaRotulo)
        QTimer::singleShot(0, lista, rotulo);
    else
        rotulo();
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

// The list as wide as its reason needs when the window's width allows it: with the window's
// smallest size still within its width (the room a list shares with a wider neighbour, or a row's
// free room, counted as room), so the window never grows for a reason (a window not shown yet gives
// none; the list asks again once it is shown). Its own minimum width when the reason cannot read
// whole in it (it reads whole under the list) or it shows no reason.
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
        // A reason that cannot read whole in the list reads whole on its own line under it
        // (rotuloDoMotivo): the list keeps its own width then.
        largura = cabe >= necessaria ? cabe : propria;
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
        case QEvent::StyleChange:
            mostraNoCampo(lista, true);
            break;
        default: break;
        }
        return false;
    }
};

// `motivo` as the list's placeholder (through its field when it is editable) and tip.
void mostraMotivoEm(QWidget* lista, const QString& motivo, const QString& resumo)
{
    static AjustaMotivo* const ajusta = new AjustaMotivo(qApp);
    // Followed from its first reason on, whatever it showed before (an empty reason is a set value
    // too): installing the filter again only moves it to the front.
    if (!motivo.isEmpty())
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
