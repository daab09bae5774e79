#include "selection/SelecaoEquip.h"

#include "catalogue/ListasSelecao.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "hydraulics/Selecao.h"
#include "install/Instalacao.h"
#include "selection/ContextoSelecao.h"
#include "selection/SelecaoCurva.h"
#include "session/Sessao.h"
#include "text/Texto.h"
#include "ui/Componentes.h"
#include "ui/Mensagens.h"
#include "ui/RadioGroup.h"
#include "ui/Traducao.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStandardPaths>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace vortiga::selecao {

namespace {

// The divisions of the alert panel: heading and the key of their contact row.
struct Divisao {
    const char* titulo;
    const char* chave;
    const char* nome; // object-name suffix
};
constexpr Divisao kDivisoes[] = {
    {"Divisão Indústrias:", "Indústrias", "Industrias"},
    {"Divisão Águas:", "Águas", "Aguas"},
    {"Divisão Energia:", "Energia", "Energia"},
    {"Divisão Mineração:", "Mineração", "Mineracao"},
};

const QString kNaoInteiro = QStringLiteral("\"%1\" não é um número inteiro válido.");


// A combo box of this form: its width follows its minimum contents length, not its items.
QComboBox* novoComboCompacto(QWidget* pai, const char* nome, bool editavel)
{
    auto* c = ui::novoCombo(pai, nome, editavel);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return c;
}

// Shows the total-head form of the selection (it writes its head back when it is left).
void mostraAmt(QWidget* pai, ContextoSelecao* contexto)
{
    QWidget* amt = contexto ? contexto->fAmt.data() : nullptr;
    if (!amt) {
        ui::informa(pai, ui::tr_(QStringLiteral("Este formulário ainda não está disponível nesta versão.")) +
                             QStringLiteral("\n\n") + ui::tr_(QStringLiteral("Cálculo AMT")));
        return;
    }
    amt->show();
    amt->raise();
    amt->activateWindow();
}

} // namespace

// ---------------------------------------------------------------------------------------------
// TUpDown

TUpDown::TUpDown(QWidget* pai) : QWidget(pai)
{
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    acima = new QToolButton(this);
    acima->setObjectName(QStringLiteral("acima"));
    acima->setArrowType(Qt::UpArrow);
    abaixo = new QToolButton(this);
    abaixo->setObjectName(QStringLiteral("abaixo"));
    abaixo->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {acima, abaixo}) {
        b->setFixedSize(18, 12);
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRepeat(true);
        l->addWidget(b);
    }
    connect(acima, &QToolButton::clicked, this, [this] {
        if (posicao_ < maximo)
            emit passo(++posicao_);
    });
    connect(abaixo, &QToolButton::clicked, this, [this] {
        if (posicao_ > minimo)
            emit passo(--posicao_);
    });
}

void TUpDown::definePosicao(int p)
{
    posicao_ = qBound(minimo, p, maximo);
}

// ---------------------------------------------------------------------------------------------
// Construction

