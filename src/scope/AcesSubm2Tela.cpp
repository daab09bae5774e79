// The layout of the second submersible scope page: the proposal header, the starter, float switch
// and sensors, other items, painting, supervision, tests and drawings, and the buttons.
#include "scope/AcesSubm2.h"

#include "scope/Cabecalho.h"
#include "ui/Componentes.h"
#include "ui/RadioGroup.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace vortiga::escopo {

using tela::campo;
using tela::campoExibido;
using tela::grupo;
using tela::lista;
using tela::textos;

namespace {

// Each field gets its own validator with the field as parent, so the two are deleted together. A
// validator filters what is typed but not what setText writes, so a stored value outside the
// pattern still appears when code loads it.
void aceita(std::initializer_list<QLineEdit*> campos, const char* padrao)
{
    for (QLineEdit* c : campos)
        c->setValidator(new QRegularExpressionValidator(QRegularExpression(QLatin1String(padrao)), c));
}

// A row "caption field unit" of a grid, its caption and unit added to `rotulos`.
void linhaDaGrade(QGridLayout* g, QWidget* pai, int linha, int coluna, const char* titulo, const char* nome, QWidget* campo,
                  const char* unidade, QList<QWidget*>& rotulos)
{
    // Captions and units go through fromUtf8 because they carry accents and signs such as "°C";
    // object names are plain ASCII, so Latin-1 is enough for them.
    auto* r = ui::novoRotulo(pai, QString::fromUtf8(titulo), QLatin1String(nome), campo);
    g->addWidget(r, linha, coluna);
    // A row takes three grid columns counted from `coluna`: caption, field, unit. A second entry
    // on the same row therefore starts at 3, as "Potência" does with columns 3, 4 and 5; a lower
    // start would overlap the first entry.
    g->addWidget(campo, linha, coluna + 1);
    rotulos << r;
    // Without a unit the third column stays empty and `rotulos` gains one widget instead of two.
    // The starter's five rows, three of them with units, leave eight widgets in rotulosChavep.
    if (unidade) {
        // The unit's object name comes from the caption's, so lblChavep_Pot has its unit in
        // lblChavep_Pot_Un.
        auto* u = ui::novoRotulo(pai, QString::fromUtf8(unidade), QLatin1String(nome) + QStringLiteral("_Un"));
        g->addWidget(u, linha, coluna + 2);
        rotulos << u;
    }
}

} // namespace

