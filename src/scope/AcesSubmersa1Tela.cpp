// The layout of the borehole scope page: the proposal header, the motor, the supply groups, the
// supervision, tests and drawings, the other items and the buttons.
#include "scope/AcesSubmersa1.h"

#include "proposals/Acionador.h"
#include "scope/Cabecalho.h"
#include "ui/Componentes.h"
#include "ui/RadioGroup.h"
#include "ui/Traducao.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace vortiga::escopo {

using tela::campo;
using tela::campoExibido;
using tela::grupo;
using tela::lista;
using tela::textos;

// Builds the page from top to bottom and stores the controls in the public members that the rest
// of the class reads and fills. The proposal, motor and other-items boxes are laid out by hand,
// while the seven supply groups come from one local lambda fed with tables of fields; the outer
// layout stacks the rows in the order they are added. The member pointers are null until this has
// run, so nothing may touch the controls before it. No signal is connected and no proposal is read
// here.
void TfAcesSubmersa1::montaTela()
{
    auto* raiz = new QVBoxLayout(this);
    raiz->setSpacing(4);
    // Shared by the three boxes laid out by hand: each grupo call points it at the new box's grid,
    // so everything meant for one box must be added before the next grupo call.
    QGridLayout* g = nullptr;

    // Proposal header.
    auto* gbProposta = grupo(this, "gbProposta", QStringLiteral("Proposta"), &g);
    DBLookupComboBox1 = lista(gbProposta, "DBLookupComboBox1", 130);
    eVersao_Proposta = lista(gbProposta, "eVersao_Proposta", 50);
    DBLOOKUPCOMBOBOX2 = lista(gbProposta, "DBLOOKUPCOMBOBOX2", 80);
    eQtd_Bombas = campoExibido(gbProposta, "eQtd_Bombas", 50);
    eNome_Fantasia = campoExibido(gbProposta, "eNome_Fantasia", 220);
    eTag = campoExibido(gbProposta, "eTag", 140);
    const std::pair<const char*, QWidget*> cabecalho[] = {{"Numero", DBLookupComboBox1}, {"Revisão", eVersao_Proposta},
                                                          {"Item", DBLOOKUPCOMBOBOX2},   {"Qtd:", eQtd_Bombas},
                                                          {"Cliente:", eNome_Fantasia},  {"Tag:", eTag}};
    // Caption and field take alternate columns, so pair n sits in columns 2n and 2n+1: "Cliente:"
    // is pair 4, with its field in column 9, and "Tag:" is pair 5, with its field in column 11.
    int coluna = 0;
    for (const auto& [legenda, campo] : cabecalho) {
        g->addWidget(ui::novoRotulo(gbProposta, QString::fromUtf8(legenda),
                                    QStringLiteral("lbl") + campo->objectName(), campo),
                     0, coluna++);
        g->addWidget(campo, 0, coluna++);
    }
    // Only the client and tag fields take up the spare width. These column numbers follow from the
    // order of the table above, so a pair inserted before them means changing both.
    g->setColumnStretch(9, 1);
    g->setColumnStretch(11, 1);
    raiz->addWidget(gbProposta);

    // Motor.
    auto* gbMotor = grupo(this, "gbMotor", QStringLiteral("Motor"), &g);
    cbPotencia_Nominal = lista(gbMotor, "cbPotencia_Nominal", 70);
    cbMetodo_Partida = lista(gbMotor, "cbMetodo_Partida", 150); // as wide as its widest entry needs (Larguras)
    // The starting methods are a fixed list, so they are filled in with the layout; no entries are
    // given here to the power and voltage lists.
    ui::defineItens(cbMetodo_Partida, submersa::metodosPartida());
    cbTensao = lista(gbMotor, "cbTensao", 70);
    eRotacao_Nominal = campoExibido(gbMotor, "eRotacao_Nominal", 60);
    eFrequencia = campoExibido(gbMotor, "eFrequencia", 40);
    ePotencia_Absorvida_Nominal = campoExibido(gbMotor, "ePotencia_Absorvida_Nominal", 60);
    ePotencia_final_curva = campoExibido(gbMotor, "ePotencia_final_curva", 60);
    eMotor_Modelo = campoExibido(gbMotor, "eMotor_Modelo", 100);
    eMotor_Tamanho = campoExibido(gbMotor, "eMotor_Tamanho", 100);
    eQuant_Cabos = campoExibido(gbMotor, "eQuant_Cabos", 40);
    eBitola_Cabos = campoExibido(gbMotor, "eBitola_Cabos", 50);
    eCompr_Cabos = campoExibido(gbMotor, "eCompr_Cabos", 50);
    // Every power with its unit: the motor catalogue's for the motor's, the proposal's for the line's.
    lblUnPotencia_Nominal = ui::novoRotulo(gbMotor, propostas::kUnidadePotenciaCatalogo, QStringLiteral("lblUnPotencia_Nominal"));
    // This label and the next are created blank, because the unit they show belongs to the
    // proposal and none is chosen while the page is being laid out.
    lblUnPotencia_Absorvida_Nominal = ui::novoRotulo(gbMotor, QString(), QStringLiteral("lblUnPotencia_Absorvida_Nominal"));
    lblUnPotencia_final_curva = ui::novoRotulo(gbMotor, QString(), QStringLiteral("lblUnPotencia_final_curva"));
    // A null unidade means that no unit label is added and no column is used up, so the fields
    // after it move one column to the left.
    const struct {
        const char* legenda;
        QWidget* campo;
        QLabel* unidade;
    } motor1[] = {{"Potência", cbPotencia_Nominal, lblUnPotencia_Nominal},
                  {"Partida", cbMetodo_Partida, nullptr},
                  {"Tensão", cbTensao, nullptr},
                  {"Rotação", eRotacao_Nominal, nullptr},
                  {"Frequência", eFrequencia, nullptr},
                  {"Pot.abs.", ePotencia_Absorvida_Nominal, lblUnPotencia_Absorvida_Nominal},
                  {"Potencia Final Curva", ePotencia_final_curva, lblUnPotencia_final_curva}};
    const std::pair<const char*, QWidget*> motor2[] = {{"Modelo Motor", eMotor_Modelo}, {"Tamanho Motor", eMotor_Tamanho},
                                                       {"Qtd cabos", eQuant_Cabos},     {"Bitola (mm2)", eBitola_Cabos},
                                                       {"Compr (m)", eCompr_Cabos}};
    // The first row fills columns 0 to 16: seven captions, seven fields and three units. The
    // second row starts again at 0 in the same grid, so its columns share their widths with
    // whatever stands above them.
    coluna = 0;
    for (const auto& m : motor1) {
        g->addWidget(ui::novoRotulo(gbMotor, QString::fromUtf8(m.legenda), QStringLiteral("lbl") + m.campo->objectName(), m.campo),
                     0, coluna++);
        g->addWidget(m.campo, 0, coluna++);
        if (m.unidade)
            g->addWidget(m.unidade, 0, coluna++);
    }
    coluna = 0;
    for (const auto& [legenda, campo] : motor2) {
        g->addWidget(ui::novoRotulo(gbMotor, QString::fromUtf8(legenda), QStringLiteral("lbl") + campo->objectName(), campo), 1,
                     coluna++);
        g->addWidget(campo, 1, coluna++);
    }
    // Column 17 is the first one past the longer row and holds nothing; stretching it keeps the
    // motor fields packed to the left. Another field or unit in the first row would need this
    // number raised.
    g->setColumnStretch(17, 1);
    raiz->addWidget(gbMotor);

    // Only digits in the item codes; the number fields read what is typed at the save (the page's
    // declaration of its number fields), the gauges and splice type are texts ("4X10MM2").
    auto* digitos = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this);

    // A supply group: its box, the "Fornecimento" choice and the fields with their captions.
    const QStringList fornecimento = textos({"Incluso", "Não incluso"});
    // One row of a supply group. The edit is given as the address of the member pointer, because
    // the widget does not exist yet: the lambda creates it and stores it through that address.
    struct Campo {
        QLineEdit** edit;
        const char* nome;
        const char* legenda;
        const char* unidade; // caption after the field, or nullptr
        bool soDigitos;
        int largura;
    };
    // Makes one supply group and returns its box for the caller to place. The choice goes in row 0
    // across all three columns and the fields follow from row 1 as caption, edit and unit. It
    // captures local variables by reference, so it must not be kept beyond this method.
    auto montaGrupo = [&](const char* nomeCaixa, const char* titulo, const char* nomeGrupo, ui::RadioGroup** rg, Grupo& gr,
                          std::initializer_list<Campo> campos) {
        // A grid of its own, so that building a group leaves the outer g alone.
        QGridLayout* gg = nullptr;
        auto* caixa = grupo(this, nomeCaixa, QString::fromUtf8(titulo), &gg);
        *rg = ui::novoGrupo(caixa, nomeGrupo, QStringLiteral("Fornecimento"), fornecimento, 2, 1);
        gr.fornecimento = *rg;
        gg->addWidget(*rg, 0, 0, 1, 3);
        int linha = 1;
        for (const Campo& c : campos) {
            *c.edit = campo(caixa, c.nome, c.largura);
            // The one validator serves all the digit fields. Its pattern also matches empty text,
            // so a field can be cleared, but a sign, comma or space cannot be typed. It limits
            // typing only: text put in by setText is not checked.
            if (c.soDigitos)
                (*c.edit)->setValidator(digitos);
            QLabel* rotulo = ui::novoRotulo(caixa, QString::fromUtf8(c.legenda),
                                            QStringLiteral("lbl") + QLatin1String(c.nome), *c.edit);
            gg->addWidget(rotulo, linha, 0);
            gg->addWidget(*c.edit, linha, 1);
            // The caption, the edit and, below, the unit join the same list so that a whole row
            // can be switched together. The list is appended to and never cleared here, so
            // building a group twice would leave the earlier widgets in it.
            gr.campos << rotulo << *c.edit;
            if (c.unidade) {
                QLabel* u = ui::novoRotulo(caixa, QString::fromUtf8(c.unidade), QStringLiteral("lblUn") + QLatin1String(c.nome));
                gg->addWidget(u, linha, 2);
                gr.campos << u;
            }
            ++linha;
        }
        // After the loop linha is the first unused row, and stretching it holds the fields at the
        // top when a neighbouring box is taller. With the three fields of gbCab, rows 1 to 3 are
        // used and row 4 stretches.
        gg->setRowStretch(linha, 1);
        gg->setColumnStretch(1, 1);
        return caixa;
    };

    // Two rows of four cells: the supply groups take seven of them and the services the eighth, at
    // row 1, column 3.
    auto* grade = new QGridLayout;
    grade->setSpacing(4);
    grade->addWidget(montaGrupo("gbBra", "Abraçadeiras", "rgBra_For", &rgBra_For, gBra,
                                {{&eBra_Qtd, "eBra_Qtd", "Qtde", nullptr, false, 50},
                                 {&eBra_Dia, "eBra_Dia", "Diâmetro", "Pol", true, 50}}),
                     0, 0);
    grade->addWidget(montaGrupo("gbPre", "Presilhas de Fixação", "rgPre_For", &rgPre_For, gPre,
                                {{&ePre_Qtd, "ePre_Qtd", "Qtde", nullptr, true, 50}}),
                     0, 1);
    grade->addWidget(montaGrupo("gbCab", "Cabo Adicional", "rgCab_For", &rgCab_For, gCab,
                                {{&eCab_Qtd, "eCab_Qtd", "Qtde", nullptr, true, 50},
                                 {&eCab_Bit, "eCab_Bit", "Bitola", "AWG", false, 50},
                                 {&eCab_Compr, "eCab_Compr", "Comprimento (m)", nullptr, true, 50}}),
                     0, 2);
    grade->addWidget(montaGrupo("gbEme", "Emenda para Cabo", "rgEme_For", &rgEme_For, gEme,
                                {{&eEme_Qtd, "eEme_Qtd", "Qtde", nullptr, true, 50},
                                 {&eEme_Tip, "eEme_Tip", "Tipo", nullptr, false, 50}}),
                     0, 3);
    grade->addWidget(montaGrupo("gbRel", "Relé de Nível", "rgRel_For", &rgRel_For, gRel,
                                {{&eRel_Qtd, "eRel_Qtd", "Qtde", nullptr, true, 50},
                                 {&eRel_Vol, "eRel_Vol", "Voltagem", "V", true, 50},
                                 {&eRel_Fre, "eRel_Fre", "Frequência", "Hz", true, 50}}),
                     1, 0);
    grade->addWidget(montaGrupo("gbEle", "Eletrodos de Contato", "rgEle_For", &rgEle_For, gEle,
                                {{&eEle_Qtd, "eEle_Qtd", "Qtde", nullptr, true, 50}}),
                     1, 1);
    grade->addWidget(montaGrupo("gbFio", "Fio para Eletrodos", "rgFio_For", &rgFio_For, gFio,
                                {{&eFio_Qtd, "eFio_Qtd", "Qtde", nullptr, true, 50},
                                 {&eFio_Bit, "eFio_Bit", "Bitola", "AWG", false, 50}}),
                     1, 2);

    // Supervision, tests and drawings.
    const QStringList comSem = textos({"Com", "Sem"});
    // Despite its name this is a horizontal row: supervision, tests and drawings stand side by
    // side, the last two each with a button beneath the choice.
    auto* colunaServicos = new QHBoxLayout;
    rgSupMont = ui::novoGrupo(this, "rgSupMont", QStringLiteral("Sup. de Montagem"), comSem, 1, 1);
    colunaServicos->addWidget(rgSupMont);
    auto* colunaTestes = new QVBoxLayout;
    rgTestes = ui::novoGrupo(this, "rgTestes", QStringLiteral("Testes e Ensaios"), comSem, 2, 1);
    btnPcq = ui::novoBotao(this, QStringLiteral("&PCQ"), QStringLiteral("btnPcq"));
    // Starts disabled, as btnDesenhos does below; nothing in this method enables either, so that
    // is left to the code that knows the page's state.
    btnPcq->setEnabled(false);
    colunaTestes->addWidget(rgTestes);
    colunaTestes->addWidget(btnPcq);
    // Takes the spare height, so the button stays right under its choice instead of drifting down
    // the cell.
    colunaTestes->addStretch(1);
    colunaServicos->addLayout(colunaTestes);
    auto* colunaDesenhos = new QVBoxLayout;
    rgDesenhos = ui::novoGrupo(this, "rgDesenhos", QStringLiteral("Desenhos"), comSem, 2, 1);
    btnDesenhos = ui::novoBotao(this, QStringLiteral("&Desenhos"), QStringLiteral("btnDesenhos"));
    btnDesenhos->setEnabled(false);
    colunaDesenhos->addWidget(rgDesenhos);
    colunaDesenhos->addWidget(btnDesenhos);
    colunaDesenhos->addStretch(1);
    colunaServicos->addLayout(colunaDesenhos);
    grade->addLayout(colunaServicos, 1, 3);
    // Equal factors share the spare width evenly among the four columns, whatever the number of
    // fields in each box.
    for (int c = 0; c < 4; ++c)
        grade->setColumnStretch(c, 1);
    raiz->addLayout(grade);

    // Other items.
    auto* gbOutros = grupo(this, "gbOutros", QStringLiteral("Outros acessórios"), &g);
    cbOutro1 = lista(gbOutros, "cbOutro1", 300, true);
    cbOutro2 = lista(gbOutros, "cbOutro2", 300, true);
    eCod_Outro1 = campo(gbOutros, "eCod_Outro1", 120, 20);
    eCod_Outro2 = campo(gbOutros, "eCod_Outro2", 120, 20);
    // The codes use the same digit validator but remain text in the edit, so leading zeros are
    // kept as typed.
    eCod_Outro1->setValidator(digitos);
    eCod_Outro2->setValidator(digitos);
    // Each description is paired with its own code and the pair takes one grid row, so a third
    // item would need only its two controls and another entry here.
    const std::pair<QComboBox*, QLineEdit*> outros[] = {{cbOutro1, eCod_Outro1}, {cbOutro2, eCod_Outro2}};
    int linha = 0;
    for (const auto& [descricao, codigo] : outros) {
        descricao->setMaxVisibleItems(12);
        g->addWidget(ui::novoRotulo(gbOutros, QStringLiteral("Descrição"), QStringLiteral("lbl") + descricao->objectName(), descricao),
                     linha, 0);
        g->addWidget(descricao, linha, 1);
        g->addWidget(ui::novoRotulo(gbOutros, QStringLiteral("Código"), QStringLiteral("lbl") + codigo->objectName(), codigo), linha,
                     2);
        g->addWidget(codigo, linha, 3);
        ++linha;
    }
    // The description column grows twice as fast as the code column, since descriptions are the
    // longer texts.
    g->setColumnStretch(1, 2);
    g->setColumnStretch(3, 1);
    raiz->addWidget(gbOutros);
    // Absorbs the height left over, which keeps the boxes together at the top and the buttons at
    // the bottom edge.
    raiz->addStretch(1);

    // Buttons.
    auto* botoes = new QHBoxLayout;
    // Qt's default tab order follows the order of creation, so the buttons are created in the
    // order in which they appear from left to right.
    BitBtn2 = ui::novoBotao(this, QStringLiteral("&Ajuda"), QStringLiteral("BitBtn2"));
    BitBtn3 = ui::novoBotao(this, QStringLiteral("Cancelar"), QStringLiteral("BitBtn3"));
    btnSair = ui::novoBotao(this, QStringLiteral("&Sair"), QStringLiteral("btnSair"));
    btnGravar = ui::novoBotao(this, QStringLiteral("&Gravar e Voltar"), QStringLiteral("btnGravar"));
    BitBtn6 = ui::novoBotao(this, QStringLiteral("&Excluir"), QStringLiteral("BitBtn6"));
    BitBtn1 = ui::novoBotao(this, QStringLiteral("Gravar e &Definir Preços"), QStringLiteral("BitBtn1"));
    botoes->addWidget(BitBtn2);
    botoes->addStretch(1);
    // The list order is the order on screen. The stretch added before it leaves BitBtn2 alone on
    // the left and pushes these five to the right; the minimum width gives short captions such as
    // "&Sair" a button of reasonable size.
    for (QPushButton* b : {BitBtn3, btnSair, btnGravar, BitBtn6, BitBtn1}) {
        b->setMinimumWidth(100);
        botoes->addWidget(b);
    }
    raiz->addLayout(botoes);
}

} // namespace vortiga::escopo
