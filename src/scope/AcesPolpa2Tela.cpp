// The layout of the second slurry scope page: a copy of the header, drawings and tests, other
// items and the save buttons.
#include "scope/AcesPolpa2.h"

#include "scope/Cabecalho.h"
#include "ui/Componentes.h"
#include "ui/RadioGroup.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace vortiga::escopo {

using tela::campo;
using tela::campoExibido;
using tela::grupo;
using tela::lista;
using tela::textos;

// Creates the controls behind the class's pointers and lays them out from top to bottom. The
// pointers are null until this has run, so nothing may read, fill or connect a control before it.
// No signal is connected here.
void TfAcesPolpa2::montaTela()
{
    auto* raiz = new QVBoxLayout(this);
    raiz->setSpacing(4);

    Edit22 = campoExibido(this, "Edit22", 110);
    eVersao_Proposta = campoExibido(this, "eVersao_Proposta", 40);
    Edit21 = campoExibido(this, "Edit21", 40);
    // Handed to grupoProposta(), which creates the header labels. The members can take their
    // addresses only after that call has returned.
    tela::RotulosCabecalho rotulos{};
    raiz->addWidget(tela::grupoProposta(this, Edit22, eVersao_Proposta, Edit21, rotulos));
    lblCli = rotulos.cliente;
    lblTag = rotulos.tag;
    lblQtd = rotulos.qtd;
    lblMod = rotulos.modelo;
    lblTam = rotulos.tamanho;
    // One grid pointer serves both boxes below: each call of grupo() leaves in it the grid of the
    // box just made. A box must therefore get its contents before the next call, or they would
    // land in the wrong grid.
    QGridLayout* g = nullptr;

    // Drawings and tests.
    auto* linha = new QHBoxLayout;
    auto* gbDesenhos = grupo(this, "gbDesenhos", QString(), &g);
    RadioGroup2 = ui::novoGrupo(gbDesenhos, "RadioGroup2", QStringLiteral("Desenhos"), textos({"Com", "Sem"}), 2, 1);
    bDesenhos = ui::novoBotao(gbDesenhos, QStringLiteral("&Desenhos"), QStringLiteral("bDesenhos"));
    g->addWidget(RadioGroup2, 0, 0);
    // Bottom alignment keeps the button level with the foot of the two stacked choices instead of
    // centring it in the cell.
    g->addWidget(bDesenhos, 0, 1, Qt::AlignBottom);
    linha->addWidget(gbDesenhos);
    auto* gbTestes = grupo(this, "gbTestes", QString(), &g);
    RadioGroup1 = ui::novoGrupo(gbTestes, "RadioGroup1", QStringLiteral("Testes e Ensaios"), textos({"Com", "Sem"}), 2, 1);
    bPCQ = ui::novoBotao(gbTestes, QStringLiteral("&PCQ"), QStringLiteral("bPCQ"));
    g->addWidget(RadioGroup1, 0, 0);
    g->addWidget(bPCQ, 0, 1, Qt::AlignBottom);
    linha->addWidget(gbTestes);
    linha->addStretch(1);
    raiz->addLayout(linha);

    // Other items.
    raiz->addWidget(tela::grupoOutros(this, outros_,
                                      {{"lblOutrosQtde", "lblOutrosDescricao", "lblOutrosCodigo"},
                                       {{"Edit17", "ComboBox3", "Edit25"}, {"Edit26", "ComboBox4", "Edit28"}, {"Edit29", "ComboBox5", "Edit31"}},
                                       {60, 260, 120}}));
    // Takes the spare height, so the groups stay together at the top and the buttons sit at the
    // bottom edge.
    raiz->addStretch(1);

    // Buttons.
    auto* botoes = new QHBoxLayout;
    BitBtn6 = ui::novoBotao(this, QStringLiteral("&Ajuda"), QStringLiteral("BitBtn6"));
    BitBtn1 = ui::novoBotao(this, QStringLiteral("&Voltar"), QStringLiteral("BitBtn1"));
    BitBtn3 = ui::novoBotao(this, QStringLiteral("&Cancelar"), QStringLiteral("BitBtn3"));
    BitBtn4 = ui::novoBotao(this, QStringLiteral("&Sair"), QStringLiteral("BitBtn4"));
    BitBtn5 = ui::novoBotao(this, QStringLiteral("&Gravar e Voltar"), QStringLiteral("BitBtn5"));
    BitBtn7 = ui::novoBotao(this, QStringLiteral("&Excluir"), QStringLiteral("BitBtn7"));
    BitBtn2 = ui::novoBotao(this, QStringLiteral("Gravar e &Definir Preços"), QStringLiteral("BitBtn2"));
    botoes->addWidget(BitBtn6);
    botoes->addStretch(1);
    // The order in this list is the order on screen, from left to right. BitBtn6 is left out
    // because it was added before the stretch, which holds it at the left edge while these six go
    // to the right.
    for (QPushButton* b : {BitBtn1, BitBtn3, BitBtn4, BitBtn5, BitBtn7, BitBtn2}) {
        b->setMinimumWidth(100);
        botoes->addWidget(b);
    }
    raiz->addLayout(botoes);
}

} // namespace vortiga::escopo
