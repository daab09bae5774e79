// The layout of the package pump scope page: the motor's phases and voltage, drawings and tests
// with their buttons, the power cable and the float switch, the save buttons.
#include "scope/AcesTorve.h"

#include "scope/Cabecalho.h"
#include "ui/Componentes.h"
#include "ui/RadioGroup.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace vortiga::escopo {

// Fills the public control pointers, which are null until this has run, so connecting signals or
// showing a state has to come after it. It only builds and places: no signal is connected and no
// choice is set here.
void TfAcesTorve::montaTela()
{
    auto* raiz = new QVBoxLayout(this);
    raiz->setSpacing(8);

    // The motor.
    QGridLayout* g = nullptr;
    // tela::grupo hands the group's grid back through g. The same pointer is turned to the second
    // group's grid further down, so whatever belongs to the motor has to be placed before that
    // call.
    auto* gbMotor = tela::grupo(this, "gbMotor", QString(), &g);
    rgFases = ui::novoGrupo(gbMotor, "rgFases", QStringLiteral("Tipo Motor"), tela::textos({"Monofásico", "Trifásico"}), 2, -1);
    cbTensao = tela::lista(gbMotor, "cbTensao", 120, true);
    lblTensao = ui::novoRotulo(gbMotor, QStringLiteral("Tensão"), QStringLiteral("lblTensao"), cbTensao);
    // The radio group spans both rows of column 0. Beside it the caption sits at the bottom of row
    // 0 and the list at the top of row 1, which keeps the two together however tall the radio
    // group gets.
    g->addWidget(rgFases, 0, 0, 2, 1);
    g->addWidget(lblTensao, 0, 1, Qt::AlignBottom);
    g->addWidget(cbTensao, 1, 1, Qt::AlignTop);
    // Column 2 holds no widget; it takes the spare width so that the controls stay at the left.
    g->setColumnStretch(2, 1);
    raiz->addWidget(gbMotor);

    // Drawings, tests, cable and float switch.
    auto* gbItens = tela::grupo(this, "gbItens", QString(), &g);
    cbxDesenhos = new QCheckBox(QStringLiteral("Desenhos"), gbItens);
    cbxDesenhos->setObjectName(QStringLiteral("cbxDesenhos"));
    btnDesenhos = ui::novoBotao(gbItens, QStringLiteral("&Desenhos"), QStringLiteral("btnDesenhos"));
    cbxTestes = new QCheckBox(QStringLiteral("Testes"), gbItens);
    cbxTestes->setObjectName(QStringLiteral("cbxTestes"));
    btnPCQ = ui::novoBotao(gbItens, QStringLiteral("&PCQ"), QStringLiteral("btnPCQ"));
    cbxCabo = new QCheckBox(QStringLiteral("Cabo Elétrico"), gbItens);
    cbxCabo->setObjectName(QStringLiteral("cbxCabo"));
    eCaboComp = tela::campo(gbItens, "eCaboComp", 80, 80);
    lblCaboComp = ui::novoRotulo(gbItens, QStringLiteral("Comprimento"), QStringLiteral("lblCaboComp"), eCaboComp);
    cbxChaveBoia = new QCheckBox(QStringLiteral("Chave Bóia"), gbItens);
    cbxChaveBoia->setObjectName(QStringLiteral("cbxChaveBoia"));
    eChaveBTen = tela::campo(gbItens, "eChaveBTen", 80, 80);
    lblChaveBTen = ui::novoRotulo(gbItens, QStringLiteral("Tensão"), QStringLiteral("lblChaveBTen"), eChaveBTen);
    eChaveBAmp = tela::campo(gbItens, "eChaveBAmp", 80, 80);
    lblChaveBAmp = ui::novoRotulo(gbItens, QStringLiteral("Corrente"), QStringLiteral("lblChaveBAmp"), eChaveBAmp);
    for (QPushButton* b : {btnDesenhos, btnPCQ})
        b->setMinimumWidth(110);
    // One row per item. Only the float switch needs a second caption and field, in columns 3 and
    // 4, so the empty column that takes the spare width is number 5 here.
    g->addWidget(cbxDesenhos, 0, 0);
    g->addWidget(btnDesenhos, 0, 1);
    g->addWidget(cbxTestes, 1, 0);
    g->addWidget(btnPCQ, 1, 1);
    g->addWidget(cbxCabo, 2, 0);
    g->addWidget(lblCaboComp, 2, 1, Qt::AlignRight);
    g->addWidget(eCaboComp, 2, 2);
    g->addWidget(cbxChaveBoia, 3, 0);
    g->addWidget(lblChaveBTen, 3, 1, Qt::AlignRight);
    g->addWidget(eChaveBTen, 3, 2);
    g->addWidget(lblChaveBAmp, 3, 3, Qt::AlignRight);
    g->addWidget(eChaveBAmp, 3, 4);
    g->setColumnStretch(5, 1);
    raiz->addWidget(gbItens);
    // Spare height goes between the groups and the buttons, so the groups keep their size at the
    // top and the buttons stay at the bottom edge.
    raiz->addStretch(1);

    // The way out, as the other scope pages have it, and the save buttons.
    auto* botoes = new QHBoxLayout;
    // Added before the buttons, this stretch pushes them to the right.
    botoes->addStretch(1);
    btnSair = ui::novoBotao(this, QStringLiteral("&Sair"), QStringLiteral("btnSair"));
    btnGravar = ui::novoBotao(this, QStringLiteral("&Gravar e Voltar"), QStringLiteral("btnGravar"));
    btnPrecos = ui::novoBotao(this, QStringLiteral("Gravar e &Definir Preços"), QStringLiteral("btnPrecos"));
    for (QPushButton* b : {btnSair, btnGravar, btnPrecos}) {
        b->setMinimumWidth(160);
        botoes->addWidget(b);
    }
    raiz->addLayout(botoes);
}

} // namespace vortiga::escopo
