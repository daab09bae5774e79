#include "selection/Amt.h"

#include "db/Connection.h"
#include "db/Sql.h"
#include "selection/CurvaPerdaC.h"
#include "selection/SelecaoEquip.h"
#include "text/Texto.h"
#include "ui/Componentes.h"
#include "ui/Janela.h"
#include "ui/Mensagens.h"
#include "ui/RadioGroup.h"
#include "ui/Traducao.h"
#include "units/Unidades.h"

#include <QApplication>
#include <QCloseEvent>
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
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace vortiga::selecao {

using namespace hidraulica;

namespace {

// While alive, the form's own writes run no change rules; the previous state comes back after.
class Carregando {
public:
    explicit Carregando(bool& flag) : flag_(flag), antes_(flag) { flag_ = true; }
    ~Carregando() { flag_ = antes_; }
    Carregando(const Carregando&) = delete;
    Carregando& operator=(const Carregando&) = delete;

private:
    bool& flag_;
    bool antes_;
};

const QString kAcessorio = QStringLiteral("ACESSÓRIO");
const QString kTubulacao = QStringLiteral("TUBULAÇÃO");

QValidator* validador(QObject* pai, const char* padrao)
{
    return new QRegularExpressionValidator(QRegularExpression(QLatin1String(padrao)), pai);
}

// The picture of a typical installation: suction well below the pump, discharge reservoir above,
// with the discharge level Dr and the suction level Ds measured from the pump's axis and the static
// head Hgeo between the two water levels.
QPixmap figuraInstalacao()
{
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
    const int nivelRec = 40;
    g.fillRect(QRect(reservatorio.left(), nivelRec, reservatorio.width(), reservatorio.bottom() - nivelRec), agua);
    g.drawLine(reservatorio.topLeft(), reservatorio.bottomLeft());
    g.drawLine(reservatorio.bottomLeft(), reservatorio.bottomRight());
    g.drawLine(reservatorio.bottomRight(), reservatorio.topRight());
    const QRect poco(20, 178, 100, 60);
    const int nivelSuc = 196;
    g.fillRect(QRect(poco.left(), nivelSuc, poco.width(), poco.bottom() - nivelSuc), agua);
    g.drawLine(poco.topLeft(), poco.bottomLeft());
    g.drawLine(poco.bottomLeft(), poco.bottomRight());
    g.drawLine(poco.bottomRight(), poco.topRight());

    // Pump on its axis and the pipes.
    const QPoint bomba(118, 140);
    g.setPen(QPen(linha, 4));
    g.drawLine(QPoint(70, 226), QPoint(70, bomba.y()));       // suction pipe
    g.drawLine(QPoint(70, bomba.y()), QPoint(bomba.x() - 16, bomba.y()));
    g.drawLine(QPoint(bomba.x(), bomba.y() - 16), QPoint(bomba.x(), 60)); // discharge pipe
    g.drawLine(QPoint(bomba.x(), 60), QPoint(reservatorio.left() + 30, 60));
    g.setPen(caneta);
    g.setBrush(QColor(210, 210, 210));
    g.drawEllipse(bomba, 16, 16);
    g.setBrush(Qt::NoBrush);

    // Dimension lines.
    auto cota = [&](int x, int y1, int y2, const QString& rotulo) {
        QPen fina(linha, 1);
        g.setPen(fina);
        g.drawLine(x, y1, x, y2);
        for (int y : {y1, y2}) {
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
        g.drawText(QRect(x + 5, (y1 + y2) / 2 - 9, 44, 18), Qt::AlignLeft | Qt::AlignVCenter, rotulo);
    };
    QPen tracejada(linha, 1, Qt::DashLine);
    g.setPen(tracejada);
    g.drawLine(bomba.x() + 18, bomba.y(), 175, bomba.y());  // pump axis
    g.drawLine(reservatorio.right(), nivelRec, 318, nivelRec); // discharge level
    g.drawLine(poco.right(), nivelSuc, 318, nivelSuc);        // suction level
    cota(165, bomba.y(), nivelRec, QStringLiteral("Dr"));
    cota(165, bomba.y(), nivelSuc, QStringLiteral("Ds"));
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
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    monta();
    conecta();
    ui::dimensionaJanela(this, QSize(1000, 700));
}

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
    montaFormula();
    raiz->addLayout(meio_, 1);
    raiz->addWidget(montaRodape());

    setTabOrder(eDesnivel_Recalque, eDesnivel_Succao);
}

QWidget* TfAmt::montaInstalacao()
{
    gbInstalacao = new QGroupBox(QStringLiteral("Instalação"), this);
    gbInstalacao->setObjectName(QStringLiteral("gbInstalacao"));
    auto* g = new QGridLayout(gbInstalacao);
    g->setVerticalSpacing(6);

    eDesnivel_Recalque = ui::novoEdit(gbInstalacao, QStringLiteral("eDesnivel_Recalque"), 110);
    eDesnivel_Succao = ui::novoEdit(gbInstalacao, QStringLiteral("eDesnivel_Succao"), 110);
    for (QLineEdit* e : {eDesnivel_Recalque, eDesnivel_Succao}) {
        e->setMaxLength(10);
        e->setValidator(validador(e, "\\d{0,4}(,\\d*)?"));
        e->installEventFilter(this);
    }
    g->addWidget(ui::novoRotulo(gbInstalacao, QStringLiteral("Desnível de &Recalque"), "lDesnivel_Recalque", eDesnivel_Recalque), 0, 0);
    g->addWidget(eDesnivel_Recalque, 0, 1);
    g->addWidget(ui::novoRotulo(gbInstalacao, QStringLiteral("m"), "lUnidRecalque"), 0, 2);
    g->addWidget(ui::novoRotulo(gbInstalacao, QStringLiteral("Desnível de S&ucção"), "lDesnivel_Succao", eDesnivel_Succao), 1, 0);
    g->addWidget(eDesnivel_Succao, 1, 1);
    g->addWidget(ui::novoRotulo(gbInstalacao, QStringLiteral("m"), "lUnidSuccao"), 1, 2);

    rgTipo_Desnivel_Succao = ui::novoGrupo(gbInstalacao, "rgTipo_Desnivel_Succao", QStringLiteral("Tipo do desnível de sucção"),
                                       {QStringLiteral("Positivo"), QStringLiteral("Negativo")}, 2);
    g->addWidget(rgTipo_Desnivel_Succao, 2, 0, 1, 4);

    rgMetodo = ui::novoGrupo(gbInstalacao, "rgMetodo", QStringLiteral("Método de cálculo"),
                         {QStringLiteral("Tabela de Perdas de Carga WQB"), QStringLiteral("Hazen-Willians"),
                          QStringLiteral("Fórmula"), QStringLiteral("Coordenadas da curva")},
                         2);
    g->addWidget(rgMetodo, 3, 0, 1, 4);

    btnGravar = ui::novoBotao(gbInstalacao, QStringLiteral("&Gravar"), "btnGravar");
    btnGravar->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    btnAlterar = ui::novoBotao(gbInstalacao, QStringLiteral("Alterar"), "btnAlterar");
    btnAlterar->setEnabled(false);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(btnGravar);
    botoes->addWidget(btnAlterar);
    for (QPushButton* b : {btnGravar, btnAlterar})
        b->setMinimumWidth(100);
    g->addLayout(botoes, 4, 0, 1, 4);
    g->setColumnStretch(3, 1);
    return gbInstalacao;
}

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

QWidget* TfAmt::montaSegmentos()
{
    gbSegmentos = new QGroupBox(QStringLiteral("Segmentos"), this);
    gbSegmentos->setObjectName(QStringLiteral("gbSegmentos"));
    auto* l = new QHBoxLayout(gbSegmentos);

    auto* esquerda = new QVBoxLayout;
    auto* g = new QGridLayout;
    cbSegmento = ui::novoCombo(gbSegmentos, "cbSegmento", true);
    cbSegmento->lineEdit()->setValidator(validador(cbSegmento, "\\d{0,4}"));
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
    dbgListaComp->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgListaComp->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgListaComp->setSelectionMode(QAbstractItemView::SingleSelection);
    dbgListaComp->verticalHeader()->setVisible(false);
    dbgListaComp->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int c = 1; c < 4; ++c)
        dbgListaComp->setColumnWidth(c, 100);
    dbgListaComp->setAccessibleName(QStringLiteral("Componentes do segmento"));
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

QWidget* TfAmt::montaComponentes()
{
    pComponentes = new QFrame(gbSegmentos);
    pComponentes->setObjectName(QStringLiteral("pComponentes"));
    pComponentes->setFrameShape(QFrame::StyledPanel);
    auto* g = new QGridLayout(pComponentes);
    cbTipo = ui::novoCombo(pComponentes, "cbTipo", false);
    cbTipo->addItem(kAcessorio, QStringLiteral("A"));
    cbTipo->addItem(kTubulacao, QStringLiteral("T"));
    cbTipo->setCurrentIndex(-1);
    cbComponente = ui::novoCombo(pComponentes, "cbComponente", false);
    cbComponente->setMinimumWidth(220);
    eQuantidade = ui::novoEdit(pComponentes, QStringLiteral("eQuantidade"), 110);
    eQuantidade->setMaxLength(5);
    eQuantidade->setValidator(validador(eQuantidade, "\\d{0,5}"));
    eCoeficiente = ui::novoEdit(pComponentes, QStringLiteral("eCoeficiente"), 110);
    eCompr_Equiv = ui::novoEdit(pComponentes, QStringLiteral("eCompr_Equiv"), 110);
    for (QLineEdit* e : {eCoeficiente, eCompr_Equiv}) {
        e->setMaxLength(14);
        e->setValidator(validador(e, "\\d{0,7}([.,]\\d{0,6})?"));
    }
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
    pComponentes->setVisible(false);
    return pComponentes;
}

QWidget* TfAmt::montaFormula()
{
    pFormula = new QFrame(this);
    pFormula->setObjectName(QStringLiteral("pFormula"));
    pFormula->setFrameShape(QFrame::StyledPanel);
    auto* l = new QHBoxLayout(pFormula);

    textoFormula_ = new QWidget(pFormula);
    textoFormula_->setObjectName(QStringLiteral("pTextoFormula"));
    auto* esquerda = new QVBoxLayout(textoFormula_);
    esquerda->setContentsMargins(0, 0, 0, 0);
    dbmFormula = new QPlainTextEdit(pFormula);
    dbmFormula->setObjectName(QStringLiteral("dbmFormula"));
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
        h->addWidget(ui::novoRotulo(pHelp, QStringLiteral("Exemplo: 10 + 0,001*q^2"), "lExemplo"));
    }
    esquerda->addWidget(pHelp);
    l->addWidget(textoFormula_, 3);

    auto* pontos = new QGridLayout;
    pontos->addWidget(ui::novoRotulo(pFormula, QStringLiteral("Vazão (m3/h)"), "lVazaoPontos"), 0, 1);
    pontos->addWidget(ui::novoRotulo(pFormula, QStringLiteral("Altura (m)"), "lAlturaPontos"), 0, 2);
    for (int i = 0; i < 6; ++i) {
        eQ_Perda[i] = ui::novoEdit(pFormula, QStringLiteral("eQ_Perda%1").arg(i + 1), 110);
        eQ_Perda[i]->setValidator(validador(eQ_Perda[i], "\\d{0,7}"));
        eQ_Perda[i]->setAccessibleName(QStringLiteral("Vazão %1").arg(i + 1));
        eH_Perda[i] = ui::novoEdit(pFormula, QStringLiteral("eH_Perda%1").arg(i + 1), 110);
        eH_Perda[i]->setValidator(validador(eH_Perda[i], "-?\\d{0,6}([.,]\\d{0,6})?"));
        eH_Perda[i]->setAccessibleName(QStringLiteral("Altura %1").arg(i + 1));
        eH_Perda[i]->setEnabled(false);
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

void TfAmt::conecta()
{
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
        if (antigo && novo && rgMetodo->isAncestorOf(antigo) && !rgMetodo->isAncestorOf(novo) && novo->window() == this)
            QTimer::singleShot(0, this, [this] {
                if (isVisible())
                    rgMetodoExit();
            });
    });
    connect(cbSegmento, &QComboBox::editTextChanged, this, [this] {
        if (!carregando_)
            cbSegmentoChange();
    });
    connect(btnComponentes, &QPushButton::clicked, this, [this] { btnComponentesClick(); });
    connect(cbTipo, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!carregando_ && i >= 0)
            cbTipoChange();
    });
    connect(cbComponente, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!carregando_ && i >= 0)
            cbComponenteChange();
    });
    connect(btnGravarComp, &QPushButton::clicked, this, [this] { btnGravarCompClick(); });
    connect(btnExcluirComp, &QPushButton::clicked, this, [this] { btnExcluirCompClick(); });
    connect(btnSairComp, &QPushButton::clicked, this, [this] { btnSairCompClick(); });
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