TfSelecaoEquip::TfSelecaoEquip(ContextoSelecao* contexto, QWidget* pai)
    : QWidget(pai, Qt::Window), contexto_(contexto)
{
    setObjectName(QStringLiteral("TfSelecaoEquip"));
    setWindowTitle(QStringLiteral("Seleção do Equipamento"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    resize(808, 580);
    monta();
    conecta();
    // Design state: the reference line "0" and disabled, "Básica", 60 Hz, "CST".
    eLinha_Ref_Altern->setText(QStringLiteral("0"));
    eLinha_Ref_Altern->setEnabled(false);
}

TfSelecaoEquip::~TfSelecaoEquip() = default;

void TfSelecaoEquip::monta()
{
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(6, 6, 6, 6);
    auto* corpo = new QHBoxLayout;
    raiz->addLayout(corpo, 1);
    auto* esquerda = new QVBoxLayout;
    corpo->addLayout(esquerda, 0);

    // ---- Group "Proposta"
    GroupBox4 = new QGroupBox(QStringLiteral("Proposta"), this);
    GroupBox4->setObjectName(QStringLiteral("GroupBox4"));
    GroupBox4->setMinimumWidth(390);
    GroupBox4->setMaximumWidth(460);
    {
        auto* g = new QGridLayout(GroupBox4);
        g->setVerticalSpacing(4);
        Edit22 = ui::novoEdit(GroupBox4, "Edit22");
        Edit19 = ui::novoEdit(GroupBox4, "Edit19", 60);
        Edit20 = ui::novoEdit(GroupBox4, "Edit20", 60);
        Edit24 = ui::novoEdit(GroupBox4, "Edit24", 60);
        Edit1 = ui::novoEdit(GroupBox4, "Edit1");
        Edit23 = ui::novoEdit(GroupBox4, "Edit23");
        ComboBox2 = novoComboCompacto(GroupBox4, "ComboBox2", true);
        ComboBox2->setMinimumContentsLength(4);
        ComboBox2->setMaximumWidth(90);
        Edit2 = ui::novoEdit(GroupBox4, "Edit2", 60);
        Edit2->setText(QStringLiteral("1"));
        Edit2->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,4}")), Edit2));
        UpDown1 = new TUpDown(GroupBox4);
        UpDown1->setObjectName(QStringLiteral("UpDown1"));
        UpDown1->definePosicao(1);
        Edit5 = ui::novoEdit(GroupBox4, "Edit5");
        Edit5->setMaxLength(15);
        rgTipo_Linha_Proposta = new ui::RadioGroup(QString(), {QStringLiteral("Básica"), QStringLiteral("Altern.")}, 2, GroupBox4);
        rgTipo_Linha_Proposta->setObjectName(QStringLiteral("rgTipo_Linha_Proposta"));
        rgTipo_Linha_Proposta->setItemIndex(0);
        eLinha_Ref_Altern = ui::novoEdit(GroupBox4, "eLinha_Ref_Altern", 60);
        cbNome_Padrao_Unitario = novoComboCompacto(GroupBox4, "cbNome_Padrao_Unitario", false);

        g->addWidget(ui::novoRotulo(GroupBox4, QStringLiteral("Numero"), "lblNumero", Edit22), 0, 0);
        g->addWidget(Edit22, 0, 1);
        g->addWidget(ui::novoRotulo(GroupBox4, QStringLiteral("Revisão"), "lblRevisao", Edit19), 0, 2);
        g->addWidget(Edit19, 0, 3);
        g->addWidget(ui::novoRotulo(GroupBox4, QStringLiteral("Status"), "lblStatus", Edit20), 1, 0);
        g->addWidget(Edit20, 1, 1, Qt::AlignLeft);
        g->addWidget(ui::novoRotulo(GroupBox4, QStringLiteral("Itens"), "lblItens", Edit24), 1, 2);
        g->addWidget(Edit24, 1, 3);
        g->addWidget(ui::novoRotulo(GroupBox4, QStringLiteral("Cliente"), "lblCliente", Edit1), 2, 0);
        g->addWidget(Edit1, 2, 1, 1, 3);
        g->addWidget(ui::novoRotulo(GroupBox4, QStringLiteral("Projeto"), "lblProjeto", Edit23), 3, 0);
        g->addWidget(Edit23, 3, 1, 1, 3);
        g->addWidget(ui::novoRotulo(GroupBox4, QStringLiteral("Item"), "lblItem", ComboBox2), 4, 0);
        g->addWidget(ComboBox2, 4, 1, Qt::AlignLeft);
        g->addWidget(ui::novoRotulo(GroupBox4, QStringLiteral("Qtd"), "lblQtd", Edit2), 4, 2);
        auto* qtd = new QHBoxLayout;
        qtd->setSpacing(1);
        qtd->addWidget(Edit2);
        qtd->addWidget(UpDown1);
        qtd->addStretch(1);
        g->addLayout(qtd, 4, 3);
        g->addWidget(ui::novoRotulo(GroupBox4, QStringLiteral("Tag"), "lblTag", Edit5), 5, 0);
        g->addWidget(Edit5, 5, 1, 1, 3);
        g->addWidget(rgTipo_Linha_Proposta, 6, 0, 1, 2);
        g->addWidget(ui::novoRotulo(GroupBox4, QStringLiteral("Altern.do item"), "lblLinhaRefAltern", eLinha_Ref_Altern), 6, 2);
        g->addWidget(eLinha_Ref_Altern, 6, 3);
        g->addWidget(ui::novoRotulo(GroupBox4, QStringLiteral("Padr.unit."), "lblPadraoUnitario", cbNome_Padrao_Unitario), 7, 0);
        g->addWidget(cbNome_Padrao_Unitario, 7, 1, 1, 3);
        g->setColumnStretch(1, 1);
    }
    esquerda->addWidget(GroupBox4);

    // ---- Group "Equipamento"
    GroupBox3 = new QGroupBox(QStringLiteral("Equipamento"), this);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    GroupBox3->setMinimumWidth(390);
    GroupBox3->setMaximumWidth(460);
    {
        auto* g = new QGridLayout(GroupBox3);
        cbAplicacao = novoComboCompacto(GroupBox3, "cbAplicacao", false);
        cbModelo = novoComboCompacto(GroupBox3, "cbModelo", false);
        DBImage1 = new QLabel(GroupBox3);
        DBImage1->setObjectName(QStringLiteral("DBImage1"));
        DBImage1->setFixedSize(240, 180);
        DBImage1->setScaledContents(true);
        DBImage1->setFrameShape(QFrame::StyledPanel);
        DBImage1->setAlignment(Qt::AlignCenter);
        Memo1 = new QPlainTextEdit(GroupBox3);
        Memo1->setObjectName(QStringLiteral("Memo1"));
        Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        Memo1->setReadOnly(true);
        // Low enough that the form, with the proposal header, fits a 1366 x 768 screen.
        Memo1->setMinimumHeight(56);
        Label25 = ui::novoRotulo(GroupBox3, QStringLiteral("P_Origem"), "Label25");
        Label26 = ui::novoRotulo(GroupBox3, QStringLiteral("V_Origem"), "Label26");
        Label25->setVisible(false);
        Label26->setVisible(false);
        g->addWidget(ui::novoRotulo(GroupBox3, QStringLiteral("Aplicação"), "lblAplicacao", cbAplicacao), 0, 0);
        g->addWidget(cbAplicacao, 0, 1);
        g->addWidget(ui::novoRotulo(GroupBox3, QStringLiteral("Modelo"), "lblModelo", cbModelo), 1, 0);
        g->addWidget(cbModelo, 1, 1);
        g->addWidget(DBImage1, 2, 0, 1, 2, Qt::AlignHCenter);
        g->addWidget(Memo1, 3, 0, 1, 2);
        g->addWidget(Label25, 4, 0);
        g->addWidget(Label26, 4, 1);
        // The text takes the height left; when its height is fixed, the space goes below it.
        g->setRowStretch(3, 100);
        g->setRowStretch(5, 1);
        g->setColumnStretch(1, 1);
    }
    esquerda->addWidget(GroupBox3, 1);

    // ---- Group "Dados Operacionais"
    GroupBox1 = new QGroupBox(QStringLiteral("Dados Operacionais"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    corpo->addWidget(GroupBox1, 1);
    auto* dadosH = new QHBoxLayout(GroupBox1);
    auto* d = new QGridLayout;
    d->setVerticalSpacing(5);
    dadosH->addLayout(d, 1);
    const int larguraNumero = 130;
    {
        DBLookupComboBox1 = novoComboCompacto(GroupBox1, "DBLookupComboBox1", false);
        DBLookupComboBox1->setMinimumWidth(260);
        dblcbComb_Matl = novoComboCompacto(GroupBox1, "dblcbComb_Matl", false);
        dblcbComb_Matl->setMinimumWidth(120);
        eDensidade = ui::novoEdit(GroupBox1, "eDensidade", larguraNumero);
        rgTipoAssoc = new ui::RadioGroup(QStringLiteral("Associação de bombas"),
                                         {QStringLiteral("Nenhuma"), QStringLiteral("Série"), QStringLiteral("Paralelo")}, 3,
                                         GroupBox1);
        rgTipoAssoc->setObjectName(QStringLiteral("rgTipoAssoc"));
        rgTipoAssoc->setItemIndex(0);
        eVazao = ui::novoEdit(GroupBox1, "eVazao", larguraNumero);
        eAlt_Manom = ui::novoEdit(GroupBox1, "eAlt_Manom", larguraNumero);
        btnAmt = ui::novoBotao(GroupBox1, QStringLiteral("Cálculo AMT"), "btnAmt");
        btnAmt->setVisible(false);
        Edit14 = ui::novoEdit(GroupBox1, "Edit14", larguraNumero);
        BitBtn5 = ui::novoBotao(GroupBox1, QString(), "BitBtn5");
        BitBtn5->setIcon(QIcon::fromTheme(QStringLiteral("accessories-calculator"),
                                          style()->standardIcon(QStyle::SP_DesktopIcon)));
        BitBtn5->setAccessibleName(QStringLiteral("Calculadora"));
        ePressao_Suc = ui::novoEdit(GroupBox1, "ePressao_Suc", larguraNumero);
        ePressao_Rec = ui::novoEdit(GroupBox1, "ePressao_Rec", larguraNumero);
        Difer = ui::novoEdit(GroupBox1, "Difer", larguraNumero);
        Difer->setEnabled(false);
        Edit18 = ui::novoEdit(GroupBox1, "Edit18", larguraNumero);
        Edit18->setMaxLength(7);
        GroupBox2 = new QGroupBox(GroupBox1);
        GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
        {
            auto* l = new QHBoxLayout(GroupBox2);
            l->setContentsMargins(6, 2, 6, 2);
            RadioButton3 = new QRadioButton(QStringLiteral("SSU"), GroupBox2);
            RadioButton3->setObjectName(QStringLiteral("RadioButton3"));
            RadioButton4 = new QRadioButton(QStringLiteral("CST"), GroupBox2);
            RadioButton4->setObjectName(QStringLiteral("RadioButton4"));
            RadioButton4->setChecked(true);
            l->addWidget(RadioButton3);
            l->addWidget(RadioButton4);
        }
        Edit25 = ui::novoEdit(GroupBox1, "Edit25", larguraNumero);
        Edit25->setMaxLength(5);
        auto* frequencias = new QWidget(GroupBox1);
        frequencias->setObjectName(QStringLiteral("pFrequencia"));
        {
            auto* l = new QHBoxLayout(frequencias);
            l->setContentsMargins(0, 0, 0, 0);
            rb50 = new QRadioButton(QStringLiteral("50 HZ"), frequencias);
            rb50->setObjectName(QStringLiteral("rb50"));
            rb60 = new QRadioButton(QStringLiteral("60 HZ"), frequencias);
            rb60->setObjectName(QStringLiteral("rb60"));
            rb60->setChecked(true);
            l->addWidget(rb50);
            l->addWidget(rb60);
            l->addStretch(1);
        }
        cbRotacao = novoComboCompacto(GroupBox1, "cbRotacao", true);
        cbRotacao->setMaximumWidth(larguraNumero);
        cbRotacao->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,5}")), cbRotacao));
        PROFU_POCO = ui::novoEdit(GroupBox1, "PROFU_POCO", larguraNumero);
        PROFU_POCO->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,6}")), PROFU_POCO));
        RadioGroup2 = new ui::RadioGroup(QStringLiteral("Com Crivo?"), {QStringLiteral("Sim"), QStringLiteral("Não")}, 2, GroupBox1);
        RadioGroup2->setObjectName(QStringLiteral("RadioGroup2"));
        RadioGroup2->setItemIndex(0);
        RadioGroup3 = new ui::RadioGroup(QStringLiteral("Tubo de Elevação"), {QStringLiteral("Com"), QStringLiteral("Sem")}, 2,
                                         GroupBox1);
        RadioGroup3->setObjectName(QStringLiteral("RadioGroup3"));
        RadioGroup3->setItemIndex(0);

        Label35 = ui::novoRotulo(GroupBox1, QStringLiteral("Vazão"), "Label35", eVazao);
        Label38 = ui::novoRotulo(GroupBox1, QStringLiteral("m3/h"), "Label38");
        Label4 = ui::novoRotulo(GroupBox1, QStringLiteral("Altura manométrica"), "Label4", eAlt_Manom);
        Label39 = ui::novoRotulo(GroupBox1, QStringLiteral("m"), "Label39");
        Label20 = ui::novoRotulo(GroupBox1, QStringLiteral("Pressão de sucção"), "Label20", ePressao_Suc);
        Label6 = ui::novoRotulo(GroupBox1, QStringLiteral("kgf/cm2"), "Label6");
        Label21 = ui::novoRotulo(GroupBox1, QStringLiteral("Pressão de recalque"), "Label21", ePressao_Rec);
        Label7 = ui::novoRotulo(GroupBox1, QStringLiteral("kgf/cm2"), "Label7");
        Label22 = ui::novoRotulo(GroupBox1, QStringLiteral("Pressão diferencial"), "Label22", Difer);
        Label8 = ui::novoRotulo(GroupBox1, QStringLiteral("kgf/cm2"), "Label8");
        Label36 = ui::novoRotulo(GroupBox1, QStringLiteral("NPSH disponível"), "Label36", Edit25);
        Label10 = ui::novoRotulo(GroupBox1, QStringLiteral("m"), "Label10");
        Label11 = ui::novoRotulo(GroupBox1, QStringLiteral("rpm"), "Label11");
        Label18 = ui::novoRotulo(GroupBox1, QStringLiteral("Pofundidade do Poço"), "Label18", PROFU_POCO);
        Label19 = ui::novoRotulo(GroupBox1, QStringLiteral("mm"), "Label19");

        int r = 0;
        d->addWidget(ui::novoRotulo(GroupBox1, QStringLiteral("Líquidos"), "lblLiquidos", DBLookupComboBox1), r, 0);
        d->addWidget(DBLookupComboBox1, r++, 1, 1, 3, Qt::AlignLeft);
        d->addWidget(ui::novoRotulo(GroupBox1, QStringLiteral("Combinação de Materiais"), "lblCombMatl", dblcbComb_Matl), r, 0);
        d->addWidget(dblcbComb_Matl, r++, 1, Qt::AlignLeft);
        d->addWidget(ui::novoRotulo(GroupBox1, QStringLiteral("Densidade"), "lblDensidade", eDensidade), r, 0);
        d->addWidget(eDensidade, r++, 1);
        d->addWidget(rgTipoAssoc, r++, 0, 1, 4);
        d->addWidget(Label35, r, 0);
        d->addWidget(eVazao, r, 1);
        d->addWidget(Label38, r, 2);
        d->addWidget(btnAmt, r++, 3);
        d->addWidget(Label4, r, 0);
        d->addWidget(eAlt_Manom, r, 1);
        d->addWidget(Label39, r++, 2);
        d->addWidget(ui::novoRotulo(GroupBox1, QStringLiteral("Temperatura"), "lblTemperatura", Edit14), r, 0);
        d->addWidget(Edit14, r, 1);
        d->addWidget(ui::novoRotulo(GroupBox1, QStringLiteral("C"), "lblUnidTemperatura"), r, 2);
        d->addWidget(BitBtn5, r++, 3, Qt::AlignLeft);
        d->addWidget(Label20, r, 0);
        d->addWidget(ePressao_Suc, r, 1);
        d->addWidget(Label6, r++, 2);
        d->addWidget(Label21, r, 0);
        d->addWidget(ePressao_Rec, r, 1);
        d->addWidget(Label7, r++, 2);
        d->addWidget(Label22, r, 0);
        d->addWidget(Difer, r, 1);
        d->addWidget(Label8, r++, 2);
        d->addWidget(ui::novoRotulo(GroupBox1, QStringLiteral("Viscosidade"), "lblViscosidade", Edit18), r, 0);
        d->addWidget(Edit18, r, 1);
        d->addWidget(GroupBox2, r++, 2, 1, 2, Qt::AlignLeft);
        d->addWidget(Label36, r, 0);
        d->addWidget(Edit25, r, 1);
        d->addWidget(Label10, r++, 2);
        d->addWidget(ui::novoRotulo(GroupBox1, QStringLiteral("Frequência"), "lblFrequencia", rb50), r, 0);
        d->addWidget(frequencias, r++, 1, 1, 3);
        d->addWidget(ui::novoRotulo(GroupBox1, QStringLiteral("Rotação"), "lblRotacao", cbRotacao), r, 0);
        d->addWidget(cbRotacao, r, 1);
        d->addWidget(Label11, r++, 2);
        d->addWidget(Label18, r, 0);
        d->addWidget(PROFU_POCO, r, 1);
        d->addWidget(Label19, r++, 2);
        auto* poco = new QHBoxLayout;
        poco->addWidget(RadioGroup2);
        poco->addWidget(RadioGroup3);
        poco->addStretch(1);
        d->addLayout(poco, r++, 0, 1, 4);
        d->setRowStretch(r, 1);
        d->setColumnStretch(3, 1);
        d->setColumnMinimumWidth(2, 60);
    }

    // Panels of the group: association and materials beside the duty point.
    auto* paineis = new QVBoxLayout;
    dadosH->addLayout(paineis, 0);
    pAssociacao = new QFrame(GroupBox1);
    pAssociacao->setObjectName(QStringLiteral("pAssociacao"));
    pAssociacao->setFrameShape(QFrame::StyledPanel);
    pAssociacao->setMinimumWidth(300);
    {
        auto* l = new QGridLayout(pAssociacao);
        eQtdAssoc = ui::novoEdit(pAssociacao, "eQtdAssoc", 60);
        eQtdAssoc->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,3}")), eQtdAssoc));
        chbCurvaSistema = new QCheckBox(QStringLiteral("Curva de Sistema será informada/calculada"), pAssociacao);
        chbCurvaSistema->setObjectName(QStringLiteral("chbCurvaSistema"));
        btnAssoc = ui::novoBotao(pAssociacao, QStringLiteral("OK"), "btnAssoc");
        lblUnidPot = ui::novoRotulo(pAssociacao, QString(), "lblUnidPot");
        lblUnidPot->setVisible(false);
        l->addWidget(ui::novoRotulo(pAssociacao, QStringLiteral("Num. bombas associadas"), "lblNumBombasAssoc", eQtdAssoc), 0, 0);
        l->addWidget(eQtdAssoc, 0, 1);
        l->addWidget(chbCurvaSistema, 1, 0, 1, 2);
        l->addWidget(btnAssoc, 2, 1, Qt::AlignRight);
        l->addWidget(lblUnidPot, 3, 0);
    }
    pAssociacao->setVisible(false);
    paineis->addWidget(pAssociacao);

    pMateriais = new QFrame(GroupBox1);
    pMateriais->setObjectName(QStringLiteral("pMateriais"));
    pMateriais->setFrameShape(QFrame::StyledPanel);
    pMateriais->setMinimumWidth(300);
    {
        auto* l = new QGridLayout(pMateriais);
        auto* titulo = ui::novoRotulo(pMateriais, QStringLiteral("Materiais"), "lblMateriais");
        QFont negrito = titulo->font();
        negrito.setBold(true);
        titulo->setFont(negrito);
        lblMatCorpo = ui::novoRotulo(pMateriais, QString(), "lblMatCorpo");
        lblMatRotor = ui::novoRotulo(pMateriais, QString(), "lblMatRotor");
        lblMatEixo = ui::novoRotulo(pMateriais, QString(), "lblMatEixo");
        btnMatOk = ui::novoBotao(pMateriais, QStringLiteral("ok"), "btnMatOk");
        l->addWidget(titulo, 0, 0, 1, 2);
        l->addWidget(ui::novoRotulo(pMateriais, QStringLiteral("Corpo"), "lblCorpo"), 1, 0);
        l->addWidget(lblMatCorpo, 1, 1);
        l->addWidget(ui::novoRotulo(pMateriais, QStringLiteral("Rotor"), "lblRotor"), 2, 0);
        l->addWidget(lblMatRotor, 2, 1);
        l->addWidget(ui::novoRotulo(pMateriais, QStringLiteral("Eixo"), "lblEixo"), 3, 0);
        l->addWidget(lblMatEixo, 3, 1);
        l->addWidget(btnMatOk, 4, 1, Qt::AlignRight);
        l->setColumnStretch(1, 1);
    }
    pMateriais->setVisible(false);
    paineis->addWidget(pMateriais);
    paineis->addStretch(1);

    // Alert panel: over the picture and text of the series.
    pAlerta = new QFrame(GroupBox3);
    pAlerta->setObjectName(QStringLiteral("pAlerta"));
    pAlerta->setFrameShape(QFrame::Box);
    pAlerta->setAutoFillBackground(true);
    {
        auto* l = new QVBoxLayout(pAlerta);
        l->setSpacing(2);
        auto* atencao = ui::novoRotulo(pAlerta, QStringLiteral("ATENÇÃO:"), "lblAtencao");
        QFont negrito = atencao->font();
        negrito.setBold(true);
        atencao->setFont(negrito);
        l->addWidget(atencao);
        const char* linhas[] = {"Equipamento não disponível para  Seleção", "Automática em nosso programa no momento.",
                                "Para receber uma oferta correspondente", "favor enviar os dados de consulta para:"};
        int i = 1;
        for (const char* linha : linhas) {
            const QByteArray nome = "lblAlerta" + QByteArray::number(i++);
            l->addWidget(ui::novoRotulo(pAlerta, QString::fromUtf8(linha), nome.constData()));
        }
        for (const Divisao& dv : kDivisoes) {
            l->addSpacing(4);
            const QByteArray base(dv.nome);
            auto* titulo = ui::novoRotulo(pAlerta, QString::fromUtf8(dv.titulo), ("lblDivisao" + base).constData());
            QFont sublinhado = titulo->font();
            sublinhado.setUnderline(true);
            titulo->setFont(sublinhado);
            l->addWidget(titulo);
            auto* nome = ui::novoRotulo(pAlerta, QString(), ("lblContato" + base).constData());
            auto* fone = ui::novoRotulo(pAlerta, QString(), ("lblFone" + base).constData());
            fone->setTextInteractionFlags(Qt::TextSelectableByMouse);
            l->addWidget(nome);
            l->addWidget(fone);
            contatos_ << nome << fone;
        }
        l->addStretch(1);
        btnOKAlterta = ui::novoBotao(pAlerta, QStringLiteral("OK"), "btnOKAlterta");
        l->addWidget(btnOKAlterta, 0, Qt::AlignRight);
    }
    pAlerta->setVisible(false);

    // ---- Bottom panel
    auto* rodape = new QFrame(this);
    rodape->setObjectName(QStringLiteral("Panel1"));
    rodape->setFrameShape(QFrame::StyledPanel);
    {
        auto* l = new QHBoxLayout(rodape);
        l->setContentsMargins(6, 4, 6, 4);
        BitBtn6 = ui::novoBotao(rodape, QStringLiteral("&Ajuda"), "BitBtn6");
        BitBtn6->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
        BitBtn3 = ui::novoBotao(rodape, QStringLiteral("&Seleção"), "BitBtn3");
        BitBtn3->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
        BitBtn3->setDefault(true);
        BitBtn4 = ui::novoBotao(rodape, QStringLiteral("&Cancelar"), "BitBtn4");
        BitBtn4->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
        BitBtn1 = ui::novoBotao(rodape, QStringLiteral("&Sair"), "BitBtn1");
        BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
        l->addStretch(1);
        for (QPushButton* b : {BitBtn6, BitBtn3, BitBtn4, BitBtn1}) {
            b->setMinimumWidth(100);
            l->addWidget(b);
        }
    }
    raiz->addWidget(rodape);

    // Family-dependent fields start hidden (well depth of vertical pumps).
    mostraPoco(false);
}

