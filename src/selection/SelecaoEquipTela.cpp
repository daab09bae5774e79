// The widgets of the duty-point form: the groups of the proposal, the equipment and the duty
// point, the association, materials and alert panels, the bottom buttons, and the alert panel's
// contacts of each division.
#include "selection/SelecaoEquip.h"

#include "catalogue/ListasSelecao.h"
#include "db/Connection.h"
#include "selection/ContextoSelecao.h"
#include "ui/Componentes.h"
#include "ui/RadioGroup.h"
#include "ui/Traducao.h"
#include "units/Unidades.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace vortiga::selecao {

namespace {

// The divisions of the alert panel: heading and the key of their contact row.
struct Divisao {
    // Heading shown underlined above the contact lines. Both this and the key are read with
    // QString::fromUtf8, so the source must stay in UTF-8.
    const char* titulo;
    // Passed as it stands, accents included, to catalogo::contatoDivisao; a changed spelling here
    // looks up a different key.
    const char* chave;
    // Written without accents because it completes the object names: "Aguas" gives
    // lblDivisaoAguas, lblContatoAguas and lblFoneAguas.
    const char* nome; // object-name suffix
};
// Both monta() and mostraAlerta() walk this table in order, and contatos_ holds two labels for
// each row. The row at index 2, Energia, therefore owns contatos_[4] and contatos_[5]. A new
// division needs only a new row, since neither loop has a fixed count.
constexpr Divisao kDivisoes[] = {
    {"Divisão Indústrias:", "Indústrias", "Industrias"},
    {"Divisão Águas:", "Águas", "Aguas"},
    {"Divisão Energia:", "Energia", "Energia"},
    {"Divisão Mineração:", "Mineração", "Mineracao"},
};

// A combo box of this form: its width follows its minimum contents length, not its items.
QComboBox* novoComboCompacto(QWidget* pai, const char* nome, bool editavel)
{
    auto* c = ui::novoCombo(pai, nome, editavel);
    // Under this policy the size hint ignores the items, so a long entry loaded later cannot widen
    // the combo and push its group or the neighbouring columns out.
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return c;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// TUpDown

TUpDown::TUpDown(QWidget* pai) : QWidget(pai)
{
    // The two buttons are stacked without margin or spacing, so they read as one control. The
    // control holds its own position and knows nothing of a text field: it reports each step
    // through passo, and whoever owns the field has to keep both in step.
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    acima = new QToolButton(this);
    acima->setObjectName(QStringLiteral("acima"));
    acima->setArrowType(Qt::UpArrow);
    abaixo = new QToolButton(this);
    abaixo->setObjectName(QStringLiteral("abaixo"));
    abaixo->setArrowType(Qt::DownArrow);
    // Arrows without a caption: their names say what they do, to a screen reader.
    ui::defineDica(acima, QStringLiteral("Aumentar"), true);
    ui::defineDica(abaixo, QStringLiteral("Diminuir"), true);
    for (QToolButton* b : {acima, abaixo}) {
        // Two buttons of 12 pixels make the pair 24 high, close to the height of a one-line field
        // beside it.
        b->setFixedSize(18, 12);
        // A click on an arrow leaves the keyboard focus in the field being edited, and Tab skips
        // the arrows.
        b->setFocusPolicy(Qt::NoFocus);
        // While a button is held down, clicked is repeated, so each repetition runs the handlers
        // below and moves one more step until the limit stops it.
        b->setAutoRepeat(true);
        l->addWidget(b);
    }
    // The position changes before the signal goes out, so a slot receives the new value. At maximo
    // the click does nothing and passo is not emitted.
    connect(acima, &QToolButton::clicked, this, [this] {
        if (posicao_ < maximo)
            emit passo(++posicao_);
    });
    connect(abaixo, &QToolButton::clicked, this, [this] {
        // Same rule downwards: at minimo the position stays and no signal is sent, so a receiver
        // is not handed a value below the limit by a click.
        if (posicao_ > minimo)
            emit passo(--posicao_);
    });
}

void TUpDown::definePosicao(int p)
{
    // Values outside the range are pulled to the nearer limit. No passo is emitted, so a slot or
    // an edit handler can set the position from the field without starting a loop of updates.
    posicao_ = qBound(minimo, p, maximo);
}

// ---------------------------------------------------------------------------------------------
// Widgets

void TfSelecaoEquip::monta()
{
    // Builds the whole widget tree and is meant to run once, before mostraAlerta(), which needs
    // pAlerta, GroupBox3 and contatos_. A second run would append to contatos_ while the form
    // already has its layout. Only initial states are set here; no signals of the fields are
    // connected.
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(6, 6, 6, 6);
    auto* corpo = new QHBoxLayout;
    // The body has stretch 1 and the bottom panel, added at the end, has none, so extra height
    // goes to the groups and the buttons keep theirs.
    raiz->addLayout(corpo, 1);
    auto* esquerda = new QVBoxLayout;
    // The left column does not take extra width; a wider window gives it to "Dados Operacionals"
    // at stretch 1.
    corpo->addLayout(esquerda, 0);

    // ---- Group "Proposta"
    GroupBox4 = new QGroupBox(QStringLiteral("Proposta"), this);
    GroupBox4->setObjectName(QStringLiteral("GroupBox4"));
    // The same limits, 390 to 460, are used for the "Equipamento" group, so the two groups of the
    // column stay aligned. Change them in pairs.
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
        // Takes effect because of the policy set in novoComboCompacto: the width is computed for
        // four characters, and the line below caps it at 90 pixels.
        ComboBox2->setMinimumContentsLength(4);
        ComboBox2->setMaximumWidth(90);
        Edit2 = ui::novoEdit(GroupBox4, "Edit2", 60);
        Edit2->setText(QStringLiteral("1"));
        UpDown1 = new TUpDown(GroupBox4);
        UpDown1->setObjectName(QStringLiteral("UpDown1"));
        // Has to match the "1" written to Edit2 above. The arrows step from their own position and
        // do not read the field, so different starting values would make the first click jump.
        UpDown1->definePosicao(1);
        Edit5 = ui::novoEdit(GroupBox4, "Edit5");
        Edit5->setMaxLength(15);
        rgTipo_Linha_Proposta = new ui::RadioGroup(QString(), {QStringLiteral("Básica"), QStringLiteral("Altern.")}, 2, GroupBox4);
        rgTipo_Linha_Proposta->setObjectName(QStringLiteral("rgTipo_Linha_Proposta"));
        rgTipo_Linha_Proposta->setItemIndex(0);
        eLinha_Ref_Altern = ui::novoEdit(GroupBox4, "eLinha_Ref_Altern", 60);
        cbNome_Padrao_Unitario = novoComboCompacto(GroupBox4, "cbNome_Padrao_Unitario", false);

        // The fields are created before the rows are laid out because the label helper takes the
        // field it belongs to as an argument.
        g->addWidget(ui::novoRotulo(GroupBox4, QStringLiteral("Numero"), "lblNumero", Edit22), 0, 0);
        g->addWidget(Edit22, 0, 1);
        g->addWidget(ui::novoRotulo(GroupBox4, QStringLiteral("Revisão"), "lblRevisao", Edit19), 0, 2);
        g->addWidget(Edit19, 0, 3);
        g->addWidget(ui::novoRotulo(GroupBox4, QStringLiteral("Status"), "lblStatus", Edit20), 1, 0);
        // Column 1 stretches; the alignment keeps this short field at its own width instead of
        // filling the cell.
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
        // Field and arrows share a nested row so that they stay one pixel apart; the stretch after
        // them takes the rest of the cell.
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
        // The picture is stretched to fill the fixed 240 x 180 area without regard to its
        // proportions, so pictures in a 4:3 ratio keep their shape.
        DBImage1->setScaledContents(true);
        DBImage1->setFrameShape(QFrame::StyledPanel);
        DBImage1->setAlignment(Qt::AlignCenter);
        Memo1 = new QPlainTextEdit(GroupBox3);
        Memo1->setObjectName(QStringLiteral("Memo1"));
        // With the bar always present the lines wrap at the same width whether the text is short
        // or long.
        Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        Memo1->setReadOnly(true);
        // Low enough that the form, with the proposal header, fits a 1366 x 768 screen.
        Memo1->setMinimumHeight(56);
        Label25 = ui::novoRotulo(GroupBox3, QStringLiteral("P_Origem"), "Label25");
        Label26 = ui::novoRotulo(GroupBox3, QStringLiteral("V_Origem"), "Label26");
        // Hidden widgets take no room in a grid, so row 4 stays collapsed while both labels are
        // invisible.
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
        // Row 5 holds no widget. With stretch 1 against 100 it gets almost nothing while the text
        // can grow, and takes the remainder once the text cannot.
        g->setRowStretch(5, 1);
        g->setColumnStretch(1, 1);
    }
    esquerda->addWidget(GroupBox3, 1);

    // ---- Group "Dados Operacionais"
    GroupBox1 = new QGroupBox(QStringLiteral("Dados Operacionais"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    corpo->addWidget(GroupBox1, 1);
    // Two parts side by side: the grid of fields, which stretches, and the column of side panels,
    // which keeps its own width.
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
        // Index 0 is "Nenhuma", which agrees with the association panel starting hidden further
        // down. If another default is chosen, the initial state of that panel has to follow.
        rgTipoAssoc->setItemIndex(0);
        eVazao = ui::novoEdit(GroupBox1, "eVazao", larguraNumero);
        eAlt_Manom = ui::novoEdit(GroupBox1, "eAlt_Manom", larguraNumero);
        btnAmt = ui::novoBotao(GroupBox1, QStringLiteral("Cálculo AMT"), "btnAmt");
        btnAmt->setVisible(false);
        Edit14 = ui::novoEdit(GroupBox1, "Edit14", larguraNumero);
        BitBtn5 = ui::novoBotao(GroupBox1, QString(), "BitBtn5");
        // The second argument is the fallback for systems whose icon theme lacks the calculator,
        // or that have no icon theme at all.
        BitBtn5->setIcon(QIcon::fromTheme(QStringLiteral("accessories-calculator"),
                                          style()->standardIcon(QStyle::SP_DesktopIcon)));
        // The button has an icon and no caption, so a screen reader would otherwise have nothing
        // to announce.
        BitBtn5->setAccessibleName(QStringLiteral("Calculadora"));
        ePressao_Suc = ui::novoEdit(GroupBox1, "ePressao_Suc", larguraNumero);
        ePressao_Rec = ui::novoEdit(GroupBox1, "ePressao_Rec", larguraNumero);
        Difer = ui::novoEdit(GroupBox1, "Difer", larguraNumero);
        // Disabled, so the user cannot type here; the value can only be put in by code.
        Difer->setEnabled(false);
        Edit18 = ui::novoEdit(GroupBox1, "Edit18", larguraNumero);
        // Counts characters, not digits: the decimal separator uses one, so "12345,6" just fits.
        Edit18->setMaxLength(7);
        // Besides framing the units, this box is the parent that makes SSU and CST exclusive. Qt
        // groups radio buttons by parent; placed directly in GroupBox1 together with the frequency
        // buttons, choosing a unit would clear the frequency.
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
        // A plain container with the same role as the viscosity box: it gives the 50 and 60 Hz
        // buttons a parent of their own, so they exclude each other and nothing else.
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
        // Editable, so a speed that is not in the list can be typed.
        cbRotacao = novoComboCompacto(GroupBox1, "cbRotacao", true);
        cbRotacao->setMaximumWidth(larguraNumero);
        PROFU_POCO = ui::novoEdit(GroupBox1, "PROFU_POCO", larguraNumero);
        RadioGroup2 = new ui::RadioGroup(QStringLiteral("Com Crivo?"), {QStringLiteral("Sim"), QStringLiteral("Não")}, 2, GroupBox1);
        RadioGroup2->setObjectName(QStringLiteral("RadioGroup2"));
        RadioGroup2->setItemIndex(0);
        RadioGroup3 = new ui::RadioGroup(QStringLiteral("Tubo de Elevação"), {QStringLiteral("Com"), QStringLiteral("Sem")}, 2,
                                         GroupBox1);
        RadioGroup3->setObjectName(QStringLiteral("RadioGroup3"));
        RadioGroup3->setItemIndex(0);

        // Kept in members, unlike the labels created inline in the grid below, so that other
        // methods can change their text or visibility.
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
        Label18 = ui::novoRotulo(GroupBox1, QStringLiteral("Profundidade do Poço"), "Label18", PROFU_POCO);
        Label19 = ui::novoRotulo(GroupBox1, QStringLiteral("mm"), "Label19");

        // The row counter advances on the last widget of each row, exactly once. Líquidos is row
        // 0, Vazão row 4, Rotação row 13 and the pair of well options row 15. To insert a row, use
        // r for its first cells and r++ for the last; a missing increment would put two rows on
        // top of each other.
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
        // The unit comes from a shared constant and not from a literal as in the other rows, so
        // the label follows a change made there.
        d->addWidget(ui::novoRotulo(GroupBox1, QString::fromUtf8(kUnidadeTemperatura), "lblUnidTemperatura"), r, 2);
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
        // At this point r is 16, the first row without widgets. It absorbs the spare height and
        // keeps the fields packed at the top.
        d->setRowStretch(r, 1);
        d->setColumnStretch(3, 1);
        // Reserves the unit column even when its labels are hidden or short, so the buttons in
        // column 3 do not shift sideways.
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
    // Takes no room while hidden, so the materials panel moves up to the top of the column when
    // shown alone.
    pAssociacao->setVisible(false);
    paineis->addWidget(pAssociacao);

    pMateriais = new QFrame(GroupBox1);
    pMateriais->setObjectName(QStringLiteral("pMateriais"));
    pMateriais->setFrameShape(QFrame::StyledPanel);
    pMateriais->setMinimumWidth(300);
    {
        auto* l = new QGridLayout(pMateriais);
        auto* titulo = ui::novoRotulo(pMateriais, QStringLiteral("Materiais"), "lblMateriais");
        // A copy of the label's font is changed and set back, which keeps the family and size in
        // use and alters only the weight.
        QFont negrito = titulo->font();
        negrito.setBold(true);
        titulo->setFont(negrito);
        // The three value labels start empty and are members so that they can be filled later; the
        // captions beside them are fixed.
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
    // Holds the panels at the top of the column, whichever of them are visible.
    paineis->addStretch(1);

    // Alert panel: over the picture and text of the series.
    pAlerta = new QFrame(GroupBox3);
    pAlerta->setObjectName(QStringLiteral("pAlerta"));
    pAlerta->setFrameShape(QFrame::Box);
    // Child widgets are transparent by default; without a filled background the picture and text
    // would show through the alert.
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
            // The array is a named variable so that the pointer from constData() stays valid
            // during the call. The names run from lblAlerta1 to lblAlerta4.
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
            // Lets the user select the line with the mouse and copy the telephone or the e-mail
            // address.
            fone->setTextInteractionFlags(Qt::TextSelectableByMouse);
            l->addWidget(nome);
            l->addWidget(fone);
            // Name first, then telephone: mostraAlerta() fills the list by position in this same
            // order. The four divisions give eight entries.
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
        // In a dialog, Enter triggers this button when no other button has taken the default.
        BitBtn3->setDefault(true);
        BitBtn4 = ui::novoBotao(rodape, QStringLiteral("&Cancelar"), "BitBtn4");
        BitBtn4->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
        BitBtn1 = ui::novoBotao(rodape, QStringLiteral("&Sair"), "BitBtn1");
        BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
        l->addStretch(1);
        // The order of this list is the order on screen, from left to right; the stretch added
        // before it pushes the buttons to the right edge.
        for (QPushButton* b : {BitBtn6, BitBtn3, BitBtn4, BitBtn1}) {
            b->setMinimumWidth(100);
            l->addWidget(b);
        }
    }
    raiz->addWidget(rodape);

    // Family-dependent fields start hidden (well depth of vertical pumps).
    mostraPoco(false);
}


void TfSelecaoEquip::mostraAlerta()
{
    // The contacts are read again at each display, so the panel shows what the database holds at
    // that moment. The texts are set first and the panel measured afterwards, because its size
    // depends on them.
    const QSqlDatabase banco = db::database();
    int i = 0;
    for (const Divisao& dv : kDivisoes) {
        const catalogo::ContatoDivisao c = catalogo::contatoDivisao(banco, QString::fromUtf8(dv.chave));
        // The index advances twice per division, in the pairs stored by monta(): the first pass
        // writes entries 0 and 1, the last 6 and 7.
        ui::defineLegenda(contatos_[i++], c.nome);
        QString linha = c.fone;
        // Telephone and e-mail share a line, with two spaces between them only if both exist. With
        // no telephone the line is the e-mail alone, and with neither it is empty.
        if (!c.email.isEmpty())
            linha += (linha.isEmpty() ? QString() : QStringLiteral("  ")) + c.email;
        ui::defineLegenda(contatos_[i++], linha);
    }
    const QSize dica = pAlerta->sizeHint();
    // Coordinates are relative to GroupBox3, with 5 pixels left free on each side. For a group 400
    // wide and a hint of 300 the width is 390; a hint of 420 would win instead. The minimum is 267
    // x 380. No layout maintains this, so it is recomputed at each call.
    pAlerta->setGeometry(5, 14, qMax(267, qMax(dica.width(), GroupBox3->width() - 10)), qMax(380, dica.height()));
    pAlerta->setVisible(true);
    // Puts the panel above its siblings in the group, whatever the order in which they were
    // created.
    pAlerta->raise();
}

} // namespace vortiga::selecao