// Creates the widgets and fills the member pointers, which are null until this has run, so it must
// come before any code that connects, reads or writes them. It is meant for a single run: the
// label lists are appended to and never emptied here. The starting choices set here are what the
// page shows until a state is written to it.
void TfAcesSubm2::montaTela()
{
    auto* raiz = new QVBoxLayout(this);
    raiz->setSpacing(4);

    eNum_Proposta = campoExibido(this, "eNum_Proposta", 130);
    eVersao_Proposta = campoExibido(this, "eVersao_Proposta", 50);
    eLinha_Proposta = campoExibido(this, "eLinha_Proposta", 50);
    // The header only identifies the proposal on this page; number, version and line cannot be
    // edited here.
    for (QLineEdit* e : {eNum_Proposta, eVersao_Proposta, eLinha_Proposta})
        e->setEnabled(false);
    // grupoProposta hands back the header's labels through this local struct. The pointers are
    // copied to the members below because the struct ends with the function.
    tela::RotulosCabecalho rotulos{};
    raiz->addWidget(tela::grupoProposta(this, eNum_Proposta, eVersao_Proposta, eLinha_Proposta, rotulos));
    lblCli = rotulos.cliente;
    lblTag = rotulos.tag;
    lblQtd = rotulos.qtd;
    lblMod = rotulos.modelo;
    lblTam = rotulos.tamanho;

    // The order fixes the meaning of the index: 0 is "Incluso", 1 is "Não incluso". The last
    // argument of novoGrupo is the index the choice starts on, so the starter and the float switch
    // both begin as not included.
    const QStringList fornecimento = textos({"Incluso", "Não incluso"});
    // One pointer serves all the groups: each call of grupo points it at the grid of the group
    // just made. Lines that fill a group must stay between its own call and the next one, or its
    // widgets land in another group's grid.
    QGridLayout* g = nullptr;

    // Starter and float switch.
    auto* linha1 = new QHBoxLayout;
    auto* gbChavep = grupo(this, "gbChavep", QStringLiteral("Chave de partida"), &g);
    rgChavep = ui::novoGrupo(gbChavep, "rgChavep", QStringLiteral("Fornecimento"), fornecimento, 2, 1);
    eChavep_Mar = campo(gbChavep, "eChavep_Mar", 120, 80);
    eChavep_Pot = campo(gbChavep, "eChavep_Pot", 70, 20);
    eChavep_Amp = campo(gbChavep, "eChavep_Amp", 70, 20);
    eChavep_Vol = campo(gbChavep, "eChavep_Vol", 70, 20);
    eChavep_Cod = campo(gbChavep, "eChavep_Cod", 100, 20);
    // The choice spans all six columns, the width of two caption, field and unit sets side by
    // side.
    g->addWidget(rgChavep, 0, 0, 1, 6);
    linhaDaGrade(g, gbChavep, 1, 0, "Marca", "lblChavep_Mar", eChavep_Mar, nullptr, rotulosChavep);
    linhaDaGrade(g, gbChavep, 1, 3, "Potência", "lblChavep_Pot", eChavep_Pot, "CV", rotulosChavep);
    linhaDaGrade(g, gbChavep, 2, 0, "Corrente", "lblChavep_Amp", eChavep_Amp, "A", rotulosChavep);
    linhaDaGrade(g, gbChavep, 2, 3, "Tensão", "lblChavep_Vol", eChavep_Vol, "V", rotulosChavep);
    linhaDaGrade(g, gbChavep, 3, 0, "Código", "lblChavep_Cod", eChavep_Cod, nullptr, rotulosChavep);
    // Columns 1 and 4 hold the fields, so they share the spare width while captions and units keep
    // their own.
    g->setColumnStretch(1, 1);
    g->setColumnStretch(4, 1);
    linha1->addWidget(gbChavep, 1);

    auto* gbChaveb = grupo(this, "gbChaveb", QStringLiteral("Chave bóia"), &g);
    rgChaveb = ui::novoGrupo(gbChaveb, "rgChaveb", QStringLiteral("Fornecimento"), fornecimento, 2, 1);
    eChaveb_Mar = campo(gbChaveb, "eChaveb_Mar", 120, 80);
    eChaveb_Amp = campo(gbChaveb, "eChaveb_Amp", 70, 20);
    eChaveb_Vol = campo(gbChaveb, "eChaveb_Vol", 70, 20);
    eChaveb_Tem = campo(gbChaveb, "eChaveb_Tem", 70, 20);
    eChaveb_Cod = campo(gbChaveb, "eChaveb_Cod", 100, 20);
    g->addWidget(rgChaveb, 0, 0, 1, 6);
    linhaDaGrade(g, gbChaveb, 1, 0, "Marca", "lblChaveb_Mar", eChaveb_Mar, nullptr, rotulosChaveb);
    linhaDaGrade(g, gbChaveb, 1, 3, "Corrente", "lblChaveb_Amp", eChaveb_Amp, "A", rotulosChaveb);
    linhaDaGrade(g, gbChaveb, 2, 0, "Tensão", "lblChaveb_Vol", eChaveb_Vol, "V", rotulosChaveb);
    linhaDaGrade(g, gbChaveb, 2, 3, "Temperatura", "lblChaveb_Tem", eChaveb_Tem, "°C", rotulosChaveb);
    linhaDaGrade(g, gbChaveb, 3, 0, "Código", "lblChaveb_Cod", eChaveb_Cod, nullptr, rotulosChaveb);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(4, 1);
    linha1->addWidget(gbChaveb, 1);
    raiz->addLayout(linha1);

    // Sensors.
    auto* linha2 = new QHBoxLayout;
    // Builds one sensor group. The members come in as references to pointers, so the assignments
    // inside set the page's own fields; `g` and `linha2` are captured by reference too, which
    // holds because the lambda is used only within this function.
    auto sensor = [&](const char* nomeGrupo, const char* titulo, ui::RadioGroup*& rg, const char* nomeRg, int inicial, QLineEdit*& codigo,
                      const char* nomeCodigo, const char* nomeRotulo, QList<QWidget*>& rotulosSensor) {
        auto* gb = grupo(this, nomeGrupo, QString::fromUtf8(titulo), &g);
        rg = ui::novoGrupo(gb, nomeRg, QString(), fornecimento, 2, inicial);
        codigo = campo(gb, nomeCodigo, 100, 20);
        g->addWidget(rg, 0, 0, 1, 3);
        linhaDaGrade(g, gb, 1, 0, "Código", nomeRotulo, codigo, nullptr, rotulosSensor);
        g->setColumnStretch(1, 1);
        linha2->addWidget(gb, 1);
    };
    sensor("gbSen_Umi", "Sensor de umidade", rgSen_Umi, "rgSen_Umi", 1, eSen_Umi_Cod, "eSen_Umi_Cod", "lblSen_Umi_Cod", rotulosUmi);
    // The thermal sensor alone starts at index 0, included; humidity and oil level start at 1.
    sensor("gbSen_Ter", "Sensor térmico", rgSen_Ter, "rgSen_Ter", 0, eSen_Ter_Cod, "eSen_Ter_Cod", "lblSen_Ter_Cod", rotulosTer);
    sensor("gbSen_Niv", "Sensor de nível de óleo", rgSen_Niv, "rgSen_Niv", 1, eSen_Niv_Cod, "eSen_Niv_Cod", "lblSen_Niv_Cod",
           rotulosNiv);
    raiz->addLayout(linha2);

    // Other items, painting, supervision, tests and drawings.
    auto* linha3 = new QHBoxLayout;
    auto* gbOutros = grupo(this, "gbOutros", QStringLiteral("Outros acessórios"), &g);
    cbOutro1 = lista(gbOutros, "cbOutro1", 220, true);
    cbOutro2 = lista(gbOutros, "cbOutro2", 220, true);
    // lineEdit() is null on a combo that is not editable, so these two calls depend on the lists
    // being created editable.
    cbOutro1->lineEdit()->setMaxLength(80);
    cbOutro2->lineEdit()->setMaxLength(80);
    eCod_Outro1 = campo(gbOutros, "eCod_Outro1", 100, 20);
    eCod_Outro2 = campo(gbOutros, "eCod_Outro2", 100, 20);
    // One caption row serves both items; each caption is tied to the widget of the first item.
    g->addWidget(ui::novoRotulo(gbOutros, QStringLiteral("Descrição"), QStringLiteral("lblDescricao"), cbOutro1), 0, 0);
    g->addWidget(ui::novoRotulo(gbOutros, QStringLiteral("Código"), QStringLiteral("lblCodigo"), eCod_Outro1), 0, 1);
    g->addWidget(cbOutro1, 1, 0);
    g->addWidget(eCod_Outro1, 1, 1);
    g->addWidget(cbOutro2, 2, 0);
    g->addWidget(eCod_Outro2, 2, 1);
    g->setColumnStretch(0, 1);
    // The stretch factors of this row are 3, 2, 1 and 1, so the other items get about three
    // sevenths of the spare width.
    linha3->addWidget(gbOutros, 3);

    auto* coluna = new QVBoxLayout;
    rgPintura = ui::novoGrupo(this, "rgPintura", QStringLiteral("Pintura"), textos({"Padrão", "Especial"}), 2, 0);
    // Supervision, tests and drawings start on index 1, "Sem"; painting starts on 0, "Padrão".
    RadioGroup1 = ui::novoGrupo(this, "RadioGroup1", QStringLiteral("Supervisão de Montagem"), textos({"Com", "Sem"}), 2, 1);
    coluna->addWidget(rgPintura);
    coluna->addWidget(RadioGroup1);
    coluna->addStretch(1);
    linha3->addLayout(coluna, 2);

    auto* gbTestes = grupo(this, "gbTestes", QStringLiteral("Testes e Ensaios"), &g);
    rgTestes = ui::novoGrupo(gbTestes, "rgTestes", QString(), textos({"Com", "Sem"}), 2, 1);
    btnPcq = ui::novoBotao(gbTestes, QStringLiteral("&PCQ"), QStringLiteral("btnPcq"));
    // Agrees with the starting "Sem" of the tests choice above it.
    btnPcq->setEnabled(false);
    g->addWidget(rgTestes, 0, 0);
    g->addWidget(btnPcq, 1, 0);
    // Row 2 is empty and takes the spare height, which keeps the choice and its button together at
    // the top.
    g->setRowStretch(2, 1);
    linha3->addWidget(gbTestes, 1);
    auto* gbDesenhos = grupo(this, "gbDesenhos", QStringLiteral("Desenhos"), &g);
    rgDesenhos = ui::novoGrupo(gbDesenhos, "rgDesenhos", QString(), textos({"Com", "Sem"}), 2, 1);
    btnDesenhos = ui::novoBotao(gbDesenhos, QStringLiteral("&Desenhos"), QStringLiteral("btnDesenhos"));
    g->addWidget(rgDesenhos, 0, 0);
    g->addWidget(btnDesenhos, 1, 0);
    g->setRowStretch(2, 1);
    linha3->addWidget(gbDesenhos, 1);
    raiz->addLayout(linha3);
    raiz->addStretch(1);

    // Item codes and voltages take digits only; the number fields read what is typed at the save (the
    // page's declaration of its number fields); the currents are texts with their unit ("10A").
    aceita({eChavep_Vol, eChavep_Cod, eSen_Umi_Cod, eSen_Ter_Cod, eSen_Niv_Cod, eChaveb_Cod, eChaveb_Vol, eCod_Outro1, eCod_Outro2},
           "[0-9]*");

    auto* botoes = new QHBoxLayout;
    BitBtn5 = ui::novoBotao(this, QStringLiteral("&Ajuda"), QStringLiteral("BitBtn5"));
    BitBtn1 = ui::novoBotao(this, QStringLiteral("&Voltar"), QStringLiteral("BitBtn1"));
    BitBtn3 = ui::novoBotao(this, QStringLiteral("&Cancelar"), QStringLiteral("BitBtn3"));
    BitBtn2 = ui::novoBotao(this, QStringLiteral("&Sair"), QStringLiteral("BitBtn2"));
    btnGravar = ui::novoBotao(this, QStringLiteral("&Gravar e Voltar"), QStringLiteral("btnGravar"));
    BitBtn6 = ui::novoBotao(this, QStringLiteral("&Excluir"), QStringLiteral("BitBtn6"));
    BitBtn4 = ui::novoBotao(this, QStringLiteral("Gravar e &Definir Preços"), QStringLiteral("BitBtn4"));
    botoes->addWidget(BitBtn5);
    botoes->addStretch(1);
    // The order of this list is the order on screen. The stretch before it keeps the help button
    // at the left and pushes these six to the right; the common minimum width applies to them
    // only.
    for (QPushButton* b : {BitBtn1, BitBtn3, BitBtn2, btnGravar, BitBtn6, BitBtn4}) {
        b->setMinimumWidth(100);
        botoes->addWidget(b);
    }
    raiz->addLayout(botoes);
}

} // namespace vortiga::escopo