void TfSelecaoEquip::conecta()
{
    // Duty-point edits: their change rules run on every text written, by the user or by code.
    for (int i = 0; i < kCamposPonto; ++i) {
        const auto c = static_cast<CampoPonto>(i);
        QLineEdit* e = edit(c);
        if (c == CampoPonto::Vazao)
            connect(e, &QLineEdit::textChanged, this, [this] { eVazaoChange(); });
        else
            connect(e, &QLineEdit::textChanged, this, [this, c] { campoMudou(c); });
    }
    // Enter and exit rules.
    for (QWidget* w : std::initializer_list<QWidget*>{ComboBox2, cbRotacao, cbModelo, eVazao, eAlt_Manom, Edit14, ePressao_Suc,
                                                      ePressao_Rec, eDensidade, Edit18, Edit25, eQtdAssoc})
        w->installEventFilter(this);

    connect(ComboBox2, &QComboBox::editTextChanged, this, [this] {
        if (!carregando_)
            ComboBox2Change();
    });
    connect(Edit2, &QLineEdit::textChanged, this, [this] { Edit2Change(); });
    connect(UpDown1, &TUpDown::passo, this, [this](int p) { Edit2->setText(QString::number(p)); });
    connect(rgTipo_Linha_Proposta, &ui::RadioGroup::itemIndexChanged, this, [this] { rgTipo_Linha_PropostaClick(); });
    connect(eLinha_Ref_Altern, &QLineEdit::textChanged, this, [this] { eLinha_Ref_AlternChange(); });
    connect(cbNome_Padrao_Unitario, &QComboBox::currentIndexChanged, this, [this] {
        if (!carregando_)
            cbNome_Padrao_UnitarioChange();
    });
    connect(cbAplicacao, &QComboBox::currentIndexChanged, this, [this] {
        if (!carregando_)
            cbAplicacaoClick();
    });
    connect(cbModelo, &QComboBox::currentIndexChanged, this, [this] {
        if (carregando_)
            return;
        cbModeloClick();
        cbModeloChange();
    });
    connect(DBLookupComboBox1, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!carregando_ && i >= 0)
            DBLookupComboBox1CloseUp();
    });
    connect(dblcbComb_Matl, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!carregando_ && i >= 0)
            dblcbComb_MatlClick();
    });
    connect(btnMatOk, &QPushButton::clicked, this, [this] { btnMatOkClick(); });
    connect(btnOKAlterta, &QPushButton::clicked, this, [this] { btnOKAltertaClick(); });
    connect(rgTipoAssoc, &ui::RadioGroup::itemIndexChanged, this, [this] { rgTipoAssocClick(); });
    connect(btnAssoc, &QPushButton::clicked, this, [this] { btnAssocClick(); });
    connect(rb50, &QRadioButton::clicked, this, [this] { rb50Click(); });
    connect(rb60, &QRadioButton::clicked, this, [this] { rb60Click(); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn5, &QPushButton::clicked, this, [this] { BitBtn5Click(); });
    connect(BitBtn6, &QPushButton::clicked, this, [this] { BitBtn6Click(); });
    connect(btnAmt, &QPushButton::clicked, this, [this] { mostraAmt(this, contexto_); }); // the button stays hidden
}