// ---------------------------------------------------------------------------------------------
// Helpers

template <class F> bool TfAmt::protegido(F&& f)
{
    try {
        f();
        return true;
    } catch (const db::DbError& e) {
        mostraErro(e);
        return false;
    }
}

void TfAmt::mostraErro(const db::DbError& e)
{
    if (const auto* g = dynamic_cast<const FalhaGravacao*>(&e))
        ui::erro(this, g->mensagem(ui::tr_(g->modelo)));
    else
        ui::erro(this, e.message());
}

void TfAmt::mostraErroExpressao(const ErroExpressao& e)
{
    ui::erro(this, e.mensagem(ui::tr_(e.modelo)));
    dbmFormula->setFocus(Qt::OtherFocusReason);
    if (e.posicao > 0) {
        // Puts the cursor where the fault was found (positions count the joined lines).
        QTextCursor c = dbmFormula->textCursor();
        const QString texto = dbmFormula->toPlainText();
        int alvo = e.posicao - 1, i = 0;
        for (; i < texto.size() && alvo > 0; ++i)
            if (texto[i] != QLatin1Char('\n') && texto[i] != QLatin1Char('\r'))
                --alvo;
        c.setPosition(qMin(i, int(texto.size())));
        dbmFormula->setTextCursor(c);
    }
}

