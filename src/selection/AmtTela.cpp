// The widgets of the total-head form, their links to the handlers, the picture of a typical
// installation and the keys the level fields accept.
#include "selection/Amt.h"

#include "ui/CampoNumero.h"
#include "ui/Componentes.h"
#include "ui/Janela.h"
#include "ui/RadioGroup.h"
#include "ui/Traducao.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace vortiga::selecao {

using namespace hidraulica;

namespace {


// The picture of a typical installation: suction well below the pump, discharge reservoir above,
// with the discharge level Dr and the suction level Ds measured from the pump's axis and the static
// head Hgeo between the two water levels.
QPixmap figuraInstalacao()
{
    // The picture is drawn in absolute pixels of a 330 by 250 canvas with y growing downwards.
    // montaFiguraInstalacao fixes the label Image1 at the same size, so a change here has to be
    // made there too.
    const int w = 330, h = 250;
    QPixmap p(w, h);
    p.fill(Qt::white);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const QColor agua(120, 170, 225);
    const QColor linha(40, 40, 40);
    QPen caneta(linha, 2);
    g.setPen(caneta);

    // Discharge reservoir (top right) and suction well (bottom left).
    const QRect reservatorio(190, 22, 110, 56);
    // Water surface of the reservoir, 18 pixels below its rim at y 22. QRect::bottom() is top +
    // height - 1, here 77, so the fill is 77 - 40 = 37 pixels high and ends just above the bottom
    // wall. The water is filled before the walls are drawn, otherwise it would cover half of their
    // thickness.
    const int nivelRec = 40;
    g.fillRect(QRect(reservatorio.left(), nivelRec, reservatorio.width(), reservatorio.bottom() - nivelRec), agua);
    g.drawLine(reservatorio.topLeft(), reservatorio.bottomLeft());
    g.drawLine(reservatorio.bottomLeft(), reservatorio.bottomRight());
    g.drawLine(reservatorio.bottomRight(), reservatorio.topRight());
    const QRect poco(20, 178, 100, 60);
    // The well follows the same scheme: its bottom is at y 237, so the water fills 41 pixels from
    // y 196. Three walls are drawn and the top stays open.
    const int nivelSuc = 196;
    g.fillRect(QRect(poco.left(), nivelSuc, poco.width(), poco.bottom() - nivelSuc), agua);
    g.drawLine(poco.topLeft(), poco.bottomLeft());
    g.drawLine(poco.bottomLeft(), poco.bottomRight());
    g.drawLine(poco.bottomRight(), poco.topRight());

    // Pump on its axis and the pipes.
    const QPoint bomba(118, 140);
    g.setPen(QPen(linha, 4));
    // The suction pipe starts at y 226, 30 pixels under the well's water surface, rises to the
    // pump's axis at y 140 and stops at x 102, the left edge of the pump's circle (118 - 16).
    g.drawLine(QPoint(70, 226), QPoint(70, bomba.y()));       // suction pipe
    g.drawLine(QPoint(70, bomba.y()), QPoint(bomba.x() - 16, bomba.y()));
    // The discharge pipe leaves the top of the circle at y 124 and ends at x 220, y 60, inside the
    // reservoir and 20 pixels under its surface. Moving bomba or reservatorio moves these ends
    // with them, but the height 60 is fixed.
    g.drawLine(QPoint(bomba.x(), bomba.y() - 16), QPoint(bomba.x(), 60)); // discharge pipe
    g.drawLine(QPoint(bomba.x(), 60), QPoint(reservatorio.left() + 30, 60));
    g.setPen(caneta);
    g.setBrush(QColor(210, 210, 210));
    g.drawEllipse(bomba, 16, 16);
    g.setBrush(Qt::NoBrush);

    // Dimension lines.
    auto cota = [&](int x, int y1, int y2, const QString& rotulo) {
        // Draws a vertical dimension line at x between two heights, with an arrowhead at each end
        // and the label on its right. It leaves its own thin pen set in the painter, so whoever
        // draws afterwards has to set a pen again.
        QPen fina(linha, 1);
        g.setPen(fina);
        g.drawLine(x, y1, x, y2);
        for (int y : {y1, y2}) {
            // s points from an end towards the inside of the line, so the tip touches the end and
            // the base lies 8 pixels inwards, whichever end is given first. For Dr, from 140 up to
            // 40, s is -1 at 140 (base at 132) and 1 at 40 (base at 48).
            const int s = y == y1 ? (y1 < y2 ? 1 : -1) : (y1 < y2 ? -1 : 1);
            QPainterPath seta;
            seta.moveTo(x, y);
            seta.lineTo(x - 4, y + 8 * s);
            seta.lineTo(x + 4, y + 8 * s);
            seta.closeSubpath();
            g.fillPath(seta, linha);
        }
        QFont f = g.font();
        f.setBold(true);
        g.setFont(f);
        // The label's box is 18 pixels high and centred on the line's middle: for Dr the middle is
        // (140 + 40) / 2 = 90, so the box starts at y 81.
        g.drawText(QRect(x + 5, (y1 + y2) / 2 - 9, 44, 18), Qt::AlignLeft | Qt::AlignVCenter, rotulo);
    };
    // The dashed reference lines come before the dimensions because cota replaces the pen. The
    // axis line runs to x 175 to cross the Dr and Ds line at x 165, and the suction level runs to
    // x 318 to cross the Hgeo line at x 285.
    QPen tracejada(linha, 1, Qt::DashLine);
    g.setPen(tracejada);
    g.drawLine(bomba.x() + 18, bomba.y(), 175, bomba.y());  // pump axis
    g.drawLine(reservatorio.right(), nivelRec, 318, nivelRec); // discharge level
    g.drawLine(poco.right(), nivelSuc, 318, nivelSuc);        // suction level
    cota(165, bomba.y(), nivelRec, QStringLiteral("Dr"));
    cota(165, bomba.y(), nivelSuc, QStringLiteral("Ds"));
    // Hgeo spans both water surfaces, 196 - 40 = 156 pixels, which is Dr (100) plus Ds (56) for
    // the drawn case of a well below the pump. A level changed above keeps this sum, since the
    // three calls use the same variables.
    cota(285, nivelSuc, nivelRec, QStringLiteral("Hgeo"));
    return p;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction

TfAmt::TfAmt(ContextoSelecao* contexto, QWidget* pai) : QWidget(pai, Qt::Window), contexto_(contexto)
{
    setObjectName(QStringLiteral("TfAmt"));
    setWindowTitle(QStringLiteral("Cálculo da Altura Manométrica Total"));
    // setWindowFlags replaces the whole set and hides a window already on screen, so it belongs
    // here, before the first showing. The list has maximise and close hints but no minimise hint.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // The widgets have to exist before conecta, which uses their pointers. Connecting last also
    // means that the initial values set while building start no handler.
    monta();
    conecta();
    ui::dimensionaJanela(this, QSize(1000, 700));
}

// Stacks three bands: installation and picture side by side at 3 to 2, the middle band, and the
// footer. Only the middle band has a stretch, so it takes the extra height when the window grows.
// direita_ and meio_ are kept as members because their contents change with the method.
void TfAmt::monta()
{
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(8, 8, 8, 8);

    auto* topo = new QHBoxLayout;
    topo->addWidget(montaInstalacao(), 3);
    direita_ = new QVBoxLayout;
    direita_->setContentsMargins(0, 0, 0, 0);
    direita_->addWidget(montaFiguraInstalacao());
    topo->addLayout(direita_, 2);
    raiz->addLayout(topo);

    meio_ = new QVBoxLayout;
    meio_->setContentsMargins(0, 0, 0, 0);
    meio_->addWidget(montaSegmentos());
    // The returned panel is put in no layout here. It is a hidden child of the form until a method
    // that needs it has it placed in meio_ or direita_; shown without being placed, it would lie
    // over the other widgets.
    montaFormula();
    raiz->addLayout(meio_, 1);
    raiz->addWidget(montaRodape());

    // Only this pair is ordered by hand. The other widgets follow Qt's default, the order of their
    // creation, so moving a creation line in the functions below also moves its place in the tab
    // order.
    setTabOrder(eDesnivel_Recalque, eDesnivel_Succao);
}

// Builds the installation group: the two levels, the sign of the suction level, the method and the
// two buttons. The group is owned by the form, and the caller only has to place it.
QWidget* TfAmt::montaInstalacao()
{
    gbInstalacao = new QGroupBox(QStringLiteral("Instalação"), this);
    gbInstalacao->setObjectName(QStringLiteral("gbInstalacao"));
    auto* g = new QGridLayout(gbInstalacao);
    g->setVerticalSpacing(6);

    eDesnivel_Recalque = ui::novoEdit(gbInstalacao, QStringLiteral("eDesnivel_Recalque"), 110);
    eDesnivel_Succao = ui::novoEdit(gbInstalacao, QStringLiteral("eDesnivel_Succao"), 110);
    // The levels are declared as plain decimals, unlike the heads of the typed points, which use
    // comSinal(). Whether the suction level counts as positive or negative is chosen in
    // rgTipo_Desnivel_Succao.
    ui::declaraNumero(eDesnivel_Recalque, numero::Campo::decimal(), QStringLiteral("Desnível de Recalque"));
    ui::declaraNumero(eDesnivel_Succao, numero::Campo::decimal(), QStringLiteral("Desnível de Sucção"));
    g->addWidget(ui::novoRotulo(gbInstalacao, QStringLiteral("Desnível de &Recalque"), "lDesnivel_Recalque", eDesnivel_Recalque), 0, 0);
    g->addWidget(eDesnivel_Recalque, 0, 1);
    g->addWidget(ui::novoRotulo(gbInstalacao, QStringLiteral("m"), "lUnidRecalque"), 0, 2);
    g->addWidget(ui::novoRotulo(gbInstalacao, QStringLiteral("Desnível de S&ucção"), "lDesnivel_Succao", eDesnivel_Succao), 1, 0);
    g->addWidget(eDesnivel_Succao, 1, 1);
    g->addWidget(ui::novoRotulo(gbInstalacao, QStringLiteral("m"), "lUnidSuccao"), 1, 2);

    rgTipo_Desnivel_Succao = ui::novoGrupo(gbInstalacao, "rgTipo_Desnivel_Succao", QStringLiteral("Tipo do desnível de sucção"),
                                       {QStringLiteral("Positivo"), QStringLiteral("Negativo")}, 2);
    g->addWidget(rgTipo_Desnivel_Succao, 2, 0, 1, 4);

    // The captions stand in the order of the method numbers of Metodo_Atual: 0 is the table, 1
    // Hazen, 2 the formula and 3 the coordinates. A method added in the middle would shift the
    // numbers after it, so a new one goes at the end.
    rgMetodo = ui::novoGrupo(gbInstalacao, "rgMetodo", QStringLiteral("Método de cálculo"),
                         {QStringLiteral("Tabela de Perdas de Carga WQB"), QStringLiteral("Hazen-Willians"),
                          QStringLiteral("Fórmula"), QStringLiteral("Coordenadas da curva")},
                         2);
    g->addWidget(rgMetodo, 3, 0, 1, 4);

    btnGravar = ui::novoBotao(gbInstalacao, QStringLiteral("&Gravar"), "btnGravar");
    btnGravar->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    btnAlterar = ui::novoBotao(gbInstalacao, QStringLiteral("Alterar"), "btnAlterar");
    // The form starts in the entry state, with Gravar enabled and Alterar disabled.
    btnAlterar->setEnabled(false);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(btnGravar);
    botoes->addWidget(btnAlterar);
    for (QPushButton* b : {btnGravar, btnAlterar})
        b->setMinimumWidth(100);
    g->addLayout(botoes, 4, 0, 1, 4);
    // Column 3 holds nothing of its own and takes the spare width, which keeps the units next to
    // their fields. The radio groups and the button row span four columns so that they can use
    // that space.
    g->setColumnStretch(3, 1);
    return gbInstalacao;
}

// Puts the drawn picture on the left and the values of its three dimensions on the right. The
// labels start with just their prefix, such as "Dr = ", until a value is written after it.
QWidget* TfAmt::montaFiguraInstalacao()
{
    pInstalacaoTipica = new QFrame(this);
    pInstalacaoTipica->setObjectName(QStringLiteral("pInstalacaoTipica"));
    pInstalacaoTipica->setFrameShape(QFrame::StyledPanel);
    auto* l = new QHBoxLayout(pInstalacaoTipica);
    auto* coluna = new QVBoxLayout;
    coluna->addWidget(ui::novoRotulo(pInstalacaoTipica, QStringLiteral("Instalação Típica"), "lInstalacaoTipica"));
    Image1 = new QLabel(pInstalacaoTipica);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(figuraInstalacao());
    Image1->setFixedSize(330, 250);
    coluna->addWidget(Image1);
    coluna->addStretch(1);
    l->addLayout(coluna);
    auto* valores = new QVBoxLayout;
    valores->addStretch(1);
    lDr = ui::novoRotulo(pInstalacaoTipica, QString(), "lDr");
    lDs = ui::novoRotulo(pInstalacaoTipica, QString(), "lDs");
    lHgeo = ui::novoRotulo(pInstalacaoTipica, QString(), "lHgeo");
    // The minimum width keeps the column steady while the labels go from a bare prefix to a full
    // number. The stretches above and below centre the three beside the picture.
    for (QLabel* r : {lDr, lDs, lHgeo}) {
        r->setMinimumWidth(120);
        valores->addWidget(r);
    }
    valores->addStretch(1);
    l->addLayout(valores);
    ui::defineLegenda(lDr, QStringLiteral("Dr = "));
    ui::defineLegenda(lDs, QStringLiteral("Ds = "));
    ui::defineLegenda(lHgeo, QStringLiteral("Hgeo = "));
    return pInstalacaoTipica;
}

// Builds the segment group: on the left the segment and diameter choices, the grid of components
// and the segment's loss, and on the right the component panel, at 3 to 2. With the panel hidden
// the left side takes the whole width.
QWidget* TfAmt::montaSegmentos()
{
    gbSegmentos = new QGroupBox(QStringLiteral("Segmentos"), this);
    gbSegmentos->setObjectName(QStringLiteral("gbSegmentos"));
    auto* l = new QHBoxLayout(gbSegmentos);

    auto* esquerda = new QVBoxLayout;
    auto* g = new QGridLayout;
    cbSegmento = ui::novoCombo(gbSegmentos, "cbSegmento", true);
    // lineEdit() is null for a combo box that is not editable, so this line relies on cbSegmento
    // having been created with true. A new segment is typed as a whole number from 0 to 9999,
    // while the diameter can only be picked from its list.
    ui::declaraNumero(cbSegmento->lineEdit(), numero::Campo::inteiro().entre(0, 9999), QStringLiteral("Segmento"));
    cbSegmento->setMinimumWidth(90);
    cbDiametro = ui::novoCombo(gbSegmentos, "cbDiametro", false);
    cbDiametro->setMinimumWidth(90);
    g->addWidget(ui::novoRotulo(gbSegmentos, QStringLiteral("Se&gmento"), "lSegmento", cbSegmento), 0, 0);
    g->addWidget(cbSegmento, 0, 1);
    g->addWidget(ui::novoRotulo(gbSegmentos, QStringLiteral("&Diâmetro"), "lDiametro", cbDiametro), 0, 2);
    g->addWidget(cbDiametro, 0, 3);
    g->addWidget(ui::novoRotulo(gbSegmentos, QStringLiteral("mm"), "lUnidDiametro"), 0, 4);
    btnComponentes = ui::novoBotao(gbSegmentos, QStringLiteral("&Componentes"), "btnComponentes");
    g->addWidget(btnComponentes, 0, 5);
    g->setColumnStretch(6, 1);
    esquerda->addLayout(g);

    dbgListaComp = new QTableWidget(0, 4, gbSegmentos);
    dbgListaComp->setObjectName(QStringLiteral("dbgListaComp"));
    dbgListaComp->setHorizontalHeaderLabels({QStringLiteral("Componente"), QStringLiteral("Quant"), QStringLiteral("Coef"),
                                             QStringLiteral("Compr.equiv")});
    // The grid only shows the components: cells cannot be edited and one whole row is selected at
    // a time. Changes go through the component panel.
    dbgListaComp->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgListaComp->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgListaComp->setSelectionMode(QAbstractItemView::SingleSelection);
    dbgListaComp->verticalHeader()->setVisible(false);
    dbgListaComp->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // Columns 1 to 3 keep 100 pixels each, and the component's name in column 0 stretches over
    // what remains.
    for (int c = 1; c < 4; ++c)
        dbgListaComp->setColumnWidth(c, 100);
    ui::defineNomeAcessivel(dbgListaComp, {QStringLiteral("Componentes do segmento")});
    esquerda->addWidget(dbgListaComp, 1);

    auto* perda = new QHBoxLayout;
    lPerda_Segmento = ui::novoRotulo(gbSegmentos, QString(), "lPerda_Segmento");
    lPerda_Segmento->setMinimumWidth(90);
    lPerda_Segmento->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lPerda_Segmento->setFrameShape(QFrame::StyledPanel);
    perda->addWidget(ui::novoRotulo(gbSegmentos, QStringLiteral("Perda de carga no segmento"), "lPerdaSegmentoTitulo"));
    perda->addWidget(lPerda_Segmento);
    perda->addWidget(ui::novoRotulo(gbSegmentos, QStringLiteral("m"), "lUnidPerda"));
    perda->addStretch(1);
    esquerda->addLayout(perda);
    l->addLayout(esquerda, 3);
    l->addWidget(montaComponentes(), 2);
    return gbSegmentos;
}

// Builds the panel where one component of the segment is entered, changed or removed. It is a
// child of the segment group, so hiding the group for another method hides the panel too.
QWidget* TfAmt::montaComponentes()
{
    pComponentes = new QFrame(gbSegmentos);
    pComponentes->setObjectName(QStringLiteral("pComponentes"));
    pComponentes->setFrameShape(QFrame::StyledPanel);
    auto* g = new QGridLayout(pComponentes);
    cbTipo = ui::novoCombo(pComponentes, "cbTipo", false);
    // Each type keeps its one-letter code as item data, apart from the text shown. Code that needs
    // the type should read the data, since the text is there for the user.
    cbTipo->addItem(kTipoAcessorio, QStringLiteral("A"));
    cbTipo->addItem(kTipoTubulacao, QStringLiteral("T"));
    // Qt selects the first item added to an empty list, so the choice is cleared again here. The
    // panel then starts with no type, and the handler connected later ignores the index -1.
    cbTipo->setCurrentIndex(-1);
    cbComponente = ui::novoCombo(pComponentes, "cbComponente", false);
    cbComponente->setMinimumWidth(220);
    eQuantidade = ui::novoEdit(pComponentes, QStringLiteral("eQuantidade"), 110);
    // The quantity is a whole number from 1 to 99999: zero is outside the range, so removing a
    // component is done with Excluir and not by saving a quantity of 0.
    ui::declaraNumero(eQuantidade, numero::Campo::inteiro().entre(1, 99999), QStringLiteral("Quantidade"));
    eCoeficiente = ui::novoEdit(pComponentes, QStringLiteral("eCoeficiente"), 110);
    eCompr_Equiv = ui::novoEdit(pComponentes, QStringLiteral("eCompr_Equiv"), 110);
    ui::declaraNumero(eCoeficiente, numero::Campo::decimal(), QStringLiteral("Coeficiente"));
    ui::declaraNumero(eCompr_Equiv, numero::Campo::decimal(), QStringLiteral("Comprimento equivalente"));
    lQuant = ui::novoRotulo(pComponentes, QString(), "lQuant", eQuantidade);
    ui::defineLegenda(lQuant, QStringLiteral("&Quantidade"));
    lUnidq = ui::novoRotulo(pComponentes, QString(), "lUnidq");
    ui::defineLegenda(lUnidq, QStringLiteral("m"));
    lCoef = ui::novoRotulo(pComponentes, QStringLiteral("Coe&ficiente"), "lCoef", eCoeficiente);
    lCompr_equiv = ui::novoRotulo(pComponentes, QStringLiteral("Compr. e&quiv."), "lCompr_equiv", eCompr_Equiv);
    lUnidCompr = ui::novoRotulo(pComponentes, QStringLiteral("m"), "lUnidCompr");

    g->addWidget(ui::novoRotulo(pComponentes, QStringLiteral("&Tipo"), "lTipo", cbTipo), 0, 0);
    g->addWidget(cbTipo, 0, 1, 1, 2);
    g->addWidget(ui::novoRotulo(pComponentes, QStringLiteral("C&omponente"), "lComponente", cbComponente), 1, 0);
    g->addWidget(cbComponente, 1, 1, 1, 2);
    g->addWidget(lQuant, 2, 0);
    g->addWidget(eQuantidade, 2, 1);
    g->addWidget(lUnidq, 2, 2);
    // The equivalent length sits right under the coefficient: with the coefficient hidden it takes
    // the coefficient's place.
    g->addWidget(lCoef, 3, 0);
    g->addWidget(eCoeficiente, 3, 1);
    g->addWidget(lCompr_equiv, 4, 0);
    g->addWidget(eCompr_Equiv, 4, 1);
    g->addWidget(lUnidCompr, 4, 2);
    // The empty row 5 takes the spare height and pushes the buttons in row 6 to the bottom of the
    // panel.
    g->setRowStretch(5, 1);
    btnGravarComp = ui::novoBotao(pComponentes, QStringLiteral("&Gravar"), "btnGravarComp");
    btnExcluirComp = ui::novoBotao(pComponentes, QStringLiteral("&Excluir"), "btnExcluirComp");
    btnSairComp = ui::novoBotao(pComponentes, QStringLiteral("&Sair"), "btnSairComp");
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    for (QPushButton* b : {btnGravarComp, btnExcluirComp, btnSairComp}) {
        b->setMinimumWidth(80);
        botoes->addWidget(b);
    }
    g->addLayout(botoes, 6, 0, 1, 3);
    g->setColumnStretch(3, 1);
    // The explicit hide keeps the panel closed when its group is shown; without it Qt would show
    // it together with its parent.
    pComponentes->setVisible(false);
    return pComponentes;
}

// Builds the panel used by two methods: the formula's text on the left and six points of flow and
// head on the right. The panel is returned hidden and outside any layout.
QWidget* TfAmt::montaFormula()
{
    pFormula = new QFrame(this);
    pFormula->setObjectName(QStringLiteral("pFormula"));
    pFormula->setFrameShape(QFrame::StyledPanel);
    auto* l = new QHBoxLayout(pFormula);

    // One container holds the label, the memo, the button and the help, so that hiding it removes
    // them all at once and leaves the six points visible.
    textoFormula_ = new QWidget(pFormula);
    textoFormula_->setObjectName(QStringLiteral("pTextoFormula"));
    auto* esquerda = new QVBoxLayout(textoFormula_);
    esquerda->setContentsMargins(0, 0, 0, 0);
    // The memo is created under pFormula, but adding it to the layout of textoFormula_ makes that
    // container its parent. The same happens to the label, the button and the help, which is what
    // makes them hide with it.
    dbmFormula = new QPlainTextEdit(pFormula);
    dbmFormula->setObjectName(QStringLiteral("dbmFormula"));
    // Tab leaves the memo for the next field instead of putting a tab character into the formula.
    dbmFormula->setTabChangesFocus(true);
    dbmFormula->setMinimumHeight(80);
    lFormula = ui::novoRotulo(pFormula, QStringLiteral("&Fórmula"), "lFormula", dbmFormula);
    esquerda->addWidget(lFormula);
    esquerda->addWidget(dbmFormula, 1);
    btnGravarFormula = ui::novoBotao(pFormula, QStringLiteral("Gravar Fórmula"), "btnGravarFormula");
    esquerda->addWidget(btnGravarFormula, 0, Qt::AlignLeft);
    pHelp = new QFrame(pFormula);
    pHelp->setObjectName(QStringLiteral("pHelp"));
    pHelp->setFrameShape(QFrame::StyledPanel);
    {
        auto* h = new QVBoxLayout(pHelp);
        h->addWidget(ui::novoRotulo(pHelp, QStringLiteral("Operadores: + - * / ^ ( )"), "lOperadores"));
        h->addWidget(ui::novoRotulo(pHelp, QStringLiteral("Variável Vazão: q"), "lVariavel"));
        h->addWidget(ui::novoRotulo(pHelp, QStringLiteral("Decimais com vírgula ou ponto"), "lDecimais"));
        // The example evaluates to 20 m at q = 100 m3/h: 100^2 is 10000, times 0,001 gives 10,
        // plus the constant 10.
        h->addWidget(ui::novoRotulo(pHelp, QStringLiteral("Exemplo: 10 + 0,001*q^2"), "lExemplo"));
    }
    esquerda->addWidget(pHelp);
    l->addWidget(textoFormula_, 3);

    auto* pontos = new QGridLayout;
    pontos->addWidget(ui::novoRotulo(pFormula, QStringLiteral("Vazão (m3/h)"), "lVazaoPontos"), 0, 1);
    pontos->addWidget(ui::novoRotulo(pFormula, QStringLiteral("Altura (m)"), "lAlturaPontos"), 0, 2);
    // The arrays count from 0 while names, captions and grid rows count from 1: index 0 is
    // eQ_Perda1, in row 1 under the headings. Six points fill rows 1 to 6, hence the button in row
    // 7 and the stretch in row 8; another number of points moves both.
    for (int i = 0; i < 6; ++i) {
        eQ_Perda[i] = ui::novoEdit(pFormula, QStringLiteral("eQ_Perda%1").arg(i + 1), 110);
        // Each field named by its point, in its refusal and for screen readers.
        const QString vazao = QStringLiteral("Vazão do ponto %1 (m3/h)").arg(i + 1);
        const QString altura = QStringLiteral("Altura do ponto %1 (m)").arg(i + 1);
        ui::declaraNumero(eQ_Perda[i], numero::Campo::inteiro().entre(0, 9999999), vazao);
        ui::defineNomeAcessivel(eQ_Perda[i], {vazao});
        eH_Perda[i] = ui::novoEdit(pFormula, QStringLiteral("eH_Perda%1").arg(i + 1), 110);
        ui::declaraNumero(eH_Perda[i], numero::Campo::comSinal(), altura);
        ui::defineNomeAcessivel(eH_Perda[i], {altura});
        // The heads start disabled and the flows enabled, so the heads must be enabled before
        // points can be typed in full.
        eH_Perda[i]->setEnabled(false);
        // qPrintable points into a temporary string that is destroyed at the end of this
        // statement, so the pointer may be used only during the call.
        pontos->addWidget(ui::novoRotulo(pFormula, QString::number(i + 1), qPrintable(QStringLiteral("lPonto%1").arg(i + 1))), i + 1, 0);
        pontos->addWidget(eQ_Perda[i], i + 1, 1);
        pontos->addWidget(eH_Perda[i], i + 1, 2);
    }
    btnCoord = ui::novoBotao(pFormula, QStringLiteral("Gravar Coordenadas"), "btnCoord");
    pontos->addWidget(btnCoord, 7, 1, 1, 2);
    pontos->setRowStretch(8, 1);
    pontos->setColumnStretch(3, 1);
    l->addLayout(pontos, 2);
    pFormula->setVisible(false);
    return pFormula;
}

// Builds the footer with the flow, the total head and the two closing actions. Both fields are
// disabled: they show values written by the form and take no typing.
QWidget* TfAmt::montaRodape()
{
    auto* rodape = new QFrame(this);
    rodape->setObjectName(QStringLiteral("pRodape"));
    rodape->setFrameShape(QFrame::StyledPanel);
    auto* l = new QHBoxLayout(rodape);
    eVazao = ui::novoEdit(rodape, QStringLiteral("eVazao"), 120);
    eVazao->setEnabled(false);
    eAmt = ui::novoEdit(rodape, QStringLiteral("eAmt"), 120);
    eAmt->setEnabled(false);
    l->addWidget(ui::novoRotulo(rodape, QStringLiteral("Vazão"), "lVazao", eVazao));
    l->addWidget(eVazao);
    l->addWidget(ui::novoRotulo(rodape, QStringLiteral("m3/h"), "lUnidVazao"));
    l->addSpacing(20);
    l->addWidget(ui::novoRotulo(rodape, QStringLiteral("Altura Manométrica Total"), "lAmt", eAmt));
    l->addWidget(eAmt);
    l->addWidget(ui::novoRotulo(rodape, QStringLiteral("m"), "lUnidAmt"));
    l->addStretch(1);
    btnCurva = ui::novoBotao(rodape, QStringLiteral("Cur&va"), "btnCurva");
    btnSair = ui::novoBotao(rodape, QStringLiteral("Sair"), "btnSair");
    btnSair->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    for (QPushButton* b : {btnCurva, btnSair}) {
        b->setMinimumWidth(100);
        l->addWidget(b);
    }
    return rodape;
}

// Links the widgets to the handlers, once, from the constructor. Handlers for choices and texts
// that the form also writes itself are held back while carregando_ is true, so loading stored data
// is not taken for a change by the user.
void TfAmt::conecta()
{
    // The two levels and the suction type share one handler, and carregando_ is not tested here.
    // Filling these fields from code therefore runs it too, up to three times when all three
    // values change.
    connect(eDesnivel_Recalque, &QLineEdit::textChanged, this, [this] { eDesnivel_RecalqueChange(); });
    connect(eDesnivel_Succao, &QLineEdit::textChanged, this, [this] { eDesnivel_RecalqueChange(); });
    connect(rgTipo_Desnivel_Succao, &ui::RadioGroup::itemIndexChanged, this, [this] { eDesnivel_RecalqueChange(); });
    connect(btnGravar, &QPushButton::clicked, this, [this] { btnGravarClick(); });
    connect(btnAlterar, &QPushButton::clicked, this, [this] { btnAlterarClick(); });
    connect(rgMetodo, &ui::RadioGroup::itemIndexChanged, this, [this] {
        if (!carregando_)
            rgMetodoClick();
    });
    // Leaving the method group: the confirmation runs once the focus has moved.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* antigo, QWidget* novo) {
        // A null widget means the focus came from or went to no widget of the application, as when
        // the user switches programs, and does not count as leaving. Moving between the group's
        // own buttons or to another window, such as a message box, is left out as well.
        if (antigo && novo && rgMetodo->isAncestorOf(antigo) && !rgMetodo->isAncestorOf(novo) && novo->window() == this)
            QTimer::singleShot(0, this, [this] {
                // The call waits for the event loop, and by then the form may have been hidden,
                // for instance when the focus moved to a button that closed it. With this as
                // context, the timer is dropped if the form is destroyed.
                if (isVisible())
                    rgMetodoExit();
            });
    });
    // The signal comes for each typed character as well as for a choice in the list, so typing 12
    // runs the handler for 1 and then for 12.
    connect(cbSegmento, &QComboBox::editTextChanged, this, [this] {
        if (!carregando_)
            cbSegmentoChange();
    });
    connect(btnComponentes, &QPushButton::clicked, this, [this] { btnComponentesClick(); });
    // An index of -1 means the choice was cleared, so there is nothing to react to.
    connect(cbTipo, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!carregando_ && i >= 0)
            cbTipoChange();
    });
    // Refilling this list emits -1 on clearing and 0 when the first item is added. The first is
    // stopped by the test of i, but the second only by carregando_, which must be set during a
    // refill.
    connect(cbComponente, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!carregando_ && i >= 0)
            cbComponenteChange();
    });
    connect(btnGravarComp, &QPushButton::clicked, this, [this] { btnGravarCompClick(); });
    connect(btnExcluirComp, &QPushButton::clicked, this, [this] { btnExcluirCompClick(); });
    connect(btnSairComp, &QPushButton::clicked, this, [this] { btnSairCompClick(); });
    // textChanged is also emitted when code sets the text, so carregando_ must be true while a
    // stored formula is loaded. The points below use textEdited, which only the user's typing
    // emits.
    connect(dbmFormula, &QPlainTextEdit::textChanged, this, [this] {
        if (!carregando_)
            dbmFormulaChange();
    });
    connect(btnGravarFormula, &QPushButton::clicked, this, [this] { btnGravarFormulaClick(); });
    connect(btnCoord, &QPushButton::clicked, this, [this] { btnCoordClick(); });
    // A typed point can be written again once it changed.
    for (int i = 0; i < 6; ++i)
        for (QLineEdit* e : {eQ_Perda[i], eH_Perda[i]})
            connect(e, &QLineEdit::textEdited, this, [this] { btnCoord->setEnabled(true); });
    connect(btnCurva, &QPushButton::clicked, this, [this] { btnCurvaClick(); });
    connect(btnSair, &QPushButton::clicked, this, [this] { btnSairClick(); });
}

} // namespace vortiga::selecao