QLineEdit* TfSelecaoEquip::edit(CampoPonto c) const
{
    switch (c) {
    case CampoPonto::Vazao: return eVazao;
    case CampoPonto::Altura: return eAlt_Manom;
    case CampoPonto::Temperatura: return Edit14;
    case CampoPonto::PressaoSuc: return ePressao_Suc;
    case CampoPonto::PressaoRec: return ePressao_Rec;
    case CampoPonto::Diferencial: return Difer;
    case CampoPonto::Densidade: return eDensidade;
    case CampoPonto::Viscosidade: return Edit18;
    case CampoPonto::Npsh: return Edit25;
    }
    return nullptr;
}

hidraulica::ChaveLinha TfSelecaoEquip::chaveLinha() const
{
    return {Edit22->text().trimmed(), Edit19->text().trimmed(), lerInteiro(ComboBox2->currentText()).value_or(0)};
}

// ---------------------------------------------------------------------------------------------
// Helpers

template <class F> void TfSelecaoEquip::protegido(F&& f)
{
    try {
        f();
    } catch (const db::DbError& e) {
        ui::erro(this, ui::textoFalha(e));
    }
}

void TfSelecaoEquip::focaSemRegra(QWidget* w)
{
    if (!w)
        return;
    semRegraEntrada_ = true;
    w->setFocus(Qt::OtherFocusReason);
    semRegraEntrada_ = false;
}

