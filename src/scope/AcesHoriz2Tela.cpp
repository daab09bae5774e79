// The layout of the second horizontal scope page: a copy of the header, the sealing, gauges,
// supervision, tests and drawings, other items and the save buttons.
#include "scope/AcesHoriz2.h"

#include "scope/Cabecalho.h"
#include "ui/Componentes.h"
#include "ui/RadioGroup.h"
#include "ui/Traducao.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vortiga::escopo {

using tela::campo;
using tela::campoExibido;
using tela::grupo;
using tela::lista;

using tela::textos;

// Creates the widgets and fills the component members, so it has to run once, before anything
// reads or connects them. The grid pointer g is reused: each call to grupo() that receives it
// points it at the new group's grid, so one group must be fully laid out before the next takes it
// over. Object names matter as much as the members, since some labels are later found by name.
void TfAcesHoriz2::montaTela()
{
    auto* raiz = new QVBoxLayout(this);
    raiz->setSpacing(4);

    // Read-only copy of the header.
    Edit22 = campoExibido(this, "Edit22", 110);
    Edit19 = campoExibido(this, "Edit19", 40);
    Edit21 = campoExibido(this, "Edit21", 40);
    // Filled in by grupoProposta() and copied to the members afterwards; ativada() then writes
    // page 1's header values into those labels.
    tela::RotulosCabecalho rotulos{};
    raiz->addWidget(tela::grupoProposta(this, Edit22, Edit19, Edit21, rotulos));
    lblCli = rotulos.cliente;
    lblTag = rotulos.tag;
    lblQtd = rotulos.qtd;
    lblMod = rotulos.modelo;
    lblTam = rotulos.tamanho;
    QGridLayout* g = nullptr;

    // Sealing.
    auto* linha1 = new QHBoxLayout;
    // From here g is the sealing grid and stays so until its column stretches are set, which is
    // why the boxes nested inside it use their own pointers, gs and gv.
    auto* gbVedacao = grupo(this, "gbVedacao", QString(), &g);
    // The order of the captions fixes the stored meaning: leTela() reads index 1 as the mechanical
    // seal and anything else as packing.
    rgVedacao = ui::novoGrupo(gbVedacao, "rgVedacao", QStringLiteral("Vedação"), textos({"Gaxeta", "Selo Mecanico"}), 1, 0);
    cbMaterial_Gaxeta = lista(gbVedacao, "cbMaterial_Gaxeta", 150, true);
    // The materials are a fixed list loaded once here. The executions and the seal sheets are left
    // empty, because mostraTela() fills them from the state.
    ui::defineItens(cbMaterial_Gaxeta, materiaisGaxeta());
    cbExecucao_Gaxeta = lista(gbVedacao, "cbExecucao_Gaxeta", 60, true);
    // Lets the popup show up to 30 rows before it scrolls, against Qt's default of 10.
    cbExecucao_Gaxeta->setMaxVisibleItems(30);
    mTexto_Gaxeta = new QPlainTextEdit(gbVedacao);
    mTexto_Gaxeta->setObjectName(QStringLiteral("mTexto_Gaxeta"));
    // Read-only because the text comes from the state and leTela() never reads it back; anything
    // typed here would be lost.
    mTexto_Gaxeta->setReadOnly(true);
    mTexto_Gaxeta->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mTexto_Gaxeta->setMinimumHeight(54);
    // These two labels are kept as members because mostraTela() greys them together with the
    // packing controls, which have no box of their own to search.
    lblMaterial_Gaxeta = ui::novoRotulo(gbVedacao, QStringLiteral("Material da Gaxeta"), "lblMaterial_Gaxeta", cbMaterial_Gaxeta);
    lblExecucao_Gaxeta = ui::novoRotulo(gbVedacao, QStringLiteral("Execução cod. nº"), "lblExecucao_Gaxeta", cbExecucao_Gaxeta);
    // Spans rows 0 to 2 of column 0, next to the packing lists in row 0 and the packing text in
    // rows 1 and 2.
    g->addWidget(rgVedacao, 0, 0, 3, 1);
    g->addWidget(lblMaterial_Gaxeta, 0, 1);
    g->addWidget(cbMaterial_Gaxeta, 0, 2);
    g->addWidget(lblExecucao_Gaxeta, 0, 3);
    g->addWidget(cbExecucao_Gaxeta, 0, 4);
    // Starts at row 1, column 1 and covers 2 rows and 4 columns, so it runs under both lists and
    // their labels, columns 1 to 4.
    g->addWidget(mTexto_Gaxeta, 1, 1, 2, 4);

    QGridLayout* gs = nullptr;
    // The seal controls and their labels must be children of this box: mostraTela() enables or
    // disables whatever it finds inside it, and a control parented elsewhere would escape that
    // rule.
    gbSelo = grupo(gbVedacao, "gbSelo", QStringLiteral("Selo Mecânico"), &gs);
    // "Especial" must stay at 0 and "Padrão" at 1, the indexes that indice() and seloDe() convert;
    // -1 stands for no seal type.
    rgTipo_Selo = ui::novoGrupo(gbSelo, "rgTipo_Selo", QString(), textos({"Especial", "Padrão"}), 2, -1);
    cbFicha_Tec_Selo = lista(gbSelo, "cbFicha_Tec_Selo", 70, true);
    eFabricante_Selo = campo(gbSelo, "eFabricante_Selo", 120, 20);
    eTipo_Selo = campo(gbSelo, "eTipo_Selo", 120, 20);
    eMaterial_Selo = campo(gbSelo, "eMaterial_Selo", 120, 20);
    eCod_Api_Selo = campo(gbSelo, "eCod_Api_Selo", 90);
    ePlano_Api_Selo = campo(gbSelo, "ePlano_Api_Selo", 50);
    gs->addWidget(rgTipo_Selo, 0, 0, 1, 2);
    gs->addWidget(ui::novoRotulo(gbSelo, QStringLiteral("Ficha técnica"), "lblFicha_Tec_Selo", cbFicha_Tec_Selo), 0, 2);
    gs->addWidget(cbFicha_Tec_Selo, 0, 3);
    gs->addWidget(ui::novoRotulo(gbSelo, QStringLiteral("Fabricante"), "lblFabricante_Selo", eFabricante_Selo), 1, 0);
    gs->addWidget(eFabricante_Selo, 1, 1);
    gs->addWidget(ui::novoRotulo(gbSelo, QStringLiteral("Tipo"), "lblTipo_Selo", eTipo_Selo), 1, 2);
    gs->addWidget(eTipo_Selo, 1, 3);
    gs->addWidget(ui::novoRotulo(gbSelo, QStringLiteral("Material"), "lblMaterial_Selo", eMaterial_Selo), 2, 0);
    gs->addWidget(eMaterial_Selo, 2, 1);
    gs->addWidget(ui::novoRotulo(gbSelo, QStringLiteral("Código API"), "lblCod_Api_Selo", eCod_Api_Selo), 2, 2);
    gs->addWidget(eCod_Api_Selo, 2, 3);
    gs->addWidget(ui::novoRotulo(gbSelo, QStringLiteral("Plano API"), "lblPlano_Api_Selo", ePlano_Api_Selo), 3, 2);
    gs->addWidget(ePlano_Api_Selo, 3, 3);
    // Columns 1 and 3 hold the entry fields, so spare width goes to them and not to the labels in
    // columns 0 and 2.
    gs->setColumnStretch(1, 1);
    gs->setColumnStretch(3, 1);
    g->addWidget(gbSelo, 0, 5, 3, 1);

    QGridLayout* gv = nullptr;
    auto* gbLiqExt = grupo(gbVedacao, "gbLiqExt", QStringLiteral("Líquido Ext. Vedação"), &gv);
    cbxLiqExtVed = new QCheckBox(QStringLiteral("Com"), gbLiqExt);
    cbxLiqExtVed->setObjectName(QStringLiteral("cbxLiqExtVed"));
    eVedacao_Vazao_Hor = campo(gbLiqExt, "eVedacao_Vazao_Hor", 60);
    eVedacao_Pressao_Hor = campo(gbLiqExt, "eVedacao_Pressao_Hor", 60);
    gv->addWidget(cbxLiqExtVed, 0, 0, 1, 3);
    gv->addWidget(ui::novoRotulo(gbLiqExt, QStringLiteral("Vazão:"), "lblVedacao_Vazao", eVedacao_Vazao_Hor), 1, 0);
    gv->addWidget(eVedacao_Vazao_Hor, 1, 1);
    // The unit shown here is a starting text; mostraTela() finds this label by its name and puts
    // in the unit of the loaded line. Renaming it would leave the starting text in place.
    gv->addWidget(ui::novoRotulo(gbLiqExt, QStringLiteral("l/min"), "lblVedacao_Vazao_Un"), 1, 2);
    gv->addWidget(ui::novoRotulo(gbLiqExt, QStringLiteral("Pressão:"), "lblVedacao_Pressao", eVedacao_Pressao_Hor), 2, 0);
    gv->addWidget(eVedacao_Pressao_Hor, 2, 1);
    gv->addWidget(ui::novoRotulo(gbLiqExt, QStringLiteral("kgf/cm2"), "lblVedacao_Pressao_Un"), 2, 2);
    g->addWidget(gbLiqExt, 0, 6, 3, 1);
    // Spare width is shared 1 to 2 between the material list (column 2) and the seal box (column
    // 5): of 90 extra pixels, about 30 and 60. The packing text widens along with column 2, which
    // it spans.
    g->setColumnStretch(2, 1);
    g->setColumnStretch(5, 2);
    linha1->addWidget(gbVedacao);
    raiz->addLayout(linha1);

    // Gauges, supervision, cooling, tests and drawings.
    auto* linha2 = new QHBoxLayout;
    // The positions are the numeric values of FornecInstrumento, as instrumentoDe() casts the
    // index directly. Reordering or inserting a caption would change the meaning of both gauge
    // groups, and a fourth one would be clamped to 2.
    const QStringList fornecimento = textos({"WQB", "Cliente", "Nao incluso"});
    // g now moves on to the gauge's own grid, so nothing more can be added to the sealing grid
    // through it.
    auto* gbManometro = grupo(this, "gbManometro", QStringLiteral("Manômetro"), &g);
    RadioGroup4 = ui::novoGrupo(gbManometro, "RadioGroup4", QStringLiteral("Fornecimento"), fornecimento, 1, 2);
    g->addWidget(RadioGroup4, 0, 0);
    linha2->addWidget(gbManometro);
    auto* gbManovacuometro = grupo(this, "gbManovacuometro", QStringLiteral("Manovacuômetro"), &g);
    RadioGroup5 = ui::novoGrupo(gbManovacuometro, "RadioGroup5", QStringLiteral("Fornecimento"), fornecimento, 1, 2);
    g->addWidget(RadioGroup5, 0, 0);
    linha2->addWidget(gbManovacuometro);

    // "Com" comes first here and in the tests and drawings groups, since leTela() takes index 0 as
    // true.
    RadioGroup6 = ui::novoGrupo(this, "RadioGroup6", QStringLiteral("Supervisão de Montagem "), textos({"Com", "Sem"}), 1, 1);
    linha2->addWidget(RadioGroup6);

    auto* gbRefrig = grupo(this, "gbRefrig", QStringLiteral("Líq. Refrigeração da Bomba"), &g);
    eLiq_Refrig_Bomba_Vazao = campo(gbRefrig, "eLiq_Refrig_Bomba_Vazao", 60);
    eLiq_Refrig_Bomba_Pressao = campo(gbRefrig, "eLiq_Refrig_Bomba_Pressao", 60);
    g->addWidget(ui::novoRotulo(gbRefrig, QStringLiteral("Vazão:"), "lblRefrig_Vazao", eLiq_Refrig_Bomba_Vazao), 0, 0);
    g->addWidget(eLiq_Refrig_Bomba_Vazao, 0, 1);
    g->addWidget(ui::novoRotulo(gbRefrig, QStringLiteral("l/min"), "lblRefrig_Vazao_Un"), 0, 2);
    g->addWidget(ui::novoRotulo(gbRefrig, QStringLiteral("Pressão:"), "lblRefrig_Pressao", eLiq_Refrig_Bomba_Pressao), 1, 0);
    g->addWidget(eLiq_Refrig_Bomba_Pressao, 1, 1);
    g->addWidget(ui::novoRotulo(gbRefrig, QStringLiteral("kgf/cm2"), "lblRefrig_Pressao_Un"), 1, 2);
    // The empty third row takes the spare height, which keeps the two cooling rows together at the
    // top.
    g->setRowStretch(2, 1);
    linha2->addWidget(gbRefrig);

    auto* colunaTestes = new QVBoxLayout;
    RadioGroup1 = ui::novoGrupo(this, "RadioGroup1", QStringLiteral("Testes e Ensaios"), textos({"Com", "Sem"}), 2, 1);
    // Sits under its radio group because the two work as a pair: liga() ties them together, and
    // mostraTela() hides the button when tests and drawings are locked.
    bPCQ = ui::novoBotao(this, QStringLiteral("&PCQ"), QStringLiteral("bPCQ"));
    colunaTestes->addWidget(RadioGroup1);
    colunaTestes->addWidget(bPCQ);
    // Keeps the group and its button at the top when a neighbour in the row is taller.
    colunaTestes->addStretch(1);
    linha2->addLayout(colunaTestes);
    auto* colunaDesenhos = new QVBoxLayout;
    rgDesenhos = ui::novoGrupo(this, "rgDesenhos", QStringLiteral("Desenhos"), textos({"Com", "Sem"}), 2, 1);
    bDesenhos = ui::novoBotao(this, QStringLiteral("&Desenhos"), QStringLiteral("bDesenhos"));
    colunaDesenhos->addWidget(rgDesenhos);
    colunaDesenhos->addWidget(bDesenhos);
    colunaDesenhos->addStretch(1);
    linha2->addLayout(colunaDesenhos);
    linha2->addStretch(1);
    raiz->addLayout(linha2);

    // Other items.
    raiz->addWidget(tela::grupoOutros(this, outros_,
                                      {{"lblOutrosQtde", "lblOutrosDescricao", "lblOutrosCodigo"},
                                       {{"Edit17", "ComboBox3", "Edit25"}, {"Edit26", "ComboBox4", "Edit28"}, {"Edit29", "ComboBox5", "Edit31"}},
                                       {60, 300, 120}}));
    // Takes up the spare height, so the buttons stay at the bottom edge of the window.
    raiz->addStretch(1);

    // Buttons.
    auto* botoes = new QHBoxLayout;
    btnAjuda = ui::novoBotao(this, QStringLiteral("&Ajuda"), QStringLiteral("btnAjuda"));
    BitBtn1 = ui::novoBotao(this, QStringLiteral("&Voltar"), QStringLiteral("BitBtn1"));
    BitBtn3 = ui::novoBotao(this, QStringLiteral("&Cancelar"), QStringLiteral("BitBtn3"));
    btnSair = ui::novoBotao(this, QStringLiteral("&Sair"), QStringLiteral("btnSair"));
    // The first caption only; mostraTela() switches it to "Finalizar" and back according to the
    // locks.
    BitBtn5 = ui::novoBotao(this, QStringLiteral("&Gravar e Voltar"), QStringLiteral("BitBtn5"));
    BitBtn7 = ui::novoBotao(this, QStringLiteral("&Excluir"), QStringLiteral("BitBtn7"));
    BitBtn2 = ui::novoBotao(this, QStringLiteral("Gravar e &Definir Preços"), QStringLiteral("BitBtn2"));
    botoes->addWidget(btnAjuda);
    // The stretch leaves the help button at the left and pushes the rest to the right.
    botoes->addStretch(1);
    // The order of this list is the order on screen. A Qt layout gives hidden widgets no room, so
    // when mostraTela() hides the exit, delete and price buttons the remaining ones close up.
    for (QPushButton* b : {BitBtn1, BitBtn3, btnSair, BitBtn5, BitBtn7, BitBtn2}) {
        b->setMinimumWidth(100);
        botoes->addWidget(b);
    }
    raiz->addLayout(botoes);
}

} // namespace vortiga::escopo
