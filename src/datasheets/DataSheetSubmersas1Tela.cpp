// The layout of the borehole data sheet: the group "Proposta", the service conditions and well data,
// the speed and materials, and the buttons.
#include "datasheets/DataSheetSubmersas1.h"

#include "scope/Cabecalho.h"
#include "ui/Componentes.h"
#include "ui/RadioGroup.h"
#include "ui/Traducao.h"
#include "units/Unidades.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vortiga::folhas {

using escopo::tela::campo;
using escopo::tela::grupo;
using escopo::tela::lista;
using submersa::Peca;

namespace {

// The caption takes its object name from its control, so a control named eTag gets a caption named
// "lbleTag". The control must therefore be made and named before this call. A null control would
// crash here, because its name is read at once.
QLabel* rotulo(QWidget* pai, const char* texto, QWidget* campo)
{
    return ui::novoRotulo(pai, QString::fromUtf8(texto), QStringLiteral("lbl") + campo->objectName(), campo);
}

// Unlike rotulo(), this takes the object name as given and ties the label to no control. Most
// units laid out below are kept in no member, so that name is the one handle to them later.
QLabel* unidade(QWidget* pai, const char* texto, const QString& nome)
{
    return ui::novoRotulo(pai, QString::fromUtf8(texto), nome);
}

} // namespace