void TfSelecaoEquip::mostraFalha(QWidget* campo, const Mensagem& mensagem)
{
    ui::erro(this, mensagem);
    focaSemRegra(campo);
}

void TfSelecaoEquip::preencheCombo(QComboBox* combo, const QStringList& itens, bool manterTexto)
{
    carregando_ = true;
    const QString anterior = combo->currentText();
    combo->clear();
    combo->addItems(itens);
    const int i = manterTexto ? combo->findText(anterior) : -1;
    combo->setCurrentIndex(i);
    if (combo->isEditable() && manterTexto && i < 0)
        combo->setEditText(anterior);
    carregando_ = false;
}

void TfSelecaoEquip::campoMudou(CampoPonto c)
{
    if (sincronizando_)
        return;
    ponto.escreve(c, edit(c)->text());
    sincronizaCampos();
}

void TfSelecaoEquip::saiCampo(CampoPonto c)
{
    const std::optional<FalhaPonto> falha = ponto.sai(c);
    sincronizaCampos();
    if (falha) {
        const QString m = falha->modelo.contains(QLatin1String("%"))
                              ? FalhaPonto{falha->campo, ui::tr_(falha->modelo), ui::tr_(falha->nomeCampo), falha->texto}.mensagem()
                              : falha->modelo;
        mostraFalha(edit(falha->campo), m);
    }
}

// Writes into the edits what the duty-point rules wrote (their change rules have already run).
void TfSelecaoEquip::sincronizaCampos()
{
    sincronizando_ = true;
    for (int i = 0; i < kCamposPonto; ++i) {
        const auto c = static_cast<CampoPonto>(i);
        QLineEdit* e = edit(c);
        if (e->text() != ponto.texto(c))
            e->setText(ponto.texto(c));
    }
    sincronizando_ = false;
}

void TfSelecaoEquip::mostraPressoes(bool pressoes, bool rotuloNpsh, bool npsh)
{
    for (QWidget* w : std::initializer_list<QWidget*>{ePressao_Suc, ePressao_Rec, Difer, Label6, Label7, Label8, Label20, Label21,
                                                      Label22})
        w->setVisible(pressoes);
    Label10->setVisible(rotuloNpsh);
    Edit25->setVisible(npsh);
    Label36->setVisible(npsh);
}

void TfSelecaoEquip::mostraPoco(bool visivel)
{
    for (QWidget* w : std::initializer_list<QWidget*>{Label18, Label19, PROFU_POCO, RadioGroup2, RadioGroup3})
        w->setVisible(visivel);
}

// ---------------------------------------------------------------------------------------------
// Lifecycle

bool TfSelecaoEquip::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::FocusIn && !semRegraEntrada_ && !liberado_) {
        const Qt::FocusReason r = static_cast<QFocusEvent*>(evento)->reason();
        if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason) {
            if (objeto == ComboBox2)
                ComboBox2Enter();
            else if (objeto == cbRotacao)
                cbRotacaoEnter();
        }
    } else if (evento->type() == QEvent::FocusOut && !liberado_) {
        const Qt::FocusReason r = static_cast<QFocusEvent*>(evento)->reason();
        if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason) {
            // The exit rule runs once the focus has moved, so that its messages do not interrupt the move.
            void (TfSelecaoEquip::*regra)() = nullptr;
            if (objeto == cbModelo) regra = &TfSelecaoEquip::cbModeloExit;
            else if (objeto == eVazao) regra = &TfSelecaoEquip::eVazaoExit;
            else if (objeto == eAlt_Manom) regra = &TfSelecaoEquip::eAlt_ManomExit;
            else if (objeto == Edit14) regra = &TfSelecaoEquip::Edit14Exit;
            else if (objeto == ePressao_Suc) regra = &TfSelecaoEquip::ePressao_SucExit;
            else if (objeto == ePressao_Rec) regra = &TfSelecaoEquip::ePressao_RecExit;
            else if (objeto == eDensidade) regra = &TfSelecaoEquip::eDensidadeExit;
            else if (objeto == Edit18) regra = &TfSelecaoEquip::Edit18Exit;
            else if (objeto == Edit25) regra = &TfSelecaoEquip::Edit25Exit;
            else if (objeto == eQtdAssoc) regra = &TfSelecaoEquip::eQtdAssocExit;
            if (regra)
                QTimer::singleShot(0, this, [this, regra] {
                    if (!liberado_)
                        (this->*regra)();
                });
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

void TfSelecaoEquip::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (!mostrado_) {
        mostrado_ = true;
        FormShow();
    }
}

void TfSelecaoEquip::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && !liberado_)
        FormActivate();
}

void TfSelecaoEquip::closeEvent(QCloseEvent* e)
{
    e->accept();
    BitBtn1Click();
}

void TfSelecaoEquip::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // A focused button is pressed; anywhere else Enter presses "&Seleção".
        if (auto* b = qobject_cast<QAbstractButton*>(focusWidget()); b && b->isEnabled()) {
            b->click();
            return;
        }
        if (BitBtn3->isEnabled() && BitBtn3->isVisible()) {
            BitBtn3->click();
            return;
        }
    } else if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        BitBtn4->click();
        return;
    }
    QWidget::keyPressEvent(e);
}

// The lists are loaded when the form is first shown; coming back from the candidate list keeps the
// choices made.
void TfSelecaoEquip::FormShow()
{
    Cod_Liquido_Selecao = 0;
    protegido([&] { preencheCombo(cbAplicacao, catalogo::ordenada(catalogo::aplicacoes(db::database())), false); });
}

