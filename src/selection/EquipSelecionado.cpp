/*
 * Shows the pump accepted from the candidate list with its operating data, materials and flanges,
 * and saves it as a proposal line. Loading resets the window, reads the catalogue, computes the
 * figures and settles the flanges late, since they depend on the nozzle type and the body
 * material. Saving gathers the fields back into one record, writes it, and then either opens the
 * scope set or returns to the duty point for the next item. The selection context and the session
 * are shared with the other forms: loading sets the session's model and size, saving sets its
 * proposal line. Members keep what the fields cannot give back, such as the power factor and the
 * stored liquid name.
 */
#include "ui/Componentes.h"
#include "selection/EquipSelecionado.h"

#include "catalogue/ListasSelecao.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "scope/ConjuntoEscopo.h"
#include "scope/Conjuntos.h"
#include "selection/ConstrVert.h"
#include "selection/SelecaoCurva.h"
#include "selection/SelecaoEquip.h"
#include "session/Sessao.h"
#include "text/Numero.h"
#include "text/Texto.h"
#include "ui/Ajuda.h"
#include "ui/Dialogos.h"
#include "ui/Janela.h"
#include "ui/Mensagens.h"
#include "ui/RadioGroup.h"
#include "ui/Traducao.h"
#include "units/Unidades.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace vortiga::selecao {

namespace {

// The parent owns the field and deletes it. Being a descendant of the form also puts it within
// reach of the findChildren loops that clear and disable fields.
QLineEdit* campo(QWidget* pai, const char* nome, int largura)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setMinimumWidth(largura);
    return e;
}


// The box has to stay editable: the width limits, defineTexto and the signal connections use its
// lineEdit() without a null check, and a combo that is not editable has none.
QComboBox* combo(QWidget* pai, const char* nome, const QStringList& itens, int largura)
{
    auto* c = new QComboBox(pai);
    c->setObjectName(QLatin1String(nome));
    c->setEditable(true); // any text may be typed besides the items
    c->setInsertPolicy(QComboBox::NoInsert);
    ui::defineItens(c, itens); // values shown in the interface language
    c->setMinimumWidth(largura);
    return c;
}


// The items keep the order written, and decoding them as UTF-8 does not depend on the system's
// code page.
QStringList itens(std::initializer_list<const char*> lista)
{
    QStringList l;
    for (const char* i : lista)
        l << QString::fromUtf8(i);
    return l;
}

// A text from the catalogue is shown whole, even beyond the field's typing limit: the save then
// says it is too long for its column instead of the field cutting it.
void mostraInteiro(QLineEdit* e, const QString& texto)
{
    // The limit only grows here; aplicaLarguras brings it back at the next reset.
    if (e && texto.size() > e->maxLength())
        e->setMaxLength(texto.size());
}

// Shows a stored value: its item chosen (in the interface language), or the value as it stands.
void defineTexto(QComboBox* c, const QString& texto)
{
    // Widening comes first because a line edit cuts any text set beyond its limit: with a limit of
    // 20, a stored text of 24 characters would lose its last 4.
    mostraInteiro(c->lineEdit(), texto);
    const int i = ui::indiceDoValor(c, texto);
    c->setCurrentIndex(i);
    // The text is written by hand in two cases: no item matches (index -1), or the matching item
    // gives back a value that differs from the stored one.
    if (i < 0 || ui::valorDaLista(c) != texto)
        c->setEditText(texto);
}

} // namespace

// The window is only built here; mostraSelecionado fills it. montaTela has to run before
// aplicaLarguras, which dereferences the fields it creates.
TfEquipSelecionado::TfEquipSelecionado(ContextoSelecao* contexto, QWidget* pai) : QWidget(pai, Qt::Window), contexto_(contexto)
{
    setObjectName(QStringLiteral("fEquipSelecionado"));
    setWindowTitle(QStringLiteral("Equipamento Selecionado"));
    montaTela();
    aplicaLarguras();
    ui::dimensionaJanela(this, QSize(1120, 700));
}