// Builds the page from top to bottom and stores the controls in the public members; no signal is
// connected here. The tables below copy the pointers as they stand at that moment, so a control
// has to be created before the table that lists it.
void TfDataSheetSubmersas1::montaTela()
{
    auto* raiz = new QVBoxLayout(this);
    raiz->setSpacing(6);
    // One pointer serves the three outer groups in turn: each grupo(this, ...) call sets it to the
    // grid of the group just made. All cells of a group must be placed before the next such call,
    // or they would land in the wrong grid.
    QGridLayout* g = nullptr;

    // Proposal, version, line, kind, client, tag, quantity, model and size.
    auto* gbProposta = grupo(this, "gbProposta", QStringLiteral("Proposta"), &g);
    cbNum_Proposta = lista(gbProposta, "cbNum_Proposta", 130);
    eVersao_Proposta = lista(gbProposta, "eVersao_Proposta", 50);
    cbLinha_Proposta = lista(gbProposta, "cbLinha_Proposta", 60);
    RadioGroup1 = ui::novoGrupo(gbProposta, "RadioGroup1", QString(), {QStringLiteral("Básica"), QStringLiteral("Altern.")}, 2, 0);
    eNome_Fantasia = campo(gbProposta, "eNome_Fantasia", 180, 20);
    eNome_Fantasia->setEnabled(false);
    eTag = campo(gbProposta, "eTag", 140, 15);
    eQtd_Bombas = campo(gbProposta, "eQtd_Bombas", 40, 2);
    cbModelo = lista(gbProposta, "cbModelo", 150);
    cbTamanho = lista(gbProposta, "cbTamanho", 120);
    // Qt shows ten entries of an open list by default; the longer lists get twenty.
    for (QComboBox* c : {cbModelo, cbTamanho})
        c->setMaxVisibleItems(20);
    // The question mark stands until a unit standard is written over it.
    lblPadrao_Unitario = ui::novoRotulo(gbProposta, QStringLiteral("?"), QStringLiteral("lblPadrao_Unitario"));

    const std::pair<const char*, QWidget*> primeira[] = {
        {"Número", cbNum_Proposta}, {"Rev", eVersao_Proposta}, {"Ítem", cbLinha_Proposta}, {"Cliente", eNome_Fantasia}};
    int coluna = 0;
    // A pair takes two columns, caption then control, so the four pairs fill columns 0 to 7. That
    // leaves the counter at 8 for the radio group, which spans both rows, and at 9 for the unit
    // standard.
    for (const auto& [legenda, c] : primeira) {
        g->addWidget(rotulo(gbProposta, legenda, c), 0, coluna++);
        g->addWidget(c, 0, coluna++);
    }
    g->addWidget(RadioGroup1, 0, coluna++, 2, 1);
    g->addWidget(lblPadrao_Unitario, 0, coluna++);
    const std::pair<const char*, QWidget*> segunda[] = {
        {"Tag", eTag}, {"Qtde", eQtd_Bombas}, {"Modelo", cbModelo}, {"Tamanho", cbTamanho}};
    // The second row starts again at column 0 and also ends at column 7, just short of the radio
    // group that reaches down into column 8.
    coluna = 0;
    for (const auto& [legenda, c] : segunda) {
        g->addWidget(rotulo(gbProposta, legenda, c), 1, coluna++);
        g->addWidget(c, 1, coluna++);
    }
    // The reference line of an alternative, shown when "Altern." is chosen.
    Panel4 = new QWidget(gbProposta);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    auto* painel = new QHBoxLayout(Panel4);
    painel->setContentsMargins(0, 0, 0, 0);
    // The field, its caption and the button are children of Panel4, so showing or hiding the panel
    // handles the three together.
    eLinha_Ref_Altern = campo(Panel4, "eLinha_Ref_Altern", 50, 0);
    eLinha_Ref_Altern->setText(QStringLiteral("0"));
    BitBtn2 = ui::novoBotao(Panel4, QStringLiteral("&Ok"), QStringLiteral("BitBtn2"));
    painel->addWidget(rotulo(Panel4, "Linha de Referência:", eLinha_Ref_Altern));
    painel->addWidget(eLinha_Ref_Altern);
    painel->addWidget(BitBtn2);
    // A widget hidden explicitly stays hidden when its parent is shown, so the panel does not
    // appear with the page and needs a show of its own.
    Panel4->hide();
    // Column 9 is the first one free in row 1, after the pairs in 0 to 7 and the radio group in 8.
    // The panel covers 9 and 10, and the empty column 11 takes the spare width. Another pair in
    // either row would shift these numbers.
    g->addWidget(Panel4, 1, 9, 1, 2);
    g->setColumnStretch(11, 1);
    raiz->addWidget(gbProposta);

    // Service conditions and well data: two columns of caption, field and unit.
    auto* gbServico = grupo(this, "gbServico", QStringLiteral("Aplicação e Condições de Serviço"), &g);
    cbLiquido_Bombear = lista(gbServico, "cbLiquido_Bombear", 240, true);
    cbLiquido_Bombear->setMaxVisibleItems(20);
    // QComboBox has a line edit only when it is editable, hence the test before the typed text is
    // limited to 30 characters.
    if (QLineEdit* e = cbLiquido_Bombear->lineEdit())
        e->setMaxLength(30);
    ePeso_Especifico = campo(gbServico, "ePeso_Especifico", 70, 0);
    eTemperatura_Operacao = campo(gbServico, "eTemperatura_Operacao", 70, 5);
    eVazao_Nominal = campo(gbServico, "eVazao_Nominal", 70, 7);
    eAltura_Manometrica_Total = campo(gbServico, "eAltura_Manometrica_Total", 70, 6);
    eNPSH_Requerido = campo(gbServico, "eNPSH_Requerido", 70, 5);
    eNPSH_Disponivel = campo(gbServico, "eNPSH_Disponivel", 70, 6);
    eRendimento_Nominal = campo(gbServico, "eRendimento_Nominal", 70, 5);
    ePotencia_Absorvida_Nominal = campo(gbServico, "ePotencia_Absorvida_Nominal", 70, 5);
    eDiam_Boca_Rosqueada = campo(gbServico, "eDiam_Boca_Rosqueada", 70, 2);
    eDiam_Min_Poco = campo(gbServico, "eDiam_Min_Poco", 70, 2);
    eDia_Max_Conjunto = campo(gbServico, "eDia_Max_Conjunto", 70, 6);
    eCompr_Tot_Grupo = campo(gbServico, "eCompr_Tot_Grupo", 70, 4);
    eDiam_Rotor_Projeto = campo(gbServico, "eDiam_Rotor_Projeto", 70, 3);
    eDiam_Rotor_Projeto_ext = campo(gbServico, "eDiam_Rotor_Projeto_ext", 70, 0);
    // These five units are members and can be rewritten after the layout; the texts given here are
    // what they show until then.
    lblUnVazao = unidade(gbServico, "m3/h", QStringLiteral("lblUnVazao"));
    lblUnAltura = unidade(gbServico, "m.c.a.", QStringLiteral("lblUnAltura"));
    lblUnNPSH_Requerido = unidade(gbServico, "m", QStringLiteral("lblUnNPSH_Requerido"));
    lblUnNPSH_Disponivel = unidade(gbServico, "m", QStringLiteral("lblUnNPSH_Disponivel"));
    lblUnPotencia = unidade(gbServico, "CV", QStringLiteral("lblUnPotencia"));

    // One grid row: caption, control and unit. A null unit leaves the third cell empty, as for
    // "Boca Rosqueada".
    struct Linha {
        const char* legenda;
        QWidget* campo;
        QLabel* unidade;
    };
    // The specific weight in the unit it is typed and kept in, whatever the standard.
    QLabel* unidadePesoEspecifico = unidade(gbServico, "", QStringLiteral("lblUnPeso_Especifico"));
    // The label is made empty and filled through defineValor(), which marks the text as a value,
    // so a translation does not replace it.
    ui::defineValor(unidadePesoEspecifico, QString::fromUtf8(kUnidadePesoEspecifico));
    const Linha esquerda[] = {
        {"Líquido a bombear", cbLiquido_Bombear, nullptr},
        {"Peso Específico", ePeso_Especifico, unidadePesoEspecifico},
        {"Temperatura de Operação", eTemperatura_Operacao, unidade(gbServico, kUnidadeTemperatura, QStringLiteral("lblUnTemperatura"))},
        {"Vazão Nominal", eVazao_Nominal, lblUnVazao},
        {"Altura Manométrica(*)", eAltura_Manometrica_Total, lblUnAltura},
        {"NPSH Requerido", eNPSH_Requerido, lblUnNPSH_Requerido},
        {"NPSH Disponível", eNPSH_Disponivel, lblUnNPSH_Disponivel},
        {"Rendimento", eRendimento_Nominal, unidade(gbServico, "%", QStringLiteral("lblUnRendimento"))},
    };
    const Linha direita[] = {
        {"Consumo no Eixo", ePotencia_Absorvida_Nominal, lblUnPotencia},
        {"Boca Rosqueada", eDiam_Boca_Rosqueada, nullptr},
        {"Diâm. Mínimo Requerido no Poço", eDiam_Min_Poco, unidade(gbServico, "mm", QStringLiteral("lblUnDiam_Min_Poco"))},
        {"Diâm. Máximo Externo do Grupo (**)", eDia_Max_Conjunto,
         unidade(gbServico, "mm", QStringLiteral("lblUnDia_Max_Conjunto"))},
        {"Comprimento Total do Grupo", eCompr_Tot_Grupo, unidade(gbServico, "mm", QStringLiteral("lblUnCompr_Tot_Grupo"))},
        {"Diam. Rotor Interno", eDiam_Rotor_Projeto, unidade(gbServico, "mm", QStringLiteral("lblUnDiam_Rotor_Projeto"))},
        {"Diam. Rotor Externo", eDiam_Rotor_Projeto_ext,
         unidade(gbServico, "mm", QStringLiteral("lblUnDiam_Rotor_Projeto_ext"))},
    };
    // The parameter is generic because the two tables have different lengths, 8 and 7 rows, and so
    // are different array types. A table's order is its order on the page. Base 0 uses columns 0
    // to 2 and base 4 uses 4 to 6, which leaves column 3 as the gap and column 7 for the stretch.
    auto poeColuna = [&](const auto& linhas, int base) {
        int l = 0;
        for (const Linha& x : linhas) {
            QLabel* r = rotulo(gbServico, x.legenda, x.campo);
            // rotulo() returns the caption and it would otherwise be dropped; these two are caught
            // by their control because the class keeps them as members.
            if (x.campo == eAltura_Manometrica_Total)
                lblAltura = r;
            if (x.campo == eDia_Max_Conjunto)
                lblDiamMaxConjunto = r;
            g->addWidget(r, l, base);
            g->addWidget(x.campo, l, base + 1);
            if (x.unidade)
                g->addWidget(x.unidade, l, base + 2);
            ++l;
        }
    };
    poeColuna(esquerda, 0);
    poeColuna(direita, 4);
    g->setColumnMinimumWidth(3, 30);
    g->setColumnStretch(7, 1);
    raiz->addWidget(gbServico);

    // Speed, frequency, combination and the materials of pump and motor.
    auto* gbMateriais = grupo(this, "gbMateriais", QString(), &g);
    eRotacao_Nominal = campo(gbMateriais, "eRotacao_Nominal", 70, 4);
    eFrequencia = campo(gbMateriais, "eFrequencia", 50, 2);
    cbComb_Matls = lista(gbMateriais, "cbComb_Matls", 90);
    g->addWidget(rotulo(gbMateriais, "Velocidade Nominal", eRotacao_Nominal), 0, 0);
    g->addWidget(eRotacao_Nominal, 0, 1);
    g->addWidget(unidade(gbMateriais, "rpm", QStringLiteral("lblUnRotacao")), 0, 2);
    g->addWidget(rotulo(gbMateriais, "Frequência", eFrequencia), 1, 0);
    g->addWidget(eFrequencia, 1, 1);
    g->addWidget(unidade(gbMateriais, "Hz", QStringLiteral("lblUnFrequencia")), 1, 2);
    g->addWidget(rotulo(gbMateriais, "Combinação Materiais", cbComb_Matls), 2, 0);
    // The combination has no unit, so its list also covers the unit column.
    g->addWidget(cbComb_Matls, 2, 1, 1, 2);

    // Ties a part to its field's object name and caption. Captions such as "Eixo" occur for both
    // pump and motor, so the object names are what tell them apart.
    struct Material {
        Peca peca;
        const char* nome;
        const char* legenda;
    };
    const Material bomba[] = {
        {Peca::CorpoBomba, "eMatl_Corpo_Bomba_Subsa", "Corpos"},
        {Peca::Rotor, "eMatl_Rotor_Bomba_Subsa", "Rotores"},
        {Peca::Difusor, "eMatl_Difusor_Subsa", "Difusores"},
        {Peca::EixoBomba, "eMatl_Eixo_Bomba_Subsa", "Eixo"},
        {Peca::BuchaMancal, "eMatl_Bucha_Mancal_Subsa", "Bucha do Mancal"},
        {Peca::LuvaMancal, "eMatl_Luva_Mancal_Subsa", "Luva do Mancal"},
    };
    const Material motor[] = {
        {Peca::CorpoMotor, "eMatl_Corpo_Motor_Subsa", "Corpo"},
        {Peca::CamisaEstator, "eMatl_Camisa_Estator_Subsa", "Camisa do Estator"},
        {Peca::EixoMotor, "eMatl_Eixo_Motor_Subsa", "Eixo"},
        {Peca::BuchaMancalMotor, "eMatl_Bucha_Mancal_Motor_Subsa", "Bucha do Mancal"},
        {Peca::MancalAxial, "eMatl_Mancal_Axial_Motor_Subsa", "Mancal Axial"},
    };
    auto caixaMateriais = [&](const char* nome, const char* titulo, const auto& lista) {
        // The inner box has its own grid pointer. Using g here would lose the grid of gbMateriais,
        // into which the finished boxes are placed afterwards.
        QGridLayout* gm = nullptr;
        auto* caixa = grupo(gbMateriais, nome, QString::fromUtf8(titulo), &gm);
        int l = 0;
        for (const Material& m : lista) {
            QLineEdit* e = campo(caixa, m.nome, 170, 20);
            // The index is the part's enum value, not its place in the table, so rows can be
            // reordered freely. A part listed in neither table would keep a null entry in
            // materiais.
            materiais[static_cast<size_t>(m.peca)] = e;
            gm->addWidget(rotulo(caixa, m.legenda, e), l, 0);
            gm->addWidget(e, l, 1);
            ++l;
        }
        // After the loop l is the number of rows, 6 for the pump and 5 for the motor. The stretch
        // goes to the empty row below them and keeps the fields packed at the top.
        gm->setRowStretch(l, 1);
        return caixa;
    };
    // Both boxes span rows 0 to 3. Row 3 holds nothing else and takes the stretch, so the three
    // rows on the left keep their height beside the taller boxes.
    g->addWidget(caixaMateriais("gbMateriais_Bomba", "Materiais Bomba", bomba), 0, 3, 4, 1);
    g->addWidget(caixaMateriais("gbMateriais_Motor", "Materiais Motor", motor), 0, 4, 4, 1);
    g->setColumnMinimumWidth(2, 30);
    g->setRowStretch(3, 1);
    g->setColumnStretch(5, 1);
    raiz->addWidget(gbMateriais);
    raiz->addStretch(1);

    // Buttons.
    btnAjuda = ui::novoBotao(this, QStringLiteral("&Ajuda"), QStringLiteral("btnAjuda"));
    btnGravareAcessorios =
        ui::novoBotao(this, QStringLiteral("&Gravar e &Selec. Acessórios"), QStringLiteral("btnGravareAcessorios"));
    btnGravareVoltar = ui::novoBotao(this, QStringLiteral("&Gravar e Voltar"), QStringLiteral("btnGravareVoltar"));
    bbtnExcluir = ui::novoBotao(this, QStringLiteral("&Excluir"), QStringLiteral("bbtnExcluir"));
    bbtnCancelar = ui::novoBotao(this, QStringLiteral("Cancelar"), QStringLiteral("bbtnCancelar"));
    btnSair = ui::novoBotao(this, QStringLiteral("&Sair"), QStringLiteral("btnSair"));
    raiz->addLayout(linhaBotoes(btnAjuda, {btnGravareAcessorios, btnGravareVoltar, bbtnExcluir, bbtnCancelar, btnSair}));
}

} // namespace vortiga::folhas
