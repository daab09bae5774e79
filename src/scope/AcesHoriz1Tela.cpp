// The layout of the first horizontal scope page: the proposal header and the driver, coupling,
// base and painting groups.
#include "scope/AcesHoriz1.h"

#include "scope/Cabecalho.h"
#include "ui/Componentes.h"
#include "ui/RadioGroup.h"
#include "ui/Traducao.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace vortiga::escopo {

using tela::campo;
using tela::campoExibido;
using tela::grupo;
using tela::lista;

using tela::textos;

// Builds the page from top to bottom: proposal header, driver group, a row with coupling, base and
// painting, then the buttons. It runs once, from the constructor, and fills the control pointers
// that liga, leTela and mostraTela use without testing them, so a control dropped here must be
// dropped there too.
void TfAcesHoriz1::montaTela()
{
    auto* raiz = new QVBoxLayout(this);
    raiz->setSpacing(4);

    // Proposal header.
    cbNum_Proposta = lista(this, "cbNum_Proposta", 130);
    eVersao_Proposta = lista(this, "eVersao_Proposta", 50);
    cbLinha_Proposta = lista(this, "cbLinha_Proposta", 60);
    // Filled by grupoProposta, so the label pointers can be taken only after that call.
    tela::RotulosCabecalho rotulos{};
    raiz->addWidget(tela::grupoProposta(this, cbNum_Proposta, eVersao_Proposta, cbLinha_Proposta, rotulos));
    lblCli = rotulos.cliente;
    lblTag = rotulos.tag;
    lblQtd = rotulos.qtd;
    lblMod = rotulos.modelo;
    lblTam = rotulos.tamanho;
    // One pointer serves several groups in turn: each call to grupo that receives it sets it to
    // the new group's grid, so a group's controls must be placed before the next such call.
    QGridLayout* g = nullptr;

    // Driver.
    auto* gbAcionador = grupo(this, "gbAcionador", QStringLiteral("Acionador"), &g);
    // The order of the captions is part of the data: leTela casts the button index straight to
    // FornecMotor, so moving a caption would change the meaning of the choice.
    rgFornecMotor = ui::novoGrupo(gbAcionador, "rgFornecMotor", QStringLiteral("Fornecimento"),
                                  textos({"Motor WQB", "Motor Cliente", "Seleção WEG", "Sem Motor"}), 1, 0);
    // These buttons are shifted by one against TipoAcionador, as acionadorDe expects: "Elétrico"
    // is index 0 and enum value 1.
    rgTipoAcionador = ui::novoGrupo(gbAcionador, "rgTipoAcionador", QStringLiteral("Acionador"),
                                    textos({"Elétrico", "À Gasolina", "À Diesel", "Turbina"}), 1, 0);
    g->addWidget(rgFornecMotor, 0, 0, 4, 1);
    g->addWidget(rgTipoAcionador, 0, 1, 4, 1);
    eMotor_Rotacao = campoExibido(gbAcionador, "eMotor_Rotacao", 60);
    ePotencia_Consumida = campoExibido(gbAcionador, "ePotencia_Consumida", 60);
    eMotor_Frequencia = campoExibido(gbAcionador, "eMotor_Frequencia", 40);
    cbMotor_Fabricante = lista(gbAcionador, "cbMotor_Fabricante", 170);
    cbMotor_Potencia = lista(gbAcionador, "cbMotor_Potencia", 80);
    cbMotor_Potencia->setMaxVisibleItems(12);
    cbMotor_Protecao = lista(gbAcionador, "cbMotor_Protecao", 80);
    cbCarcaca = lista(gbAcionador, "cbCarcaca", 80);
    cbMotor_Voltagem = lista(gbAcionador, "cbMotor_Voltagem", 70);
    // These items serve while the state has no voltage list; mostraTela then only selects among
    // them.
    ui::defineItens(cbMotor_Voltagem, voltagensMotor());
    cbIsolacao = lista(gbAcionador, "cbIsolacao", 60);
    cbForma_Construtiva = lista(gbAcionador, "cbForma_Construtiva", 80);
    eNum_Polos = campoExibido(gbAcionador, "eNum_Polos", 40);
    ePeso_Motor = campoExibido(gbAcionador, "ePeso_Motor", 60);
    eMotor_Modelo = campo(gbAcionador, "eMotor_Modelo", 140);
    eClass_Area = campo(gbAcionador, "eClass_Area", 100);
    // One cell of the driver grid. A null campo leaves the cell empty and a null unidade means no
    // unit label, while an empty unidade still creates a label whose text is set later.
    struct Celula {
        const char* titulo;
        const char* nome;
        QWidget* campo;
        const char* unidade;
    };
    // The table copies the control pointers, so it must come after the controls are created.
    const Celula celulas[3][5] = {
        {{"Rotação", "lblMotor_Rotacao", eMotor_Rotacao, "rpm"},
         {"Pot.Cons.", "lblPotencia_Consumida", ePotencia_Consumida, ""},
         {"Freq.", "lblMotor_Frequencia", eMotor_Frequencia, "Hz"},
         {"Fabric.", "lblMotor_Fabricante", cbMotor_Fabricante, nullptr},
         {"Potência", "lblMotor_Potencia", cbMotor_Potencia, "cv"}},
        {{"Proteção", "lblMotor_Protecao", cbMotor_Protecao, nullptr},
         {"Carcaça", "lblCarcaca", cbCarcaca, nullptr},
         {"Tensão", "lblMotor_Voltagem", cbMotor_Voltagem, nullptr},
         {"Isolação", "lblIsolacao", cbIsolacao, nullptr},
         {"F.Construt.", "lblForma_Construtiva", cbForma_Construtiva, nullptr}},
        {{"Pólos", "lblNum_Polos", eNum_Polos, nullptr},
         {"Peso", "lblPeso_Motor", ePeso_Motor, "kg"},
         {"Modelo", "lblMotor_Modelo", eMotor_Modelo, nullptr},
         {"Clas.Área", "lblClass_Area", eClass_Area, nullptr},
         {nullptr, nullptr, nullptr, nullptr}}};
    for (int linha = 0; linha < 3; ++linha)
        for (int c = 0; c < 5; ++c) {
            const Celula& x = celulas[linha][c];
            if (!x.campo)
                continue;
            // Each cell takes three columns, for caption, field and unit, after the two radio
            // groups in columns 0 and 1. Cell 0 uses columns 2, 3 and 4; cell 4 uses 14, 15 and
            // 16.
            const int base = 2 + c * 3;
            g->addWidget(ui::novoRotulo(gbAcionador, QString::fromUtf8(x.titulo), QLatin1String(x.nome), x.campo), linha,
                         base, Qt::AlignRight);
            g->addWidget(x.campo, linha, base + 1);
            if (x.unidade) {
                // The unit label is named after the caption, for example lblPeso_Motor_Un. For the
                // absorbed power it starts empty and mostraTela fills it through
                // lblUnPotencia_Consumida.
                auto* u = ui::novoRotulo(gbAcionador, QString::fromUtf8(x.unidade),
                                         QLatin1String(x.nome) + QStringLiteral("_Un"));
                if (x.campo == ePeso_Motor)
                    lblKgMotor = u;
                // The absorbed power in the unit the line keeps it in, set with the line.
                if (x.campo == ePotencia_Consumida)
                    lblUnPotencia_Consumida = u;
                g->addWidget(u, linha, base + 2);
            }
        }
    // Spare width goes to the field columns 3, 6, 9, 12 and 15, so captions and units stay narrow.
    // A change to the three-column step above must be repeated here.
    for (int c = 0; c < 5; ++c)
        g->setColumnStretch(3 + c * 3, 1);
    // The cells fill rows 0 to 2; row 3, which only the radio groups reach, takes the spare height
    // and keeps the cells together at the top.
    g->setRowStretch(3, 1);
    raiz->addWidget(gbAcionador);

    // Coupling, base and painting.
    auto* linha = new QHBoxLayout;
    auto* gbLuva = grupo(this, "gbLuva", QStringLiteral("Luva Elástica"), &g);
    // The button index is cast to FornecLuva, so the captions must keep the order of that enum.
    RadioGroup1 = ui::novoGrupo(gbLuva, "RadioGroup1", QStringLiteral("Fornecimento"),
                                textos({"Luva WQB", "Luva Cliente", "Sem Luva"}), 1, 0);
    // "Com" must stay first here and in the protector group, since leTela takes index 0 as yes.
    RadioGroup2 = ui::novoGrupo(gbLuva, "RadioGroup2", QStringLiteral("Espaçador"), textos({"Com", "Sem"}), 2, 1);
    RadioGroup3 = ui::novoGrupo(gbLuva, "RadioGroup3", QStringLiteral("Protetor"), textos({"Com", "Sem"}), 2, 1);
    Edit3 = campo(gbLuva, "Edit3", 50);
    lblEspacador = ui::novoRotulo(gbLuva, QStringLiteral("Tamanho do espaçador"), "lblEspacador", Edit3);
    lblMm = ui::novoRotulo(gbLuva, QStringLiteral("mm"), "lblMm");
    ComboBox2 = lista(gbLuva, "ComboBox2", 110);
    // The list is filled only here; mostraTela selects the stored material without loading items
    // again.
    ui::defineItens(ComboBox2, materiaisProtetor());
    lblMaterialProtetor = ui::novoRotulo(gbLuva, QStringLiteral("Material do protetor"), "lblMaterialProtetor", ComboBox2);
    g->addWidget(RadioGroup1, 0, 0, 3, 1);
    g->addWidget(RadioGroup2, 0, 1);
    // The rows inside the grid keep its spacing between a caption and its field (a grid whose two
    // spacings differ passes none on to the layouts it holds).
    auto* espacador = new QHBoxLayout;
    espacador->setSpacing(g->horizontalSpacing());
    espacador->addWidget(lblEspacador);
    espacador->addWidget(Edit3);
    espacador->addWidget(lblMm);
    espacador->addStretch(1);
    g->addLayout(espacador, 1, 1);
    g->addWidget(RadioGroup3, 0, 2);
    auto* protetor = new QHBoxLayout;
    protetor->setSpacing(g->horizontalSpacing());
    protetor->addWidget(lblMaterialProtetor);
    protetor->addWidget(ComboBox2, 1);
    g->addLayout(protetor, 1, 2);
    // A separate pointer for the inner grid, because g must still address the coupling grid when
    // GroupBox3 is placed in it below.
    QGridLayout* gl = nullptr;
    GroupBox3 = grupo(gbLuva, "GroupBox3", QStringLiteral("Luva"), &gl);
    cbLuv_Fabr = lista(GroupBox3, "cbLuv_Fabr", 130);
    ComboBox1 = lista(GroupBox3, "ComboBox1", 150);
    ePesoLuva = campoExibido(GroupBox3, "ePesoLuva", 60);
    lblLuvFabr = ui::novoRotulo(GroupBox3, QStringLiteral("Fabricante"), "lblLuvFabr", cbLuv_Fabr);
    lblLuvModelo = ui::novoRotulo(GroupBox3, QStringLiteral("Modelo"), "lblLuvModelo", ComboBox1);
    lblLuvPeso = ui::novoRotulo(GroupBox3, QStringLiteral("Peso"), "lblLuvPeso", ePesoLuva);
    lblLuvKg = ui::novoRotulo(GroupBox3, QStringLiteral("kg"), "lblLuvKg");
    gl->addWidget(lblLuvFabr, 0, 0);
    gl->addWidget(cbLuv_Fabr, 0, 1);
    gl->addWidget(lblLuvModelo, 0, 2);
    gl->addWidget(ComboBox1, 0, 3);
    gl->addWidget(lblLuvPeso, 0, 4);
    gl->addWidget(ePesoLuva, 0, 5);
    gl->addWidget(lblLuvKg, 0, 6);
    // Only the maker and model lists widen; the captions, the weight and its unit keep their size.
    gl->setColumnStretch(1, 1);
    gl->setColumnStretch(3, 1);
    g->addWidget(GroupBox3, 2, 1, 1, 2);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(2, 1);
    // The stretch factors 3, 2 and 1 share the row among coupling, base and painting in about that
    // ratio, as far as their minimum sizes allow.
    linha->addWidget(gbLuva, 3);

    auto* gbBase = grupo(this, "gbBase", QStringLiteral("Base"), &g);
    // The index is cast to TipoBase, so the order of these four captions must follow the enum.
    rgBase = ui::novoGrupo(gbBase, "rgBase", QString(), textos({"Dobrada", "Estrutural", "Leve", "Sem"}), 2, 1);
    Edit9 = campo(gbBase, "Edit9", 220);
    // An input field, unlike the motor and coupling weights made with campoExibido: leTela reads
    // the base weight back into the state.
    ePesoBase = campo(gbBase, "ePesoBase", 60);
    lblBaseDescricao = ui::novoRotulo(gbBase, QStringLiteral("Descrição"), "lblBaseDescricao", Edit9);
    lblBasePeso = ui::novoRotulo(gbBase, QStringLiteral("Peso"), "lblBasePeso", ePesoBase);
    lblBaseKg = ui::novoRotulo(gbBase, QStringLiteral("kg"), "lblBaseKg");
    g->addWidget(rgBase, 0, 0, 1, 3);
    g->addWidget(lblBaseDescricao, 1, 0);
    g->addWidget(Edit9, 1, 1, 1, 2);
    g->addWidget(lblBasePeso, 2, 0);
    g->addWidget(ePesoBase, 2, 1);
    g->addWidget(lblBaseKg, 2, 2);
    g->setColumnStretch(1, 1);
    g->setRowStretch(3, 1);
    linha->addWidget(gbBase, 2);

    auto* gbPintura = grupo(this, "gbPintura", QStringLiteral("Pintura"), &g);
    // "Especial" must stay second: leTela takes index 1 as special and anything else as standard.
    rgPintura = ui::novoGrupo(gbPintura, "rgPintura", QString(), textos({"Padrão", "Especial"}), 2, 0);
    Edit16 = campo(gbPintura, "Edit16", 110, 15);
    lblNorma = ui::novoRotulo(gbPintura, QStringLiteral("Norma"), "lblNorma", Edit16);
    g->addWidget(rgPintura, 0, 0, 1, 2);
    g->addWidget(lblNorma, 1, 0);
    g->addWidget(Edit16, 1, 1);
    g->setRowStretch(2, 1);
    linha->addWidget(gbPintura, 1);
    raiz->addLayout(linha);
    // Takes the spare height below the groups, which keeps the buttons at the bottom edge.
    raiz->addStretch(1);

    // Buttons.
    auto* botoes = new QHBoxLayout;
    // The buttons are only created here; liga connects them to their handlers.
    btnAjuda = ui::novoBotao(this, QStringLiteral("&Ajuda"), QStringLiteral("btnAjuda"));
    BitBtn2 = ui::novoBotao(this, QStringLiteral("&Próxima"), QStringLiteral("BitBtn2"));
    BitBtn3 = ui::novoBotao(this, QStringLiteral("&Cancelar"), QStringLiteral("BitBtn3"));
    btnSair = ui::novoBotao(this, QStringLiteral("&Sair"), QStringLiteral("btnSair"));
    botoes->addWidget(btnAjuda);
    // The stretch keeps help at the left and pushes the other three buttons to the right.
    botoes->addStretch(1);
    for (QPushButton* b : {BitBtn2, BitBtn3, btnSair}) {
        b->setMinimumWidth(100);
        botoes->addWidget(b);
    }
    raiz->addLayout(botoes);
}

} // namespace vortiga::escopo