// On every activation. The frequency and the line type are left as the user set them.
void TfSelecaoEquip::FormActivate()
{
    eVazao->setEnabled(true);
    eAlt_Manom->setEnabled(true);
    DBLookupComboBox1->setEnabled(true);
    sessao().Frequencia_Atual = rb50->isChecked() ? QStringLiteral("50") : QStringLiteral("60");
    ui::Traduz_Form(this);
    BitBtn5->setToolTip(ui::tr_(QStringLiteral("Calculadora")));
    BitBtn5->setAccessibleName(BitBtn5->toolTip());
}

void TfSelecaoEquip::BitBtn1Click()
{
    if (liberado_)
        return;
    liberado_ = true;
    if (contexto_)
        contexto_->liberaTodos();
    else
        hide();
}

void TfSelecaoEquip::BitBtn4Click()
{
    Memo1->clear();
    for (QLineEdit* e : {eVazao, eAlt_Manom, Edit14, ePressao_Suc, ePressao_Rec, Difer, Edit18, Edit25, eDensidade})
        e->clear();
    focaSemRegra(eVazao);
    cbRotacao->clear();
    cbRotacao->setEditText(QString());
    eAlt_Manom->setEnabled(true);
    ePressao_Suc->setText(QStringLiteral("0"));
}

void TfSelecaoEquip::BitBtn5Click()
{
    for (const char* nome : {"gnome-calculator", "kcalc", "galculator", "xcalc"}) {
        const QString programa = QStandardPaths::findExecutable(QString::fromLatin1(nome));
        if (!programa.isEmpty() && QProcess::startDetached(programa, {}))
            return;
    }
    ui::avisa(this, QStringLiteral("Nenhuma calculadora está instalada neste computador."));
}

void TfSelecaoEquip::BitBtn6Click()
{
    if (contexto_)
        contexto_->abreAjuda();
}

// ---------------------------------------------------------------------------------------------
// Item and header

void TfSelecaoEquip::abreParaProposta(const QString& numero, const QString& versao, const QString& linha,
                                      const QString& status, bool projeto)
{
    Sessao& s = sessao();
    s.Num_Proposta_Atual = numero;
    s.Versao_Proposta_Atual = versao;
    s.Linha_Proposta_Atual = linha;
    s.Status_Proposta_Atual = status;

    catalogo::CabecalhoProposta cab;
    protegido([&] { cab = catalogo::cabecalhoProposta(db::database(), numero, versao); });
    Edit22->setText(numero);
    Edit19->setText(versao);
    Edit20->setText(status.isEmpty() ? cab.status : status);
    Edit24->setText(cab.itensDanificados.isEmpty() ? QString::number(cab.quantidadeItens) : cab.itensDanificados);
    Edit1->setText(cab.cliente);
    Edit23->setText(cab.projeto);
    ComboBox2->setEditText(linha);

    for (QLineEdit* e : {Edit1, Edit19, Edit20, Edit22, Edit23, Edit24})
        e->setEnabled(false);
    ComboBox2Enter();
    eAlt_Manom->setText(QStringLiteral("0"));
    ePressao_Suc->setText(QStringLiteral("0"));
    if (projeto)
        BitBtn3->setEnabled(false);
    for (QLineEdit* e : {Edit5, Edit2})
        e->clear();
    carregando_ = true;
    ComboBox2->clear();
    carregando_ = false;
    ComboBox2->setEditText(QString());
    Memo1->clear();
    for (QLineEdit* e : {eVazao, eAlt_Manom, Edit14, ePressao_Rec, Edit18, Edit25})
        e->clear();
    cbRotacao->clear();
    cbRotacao->setEditText(QString());
    if (projeto) {
        ComboBox2->setEditText(QStringLiteral("1"));
        GroupBox4->setFixedHeight(0);
        GroupBox4->setVisible(false);
        Edit2->setText(QStringLiteral("1"));
        Memo1->setFixedHeight(170);
    }
    showMaximized();
    raise();
    activateWindow();
    focaSemRegra(projeto ? static_cast<QWidget*>(cbAplicacao) : ComboBox2);
}

void TfSelecaoEquip::ComboBox2Enter()
{
    protegido([&] {
        const QSqlDatabase banco = db::database();
        const QString numero = Edit22->text();
        const QString versao = Edit19->text();
        const catalogo::CabecalhoProposta cab = catalogo::cabecalhoProposta(banco, numero, versao);
        // A damaged item count leaves the list empty and says why; the rest of the header loads.
        QStringList itens;
        try {
            itens = catalogo::itensSemLinha(banco, numero, versao);
        } catch (const db::DataError& e) {
            ui::erro(this, ui::textoFalha(e));
        }
        preencheCombo(ComboBox2, itens, true);

        preencheCombo(cbNome_Padrao_Unitario, nomesPadroesUnitarios(banco), false);
        const Instalacao inst = carregaInstalacao(banco, sessao().Nome_Instalacao);
        carregando_ = true;
        int escolhido = cbNome_Padrao_Unitario->findText(cab.nomePadraoUnitario);
        // A proposal whose unit standard is not in the table gets the installation's, else the first one.
        if (escolhido < 0)
            escolhido = cbNome_Padrao_Unitario->findText(inst.padraoUnitario);
        if (escolhido < 0 && cbNome_Padrao_Unitario->count() > 0)
            escolhido = 0;
        cbNome_Padrao_Unitario->setCurrentIndex(escolhido);
        carregando_ = false;

        cbNome_Padrao_Unitario->setEnabled(catalogo::linhasDaProposta(banco, numero, versao).isEmpty());
        cargaPadraoUnitario();
    });
}

void TfSelecaoEquip::ComboBox2Change()
{
    Linha_Ref_Altern_Atual = ComboBox2->currentText();
    sessao().Linha_Proposta_Atual = ComboBox2->currentText();
}

void TfSelecaoEquip::Edit2Change()
{
    const QString texto = Edit2->text();
    sessao().Qtd_Bombas_Atual = texto;
    if (texto.trimmed().isEmpty())
        return;
    const auto n = lerInteiro(texto);
    if (!n) {
        ui::erro(this, ui::tr_(kNaoInteiro).arg(texto));
        return;
    }
    UpDown1->definePosicao(*n);
    if (*n >= 2) {
        rgTipoAssoc->setEnabled(true);
    } else if (*n == 1) {
        rgTipoAssoc->setEnabled(false);
        rgTipoAssoc->setItemIndex(0);
        rgTipoAssocClick();
    }
}

void TfSelecaoEquip::rgTipo_Linha_PropostaClick()
{
    eLinha_Ref_Altern->setText(QStringLiteral("0"));
    if (rgTipo_Linha_Proposta->itemIndex() == 1) {
        eLinha_Ref_Altern->setEnabled(true);
        focaSemRegra(eLinha_Ref_Altern);
    } else {
        eLinha_Ref_Altern->setEnabled(false);
    }
}

void TfSelecaoEquip::eLinha_Ref_AlternChange()
{
    Linha_Ref_Altern_Atual = eLinha_Ref_Altern->text();
}

void TfSelecaoEquip::cbNome_Padrao_UnitarioChange()
{
    protegido([&] { cargaPadraoUnitario(); });
}