// Builds the window once, row by row. Qt's default tab order follows the order in which widgets
// are created, so moving a construction also changes how the keyboard walks through the form.
void TfEquipSelecionado::montaTela()
{
    auto* raiz = new QVBoxLayout(this);

    // Proposal, equipment and liquid.
    auto* linha1 = new QHBoxLayout;
    auto* gbProposta = new QGroupBox(QStringLiteral("Proposta"), this);
    gbProposta->setObjectName(QStringLiteral("gbProposta"));
    {
        auto* g = new QGridLayout(gbProposta);
        // The three fields below are more than display: linhaParaGravar takes the key of the saved
        // line from their text.
        eNum_Proposta = campo(gbProposta, "eNum_Proposta", 110);
        eVersao_Proposta = campo(gbProposta, "eVersao_Proposta", 40);
        eLinha_Proposta = campo(gbProposta, "eLinha_Proposta", 40);
        g->addWidget(ui::novoRotulo(gbProposta, QStringLiteral("Número"), "lblNumero", eNum_Proposta), 0, 0);
        g->addWidget(eNum_Proposta, 0, 1);
        g->addWidget(ui::novoRotulo(gbProposta, QStringLiteral("Revisão"), "lblRevisao", eVersao_Proposta), 1, 0);
        g->addWidget(eVersao_Proposta, 1, 1);
        g->addWidget(ui::novoRotulo(gbProposta, QStringLiteral("Ítem"), "lblItem", eLinha_Proposta), 2, 0);
        g->addWidget(eLinha_Proposta, 2, 1);
    }
    linha1->addWidget(gbProposta);

    auto* gbEquipamento = new QGroupBox(QStringLiteral("Equipamento"), this);
    gbEquipamento->setObjectName(QStringLiteral("gbEquipamento"));
    {
        auto* g = new QGridLayout(gbEquipamento);
        Edit8 = campo(gbEquipamento, "Edit8", 40);
        Edit21 = campo(gbEquipamento, "Edit21", 150);
        Edit22 = campo(gbEquipamento, "Edit22", 100);
        eLiquido_Bombear = campo(gbEquipamento, "eLiquido_Bombear", 150);
        Edit9 = campo(gbEquipamento, "Edit9", 60);
        Edit10 = campo(gbEquipamento, "Edit10", 60);
        Edit12 = campo(gbEquipamento, "Edit12", 60);
        lblViscUnid = ui::novoRotulo(gbEquipamento, QStringLiteral("cst"), "lblViscUnid");
        g->addWidget(ui::novoRotulo(gbEquipamento, QStringLiteral("Qtd"), "lblQtd", Edit8), 0, 0);
        g->addWidget(Edit8, 0, 1);
        g->addWidget(ui::novoRotulo(gbEquipamento, QStringLiteral("Modelo"), "lblModelo", Edit21), 0, 2);
        g->addWidget(Edit21, 0, 3);
        g->addWidget(ui::novoRotulo(gbEquipamento, QStringLiteral("Tamanho"), "lblTamanho", Edit22), 0, 4);
        // Spans two columns because the last row needs column 5 for the speed and column 6 for its
        // unit.
        g->addWidget(Edit22, 0, 5, 1, 2);
        g->addWidget(ui::novoRotulo(gbEquipamento, QStringLiteral("Líquido"), "lblLiquido", eLiquido_Bombear), 1, 0);
        g->addWidget(eLiquido_Bombear, 1, 1, 1, 3);
        g->addWidget(ui::novoRotulo(gbEquipamento, QStringLiteral("Densidade"), "lblDensidade", Edit9), 1, 4);
        g->addWidget(Edit9, 1, 5);
        g->addWidget(ui::novoRotulo(gbEquipamento, QStringLiteral("Viscosidade"), "lblViscosidade", Edit10), 2, 0);
        g->addWidget(Edit10, 2, 1);
        g->addWidget(lblViscUnid, 2, 2);
        g->addWidget(ui::novoRotulo(gbEquipamento, QStringLiteral("Rotação"), "lblRotacao", Edit12), 2, 4);
        g->addWidget(Edit12, 2, 5);
        g->addWidget(ui::novoRotulo(gbEquipamento, QStringLiteral("rpm"), "lblRpm"), 2, 6);
        g->setColumnStretch(3, 1);
    }
    linha1->addWidget(gbEquipamento, 1);

    auto* gbCorrecao = new QGroupBox(QStringLiteral("Correção visc."), this);
    gbCorrecao->setObjectName(QStringLiteral("gbCorrecao"));
    {
        auto* g = new QGridLayout(gbCorrecao);
        Edit11 = campo(gbCorrecao, "Edit11", 60);
        Edit2 = campo(gbCorrecao, "Edit2", 60);
        Edit5 = campo(gbCorrecao, "Edit5", 60);
        g->addWidget(ui::novoRotulo(gbCorrecao, QStringLiteral("fq="), "lblFq", Edit11), 0, 0);
        g->addWidget(Edit11, 0, 1);
        g->addWidget(ui::novoRotulo(gbCorrecao, QStringLiteral("fh="), "lblFh", Edit2), 1, 0);
        g->addWidget(Edit2, 1, 1);
        g->addWidget(ui::novoRotulo(gbCorrecao, QStringLiteral("fr="), "lblFr", Edit5), 2, 0);
        g->addWidget(Edit5, 2, 1);
    }
    linha1->addWidget(gbCorrecao);
    raiz->addLayout(linha1);

    // Operating data, nozzle type and the jet pump's suction table.
    auto* linha2 = new QHBoxLayout;
    auto* gbOperacao = new QGroupBox(QStringLiteral("Dados de operação"), this);
    gbOperacao->setObjectName(QStringLiteral("gbOperacao"));
    {
        auto* g = new QGridLayout(gbOperacao);
        eNpshReq = campo(gbOperacao, "eNpshReq", 80);
        eRendimento = campo(gbOperacao, "eRendimento", 80);
        ePotCons = campo(gbOperacao, "ePotCons", 80);
        ePotRec = campo(gbOperacao, "ePotRec", 80);
        eDiamRot = campo(gbOperacao, "eDiamRot", 80);
        eVelPer = campo(gbOperacao, "eVelPer", 80);
        Edit19 = campo(gbOperacao, "Edit19", 80);
        lblNpshReq = ui::novoRotulo(gbOperacao, QStringLiteral("NPSH requerido"), "lblNpshReq", eNpshReq);
        lblUnNpshReq = ui::novoRotulo(gbOperacao, QString(), "lblUnNpshReq");
        lblRendimento = ui::novoRotulo(gbOperacao, QStringLiteral("Rendimento"), "lblRendimento", eRendimento);
        lblUnRendimento = ui::novoRotulo(gbOperacao, QStringLiteral("%"), "lblUnRendimento");
        lblPotCons = ui::novoRotulo(gbOperacao, QStringLiteral("Pot. consumida"), "lblPotCons", ePotCons);
        lblUnPotCons = ui::novoRotulo(gbOperacao, QString(), "lblUnPotCons");
        Label26 = ui::novoRotulo(gbOperacao, QString(), "Label26");
        lblVelPer = ui::novoRotulo(gbOperacao, QStringLiteral("Velocidade periférica"), "lblVelPer", eVelPer);
        lblUnVelPer = ui::novoRotulo(gbOperacao, QString(), "lblUnVelPer");
        // These unit captions start empty and get their text in carrega, once the unit standard is
        // known. The minimum width reserves their column until then.
        for (QLabel* u : {lblUnNpshReq, lblUnPotCons, Label26, lblUnVelPer})
            u->setMinimumWidth(40);
        g->addWidget(lblNpshReq, 0, 0);
        g->addWidget(eNpshReq, 0, 1);
        g->addWidget(lblUnNpshReq, 0, 2);
        g->addWidget(lblRendimento, 1, 0);
        g->addWidget(eRendimento, 1, 1);
        g->addWidget(lblUnRendimento, 1, 2);
        g->addWidget(lblPotCons, 2, 0);
        g->addWidget(ePotCons, 2, 1);
        g->addWidget(lblUnPotCons, 2, 2);
        g->addWidget(ui::novoRotulo(gbOperacao, QStringLiteral("Pot. do motor"), "lblPotRec", ePotRec), 3, 0);
        g->addWidget(ePotRec, 3, 1);
        g->addWidget(Label26, 3, 2);
        g->addWidget(ui::novoRotulo(gbOperacao, QStringLiteral("Diametro do rotor"), "lblDiamRot", eDiamRot), 0, 4);
        g->addWidget(eDiamRot, 0, 5);
        g->addWidget(ui::novoRotulo(gbOperacao, QStringLiteral("mm"), "lblUnDiamRot"), 0, 6);
        g->addWidget(lblVelPer, 1, 4);
        g->addWidget(eVelPer, 1, 5);
        g->addWidget(lblUnVelPer, 1, 6);
        g->addWidget(ui::novoRotulo(gbOperacao, QStringLiteral("Número de estagios"), "lblEstagios", Edit19), 2, 4);
        g->addWidget(Edit19, 2, 5);
        // Column 3 holds no widget; it is the gap between the two blocks of fields.
        g->setColumnMinimumWidth(3, 16);
    }
    linha2->addWidget(gbOperacao);

    // The item order is part of the logic: carrega, Carga_Flange and linhaParaGravar take index 0
    // as flanged and index 1 as threaded.
    rgRoscada_Flangeada = new ui::RadioGroup(QStringLiteral("Tipo dos Bocais"),
                                             {QStringLiteral("Flangeada"), QStringLiteral("Roscada")}, 2, this);
    rgRoscada_Flangeada->setObjectName(QStringLiteral("rgRoscada_Flangeada"));
    rgRoscada_Flangeada->setItens({QStringLiteral("Flangeada"), QStringLiteral("Roscada")}); // items named after the group
    rgRoscada_Flangeada->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto* colunaBocais = new QVBoxLayout;
    colunaBocais->addWidget(rgRoscada_Flangeada);
    colunaBocais->addStretch(1);
    linha2->addLayout(colunaBocais);

    pTorveJet = new QGroupBox(QStringLiteral("Altura Máxima de Sucção"), this);
    pTorveJet->setObjectName(QStringLiteral("pTorveJet"));
    {
        auto* g = new QGridLayout(pTorveJet);
        g->setHorizontalSpacing(0);
        g->setVerticalSpacing(0);
        // Each pair is one flow range split over two stacked header cells, so "0 a" above "0,9"
        // reads as 0 to 0,9. The array order also sets the suction heights below.
        static const std::pair<const char*, const char*> faixas[] = {
            {"0 a", "0,9"}, {"0,9 a", "1,2"}, {"1,2 a", "1,5"}, {"1,5", "a 2"}, {"2 a", "2,3"},
            {"2,3 a", "2,5"}, {"2,5 a", "2,85"}, {"2,85", " a 3"}, {"3", ""},
        };
        auto celula = [this](const QString& texto, const QString& nome) {
            auto* l = new QLabel(texto, pTorveJet);
            l->setObjectName(nome);
            l->setFrameStyle(QFrame::Box | QFrame::Plain);
            l->setAlignment(Qt::AlignCenter);
            l->setMargin(2);
            l->setMinimumWidth(34);
            return l;
        };
        // Covers both header rows, because the flow ranges next to it take two cells each.
        g->addWidget(celula(QStringLiteral("Vazão (m3/h)"), QStringLiteral("lblJetVazao")), 0, 0, 2, 1);
        g->addWidget(celula(QStringLiteral("Altura (m)"), QStringLiteral("lblJetAltura")), 2, 0);
        int coluna = 1;
        for (const auto& [de, ate] : faixas) {
            g->addWidget(celula(QString::fromUtf8(de), QStringLiteral("lblJetDe%1").arg(coluna)), 0, coluna);
            g->addWidget(celula(QString::fromUtf8(ate), QStringLiteral("lblJetAte%1").arg(coluna)), 1, coluna);
            // The height falls by one metre per column: column 1 gives 10 - 1 = 9 and the ninth
            // and last gives 1. A tenth range would show 0.
            g->addWidget(celula(QString::number(10 - coluna), QStringLiteral("lblJetAltura%1").arg(coluna)), 2, coluna);
            ++coluna;
        }
    }
    pTorveJet->setVisible(false);
    linha2->addWidget(pTorveJet);
    linha2->addStretch(1);
    raiz->addLayout(linha2);

    // Materials and flanges.
    auto* linha3 = new QHBoxLayout;
    auto* gbMateriais = new QGroupBox(QStringLiteral("Materiais sugeridos"), this);
    gbMateriais->setObjectName(QStringLiteral("gbMateriais"));
    {
        auto* g = new QGridLayout(gbMateriais);
        eComb_Matl = campo(gbMateriais, "eComb_Matl", 60);
        // The material lists are suggestions, not limits: a catalogue material that is missing
        // from its list is still shown, as plain text, by defineTexto.
        cbCor = combo(gbMateriais, "cbCor",
                      itens({"A48CL30", "GCUSN10", "A216WCB", "A743CF8M", "A743CF8", "A536G.60.40.18", "A743CA6NM", "A351CF8M",
                             "DUPLEX", "NIRESIST"}),
                      150);
        cbRot = combo(gbMateriais, "cbRot",
                      itens({"A48CL30", "A743CF8M", "A48CL35B", "GCUSN10", "NIRESIST", "A216WCB", "A743CA6NM", "A351CF8M",
                             "MONEL", "DUPLEX", ""}),
                      150);
        cbEix = combo(gbMateriais, "cbEix",
                      itens({"SAE1045", "A276TP420", "A576GR1045", "A182FXM19", "AISI4140", "A276TP316", "AISI316", "AISI316L",
                             "AISI420", "K-MONEL"}),
                      150);
        cbLuv = combo(gbMateriais, "cbLuv",
                      itens({"A48CL30", "AISI316", "A276TP420", "TM23", "A276TP410", "AISI420 HARD", "KMONEL HARD", "AISI316L",
                             ""}),
                      150);
        cbAdc = combo(gbMateriais, "cbAdc",
                      itens({"A48CL30", "AISI316", "A48CL35B", "TM23", "A743CF8M", "GCUSN10", "A743CA6NM", "NI RESIST",
                             "AISI316 HARD", "MONEL", "AISI420 HARD", "DUPLEX"}),
                      150);
        cbAdr = combo(gbMateriais, "cbAdr",
                      itens({"A48CL30", "AISI316", "A48CL35B", "TM23", "A48CL40", "GCUSN10", "NI RESIST", "AISI420 HARD",
                             "AISI316 HARD", "MONEL", "DUPLEX"}),
                      150);
        lbCor = ui::novoRotulo(gbMateriais, QStringLiteral("Corpo"), "lbCor", cbCor);
        lbRot = ui::novoRotulo(gbMateriais, QStringLiteral("Rotor"), "lbRot", cbRot);
        lblEix = ui::novoRotulo(gbMateriais, QStringLiteral("Eixo"), "lblEix", cbEix);
        lblLuv = ui::novoRotulo(gbMateriais, QStringLiteral("Luva do eixo"), "lblLuv", cbLuv);
        lblAdc = ui::novoRotulo(gbMateriais, QStringLiteral("Anel de desgaste corpo"), "lblAdc", cbAdc);
        lblAdr = ui::novoRotulo(gbMateriais, QStringLiteral("Anel de desgaste rotor"), "lblAdr", cbAdr);
        BitBtn4 = ui::novoBotao(gbMateriais, QStringLiteral("Alterar"), "BitBtn4");
        g->addWidget(ui::novoRotulo(gbMateriais, QStringLiteral("Combinação de materiais"), "lblComb_Matl", eComb_Matl), 0, 0);
        g->addWidget(eComb_Matl, 0, 1);
        g->addWidget(BitBtn4, 0, 3, Qt::AlignRight);
        const std::pair<QLabel*, QComboBox*> pares[] = {{lbCor, cbCor}, {lbRot, cbRot}, {lblEix, cbEix},
                                                        {lblLuv, cbLuv}, {lblAdc, cbAdc}, {lblAdr, cbAdr}};
        int i = 0;
        for (const auto& [l, c] : pares) {
            // Fills the grid two pairs per row, below the combination in row 0. Pair 3 goes to row
            // 1 + 3 / 2 = 2, with its label in column 2 and its box in column 3.
            g->addWidget(l, 1 + i / 2, (i % 2) * 2);
            g->addWidget(c, 1 + i / 2, (i % 2) * 2 + 1);
            ++i;
        }
        g->setColumnStretch(1, 1);
        g->setColumnStretch(3, 1);
    }
    linha3->addWidget(gbMateriais, 1);

    gbFlange = new QGroupBox(QStringLiteral("Flanges"), this);
    gbFlange->setObjectName(QStringLiteral("gbFlange"));
    {
        auto* g = new QGridLayout(gbFlange);
        eDiam_Suc = campo(gbFlange, "eDiam_Suc", 70);
        eDiam_Des = campo(gbFlange, "eDiam_Des", 70);
        // The standard and class boxes have no items of their own; their texts come from the
        // construction row through Carga_Flange, or from the user.
        cbNorma_Suc = combo(gbFlange, "cbNorma_Suc", {}, 130);
        cbNorma_Des = combo(gbFlange, "cbNorma_Des", {}, 130);
        cbClasse_Suc = combo(gbFlange, "cbClasse_Suc", {}, 80);
        cbClasse_Des = combo(gbFlange, "cbClasse_Des", {}, 80);
        cbPosicao_suc = combo(gbFlange, "cbPosicao_suc", itens({"Vertical", "Horiz. a Direita", "Horiz.a Esq."}), 130);
        cbPosicao_Des = combo(gbFlange, "cbPosicao_Des", itens({"Vertical", "Horiz. a Direita", "Horiz.a Esquerda"}), 130);
        lbSuccao = ui::novoRotulo(gbFlange, QStringLiteral("Sucção"), "lbSuccao");
        lbDescarga = ui::novoRotulo(gbFlange, QStringLiteral("Descarga"), "lbDescarga");
        lbClasse_Pressao = ui::novoRotulo(gbFlange, QStringLiteral("Classe pressão"), "lbClasse_Pressao");
        g->addWidget(ui::novoRotulo(gbFlange, QStringLiteral("Diâmetro"), "lblDiametro"), 0, 1);
        g->addWidget(ui::novoRotulo(gbFlange, QStringLiteral("Norma"), "lblNorma"), 0, 2);
        g->addWidget(lbClasse_Pressao, 0, 3);
        g->addWidget(ui::novoRotulo(gbFlange, QStringLiteral("Posição"), "lblPosicao"), 0, 4);
        g->addWidget(lbSuccao, 1, 0);
        g->addWidget(eDiam_Suc, 1, 1);
        g->addWidget(cbNorma_Suc, 1, 2);
        g->addWidget(cbClasse_Suc, 1, 3);
        g->addWidget(cbPosicao_suc, 1, 4);
        g->addWidget(lbDescarga, 2, 0);
        g->addWidget(eDiam_Des, 2, 1);
        g->addWidget(cbNorma_Des, 2, 2);
        g->addWidget(cbClasse_Des, 2, 3);
        g->addWidget(cbPosicao_Des, 2, 4);
        g->setRowStretch(3, 1);
    }
    linha3->addWidget(gbFlange);
    raiz->addLayout(linha3);
    raiz->addStretch(1);

    auto* botoes = new QHBoxLayout;
    BitBtn7 = ui::novoBotao(this, QStringLiteral("&Ajuda"), "BitBtn7");
    btnGravarSelec = ui::novoBotao(this, QStringLiteral("&Gravar e Selec. Acessórios"), "btnGravarSelec");
    btnGravar = ui::novoBotao(this, QStringLiteral("&Gravar e Retornar à Seleção"), "btnGravar");
    BitBtn1 = ui::novoBotao(this, QStringLiteral("Voltar"), "BitBtn1");
    BitBtn3 = ui::novoBotao(this, QStringLiteral("Cancelar"), "BitBtn3");
    BitBtn2 = ui::novoBotao(this, QStringLiteral("&Sair"), "BitBtn2");
    botoes->addWidget(BitBtn7);
    botoes->addStretch(1);
    for (QPushButton* b : {btnGravarSelec, btnGravar, BitBtn1, BitBtn3, BitBtn2})
        botoes->addWidget(b);
    raiz->addLayout(botoes);

    connect(BitBtn7, &QPushButton::clicked, this, [this] { abreAjuda(); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    // Both save buttons share one handler, which compares the button it receives with
    // btnGravarSelec to know whether accessories come next.
    connect(btnGravarSelec, &QPushButton::clicked, this, [this] { btnGravarClick(btnGravarSelec); });
    connect(btnGravar, &QPushButton::clicked, this, [this] { btnGravarClick(btnGravar); });
    // close() goes through closeEvent and so ends the whole selection, whereas "Voltar" only hides
    // this window.
    connect(BitBtn2, &QPushButton::clicked, this, [this] { close(); });
    // "Cancelar" has no action on this form.
    connect(rgRoscada_Flangeada, &ui::RadioGroup::itemIndexChanged, this, [this] { Carga_Flange(); });
    // A material chosen or typed by the user makes the combination the user's own.
    for (QComboBox* c : {cbCor, cbRot, cbEix, cbLuv, cbAdc, cbAdr}) {
        // textActivated and textEdited come from user actions, not from setCurrentIndex or
        // setEditText, so filling the boxes from the catalogue does not count as a change of
        // material.
        connect(c, &QComboBox::textActivated, this, [this] { materialAlterado(); });
        connect(c->lineEdit(), &QLineEdit::textEdited, this, [this] { materialAlterado(); });
    }
}

// Puts the window back to its state before any candidate was loaded. The window can be hidden and
// filled again, so whatever carrega hides, renames, disables or widens for one pump has to be
// undone here for the next.
void TfEquipSelecionado::restauraTela()
{
    // These are the controls carrega may hide, by family or for the designer's proposal. A control
    // newly hidden there has to be added here, or it stays hidden for the next candidate.
    const QList<QWidget*> visiveis{eNpshReq,  lblNpshReq, lblUnNpshReq, eRendimento, lblRendimento, lblUnRendimento,
                                   ePotCons,  lblPotCons, lblUnPotCons, eVelPer,     lblVelPer,     lblUnVelPer,
                                   cbEix,     lblEix,     cbLuv,        lblLuv,      cbAdc,         lblAdc,
                                   cbAdr,     lblAdr,     lbSuccao,     eDiam_Suc,   cbNorma_Suc,   cbClasse_Suc,
                                   cbPosicao_suc, lbDescarga, btnGravar, BitBtn2};
    for (QWidget* w : visiveis)
        w->setVisible(true);
    pTorveJet->setVisible(false);
    // The captions the family blocks change, as the form has them before a family is known.
    const std::pair<QLabel*, const char*> legendas[] = {
        {lbCor, "Corpo"}, {lbRot, "Rotor"}, {lblEix, "Eixo"}, {lblLuv, "Luva do eixo"}, {lblAdc, "Anel de desgaste corpo"},
        {lblAdr, "Anel de desgaste rotor"}, {lbClasse_Pressao, "Classe pressão"}, {lbSuccao, "Sucção"},
        {lbDescarga, "Descarga"}};
    // The captions return to Portuguese here, before carrega runs the translation over the form;
    // in the opposite order they would stay untranslated.
    for (const auto& [rotulo, texto] : legendas)
        ui::defineLegenda(rotulo, QString::fromUtf8(texto), false);
    ui::defineTitulo(gbFlange, QStringLiteral("Flanges"));
    for (QLineEdit* e : findChildren<QLineEdit*>()) {
        // findChildren descends into the combo boxes and also returns their inner line edits.
        // Those belong to the combo loop below, which resets item and text together.
        if (qobject_cast<QComboBox*>(e->parent()))
            continue;
        e->clear();
    }
    for (QComboBox* c : findChildren<QComboBox*>()) {
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    }
    rgRoscada_Flangeada->setEnabled(true);
    // The limits may have been widened for a long catalogue text. They are narrowed after the
    // clearing, because setMaxLength cuts a text that exceeds the new limit.
    aplicaLarguras();
    // From here until carrega reads the new row, Carga_Flange would work on an empty construction
    // record instead of the previous pump's.
    construtivo_ = {};
    reserva_ = 0;
    pFator_ = 0;
}

// What may be typed in a field is as long as the column that stores it.
void TfEquipSelecionado::aplicaLarguras()
{
    eLiquido_Bombear->setMaxLength(60); // LINHA_PROPOSTA.LIQUIDO_BOMBEAR
    for (QComboBox* c : {cbCor, cbRot, cbEix, cbLuv, cbAdc, cbAdr})
        c->lineEdit()->setMaxLength(30); // the material columns of the family rows
    for (QComboBox* c : {cbNorma_Suc, cbClasse_Suc, cbPosicao_suc, cbNorma_Des, cbClasse_Des, cbPosicao_Des})
        c->lineEdit()->setMaxLength(20); // the flange columns
}

// Entry point for the accepted candidate. The window is shown only after a complete load; a
// database error is reported and show() is not reached.
void TfEquipSelecionado::mostraSelecionado()
{
    const hidraulica::Candidato* c = contexto_ ? contexto_->candidatoAtual() : nullptr;
    if (!c) {
        ui::avisa(this, QStringLiteral("Escolha na lista o tamanho a aceitar."));
        return;
    }
    // While this is set, materialAlterado ignores changes, so filling the material boxes cannot
    // replace the combination with "99".
    carregando_ = true;
    try {
        carrega(*c);
    } catch (const db::DbError& e) {
        carregando_ = false;
        ui::erro(this, e);
        return;
    }
    carregando_ = false;
    show();
    // show() alone does not bring forward a window that is already open behind others, hence the
    // two further calls.
    raise();
    activateWindow();
}

// Fills the form from the candidate, the run's input and result, and the catalogue. The caller has
// checked contexto_ and handles a DbError. The order matters: the model leads to the series, the
// series to the family, the family to the materials, and the body material to the flange ratings.
void TfEquipSelecionado::carrega(const hidraulica::Candidato& c)
{
    const QSqlDatabase db = db::database();
    Sessao& s = sessao();
    const hidraulica::EntradaSelecao& entrada = contexto_->entrada;
    const hidraulica::ResultadoSelecao& r = contexto_->resultado;

    restauraTela();
    ui::Traduz_Form(this); // captions set below stay in Portuguese

    // Set before the reads below, which take model and size from the session.
    s.Modelo_Atual = c.modelo;
    s.Tamanho_Atual = c.tamanho;

    // Kept in a member because Carga_Flange needs this row again whenever the user changes the
    // nozzle type after loading. It is also read before the radio group is touched, since a change
    // of index runs Carga_Flange.
    construtivo_ = catalogo::carregaConstrutivo(db, s.Modelo_Atual, s.Tamanho_Atual);
    Edit19->setText(construtivo_.numeroEstagios);

    // Nozzle type of the series: fixed when the series has one, the user's choice otherwise.
    const catalogo::DadosSerie serie = catalogo::carregaDadosSerie(db, s.Modelo_Atual);
    s.Roscada_Flangeada_Atual = serie.roscadaFlangeada;
    // "R" fixes the threaded item and "F" the flanged one. With any other value, flanged is
    // preselected and the group stays open to the user.
    if (s.Roscada_Flangeada_Atual == QLatin1String("R")) {
        rgRoscada_Flangeada->setItemIndex(1);
        rgRoscada_Flangeada->setEnabled(false);
    } else {
        rgRoscada_Flangeada->setItemIndex(0);
        rgRoscada_Flangeada->setEnabled(s.Roscada_Flangeada_Atual != QLatin1String("F"));
    }

    if (s.Modelo_Atual.trimmed().toUpper() == QLatin1String("TORVEGOLT JET"))
        pTorveJet->setVisible(true);

    // Read again at the save: it goes into the line, and the value "V" makes btnGravarClick ask
    // for the construction data first.
    s.Tipo_Datasheet_Atual = serie.tipoDatasheet;

    // Family block: captions, hidden controls and suggested materials.
    const catalogo::BlocoFamilia bloco = catalogo::blocoFamilia(s.Tipo_Datasheet_Atual, s.Modelo_Atual);
    // Without a known family the default captions stay and the material boxes remain empty, as
    // restauraTela left them.
    if (bloco.familia != catalogo::Familia::Nenhuma) {
        // The family's captions, in the interface language.
        QLabel* legendas[] = {lbCor, lbRot, lblEix, lblLuv, lblAdc, lblAdr};
        // Labels and captions are matched by position, and an empty caption keeps the default. The
        // loop runs to the size of the caption list, so that list must not outgrow the six labels.
        for (size_t i = 0; i < bloco.legendas.size(); ++i)
            if (!bloco.legendas[i].isEmpty())
                ui::defineLegenda(legendas[i], bloco.legendas[i]);
        ui::defineLegenda(lbClasse_Pressao, bloco.legendaClasse);
        ui::defineTitulo(gbFlange, bloco.legendaFlanges);
        if (!bloco.legendaSuccao.isEmpty())
            ui::defineLegenda(lbSuccao, bloco.legendaSuccao);
        if (!bloco.legendaDescarga.isEmpty())
            ui::defineLegenda(lbDescarga, bloco.legendaDescarga);
        // Hiding affects the screen only: the hidden fields are still filled further down and read
        // by linhaParaGravar. The visibility set here lasts until the next restauraTela.
        if (bloco.pacote) {
            btnGravarSelec->setText(ui::tr_(QStringLiteral("Gravar e Selec. Motor"))); // in the interface language
            const QList<QWidget*> ocultos{btnGravar, eNpshReq, lblNpshReq, lblUnNpshReq, eRendimento, lblRendimento,
                                          lblUnRendimento, ePotCons, lblPotCons, lblUnPotCons, eVelPer, lblVelPer,
                                          lblUnVelPer, cbEix, lblEix, cbLuv, lblLuv, cbAdc, lblAdc, cbAdr, lblAdr};
            for (QWidget* w : ocultos)
                w->setVisible(false);
        }
        lbDescarga->setVisible(bloco.mostraDescarga);
        // The casts give the braced list a single element type, which the range loop needs in
        // order to deduce it. The suction position box is not in the list because it follows a
        // flag of its own.
        for (QWidget* w : {static_cast<QWidget*>(lbSuccao), static_cast<QWidget*>(eDiam_Suc),
                           static_cast<QWidget*>(cbNorma_Suc), static_cast<QWidget*>(cbClasse_Suc)})
            w->setVisible(bloco.mostraSuccao);
        cbPosicao_suc->setVisible(bloco.mostraPosicaoSuccao);

        const std::array<QString, 6> materiais = catalogo::carregaMateriais(db, s.Modelo_Atual, entrada.combMatl, bloco);
        QComboBox* combos[] = {cbCor, cbRot, cbEix, cbLuv, cbAdc, cbAdr};
        // The six materials and the boxes share one order: body, rotor, shaft, sleeve, body ring,
        // rotor ring. A part without a suggestion leaves its box empty.
        for (size_t i = 0; i < materiais.size(); ++i)
            if (!materiais[i].isEmpty())
                defineTexto(combos[i], materiais[i]);
        // This comes after the loop because the rotor found here replaces the one just suggested;
        // an empty answer keeps the suggestion.
        if (bloco.familia == catalogo::Familia::HorizontalVertical) {
            const QString rotor = catalogo::rotorDeLatao(s.Modelo_Atual, s.Tamanho_Atual);
            if (!rotor.isEmpty())
                defineTexto(cbRot, rotor);
        }
    }

    // Operating data of the candidate, in the units of the standard.
    std::optional<PadraoUnitario> padrao = Carga_Padrao_Unitario(db, entrada.padraoUnitario);
    // A factor of 0 means the run has none, so the unit standard's is used. A run factor of 0 with
    // a standard factor of 1.5 gives 1.5; with no standard either, the result is 0.
    const double pFator = r.Fatores_Unidade_.P_Fator != 0 ? r.Fatores_Unidade_.P_Fator
                                                           : (padrao ? padrao->fatores.P_Fator : 0.0);
    // Kept so that the saved line carries the same factor that the motor power below is computed
    // with.
    pFator_ = pFator;
    const catalogo::FigurasCandidato figuras = catalogo::figurasCandidato(c, r.Fatores_Unidade_, padrao);
    eRendimento->setText(QString::number(catalogo::rendimentoExibido(figuras.rendimento.valor)));
    eNpshReq->setText(numero::mostra(figuras.npsh.valor, 2));
    ePotCons->setText(numero::mostra(figuras.potencia.valor, 2)); // as the candidate list and the line keep it
    eDiamRot->setText(QString::number(c.diamInterno));

    // Motor power: the shaft power with the reserve of its band.
    const catalogo::PotenciaMotor motor =
        catalogo::potenciaMotor(catalogo::carregaFaixasReserva(db, s.Modelo_Atual), c.potencia, pFator);
    reserva_ = motor.reserva;
    ePotRec->setText(numero::mostra(motor.potencia, 2));

    // The duty point as the duty-point form holds it.
    Edit9->setText(entrada.densidade);
    // The liquid's name in the interface language; saved as stored unless the user types another.
    liquido_ = nomeLiquido();
    const QString liquido = ui::tr_(liquido_);
    // Has to precede setText, because the field would cut a longer name at its limit of 60
    // characters.
    mostraInteiro(eLiquido_Bombear, liquido);
    eLiquido_Bombear->setText(liquido);
    // The speed typed at the duty point wins. When that text is blank and the run has a speed
    // other than 0, the run's is shown: blank with 1750 gives "1750". When both are missing the
    // field stays blank.
    Edit12->setText(!entrada.rotacao.trimmed().isEmpty() || r.Rotacao_Digitada == 0 ? entrada.rotacao
                                                                                     : QString::number(r.Rotacao_Digitada));
    Edit10->setText(entrada.viscosidade);
    if (entrada.viscosidadeSSU)
        lblViscUnid->setText(QStringLiteral("SSU"));
    eComb_Matl->setText(entrada.combMatl);
    Edit8->setText(s.Qtd_Bombas_Atual);
    Edit21->setText(s.Modelo_Atual);
    Edit22->setText(s.Tamanho_Atual);
    eNum_Proposta->setText(s.Num_Proposta_Atual);
    eVersao_Proposta->setText(s.Versao_Proposta_Atual);
    eLinha_Proposta->setText(s.Linha_Proposta_Atual);

    // The peripheral speed of the accepted candidate, and the viscosity factors of the run.
    const catalogo::ValorComUnidade velocidade = catalogo::velocidadeExibida(c.velocidadePeriferica, padrao);
    eVelPer->setText(numero::mostra(velocidade.valor, 2));
    // The factors are not stored in screen order: index 0 is shown as fq, index 2 as fh and index
    // 1 as fr.
    Edit11->setText(numero::mostra(r.Fatores_Viscosidade[0], 3));
    Edit2->setText(numero::mostra(r.Fatores_Viscosidade[2], 3));
    Edit5->setText(numero::mostra(r.Fatores_Viscosidade[1], 3));

    // Everything is read-only but the liquid's name.
    for (QLineEdit* e : findChildren<QLineEdit*>())
        if (!qobject_cast<QComboBox*>(e->parent()))
            e->setEnabled(false);
    // Disabling a combo also disables its inner line edit, which is why the loop above skips
    // those. A line edit disabled on its own would stay disabled after BitBtn4Click enables the
    // combo again.
    for (QComboBox* cb : findChildren<QComboBox*>())
        cb->setEnabled(false);
    eLiquido_Bombear->setEnabled(true);

    // Flanges of the construction row, by nozzle type; steel bodies take the steel ratings.
    eDiam_Suc->setText(construtivo_.flangeSuccaoDn1);
    eDiam_Des->setText(construtivo_.flangeDescargaDn2);
    // Called directly, so standards, classes and diameters are filled whether or not setting the
    // radio index has already done so. The steel rule below starts from these texts.
    Carga_Flange();
    defineTexto(cbPosicao_suc, construtivo_.posicaoSuccao);
    defineTexto(cbPosicao_Des, construtivo_.posicaoDescarga);
    // Depends on the body material chosen above. Only the standards and classes are taken from the
    // answer; the diameters shown stay as they are.
    if (catalogo::corpoDeAco(ui::valorDaLista(cbCor))) {
        const catalogo::Flanges f = catalogo::flangesDeAco(
            construtivo_, {ui::valorDaLista(cbNorma_Suc), ui::valorDaLista(cbClasse_Suc), ui::valorDaLista(cbNorma_Des),
                           ui::valorDaLista(cbClasse_Des), eDiam_Suc->text(), eDiam_Des->text()});
        defineTexto(cbNorma_Suc, f.normaSuccao);
        defineTexto(cbClasse_Suc, f.classeSuccao);
        defineTexto(cbNorma_Des, f.normaDescarga);
        defineTexto(cbClasse_Des, f.classeDescarga);
    }

    // Unit captions of the standard.
    lblUnNpshReq->setText(figuras.npsh.unidade);
    // Consumed power and motor power share one unit caption, that of the candidate's power figure.
    lblUnPotCons->setText(figuras.potencia.unidade);
    Label26->setText(figuras.potencia.unidade);
    lblUnVelPer->setText(velocidade.unidade);

    // Compares the first 8 characters, so each model whose name starts this way may change its
    // nozzle positions. It has to follow the loop that disables the combo boxes.
    if (s.Modelo_Atual.trimmed().toUpper().left(8) == QLatin1String("QUARBENT")) {
        cbPosicao_suc->setEnabled(true);
        cbPosicao_Des->setEnabled(true);
    }

    // The designer's proposal saves and goes on only.
    if (eNum_Proposta->text() == QLatin1String("PROJETISTA")) {
        // Placed last so that it overrides the button text and visibility chosen by the family
        // block. restauraTela shows both buttons again for the next candidate.
        btnGravar->setVisible(false);
        BitBtn2->setVisible(false);
        btnGravarSelec->setText(ui::tr_(QStringLiteral("Próxima >>")));
    }
}

// Runs during loading and again when the nozzle type changes. It overwrites the standards, classes
// and diameters, including text the user typed there, and leaves the positions alone.
void TfEquipSelecionado::Carga_Flange()
{
    const catalogo::Flanges f = catalogo::Carga_Flange(construtivo_, rgRoscada_Flangeada->itemIndex() == 1);
    defineTexto(cbNorma_Suc, f.normaSuccao);
    defineTexto(cbClasse_Suc, f.classeSuccao);
    defineTexto(cbNorma_Des, f.normaDescarga);
    defineTexto(cbClasse_Des, f.classeDescarga);
    eDiam_Suc->setText(f.diametroSuccao);
    eDiam_Des->setText(f.diametroDescarga);
}

void TfEquipSelecionado::BitBtn4Click()
{
    ui::informa(this, QStringLiteral("O Material do Corpo/Rotor da Bomba e Classe de Pressão dos Flanges, foram utilizados "
                                     "para a correta Seleção da Bomba. Qualquer Alteração será de Responsabilidade do "
                                     "USUÁRIO."));
    // Unlocks the six materials and the standards and classes of both flanges. The diameters stay
    // locked, and the positions stay as carrega left them. The next load disables everything
    // again.
    for (QComboBox* c : {cbCor, cbRot, cbEix, cbLuv, cbAdc, cbAdr, cbNorma_Suc, cbClasse_Suc, cbNorma_Des, cbClasse_Des})
        c->setEnabled(true);
}

void TfEquipSelecionado::materialAlterado()
{
    if (carregando_)
        return;
    // This text is saved as the pump's combination (combMatlBomba), while the combination used by
    // the run is saved unchanged beside it in combMatl.
    eComb_Matl->setText(QStringLiteral("99"));
    eComb_Matl->setEnabled(false);
}

// Goes back to the curve window without saving. The candidate stays chosen in the context, so the
// same pump can be accepted again; the session keeps the model and size set while loading.
void TfEquipSelecionado::BitBtn1Click()
{
    ui::avisa(this, QStringLiteral("Os dados não foram Gravados"));
    hide();
    if (contexto_ && contexto_->fselecaocurva) {
        contexto_->fselecaocurva->show();
        contexto_->fselecaocurva->raise();
        contexto_->fselecaocurva->activateWindow();
    }
}

// Builds the line to save without writing anything. The duty point comes from the run's input, the
// pump from this form's fields and the calculated figures from the run's result. contexto_ must be
// valid, and the call has to come before the selection's forms are released, since some values are
// read from the duty-point and total-head forms.
propostas::LinhaSelecao TfEquipSelecionado::linhaParaGravar(const hidraulica::Candidato& c) const
{
    const Sessao& s = sessao();
    const hidraulica::EntradaSelecao& e = contexto_->entrada;
    const hidraulica::ResultadoSelecao& r = contexto_->resultado;
    // May be null. The discharge pressure is then empty, the specific weight 0, and the line type
    // and association fields keep the record's defaults.
    const TfSelecaoEquip* duty = contexto_->fSelecaoEquip.data();

    propostas::LinhaSelecao l;
    l.autor = propostas::autorDaSessao(s);
    l.numero = eNum_Proposta->text();
    l.versao = eVersao_Proposta->text();
    l.item = eLinha_Proposta->text();
    l.padraoUnitario = e.padraoUnitario;

    // The duty point as the run used it, and the rest of the line as the duty-point form holds it.
    l.tag = l.numero == QLatin1String("PROJETISTA") ? s.Tag_Atual : (duty ? duty->Edit5->text() : QString());
    l.combMatl = e.combMatl;
    l.qtdBombas = Edit8->text();
    l.frequencia = e.frequencia;
    // An unchanged field saves the stored name instead of its translation: if "Água" is shown as
    // "Water" and left alone, "Água" is saved; if the user types "Brine", "Brine" is saved.
    l.liquido = eLiquido_Bombear->text() == ui::tr_(liquido_) ? liquido_ : eLiquido_Bombear->text();
    l.temperatura = e.temperatura;
    l.pesoEspecifico = duty ? duty->Densidade_Liquido : 0.0;
    l.densidade = e.densidade;
    l.viscosidadeSSU = e.viscosidadeSSU;
    l.viscosidade = e.viscosidade;
    l.vazao = e.vazao;
    l.altura = e.altura;
    l.pressaoSuccao = e.pressaoSuccao;
    l.pressaoDescarga = duty ? duty->ePressao_Rec->text() : QString();
    l.npshDisponivel = e.npshDisponivel;
    // Taken from the field and not from the run's input, so a speed that carrega filled in from
    // the run's result is saved too.
    l.rotacao = Edit12->text();
    if (duty) {
        l.linhaBasica = duty->rgTipo_Linha_Proposta->itemIndex() == 0;
        l.linhaRefAltern = duty->Linha_Ref_Altern_Atual;
        // An index of -1 is stored as 0.
        l.tipoAssociacao = std::max(0, duty->rgTipoAssoc->itemIndex());
        l.qtdAssoc = duty->eQtdAssoc->text();
    }

    // The selected pump as this form shows it.
    l.tipoDatasheet = s.Tipo_Datasheet_Atual;
    // The field texts are saved as they stand, so the line holds the same rounded powers the user
    // saw.
    l.potenciaConsumida = ePotCons->text();
    l.motorRecomendado = ePotRec->text();
    l.roscada = rgRoscada_Flangeada->itemIndex() == 1;
    l.combMatlBomba = eComb_Matl->text();
    // Stored values, not the texts in the interface language, in the order in which carrega fills
    // the boxes.
    l.materiais = {ui::valorDaLista(cbCor), ui::valorDaLista(cbRot), ui::valorDaLista(cbEix),
                   ui::valorDaLista(cbLuv), ui::valorDaLista(cbAdc), ui::valorDaLista(cbAdr)};
    l.succao = {eDiam_Suc->text(), ui::valorDaLista(cbNorma_Suc), ui::valorDaLista(cbClasse_Suc), ui::valorDaLista(cbPosicao_suc)};
    l.descarga = {eDiam_Des->text(), ui::valorDaLista(cbNorma_Des), ui::valorDaLista(cbClasse_Des),
                  ui::valorDaLista(cbPosicao_Des)};

    // The accepted candidate with the run's values.
    l.candidato = c;
    l.fatoresViscosidade = r.Fatores_Viscosidade;
    l.vazaoCorrigida = r.Vazao_Corrigida;
    // The factor settled in carrega, which may come from the unit standard when the run had none.
    l.pFator = pFator_;

    // The total head of the total-head form, when it was used.
    if (contexto_->fAmt)
        if (auto* amt = contexto_->fAmt->findChild<QLineEdit*>(QStringLiteral("eAmt")))
            l.amtCalculada = amt->text();
    return l;
}

// Saves the line and decides where to go next. Its steps are ordered so that a refusal leaves the
// form open: gather, ask for construction data where needed, write, and only then hide the window
// and leave the candidate.
void TfEquipSelecionado::btnGravarClick(QObject* botao)
{
    // Looked up again because the choice in the list may have changed since this window was
    // filled.
    const hidraulica::Candidato* c = contexto_ ? contexto_->candidatoAtual() : nullptr;
    if (!c) {
        ui::avisa(this, QStringLiteral("Escolha na lista o tamanho a aceitar."));
        return;
    }
    const bool acessorios = botao == btnGravarSelec;
    auto mostraFalha = [this](const propostas::FalhaLinha& f) {
        ui::erro(this, f.mensagem([](const QString& t) { return ui::tr_(t); }));
    };

    // Gathered once, before the dialog. The dialog adds only the construction data, and everything
    // after the save works from this record instead of the form's fields.
    propostas::LinhaSelecao l = linhaParaGravar(*c);
    const QSqlDatabase db = db::database();
    Sessao& s = sessao();
    if (l.tipoDatasheet.trimmed().toUpper() == QLatin1String("V")) {
        // What the save would refuse is said before the construction data are asked (the save
        // checks it all again).
        if (auto f = propostas::validaLinhaSelecao(db, l)) {
            mostraFalha(*f);
            return;
        }
        // The construction data of a vertical pump are asked first and saved with the line.
        s.Num_Proposta_Atual = l.numero;
        s.Versao_Proposta_Atual = l.versao;
        s.Linha_Proposta_Atual = l.item;
        // The dialog runs its own event loop, so other windows may act before it returns. Form and
        // context therefore have to be checked again afterwards.
        ui::DialogoModal<TfConstrVert> construcao(TfConstrVert::Modo::Escolhe, this);
        construcao->defineEscolhas({});
        // This form (the dialog's parent) stays while the dialog runs, whatever ends the selection
        // meanwhile.
        if (construcao.executa().donoSaiu || !construcao.get())
            return; // the form is going
        // Leaving the dialog without going on does not cancel the save: the line is then written
        // with l.construcao untouched.
        if (construcao->avancou())
            l.construcao = construcao->escolhas();
        // The old pointer is compared but not dereferenced, since the list it points into may be
        // gone.
        if (!contexto_ || contexto_->candidatoAtual() != c)
            return; // the selection ended meanwhile
    }

    // A returned value is a refusal. The window is hidden and the candidate dropped only after a
    // save without one.
    if (auto f = propostas::gravaLinhaSelecao(db, l)) {
        mostraFalha(*f); // nothing was written; the form stays
        return;
    }

    // From here the session names the saved line. retornaASelecao moves the item on to the next
    // free one afterwards.
    s.Num_Proposta_Atual = l.numero;
    s.Versao_Proposta_Atual = l.versao;
    s.Linha_Proposta_Atual = l.item;
    s.Tipo_Datasheet_Atual = l.tipoDatasheet;
    hide();
    contexto_->candidato = -1; // the candidate list is done with
    // Uses the model in the saved record, since the candidate has just been dropped from the
    // context.
    const escopo::Conjunto conjunto = escopo::conjuntoDaLinha(l.tipoDatasheet, l.candidato.modelo);
    // The scope set opens only from the accessories button and only for a set other than Nenhum
    // and Polpa. Every other case returns to the duty point; if accessories were asked for, a
    // message there explains why they did not open.
    if (acessorios && conjunto != escopo::Conjunto::Nenhum && conjunto != escopo::Conjunto::Polpa) {
        abreEscopo(l, conjunto);
        return;
    }
    retornaASelecao(l, acessorios, conjunto);
}

// The selection is over: its forms are released and the scope set opens on the saved line (its
// proposal, version and item chosen), the main window disabled until the set is released.
void TfEquipSelecionado::abreEscopo(const propostas::LinhaSelecao& gravada, escopo::Conjunto conjunto)
{
    // Read before the release, because afterwards neither the context nor this form should be
    // touched. The record passed in is a local of btnGravarClick, so it outlives the form, and
    // that method returns right after this call.
    QWidget* principal = contexto_ ? contexto_->principal.data() : nullptr;
    if (contexto_)
        contexto_->liberaTodos();
    // The item goes over as a number; a text that is not a whole number becomes 0.
    escopo::abreConjunto(conjunto, principal, gravada.numero, gravada.versao, true, gravada.item.trimmed().toInt());
}

// Back to the duty point, with the next item of the proposal that has no line. The families whose
// scope forms are not opened from here come back too from "&Gravar e Selec. Acessórios": slurry
// pumps (their forms open from the "Escopo" menu) and families without scope forms.
void TfEquipSelecionado::retornaASelecao(const propostas::LinhaSelecao& gravada, bool acessorios,
                                         escopo::Conjunto conjunto)
{
    // The proposal read once, as the duty point's item box reads it: its next free item and the
    // items the box offers.
    QString proximo;
    std::optional<catalogo::AberturaPonto> lido;
    try {
        // Kept outside the try block so that the same reading can also fill the item box below,
        // sparing a second query.
        lido = catalogo::leAberturaPonto(db::database(), gravada.numero, gravada.versao, sessao().Nome_Instalacao);
        proximo = propostas::proximoItemLivre(lido->cabecalho, lido->linhas, gravada.numero, gravada.versao);
    } catch (const db::DbError&) {
        // The line is already saved, so a failed read is not reported; the item after the saved
        // one is proposed instead. Item "3" gives "4", and a text that is not a number gives "1".
        proximo = QString::number(gravada.item.trimmed().toInt() + 1);
    }
    // Replaces the item just saved, so the next selection does not start on a line that already
    // exists.
    sessao().Linha_Proposta_Atual = proximo;
    if (contexto_->fselecaocurva)
        contexto_->fselecaocurva->hide();
    TfSelecaoEquip* duty = contexto_->fSelecaoEquip.data();
    // The reading is reused only if the duty-point form still shows the same proposal and version.
    // Otherwise ComboBox2Enter runs the form's own filling of the box.
    if (duty) {
        // The items without a line.
        if (lido && duty->Edit22->text() == gravada.numero && duty->Edit19->text() == gravada.versao)
            duty->entraNosItens(*lido);
        else
            duty->ComboBox2Enter();
        // Searched after the refill, because the index belongs to the new list.
        const int i = duty->ComboBox2->findText(proximo);
        if (i >= 0)
            duty->ComboBox2->setCurrentIndex(i);
        // Also covers a proposed item that the list does not offer: the index stays as it was, but
        // the box shows the number.
        duty->ComboBox2->setEditText(proximo);
        duty->show();
        duty->raise();
        duty->activateWindow();
    }
    // The message comes last, over the duty-point window already in front. The two-argument arg()
    // fills both places in one pass, so a percent sign inside the item text is not taken for a
    // placeholder.
    if (acessorios && conjunto == escopo::Conjunto::Polpa)
        ui::informa(duty ? static_cast<QWidget*>(duty) : this,
                    ui::tr_(QStringLiteral("Ítem %1 gravado. Os acessórios da bomba de polpa são escolhidos no menu "
                                           "\"Escopo\": a seleção continua no ítem %2."))
                        .arg(gravada.item, proximo));
    else if (acessorios)
        ui::informa(duty ? static_cast<QWidget*>(duty) : this,
                    ui::tr_(QStringLiteral("Ítem %1 gravado. A seleção de acessórios ainda não está disponível nesta "
                                           "versão: a seleção continua no ítem %2."))
                        .arg(gravada.item, proximo));
}

QString TfEquipSelecionado::nomeLiquido() const
{
    // The liquid look-up of the duty-point form, when that form has it.
    if (!contexto_ || !contexto_->fSelecaoEquip)
        return {};
    // Found by object name as a plain widget, so the field may be a combo box or a line edit. A
    // missing widget fails both casts and yields an empty name.
    QWidget* w = contexto_->fSelecaoEquip->findChild<QWidget*>(QStringLiteral("DBLookupComboBox1"));
    // Gives the stored value instead of the translated text; carrega translates it for display and
    // linhaParaGravar relies on having the original.
    if (auto* c = qobject_cast<QComboBox*>(w))
        return ui::valorDaLista(c);
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    return {};
}

void TfEquipSelecionado::abreAjuda()
{
    ui::abreAjudaDoFormulario(this);
}

// Reached by "Sair" and by the window's own close button, but not by hide(). The event is accepted
// before the release, so nothing of this form is used once its forms are let go.
void TfEquipSelecionado::closeEvent(QCloseEvent* e)
{
    e->accept();
    if (contexto_)
        contexto_->liberaTodos();
}

} // namespace vortiga::selecao