void TfAmt::falha(QWidget* campo, const QString& mensagem)
{
    ui::erro(this, mensagem);
    if (campo) {
        if (auto* rg = qobject_cast<ui::RadioGroup*>(campo)) {
            const int i = rg->itemIndex();
            if (rg->botao(i < 0 ? 0 : i))
                rg->botao(i < 0 ? 0 : i)->setFocus(Qt::OtherFocusReason);
        } else {
            campo->setFocus(Qt::OtherFocusReason);
        }
    }
}

TfSelecaoEquip* TfAmt::selecao() const
{
    return contexto_ ? contexto_->fSelecaoEquip.data() : nullptr;
}

std::optional<ChaveLinha> TfAmt::chave(bool avisar)
{
    TfSelecaoEquip* s = selecao();
    const ChaveLinha c = s ? s->chaveLinha() : ChaveLinha{};
    if (!c.valida()) {
        if (avisar)
            ui::erro(this, QStringLiteral("Proposta, revisão e item do formulário de seleção são obrigatórios."));
        return std::nullopt;
    }
    return c;
}

std::optional<double> TfAmt::vazaoServico(bool avisar)
{
    const std::optional<double> q = lerVazao(eVazao->text());
    if (!q && avisar)
        ui::erro(this, QStringLiteral("Vazão do ponto de trabalho inválida: informe a vazão (m3/h) no formulário de seleção."));
    return q;
}

std::optional<int> TfAmt::segmentoAtual() const
{
    const std::optional<int> s = lerInteiro(cbSegmento->currentText());
    if (!s || *s < 0)
        return std::nullopt;
    return s;
}

std::optional<double> TfAmt::diametroAtual() const
{
    if (cbDiametro->currentIndex() < 0)
        return std::nullopt;
    bool ok = false;
    const double d = cbDiametro->currentData().toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return d;
}

QString TfAmt::tipoAtual() const
{
    return cbTipo->currentIndex() < 0 ? QString() : cbTipo->currentData().toString();
}

bool TfAmt::painelComponentesAberto() const
{
    return !pComponentes->isHidden();
}

void TfAmt::modoTravado()
{
    btnGravar->setEnabled(false);
    btnAlterar->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{rgMetodo, eDesnivel_Recalque, eDesnivel_Succao, rgTipo_Desnivel_Succao})
        w->setEnabled(false);
}

void TfAmt::modoEntrada()
{
    btnGravar->setEnabled(true);
    btnAlterar->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{rgMetodo, eDesnivel_Recalque, eDesnivel_Succao, rgTipo_Desnivel_Succao})
        w->setEnabled(true);
}

void TfAmt::preencheDiametros()
{
    const QString anterior = cbDiametro->currentText();
    std::vector<double> lista;
    if (rgMetodo->itemIndex() == MetodoTabela)
        lista = diametrosTabela(db::database());
    else if (rgMetodo->itemIndex() == MetodoHazenWilliams)
        lista = diametrosHazenWilliams(db::database());
    const Carregando guarda(carregando_);
    cbDiametro->clear();
    for (double d : lista)
        cbDiametro->addItem(numeroGeral(d), d);
    cbDiametro->setCurrentIndex(cbDiametro->findText(anterior));
}

void TfAmt::selecionaDiametro(double diametro)
{
    int i = -1;
    for (int k = 0; k < cbDiametro->count(); ++k)
        if (std::fabs(cbDiametro->itemData(k).toDouble() - diametro) < 1e-9)
            i = k;
    if (i < 0) {
        // A diameter the catalogue no longer lists is still the segment's.
        cbDiametro->addItem(numeroGeral(diametro), diametro);
        i = cbDiametro->count() - 1;
    }
    cbDiametro->setCurrentIndex(i);
}

void TfAmt::preencheSegmentos()
{
    const QString atual = cbSegmento->currentText();
    const Carregando guarda(carregando_);
    cbSegmento->clear();
    if (const auto c = chave(false))
        for (int s : segmentos(db::database(), *c))
            cbSegmento->addItem(QString::number(s));
    cbSegmento->setCurrentIndex(-1);
    cbSegmento->setEditText(atual);
}

void TfAmt::mostraSegmentos(bool visivel)
{
    gbSegmentos->setVisible(visivel);
    gbSegmentos->setEnabled(true);
}

void TfAmt::habilitaSegmentos(bool habilita)
{
    for (QWidget* w : std::initializer_list<QWidget*>{cbSegmento, btnComponentes, dbgListaComp})
        w->setEnabled(habilita);
    if (!habilita)
        cbDiametro->setEnabled(false);
}

// Method F: the panel takes the place of the segment group, full width. Method C: it takes the
// place of the picture, in the right half.
void TfAmt::posicionaFormula(bool larguraToda)
{
    meio_->removeWidget(pFormula);
    direita_->removeWidget(pFormula);
    if (larguraToda) {
        meio_->addWidget(pFormula, 1);
        pInstalacaoTipica->setVisible(true);
        mostraSegmentos(false);
    } else {
        direita_->addWidget(pFormula, 1);
        pInstalacaoTipica->setVisible(false);
        mostraSegmentos(true);
        gbSegmentos->setEnabled(false); // typed points have no segments
    }
    pFormula->setVisible(true);
}

void TfAmt::limpaPontos()
{
    for (int i = 0; i < 6; ++i) {
        eQ_Perda[i]->clear();
        eH_Perda[i]->clear();
    }
}