// The chosen standard's unit captions into the unit labels and its factors into Fatores_Unidade; a
// standard that is not found leaves the captions empty and the factors 0.
void TfSelecaoEquip::cargaPadraoUnitario()
{
    const auto p = Carga_Padrao_Unitario(db::database(), cbNome_Padrao_Unitario->currentText());
    const PadraoUnitario padrao = p.value_or(PadraoUnitario{});
    ui::defineLegenda(Label38, padrao.Q_ORIGEM);
    ui::defineLegenda(Label39, padrao.H_ORIGEM);
    ui::defineLegenda(Label10, padrao.H_ORIGEM);
    ui::defineLegenda(Label6, padrao.PR_ORIGEM);
    ui::defineLegenda(Label7, padrao.PR_ORIGEM);
    ui::defineLegenda(Label8, padrao.PR_ORIGEM);
    ui::defineLegenda(Label25, padrao.P_ORIGEM);
    ui::defineLegenda(lblUnidPot, padrao.P_ORIGEM);
    ui::defineLegenda(Label26, padrao.V_ORIGEM);
    Fatores_Unidade_ = padrao.fatores;
    ponto.defineFatores(padrao.fatores);
}

// ---------------------------------------------------------------------------------------------
// Application, series, liquid and materials

void TfSelecaoEquip::cbAplicacaoClick()
{
    protegido([&] {
        preencheCombo(cbModelo, catalogo::ordenada(catalogo::modelosDaAplicacao(db::database(), cbAplicacao->currentText())),
                      false);
    });
}

void TfSelecaoEquip::cbModeloClick()
{
    pAlerta->setVisible(false);
    protegido([&] {
        const QSqlDatabase banco = db::database();
        const QString modelo = cbModelo->currentText();
        const catalogo::SerieInfo s = catalogo::serie(banco, modelo);
        if (catalogo::mostraAlerta(s, sessao().Num_Proposta_Atual))
            mostraAlerta();
        sessao().Tipo_Datasheet_Atual = s.tipoDatasheet;
        sessao().Roscada_Flangeada_Atual = s.roscadaFlangeada;
        mostraPoco(s.tipoDatasheet == QLatin1String("V"));
        QPixmap figura;
        const QByteArray dados = catalogo::imagemSerie(banco, modelo);
        if (!dados.isEmpty() && figura.loadFromData(dados))
            DBImage1->setPixmap(figura);
        else
            DBImage1->clear();
        Memo1->setPlainText(catalogo::textoSerie(banco, modelo));
    });
}

void TfSelecaoEquip::mostraAlerta()
{
    const QSqlDatabase banco = db::database();
    int i = 0;
    for (const Divisao& dv : kDivisoes) {
        const catalogo::ContatoDivisao c = catalogo::contatoDivisao(banco, QString::fromUtf8(dv.chave));
        ui::defineLegenda(contatos_[i++], c.nome);
        QString linha = c.fone;
        if (!c.email.isEmpty())
            linha += (linha.isEmpty() ? QString() : QStringLiteral("  ")) + c.email;
        ui::defineLegenda(contatos_[i++], linha);
    }
    const QSize dica = pAlerta->sizeHint();
    pAlerta->setGeometry(5, 14, qMax(267, qMax(dica.width(), GroupBox3->width() - 10)), qMax(380, dica.height()));
    pAlerta->setVisible(true);
    pAlerta->raise();
}

void TfSelecaoEquip::cbModeloChange()
{
    CargaLiquido();
    CargaCombMat();
}

void TfSelecaoEquip::CargaLiquido()
{
    protegido([&] {
        const QList<catalogo::Liquido> liquidos = catalogo::liquidosDaSerie(db::database(), cbModelo->currentText());
        carregando_ = true;
        const QString anterior = DBLookupComboBox1->currentText();
        DBLookupComboBox1->clear();
        for (const catalogo::Liquido& l : liquidos)
            DBLookupComboBox1->addItem(l.descricao, l.codigo);
        DBLookupComboBox1->setCurrentIndex(DBLookupComboBox1->findText(anterior));
        carregando_ = false;
    });
}

void TfSelecaoEquip::CargaCombMat()
{
    protegido([&] {
        const QList<catalogo::CombinacaoMateriais> combinacoes =
            catalogo::combinacoesMateriais(db::database(), cbModelo->currentText(), Cod_Liquido_Selecao);
        carregando_ = true;
        const QString anterior = dblcbComb_Matl->currentText();
        dblcbComb_Matl->clear();
        for (const catalogo::CombinacaoMateriais& c : combinacoes) {
            dblcbComb_Matl->addItem(c.codigo);
            dblcbComb_Matl->setItemData(dblcbComb_Matl->count() - 1, c.descricao, Qt::ToolTipRole);
        }
        dblcbComb_Matl->setCurrentIndex(dblcbComb_Matl->findText(anterior));
        carregando_ = false;
    });
}

void TfSelecaoEquip::cbModeloExit()
{
    BitBtn3->setEnabled(true);
    protegido([&] {
        const QString tipo = catalogo::serie(db::database(), cbModelo->currentText()).tipoDatasheet;
        mostraPressoes(true, true, true);
        if (sessao().Tipo_Datasheet_Atual == QLatin1String("B")) {
            ePressao_Suc->setText(QStringLiteral("0"));
            ePressao_Rec->setText(QStringLiteral("0"));
            Edit25->setText(QStringLiteral("0"));
            mostraPressoes(false, false, false);
        }
        if (tipo == QLatin1String("S"))
            mostraPressoes(false, false, Edit25->isVisible());
    });
}

void TfSelecaoEquip::DBLookupComboBox1CloseUp()
{
    protegido([&] {
        const catalogo::Liquido l = catalogo::liquidoPorNome(db::database(), DBLookupComboBox1->currentText());
        Cod_Liquido_Selecao = l.codigo;
        Densidade_Liquido = l.densidade;
        CargaCombMat();
        eDensidade->setText(formataNumero(l.densidade, 2));
        focaSemRegra(DBLookupComboBox1);
    });
}

void TfSelecaoEquip::dblcbComb_MatlClick()
{
    protegido([&] {
        sessao().Comb_Matl_Atual = dblcbComb_Matl->currentText();
        const catalogo::MateriaisCombinacao m =
            catalogo::materiaisDaCombinacao(db::database(), cbModelo->currentText(), sessao().Comb_Matl_Atual);
        ui::defineLegenda(lblMatCorpo, m.corpo);
        ui::defineLegenda(lblMatRotor, m.rotor);
        ui::defineLegenda(lblMatEixo, m.eixo);
        pMateriais->setVisible(true);
    });
}

void TfSelecaoEquip::btnMatOkClick()
{
    pMateriais->setVisible(false);
    focaSemRegra(dblcbComb_Matl);
}

void TfSelecaoEquip::btnOKAltertaClick()
{
    pAlerta->setVisible(false);
    focaSemRegra(cbModelo);
}

// ---------------------------------------------------------------------------------------------
// Association of pumps

void TfSelecaoEquip::rgTipoAssocClick()
{
    const int i = rgTipoAssoc->itemIndex();
    if (i == 1 || i == 2) {
        chbCurvaSistema->setChecked(false);
        pAssociacao->setVisible(true);
        focaSemRegra(eQtdAssoc);
        ui::defineLegenda(Label4, QStringLiteral("Alt.man. p/ 1 bomba"));
        ui::defineLegenda(Label35, QStringLiteral("Vazão p/ 1 bomba"));
    } else {
        pAssociacao->setVisible(false);
        ui::defineLegenda(Label4, QStringLiteral("Altura manométrica"));
        ui::defineLegenda(Label35, QStringLiteral("Vazão"));
    }
}

void TfSelecaoEquip::eQtdAssocExit()
{
    const QString texto = eQtdAssoc->text();
    if (texto.trimmed().isEmpty())
        return;
    const auto n = lerInteiro(texto);
    if (!n) {
        mostraFalha(eQtdAssoc, ui::tr_(kNaoInteiro).arg(texto));
        return;
    }
    const auto q = lerInteiro(Edit2->text());
    if (!q) {
        mostraFalha(Edit2, ui::tr_(kNaoInteiro).arg(Edit2->text()));
        return;
    }
    if (*n > *q || *n == 1) {
        ui::avisa(this, QStringLiteral("Número de bombas associadas inválido."));
        focaSemRegra(eQtdAssoc);
    }
}

void TfSelecaoEquip::btnAssocClick()
{
    if (!eQtdAssoc->text().isEmpty()) {
        pAssociacao->setVisible(false);
        focaSemRegra(eVazao);
    } else {
        focaSemRegra(eQtdAssoc);
    }
}

// ---------------------------------------------------------------------------------------------
// Frequency and speed

void TfSelecaoEquip::rb50Click()
{
    if (rb50->isChecked())
        sessao().Frequencia_Atual = QStringLiteral("50");
    cbRotacao->clear();
    cbRotacao->setEditText(QString());
}

void TfSelecaoEquip::rb60Click()
{
    if (rb60->isChecked())
        sessao().Frequencia_Atual = QStringLiteral("60");
    cbRotacao->clear();
    cbRotacao->setEditText(QString());
}

void TfSelecaoEquip::cbRotacaoEnter()
{
    const int frequencia = rb50->isChecked() ? 50 : 60;
    sessao().Frequencia_Atual = QString::number(frequencia);
    protegido([&] {
        QStringList itens;
        for (int r : catalogo::rotacoes(db::database(), cbModelo->currentText(), frequencia))
            itens << QString::number(r);
        preencheCombo(cbRotacao, itens, false);
        cbRotacao->setEditText(QString());
    });
}

// ---------------------------------------------------------------------------------------------
// Duty-point edits

void TfSelecaoEquip::eVazaoChange()
{
    if (sincronizando_)
        return;
    cbNome_Padrao_Unitario->setEnabled(false); // the unit standard is fixed once a flow is typed
    campoMudou(CampoPonto::Vazao);
}

void TfSelecaoEquip::eVazaoExit()
{
    BitBtn3->setEnabled(true);
    saiCampo(CampoPonto::Vazao);
    if (chbCurvaSistema->isChecked())
        mostraAmt(this, contexto_);
}

void TfSelecaoEquip::eAlt_ManomExit() { saiCampo(CampoPonto::Altura); }

void TfSelecaoEquip::Edit14Exit()
{
    saiCampo(CampoPonto::Temperatura);
    BitBtn3->setEnabled(true);
}

void TfSelecaoEquip::ePressao_SucExit() { saiCampo(CampoPonto::PressaoSuc); }

void TfSelecaoEquip::ePressao_RecExit() { saiCampo(CampoPonto::PressaoRec); }

void TfSelecaoEquip::eDensidadeExit()
{
    saiCampo(CampoPonto::Densidade);
    if (chbCurvaSistema->isChecked())
        mostraAmt(this, contexto_);
}

void TfSelecaoEquip::Edit18Exit()
{
    saiCampo(CampoPonto::Viscosidade);
    BitBtn3->setEnabled(true);
}

void TfSelecaoEquip::Edit25Exit()
{
    BitBtn3->setEnabled(true);
    saiCampo(CampoPonto::Npsh);
}

// ---------------------------------------------------------------------------------------------
// The selection run

QWidget* TfSelecaoEquip::campoDaSelecao(const QString& campo) const
{
    if (campo == QLatin1String("modelo")) return cbModelo;
    if (campo == QLatin1String("vazao")) return eVazao;
    if (campo == QLatin1String("altura")) return eAlt_Manom;
    if (campo == QLatin1String("npshDisponivel")) return Edit25;
    if (campo == QLatin1String("temperatura")) return Edit14;
    if (campo == QLatin1String("pressaoSuccao")) return ePressao_Suc;
    if (campo == QLatin1String("densidade")) return eDensidade;
    if (campo == QLatin1String("viscosidade")) return Edit18;
    if (campo == QLatin1String("rotacao")) return cbRotacao;
    if (campo == QLatin1String("profundidadePoco")) return PROFU_POCO;
    if (campo == QLatin1String("frequencia")) return rb60;
    if (campo == QLatin1String("padraoUnitario")) return cbNome_Padrao_Unitario;
    if (campo == QLatin1String("combMatl")) return dblcbComb_Matl;
    return nullptr;
}

void TfSelecaoEquip::BitBtn3Click()
{
    Sessao& s = sessao();
    hidraulica::EntradaSelecao e;
    e.login = s.Usuario_Logado;
    e.modelo = cbModelo->currentText();
    e.combMatl = dblcbComb_Matl->currentText();
    e.padraoUnitario = cbNome_Padrao_Unitario->currentText();
    e.vazao = eVazao->text();
    e.altura = eAlt_Manom->text();
    // An NPSH available never typed counts as the default of its edit ("10"), as when the edit is left empty.
    e.npshDisponivel = Edit25->text().trimmed().isEmpty() ? QStringLiteral("10") : Edit25->text();
    e.temperatura = Edit14->text();
    e.pressaoSuccao = ePressao_Suc->text();
    e.densidade = eDensidade->text();
    e.viscosidade = Edit18->text();
    e.viscosidadeSSU = RadioButton3->isChecked();
    e.rotacao = cbRotacao->currentText();
    e.frequencia = rb50->isChecked() ? 50 : 60;
    e.profundidadePoco = PROFU_POCO->text();
    e.comCrivo = RadioGroup2->itemIndex() != 1;

    hidraulica::ResultadoSelecao r;
    try {
        r = hidraulica::executaSelecao(db::database(), e);
    } catch (const db::DbError& err) {
        r = hidraulica::ResultadoSelecao{};
        r.mensagem = err.aviso();
    }
    if (!r.ok) {
        mostraFalha(campoDaSelecao(r.campo), r.mensagem.vazia() ? Mensagem("A seleção não pôde ser feita.") : r.mensagem);
        return;
    }

    // The values the run used are those shown.
    if (e.rotacao.trimmed().isEmpty())
        cbRotacao->setEditText(QStringLiteral("1750"));
    // A speed of 0 ran at the catalogue speed: that speed is shown and goes on with the line.
    if (r.rotacaoDoCatalogo && r.Rotacao_Digitada > 0) {
        e.rotacao = QString::number(r.Rotacao_Digitada);
        cbRotacao->setEditText(e.rotacao);
    }
    if (e.profundidadePoco.trimmed().isEmpty())
        PROFU_POCO->setText(QStringLiteral("2000"));
    if (Edit25->text().trimmed().isEmpty())
        Edit25->setText(e.npshDisponivel);
    s.Frequencia_Atual = QString::number(e.frequencia);
    s.Modelo_Atual = e.modelo;
    s.Comb_Matl_Atual = e.combMatl;

    int candidato = -1;
    const std::vector<const hidraulica::Candidato*> aceitos = r.aceitos();
    if (!aceitos.empty())
        for (size_t i = 0; i < r.linhas.size(); ++i)
            if (&r.linhas[i] == aceitos.front()) {
                candidato = static_cast<int>(i);
                break;
            }
    if (!r.avisoViscosidade.vazia())
        ui::informa(this, r.avisoViscosidade);
    if (!contexto_)
        return;
    contexto_->entrada = e;
    contexto_->resultado = std::move(r); // the rows keep their order: the index stays valid
    contexto_->candidato = candidato;
    hide();
    if (contexto_->fselecaocurva)
        contexto_->fselecaocurva->mostraCandidatos();
}

} // namespace vortiga::selecao