void TfAmt::mostraPontos(const std::vector<PontoSistema>& pontos)
{
    limpaPontos();
    for (size_t n = 0; n < pontos.size() && n < 6; ++n) {
        eQ_Perda[n]->setText(QString::number(pontos[n].vazao));
        eH_Perda[n]->setText(numeroGeral(pontos[n].altura, 7));
    }
}

void TfAmt::mostraCurva(const CurvaSistema& curva)
{
    mostraPontos(std::vector<PontoSistema>(curva.begin(), curva.end()));
}

// ---------------------------------------------------------------------------------------------
// Lifecycle

void TfAmt::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (!e->spontaneous()) {
        FormShow();
        FormActivate();
    }
}

void TfAmt::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void TfAmt::closeEvent(QCloseEvent* e)
{
    e->accept(); // hidden, not freed; the duty-point form's head stays as it is
}

bool TfAmt::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::KeyPress && (objeto == eDesnivel_Recalque || objeto == eDesnivel_Succao))
        return filtraTeclaDesnivel(static_cast<QLineEdit*>(objeto), static_cast<QKeyEvent*>(evento));
    return QWidget::eventFilter(objeto, evento);
}

// Digits, backspace and one decimal comma; once the text holds a comma only digits; a text of four
// characters without a comma turns any other key into the comma. Keys that type nothing pass.
bool TfAmt::filtraTeclaDesnivel(QLineEdit* campo, QKeyEvent* tecla)
{
    if (tecla->key() == Qt::Key_Backspace)
        return false;
    const QString k = tecla->text();
    if (k.isEmpty() || !k.at(0).isPrint() || (tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    QString resto = campo->text();
    if (campo->hasSelectedText())
        resto.remove(campo->selectionStart(), campo->selectedText().size());
    const QChar c = k.at(0);
    const bool digito = c.isDigit() && c.unicode() < 128;
    if (resto.contains(QLatin1Char(',')))
        return !digito; // digits pass, the rest is swallowed
    if (resto.size() >= 4) {
        campo->insert(QStringLiteral(","));
        return true;
    }
    if (digito)
        return false;
    if (c == QLatin1Char(',') || c == QLatin1Char('.'))
        campo->insert(QStringLiteral(","));
    return true;
}

// Loads the line shown on the duty-point form.
void TfAmt::FormShow()
{
    protegido([&] {
        {
            const Carregando guarda(carregando_);
            if (TfSelecaoEquip* s = selecao())
                eVazao->setText(vazaoDoPontoDeTrabalho(*s));
            temInstalacao_ = false;
            Metodo_Atual = MetodoNenhum;
            metodoConfirmado_ = MetodoNenhum; // a change not saved is dropped
            limpaAmt();
            ui::defineLegenda(lPerda_Segmento, QString());
            pComponentes->setVisible(false);
            habilitaSegmentos(true);

            const std::optional<ChaveLinha> c = chave(false);
            const std::optional<InstalacaoPerda> inst = c ? carregaInstalacao(db::database(), *c) : std::nullopt;
            if (inst) {
                temInstalacao_ = true;
                eDesnivel_Succao->setText(numeroGeral(inst->desnivelSuccao));
                rgTipo_Desnivel_Succao->setItemIndex(inst->tipoDesnivelSuccao == QLatin1String("P") ? 0 : 1);
                eDesnivel_Recalque->setText(numeroGeral(inst->desnivelRecalque));
                const int m = indiceMetodo(inst->metodo);
                if (m >= 0)
                    rgMetodo->setItemIndex(m);
                Metodo_Atual = rgMetodo->itemIndex();
                rgMetodoClick();
                modoTravado();
            } else {
                modoEntrada();
                pFormula->setVisible(false);
                pInstalacaoTipica->setVisible(true);
                mostraSegmentos(true);
                if (rgMetodo->itemIndex() == MetodoTabela || rgMetodo->itemIndex() == MetodoHazenWilliams)
                    preencheDiametros();
            }
            eDesnivel_RecalqueChange();
        }
        mostraDadosGravados();
    });
    if (temInstalacao_)
        btnSair->setFocus(Qt::OtherFocusReason);
    else if (rgMetodo->botao(qMax(0, rgMetodo->itemIndex())))
        rgMetodo->botao(qMax(0, rgMetodo->itemIndex()))->setFocus(Qt::OtherFocusReason);
}

void TfAmt::mostraDadosGravados()
{
    std::vector<ComponentePerda> linha;
    {
        const Carregando guarda(carregando_);
        cbSegmento->clear();
        cbSegmento->setEditText(QString());
        if (const std::optional<ChaveLinha> c = chave(false)) {
            linha = carregaComponentes(db::database(), *c);
            for (int s : segmentosDe(linha))
                cbSegmento->addItem(QString::number(s));
        }
        cbDiametro->setEnabled(true);
        if (!linha.empty()) {
            cbSegmento->setCurrentIndex(0);
            selecionaDiametro(linha.front().diametro);
            cbDiametro->setEnabled(false);
        } else {
            cbSegmento->setCurrentIndex(-1);
        }
    }
    ListaComp();
    if (!linha.empty())
        Calculo();
    restauraAmt();
}

void TfAmt::FormActivate()
{
    ui::Traduz_Form(this);
    cbTipo->setItemText(0, ui::tr_(kAcessorio));
    cbTipo->setItemText(1, ui::tr_(kTubulacao));
}

namespace {
// Factors of the unit standard chosen on the duty-point form (1 when it cannot be read).
Fatores_Unidade fatoresDoPontoDeTrabalho(const TfSelecaoEquip& s)
{
    try {
        if (const auto p = Carga_Padrao_Unitario(db::database(), s.cbNome_Padrao_Unitario->currentText()))
            if (p->fatores.Q_Fator > 0 && p->fatores.H_Fator > 0)
                return p->fatores;
    } catch (const db::DbError&) {
    }
    Fatores_Unidade f;
    f.Q_Fator = f.H_Fator = 1;
    return f;
}
} // namespace

// The total-head form works in m3/h and metres: the duty flow typed in the unit standard's flow
// unit is shown here in m3/h.
QString TfAmt::vazaoDoPontoDeTrabalho(const TfSelecaoEquip& s) const
{
    const QString typed = s.eVazao->text();
    const double fator = fatoresDoPontoDeTrabalho(s).Q_Fator;
    const std::optional<double> q = lerVazao(typed);
    if (!q || fator == 1.0)
        return typed;
    return numeroGeral(paraBase(*q, fator), 7);
}

void TfAmt::btnSairClick()
{
    // Only a head the form computed goes back; without one the duty-point form keeps its head.
    TfSelecaoEquip* s = selecao();
    if (s && amtCalculada_ && !eAmt->text().trimmed().isEmpty()) {
        // The total head (metres) goes back in the unit standard's head unit.
        QString amt = eAmt->text();
        const double fator = fatoresDoPontoDeTrabalho(*s).H_Fator;
        if (const std::optional<double> h = lerNumero(amt); h && fator != 1.0)
            amt = numeroGeral(daBase(*h, fator), 7);
        s->eAlt_Manom->setText(amt);
        s->eAlt_ManomExit();
    }
    close();
}

void TfAmt::mostraAmt(const QString& texto)
{
    eAmt->setText(texto);
    amtCalculada_ = true;
}

void TfAmt::limpaAmt()
{
    eAmt->clear();
    amtCalculada_ = false;
}

// The total head of a formula or of typed points is not recomputed by Calculo: on show it is
// taken from what is stored for the line.
void TfAmt::restauraAmt()
{
    if (!temInstalacao_)
        return;
    const std::optional<ChaveLinha> c = chave(false);
    if (!c)
        return;
    if (Metodo_Atual == MetodoFormula) {
        const std::optional<QString> f = carregaFormula(db::database(), *c);
        const std::optional<double> q = lerVazao(eVazao->text());
        if (f && q) {
            const ValorExpressao v = Expressao::compila(*f).avalia(*q);
            if (v.ok())
                mostraAmt(numeroGeral(*v.valor));
        }
    } else if (Metodo_Atual == MetodoCoordenadas) {
        const std::vector<PontoSistema> pontos = carregaCurva(db::database(), *c);
        if (pontos.size() >= 5)
            mostraAmt(numeroGeral(pontos[4].altura, 7));
    }
}

// ---------------------------------------------------------------------------------------------
// Static head

void TfAmt::eDesnivel_RecalqueChange()
{
    const QString dr = eDesnivel_Recalque->text();
    const QString ds = eDesnivel_Succao->text();
    ui::defineLegenda(lDr, QStringLiteral("Dr = ") + dr);
    ui::defineLegenda(lDs, QStringLiteral("Ds = ") + ds);
    const int tipo = rgTipo_Desnivel_Succao->itemIndex();
    if (dr.isEmpty() || ds.isEmpty() || tipo < 0) {
        ui::defineLegenda(lHgeo, QStringLiteral("Hgeo = "));
        return;
    }
    const std::optional<double> r = lerNumero(dr);
    const std::optional<double> s = lerNumero(ds);
    if (!r || !s) {
        ui::defineLegenda(lHgeo, QStringLiteral("Hgeo = "));
        return;
    }
    Hgeo = alturaGeometrica(*r, *s, tipo == 0);
    ui::defineLegenda(lHgeo, QStringLiteral("Hgeo = ") + numeroGeral(Hgeo, 7));
}

// ---------------------------------------------------------------------------------------------
// Installation data

void TfAmt::btnGravarClick()
{
    const int metodo = rgMetodo->itemIndex();
    if (metodo < 0)
        return falha(rgMetodo, QStringLiteral("Método de cálculo obrigatório."));
    if (eDesnivel_Recalque->text().trimmed().isEmpty())
        return falha(eDesnivel_Recalque, QStringLiteral("Desnível de recalque obrigatório."));
    if (eDesnivel_Succao->text().trimmed().isEmpty())
        return falha(eDesnivel_Succao, QStringLiteral("Desnível de sucção obrigatório."));
    if (rgTipo_Desnivel_Succao->itemIndex() < 0)
        return falha(rgTipo_Desnivel_Succao, QStringLiteral("Tipo de desnível de sucção obrigatório."));
    const std::optional<double> dr = lerNumero(eDesnivel_Recalque->text());
    if (!dr || !std::isfinite(*dr))
        return falha(eDesnivel_Recalque, QStringLiteral("Desnível de recalque inválido."));
    const std::optional<double> ds = lerNumero(eDesnivel_Succao->text());
    if (!ds || !std::isfinite(*ds))
        return falha(eDesnivel_Succao, QStringLiteral("Desnível de sucção inválido."));
    const std::optional<ChaveLinha> c = chave(true);
    if (!c)
        return;
    // A change of method not yet confirmed is confirmed now; refused, nothing is saved.
    const bool mudaMetodo = Metodo_Atual != MetodoNenhum && metodo != Metodo_Atual;
    if (mudaMetodo && metodoConfirmado_ != metodo) {
        rgMetodoExit();
        if (metodoConfirmado_ != metodo || rgMetodo->itemIndex() != metodo)
            return;
    }
    InstalacaoPerda inst;
    inst.desnivelSuccao = *ds;
    inst.tipoDesnivelSuccao = rgTipo_Desnivel_Succao->itemIndex() == 0 ? QStringLiteral("P") : QStringLiteral("N");
    inst.desnivelRecalque = *dr;
    inst.metodo = letraMetodo(metodo);
    // With another method, the old method's rows are deleted by the same save.
    if (!protegido([&] { gravaInstalacao(db::database(), *c, inst); }))
        return;
    temInstalacao_ = true;
    Metodo_Atual = metodo;
    metodoConfirmado_ = MetodoNenhum;
    protegido([&] { CheckFormula(); });
    modoTravado();
    btnSair->setFocus(Qt::OtherFocusReason);
    // The new static head reaches the total head of the component methods at once.
    if ((Metodo_Atual == MetodoTabela || Metodo_Atual == MetodoHazenWilliams) && cbSegmento->count() > 0)
        Calculo();
}

void TfAmt::btnAlterarClick()
{
    modoEntrada();
}

// ---------------------------------------------------------------------------------------------
// Method

void TfAmt::rgMetodoClick()
{
    protegido([&] {
        const int m = rgMetodo->itemIndex();
        if (m == MetodoTabela || m == MetodoHazenWilliams) {
            preencheDiametros();
            pFormula->setVisible(false);
            pInstalacaoTipica->setVisible(true);
            mostraSegmentos(true);
        } else if (m == MetodoFormula || m == MetodoCoordenadas) {
            CheckFormula();
        }
    });
}

// Leaving the method group with another method than the stored one: confirmed, the new method's
// panels are shown empty and the change waits for the save, which deletes the old method's rows;
// refused, the stored method is chosen again. Nothing is deleted here.
void TfAmt::rgMetodoExit()
{
    static bool perguntando = false;
    const int novo = rgMetodo->itemIndex();
    if (perguntando || Metodo_Atual == MetodoNenhum || novo < 0)
        return;
    if (novo == Metodo_Atual) {
        if (metodoConfirmado_ != MetodoNenhum) {
            // Back to the stored method: its rows are shown again.
            metodoConfirmado_ = MetodoNenhum;
            rgMetodoClick();
            protegido([&] { mostraDadosGravados(); });
        }
        return;
    }
    if (novo == metodoConfirmado_)
        return;
    perguntando = true;
    const bool sim = ui::confirma(this, QStringLiteral("Confirma mudança do MÉTODO DE CÁLCULO ?"));
    perguntando = false;
    if (sim) {
        metodoConfirmado_ = novo;
        // What the old method showed does not belong to the new one.
        {
            const Carregando guarda(carregando_);
            cbSegmento->clear();
            cbSegmento->setEditText(QString());
            dbmFormula->clear();
        }
        limpaPontos();
        dbgListaComp->setRowCount(0);
        ui::defineLegenda(lPerda_Segmento, QString());
        limpaAmt();
        cbDiametro->setEnabled(true);
        rgMetodoClick();
        return;
    }
    {
        const Carregando guarda(carregando_);
        rgMetodo->setItemIndex(Metodo_Atual);
    }
    rgMetodoClick();
    if (metodoConfirmado_ != MetodoNenhum) {
        metodoConfirmado_ = MetodoNenhum;
        protegido([&] { mostraDadosGravados(); });
    }
}

bool TfAmt::mudancaDeMetodoPendente() const
{
    return Metodo_Atual != MetodoNenhum && rgMetodo->itemIndex() >= 0 && rgMetodo->itemIndex() != Metodo_Atual;
}

// The rows of a method can only be entered once the method is saved.
bool TfAmt::recusaSeMetodoPendente()
{
    if (!mudancaDeMetodoPendente())
        return false;
    falha(btnGravar, QStringLiteral("Grave a instalação com o novo método de cálculo antes de continuar."));
    return true;
}

// ---------------------------------------------------------------------------------------------
// Segments

void TfAmt::diametroDoSegmento()
{
    cbDiametro->setEnabled(true);
    const std::optional<ChaveLinha> c = chave(false);
    const std::optional<int> s = segmentoAtual();
    if (c && s)
        protegido([&] {
            const std::vector<ComponentePerda> linhas = carregaComponentes(db::database(), *c, *s);
            if (!linhas.empty()) {
                const Carregando guarda(carregando_);
                selecionaDiametro(linhas.front().diametro);
                cbDiametro->setEnabled(false);
            }
        });
}

void TfAmt::cbSegmentoChange()
{
    diametroDoSegmento();
    ListaComp();
    Calculo();
}

void TfAmt::ListaComp()
{
    dbgListaComp->setRowCount(0);
    const std::optional<ChaveLinha> c = chave(false);
    const std::optional<int> s = segmentoAtual();
    if (!c || !s || mudancaDeMetodoPendente())
        return;
    protegido([&] {
        const std::vector<ComponentePerda> linhas = carregaComponentes(db::database(), *c, *s);
        dbgListaComp->setRowCount(static_cast<int>(linhas.size()));
        for (int r = 0; r < static_cast<int>(linhas.size()); ++r) {
            const ComponentePerda& k = linhas[static_cast<size_t>(r)];
            const QString textos[] = {k.componente, QString::number(k.quantidade),
                                      k.coeficiente ? numeroGeral(*k.coeficiente) : QString(),
                                      k.comprEquiv ? numeroGeral(*k.comprEquiv) : QString()};
            for (int col = 0; col < 4; ++col) {
                auto* item = new QTableWidgetItem(textos[col]);
                if (col > 0)
                    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                dbgListaComp->setItem(r, col, item);
            }
        }
    });
}

// ---------------------------------------------------------------------------------------------
// Component panel

void TfAmt::btnComponentesClick()
{
    if (recusaSeMetodoPendente())
        return;
    if (Metodo_Atual != MetodoTabela && Metodo_Atual != MetodoHazenWilliams)
        return falha(rgMetodo, QStringLiteral("Grave a instalação com o método \"Tabela de Perdas de Carga WQB\" ou "
                                              "\"Hazen-Willians\" antes de informar os componentes."));
    if (cbSegmento->currentText().trimmed().isEmpty() || !segmentoAtual())
        return falha(cbSegmento, QStringLiteral("Segmento obrigatório."));
    if (!diametroAtual())
        return falha(cbDiametro, QStringLiteral("Diametro do segmento obrigatório."));
    if (!chave(true))
        return;
    TelaCompInic();
}

void TfAmt::TelaCompInic()
{
    {
        const Carregando guarda(carregando_);
        cbComponente->clear();
        cbTipo->setCurrentIndex(-1);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{lQuant, eQuantidade, lUnidq, lCoef, eCoeficiente, lCompr_equiv, eCompr_Equiv,
                                                      lUnidCompr})
        w->setVisible(false);
    for (QLineEdit* e : {eQuantidade, eCoeficiente, eCompr_Equiv})
        e->clear();
    componenteExiste_ = false;
    btnGravarComp->setEnabled(false);
    btnExcluirComp->setEnabled(false);
    habilitaSegmentos(false);
    pComponentes->setVisible(true);
    cbTipo->setFocus(Qt::OtherFocusReason);
}

void TfAmt::cbTipoChange()
{
    {
        const Carregando guarda(carregando_);
        cbComponente->clear();
    }
    for (QWidget* w : std::initializer_list<QWidget*>{lQuant, eQuantidade, lUnidq, lCoef, eCoeficiente, lCompr_equiv, eCompr_Equiv,
                                                      lUnidCompr})
        w->setVisible(false);
    for (QLineEdit* e : {eQuantidade, eCoeficiente, eCompr_Equiv})
        e->clear();
    btnGravarComp->setEnabled(false);
    btnExcluirComp->setEnabled(false);
    const QString tipo = tipoAtual();
    const std::optional<double> d = diametroAtual();
    if (tipo.isEmpty() || !d)
        return;
    QStringList lista;
    const bool ok = protegido([&] {
        if (Metodo_Atual == MetodoTabela) {
            if (const std::optional<double> q = vazaoServico(true))
                lista = componentesTabela(db::database(), *d, *q, tipo);
        } else if (Metodo_Atual == MetodoHazenWilliams) {
            lista = tipo == QLatin1String("A") ? acessoriosHazenWilliams(db::database(), *d) : tubosHazenWilliams(db::database());
        }
    });
    if (!ok)
        return;
    const Carregando guarda(carregando_);
    cbComponente->addItems(lista);
    cbComponente->setCurrentIndex(-1);
}

void TfAmt::cbComponenteChange()
{
    const QString tipo = tipoAtual();
    const QString nome = cbComponente->currentText();
    const std::optional<double> d = diametroAtual();
    if (tipo.isEmpty() || nome.isEmpty() || !d)
        return;
    const bool acessorio = tipo == QLatin1String("A");
    const bool hw = Metodo_Atual == MetodoHazenWilliams;
    lQuant->setVisible(true);
    eQuantidade->setVisible(true);
    ui::defineLegenda(lQuant, acessorio ? QStringLiteral("&Quantidade") : QStringLiteral("&Comprimento"));
    lUnidq->setVisible(!acessorio);
    const bool comCoeficiente = !(hw && acessorio);
    for (QWidget* w : std::initializer_list<QWidget*>{lCoef, eCoeficiente})
        w->setVisible(comCoeficiente);
    for (QWidget* w : std::initializer_list<QWidget*>{lCompr_equiv, eCompr_Equiv, lUnidCompr})
        w->setVisible(!comCoeficiente);
    eCoeficiente->clear();
    eCompr_Equiv->clear();
    protegido([&] {
        const QSqlDatabase banco = db::database();
        std::optional<double> valor;
        if (!hw) {
            if (const std::optional<double> q = vazaoServico(true))
                valor = coeficienteTabela(banco, nome, *d, *q, tipo);
            eCoeficiente->setText(valor ? numeroGeral(*valor) : QString());
        } else if (!acessorio) {
            valor = coeficienteHazenWilliams(banco, nome);
            eCoeficiente->setText(valor ? numeroGeral(*valor) : QString());
        } else {
            valor = comprimentoEquivalente(banco, nome, *d);
            eCompr_Equiv->setText(valor ? numeroGeral(*valor) : QString());
        }
    });
    cbComponenteExit();
}

void TfAmt::cbComponenteExit()
{
    componenteExiste_ = false;
    const std::optional<ChaveLinha> c = chave(false);
    const std::optional<int> s = segmentoAtual();
    const QString nome = cbComponente->currentText();
    if (!c || !s || nome.isEmpty())
        return;
    protegido([&] {
        if (const std::optional<ComponentePerda> k = carregaComponente(db::database(), *c, *s, nome)) {
            eQuantidade->setText(QString::number(k->quantidade));
            eCoeficiente->setText(k->coeficiente ? numeroGeral(*k->coeficiente) : QString());
            eCompr_Equiv->setText(k->comprEquiv ? numeroGeral(*k->comprEquiv) : QString());
            componenteExiste_ = true;
        }
    });
    btnExcluirComp->setEnabled(componenteExiste_);
    btnGravarComp->setEnabled(true);
}

void TfAmt::btnGravarCompClick()
{
    const bool hw = Metodo_Atual == MetodoHazenWilliams;
    const QString tipo = tipoAtual();
    const QString nome = cbComponente->currentText();
    const bool acessorio = tipo == QLatin1String("A");
    if (tipo.isEmpty())
        return falha(cbTipo, QStringLiteral("Tipo do componente obrigatório."));
    if (nome.isEmpty())
        return falha(cbComponente, QStringLiteral("Componente obrigatório."));
    if (eQuantidade->text().trimmed().isEmpty())
        return falha(eQuantidade, hw ? QStringLiteral("Campo obrigatório.") : QStringLiteral("Comprimento obrigatório."));
    const bool comCoeficiente = !(hw && acessorio);
    if (comCoeficiente && eCoeficiente->text().trimmed().isEmpty())
        return falha(eCoeficiente, QStringLiteral("Coeficiente obrigatório."));
    if (!comCoeficiente && eCompr_Equiv->text().trimmed().isEmpty())
        return falha(eCompr_Equiv, QStringLiteral("Comprimento equivalente obrigatório."));

    const std::optional<int> quantidade = lerInteiro(eQuantidade->text());
    if (!quantidade || *quantidade <= 0)
        return falha(eQuantidade, QStringLiteral("A quantidade deve ser um número inteiro maior que zero."));
    ComponentePerda k;
    if (comCoeficiente) {
        const std::optional<double> v = lerNumero(eCoeficiente->text());
        if (!v || !std::isfinite(*v) || *v < 0 || (hw && *v == 0))
            return falha(eCoeficiente, QStringLiteral("Coeficiente inválido."));
        k.coeficiente = v;
    } else {
        const std::optional<double> v = lerNumero(eCompr_Equiv->text());
        if (!v || !std::isfinite(*v) || *v < 0)
            return falha(eCompr_Equiv, QStringLiteral("Comprimento equivalente inválido."));
        k.comprEquiv = v;
    }
    const std::optional<int> s = segmentoAtual();
    if (!s)
        return falha(cbSegmento, QStringLiteral("Segmento obrigatório."));
    const std::optional<double> d = diametroAtual();
    if (!d)
        return falha(cbDiametro, QStringLiteral("Diametro do segmento obrigatório."));
    const std::optional<ChaveLinha> c = chave(true);
    if (!c)
        return;
    k.segmento = *s;
    k.componente = nome;
    k.tipo = acessorio ? QStringLiteral("A") : QStringLiteral("T");
    k.quantidade = *quantidade;
    k.diametro = *d;
    if (!protegido([&] { gravaComponente(db::database(), *c, k); }))
        return;
    TelaCompFim();
}

void TfAmt::btnExcluirCompClick()
{
    if (!componenteExiste_)
        return;
    if (!ui::confirma(this, QStringLiteral("Confirma exclusão do componente ?")))
        return;
    const std::optional<ChaveLinha> c = chave(true);
    const std::optional<int> s = segmentoAtual();
    if (!c || !s)
        return;
    if (!protegido([&] { excluiComponente(db::database(), *c, *s, cbComponente->currentText()); }))
        return;
    TelaCompFim();
}

void TfAmt::btnSairCompClick()
{
    TelaCompFim();
}

void TfAmt::TelaCompFim()
{
    protegido([&] { preencheSegmentos(); });
    habilitaSegmentos(true);
    diametroDoSegmento();
    pComponentes->setVisible(false);
    ListaComp();
    Calculo();
    btnComponentes->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------------------------------------
// Formula and coordinates

void TfAmt::CheckFormula()
{
    if (!temInstalacao_)
        return;
    const std::optional<ChaveLinha> c = chave(false);
    if (!c)
        return;
    const QSqlDatabase banco = db::database();
    const int m = rgMetodo->itemIndex();
    // A method chosen but not yet saved has no rows: the stored ones belong to the old method.
    const bool gravado = !mudancaDeMetodoPendente();
    if (m == MetodoFormula) {
        posicionaFormula(true);
        for (QWidget* w : std::initializer_list<QWidget*>{textoFormula_, lFormula, dbmFormula, btnGravarFormula, pHelp})
            w->setVisible(true);
        btnCoord->setVisible(false);
        for (int i = 0; i < 6; ++i) {
            eQ_Perda[i]->setEnabled(false);
            eH_Perda[i]->setEnabled(false);
        }
        {
            const Carregando guarda(carregando_);
            dbmFormula->setPlainText(gravado ? carregaFormula(banco, *c).value_or(QString()) : QString());
        }
        curvaMarcada_ = false;
        mostraPontos(gravado ? carregaCurva(banco, *c) : std::vector<PontoSistema>{});
        dbmFormula->setFocus(Qt::OtherFocusReason);
    } else if (m == MetodoCoordenadas) {
        posicionaFormula(false);
        for (QWidget* w : std::initializer_list<QWidget*>{textoFormula_, lFormula, dbmFormula, btnGravarFormula, pHelp})
            w->setVisible(false);
        btnCoord->setVisible(true);
        btnCoord->setEnabled(true);
        for (int i = 0; i < 6; ++i) {
            eQ_Perda[i]->setEnabled(true);
            eH_Perda[i]->setEnabled(true);
        }
        curvaMarcada_ = false;
        const std::vector<PontoSistema> pontos = gravado ? carregaCurva(banco, *c) : std::vector<PontoSistema>{};
        if (!pontos.empty()) {
            curvaMarcada_ = true;
            mostraPontos(pontos);
        } else {
            const std::optional<double> q = lerVazao(eVazao->text());
            const std::array<int, 6> vazoes = vazoesCurva(q.value_or(0.0));
            for (int i = 0; i < 6; ++i) {
                eQ_Perda[i]->setText(q ? QString::number(vazoes[static_cast<size_t>(i)]) : QString());
                eH_Perda[i]->setText(QStringLiteral("0"));
            }
        }
        eQ_Perda[0]->setFocus(Qt::OtherFocusReason);
    }
}

void TfAmt::btnGravarFormulaClick()
{
    CalcCurva();
}

void TfAmt::dbmFormulaChange()
{
    curvaMarcada_ = true;
}

void TfAmt::btnCoordClick()
{
    CalcCurva();
}

void TfAmt::btnCurvaClick()
{
    if (!CalcCurva())
        return;
    auto* vista = contexto_ ? qobject_cast<TfCurvaPerdaC*>(contexto_->fCurvaPerdaC.data()) : nullptr;
    if (!vista)
        return;
    // Shown, the view reads the curve just written; already open, it reads it again.
    if (vista->isVisible())
        vista->FormActivate();
    vista->show();
    vista->raise();
    vista->activateWindow();
}

// ---------------------------------------------------------------------------------------------
// Arithmetic

void TfAmt::Calculo()
{
    const int m = Metodo_Atual;
    if ((m != MetodoTabela && m != MetodoHazenWilliams) || mudancaDeMetodoPendente())
        return;
    const std::optional<ChaveLinha> c = chave(false);
    if (!c)
        return;
    std::optional<double> q;
    if (m == MetodoHazenWilliams) {
        q = lerVazao(eVazao->text());
        if (!q)
            return; // said when the duty flow is needed by an action of the user
    }
    protegido([&] {
        const std::vector<ComponentePerda> linha = carregaComponentes(db::database(), *c);
        const int segmento = segmentoAtual().value_or(-1);
        const ResultadoCalculo r =
            m == MetodoTabela ? calculoTabela(linha, segmento, Hgeo) : calculoHazenWilliams(linha, segmento, Hgeo, *q);
        Perda_Segmento = r.perdaSegmento;
        Perda_Total = r.perdaTotal;
        ui::defineLegenda(lPerda_Segmento, formataNumero(r.perdaSegmento, 4));
        mostraAmt(formataNumero(r.amt, 4));
    });
}

bool TfAmt::CalcCurva()
{
    const int m = Metodo_Atual;
    if (m == MetodoNenhum) {
        falha(rgMetodo, QStringLiteral("Método de cálculo obrigatório."));
        return false;
    }
    if (recusaSeMetodoPendente())
        return false;
    const std::optional<ChaveLinha> c = chave(true);
    if (!c)
        return false;
    const QSqlDatabase banco = db::database();

    if (m == MetodoCoordenadas) {
        CurvaSistema curva{};
        for (int i = 0; i < 6; ++i) {
            const std::optional<int> q = lerInteiro(eQ_Perda[i]->text());
            if (!q || *q < 0) {
                falha(eQ_Perda[i], ui::tr_(QStringLiteral("Vazão do ponto %1 inválida: informe um número inteiro.")).arg(i + 1));
                return false;
            }
            const std::optional<double> h =
                eH_Perda[i]->text().trimmed().isEmpty() ? std::nullopt : lerNumero(eH_Perda[i]->text());
            if (!h || !std::isfinite(*h)) {
                falha(eH_Perda[i], ui::tr_(QStringLiteral("Altura do ponto %1 inválida.")).arg(i + 1));
                return false;
            }
            curva[static_cast<size_t>(i)] = {i, *q, static_cast<double>(static_cast<float>(*h))};
        }
        if (!protegido([&] { gravaCurva(banco, *c, curva); }))
            return false;
        curvaMarcada_ = true;
        mostraAmt(eH_Perda[4]->text());
        btnCoord->setEnabled(false);
        return true;
    }

    const std::optional<double> q = vazaoServico(true);
    if (!q)
        return false;

    if (m == MetodoFormula) {
        const QString texto = dbmFormula->toPlainText();
        const Expressao formula = Expressao::compila(texto);
        if (!formula.valida()) {
            mostraErroExpressao(*formula.erro());
            return false;
        }
        const ValorExpressao amt = formula.avalia(*q);
        if (!amt.ok()) {
            mostraErroExpressao(amt.erro);
            return false;
        }
        ErroExpressao erro;
        const std::optional<CurvaSistema> curva = curvaFormula(formula, *q, &erro);
        if (!curva) {
            mostraErroExpressao(erro);
            return false;
        }
        if (!protegido([&] { gravaFormula(banco, *c, texto, *curva); }))
            return false;
        curvaMarcada_ = false;
        mostraAmt(numeroGeral(*amt.valor));
        mostraCurva(*curva);
        return true;
    }

    CurvaSistema curva{};
    const bool ok = protegido([&] {
        const std::vector<ComponentePerda> linha = carregaComponentes(banco, *c);
        curva = m == MetodoTabela ? curvaTabela(banco, linha, Hgeo, *q) : curvaHazenWilliams(linha, Hgeo, *q);
        gravaCurva(banco, *c, curva);
    });
    return ok;
}

} // namespace vortiga::selecao
