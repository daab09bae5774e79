// The layout of the first vertical scope screen: the proposal header, the motor, the grease pump,
// the lubrication groups, the other items and the column, lifting tube, lantern and manifold.
#include "scope/AcesVert2.h"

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

namespace {

// The eight radio groups of this screen take their options from this one list, so its order sets
// the position of the options in them alike: "WQB" first, "Cliente" second, "Não incluso" third.
// The static is filled on the first call and the same object is returned from then on.
const QStringList& opcoesFornec()
{
    static const QStringList l = textos({"WQB", "Cliente", "Não incluso"});
    return l;
}

// A caption and its field at (linha, coluna) of the grid; both added to `lista` when given.
void poe(QGridLayout* g, QWidget* pai, int linha, int coluna, const char* titulo, QWidget* campo, QList<QWidget*>* lista = nullptr,
         const char* unidade = nullptr)
{
    // The caption's object name is derived from the field's, so the field must be named before it
    // comes here: eRotacao gives lbl_eRotacao, and its unit label lblUn_eRotacao.
    auto* rotulo = ui::novoRotulo(pai, QString::fromUtf8(titulo), QStringLiteral("lbl_") + campo->objectName(), campo);
    g->addWidget(rotulo, linha, coluna, Qt::AlignRight);
    // The test is for a null pointer, not for the text: whatever text is passed, a unit label is
    // made beside the field, as for ePot_Abs. The box of field and unit then takes the one grid
    // cell the field alone would have had, so the columns stay in step.
    if (unidade) {
        auto* caixa = new QHBoxLayout;
        caixa->setSpacing(4);
        caixa->addWidget(campo, 1);
        auto* u = ui::novoRotulo(pai, QString::fromUtf8(unidade), QStringLiteral("lblUn_") + campo->objectName());
        caixa->addWidget(u);
        g->addLayout(caixa, linha, coluna + 1);
        // The unit goes into the same list as the caption and the field, so code that walks the
        // list to enable or grey the fields reaches it too. A field with a unit adds three
        // widgets, one without adds two.
        if (lista)
            *lista << u;
    } else {
        g->addWidget(campo, linha, coluna + 1);
    }
    if (lista)
        *lista << rotulo << campo;
}

} // namespace

// Builds the screen from top to bottom, once per object: a second call would append the fields to
// camposMotor, camposBG, camposDisLub and camposLubr again and replace the member pointers. The
// variable g is pointed at a new grid by each call of grupo, so the poe and stretch calls of a
// group must stand after its own grupo call and before the next one.
void TfAcesVert2::montaTela()
{
    auto* raiz = new QVBoxLayout(this);
    raiz->setSpacing(4);
    QGridLayout* g = nullptr;

    // Proposal header.
    auto* gbProposta = grupo(this, "gbProposta", QStringLiteral("Proposta"), &g);
    cbNum_Proposta = lista(gbProposta, "cbNum_Proposta", 130);
    eVersao_Proposta = lista(gbProposta, "eVersao_Proposta", 50);
    cbLinha_Proposta = lista(gbProposta, "cbLinha_Proposta", 60);
    eQtd_Bombas = campoExibido(gbProposta, "eQtd_Bombas", 50);
    eNome_Fantasia = campoExibido(gbProposta, "eNome_Fantasia", 260);
    eTag = campoExibido(gbProposta, "eTag", 160);
    // A caption and its field take two neighbouring columns, so captions stand at 0, 2, 4, 6, 8
    // and 10 and the fields at 1, 3, 5, 7, 9 and 11.
    poe(g, gbProposta, 0, 0, "Numero", cbNum_Proposta);
    poe(g, gbProposta, 0, 2, "Rev.", eVersao_Proposta);
    poe(g, gbProposta, 0, 4, "Item", cbLinha_Proposta);
    poe(g, gbProposta, 0, 6, "Qtd", eQtd_Bombas);
    poe(g, gbProposta, 0, 8, "Cliente", eNome_Fantasia);
    poe(g, gbProposta, 0, 10, "Tag", eTag);
    // Spare width goes only to the client (caption at 8, field at 9) and the tag (field at 11),
    // two parts to one; the short fields keep their size.
    g->setColumnStretch(9, 2);
    g->setColumnStretch(11, 1);
    raiz->addWidget(gbProposta);

    // Motor.
    auto* gbMotor = grupo(this, "gbMotor", QStringLiteral("Motor elétrico vertical"), &g);
    rgFornMot = ui::novoGrupo(gbMotor, "rgFornMot", QStringLiteral("Fornecimento"), opcoesFornec(), 1, 0);
    // The radio group fills column 0 over the four rows of fields, which moves the captions to the
    // odd columns and the fields to the even ones.
    g->addWidget(rgFornMot, 0, 0, 4, 1);
    ePot_Abs = campo(gbMotor, "ePot_Abs", 70);
    cbFabr_Mot = lista(gbMotor, "cbFabr_Mot", 160);
    eClaArea = campo(gbMotor, "eClaArea", 100);
    cbPotencia = lista(gbMotor, "cbPotencia", 80);
    cbPotencia->setMaxVisibleItems(12);
    eRotacao = campo(gbMotor, "eRotacao", 60);
    cbCarcaca = lista(gbMotor, "cbCarcaca", 90);
    cbProtecao = lista(gbMotor, "cbProtecao", 80);
    eFrequencia = campo(gbMotor, "eFrequencia", 50);
    // The line's absorbed power and frequency, shown for the motor's choice: the scope keeps them
    // nowhere, so they take no typing.
    ePot_Abs->setReadOnly(true);
    eFrequencia->setReadOnly(true);
    eFases = campo(gbMotor, "eFases", 40);
    ePolos = campo(gbMotor, "ePolos", 40);
    eIsolacao = campo(gbMotor, "eIsolacao", 40);
    eFconstr = campo(gbMotor, "eFconstr", 60);
    cbVoltagem = lista(gbMotor, "cbVoltagem", 90);
    // The voltages and, below, the shafts are filled while the screen is built. The maker, power,
    // frame and protection lists get no items here and are still empty when this method ends.
    ui::defineItens(cbVoltagem, vertical::voltagens());
    ePesoMot = campo(gbMotor, "ePesoMot", 60);
    cbEixoMot = lista(gbMotor, "cbEixoMot", 80);
    ui::defineItens(cbEixoMot, vertical::eixosMotor());
    poe(g, gbMotor, 0, 1, "Potência consumida", ePot_Abs, &camposMotor, "");
    poe(g, gbMotor, 0, 3, "Fabricante", cbFabr_Mot, &camposMotor);
    poe(g, gbMotor, 0, 5, "Potência", cbPotencia, &camposMotor, "cv");
    // The area classification is left out of camposMotor, so whatever is done to that list does
    // not touch it.
    poe(g, gbMotor, 0, 7, "Clas. da Área", eClaArea);
    poe(g, gbMotor, 1, 1, "Rotação", eRotacao, &camposMotor, "rpm");
    poe(g, gbMotor, 1, 3, "Carcaça", cbCarcaca, &camposMotor);
    poe(g, gbMotor, 1, 5, "Proteção", cbProtecao, &camposMotor);
    poe(g, gbMotor, 1, 7, "Frequência", eFrequencia, &camposMotor, "Hz");
    poe(g, gbMotor, 2, 1, "Fases", eFases, &camposMotor);
    poe(g, gbMotor, 2, 3, "Pólos", ePolos, &camposMotor);
    poe(g, gbMotor, 2, 5, "Isolação", eIsolacao, &camposMotor);
    poe(g, gbMotor, 2, 7, "Forma construtiva", eFconstr, &camposMotor);
    poe(g, gbMotor, 3, 1, "Voltagem", cbVoltagem, &camposMotor);
    poe(g, gbMotor, 3, 3, "Peso", ePesoMot, &camposMotor, "kg");
    poe(g, gbMotor, 3, 5, "Eixo", cbEixoMot, &camposMotor);
    // These are the field columns: captions at 1, 3, 5 and 7 put the fields at 2, 4, 6 and 8,
    // which share the spare width equally.
    for (int c : {2, 4, 6, 8})
        g->setColumnStretch(c, 1);
    raiz->addWidget(gbMotor);

    // Grease pump, water lubrication, oil lubrication.
    auto* linha = new QHBoxLayout;
    auto* gbBG = grupo(this, "gbBombaGraxa", QStringLiteral("Bomba de graxa"), &g);
    rgBombaGr = ui::novoGrupo(gbBG, "rgBombaGr", QStringLiteral("Fornecimento"), opcoesFornec(), 1, 2);
    g->addWidget(rgBombaGr, 0, 0, 4, 1);
    eFabrBG = campo(gbBG, "eFabrBG", 110);
    eTipoBG = campo(gbBG, "eTipoBG", 80);
    ePtlBG = campo(gbBG, "ePtlBG", 50);
    eVazBG = campo(gbBG, "eVazBG", 50);
    eVolBG = campo(gbBG, "eVolBG", 50);
    ePotBG = campo(gbBG, "ePotBG", 50);
    eVoltBG = campo(gbBG, "eVoltBG", 50);
    poe(g, gbBG, 0, 1, "Fabricante", eFabrBG, &camposBG);
    poe(g, gbBG, 1, 1, "Tipo", eTipoBG, &camposBG);
    poe(g, gbBG, 2, 1, "Pontos lubr.", ePtlBG, &camposBG);
    poe(g, gbBG, 3, 1, "Vaz/ponto", eVazBG, &camposBG);
    poe(g, gbBG, 0, 3, "Vol.reserv.", eVolBG, &camposBG);
    poe(g, gbBG, 1, 3, "Pot. motor", ePotBG, &camposBG);
    poe(g, gbBG, 2, 3, "Voltagem", eVoltBG, &camposBG);
    g->setColumnStretch(2, 1);
    g->setColumnStretch(4, 1);
    linha->addWidget(gbBG, 3);

    auto* gbDL = grupo(this, "gbDispLub", QStringLiteral("Disp. Lubr. Agua. F. Ext."), &g);
    rgDisLub = ui::novoGrupo(gbDL, "rgDisLub", QStringLiteral("Fornecimento"), opcoesFornec(), 1, 2);
    // Here the radio group spans both columns of rows 0 to 2, so the two fields go below it in
    // rows 3 and 4, with their captions back in column 0.
    g->addWidget(rgDisLub, 0, 0, 3, 2);
    ePressLub = campo(gbDL, "ePressLub", 60);
    eVazLub = campo(gbDL, "eVazLub", 60);
    poe(g, gbDL, 3, 0, "Pressão nec.", ePressLub, &camposDisLub);
    poe(g, gbDL, 4, 0, "Vazão tot.bomba", eVazLub, &camposDisLub);
    g->setColumnStretch(1, 1);
    linha->addWidget(gbDL, 2);

    auto* gbLubr = grupo(this, "gbLubrOleo", QStringLiteral("Lubrif. para óleo"), &g);
    rgLubr = ui::novoGrupo(gbLubr, "rgLubr", QStringLiteral("Fornecimento"), opcoesFornec(), 1, 2);
    g->addWidget(rgLubr, 0, 0, 4, 1);
    eMarcaLub = campo(gbLubr, "eMarcaLub", 100);
    eTipoLub = campo(gbLubr, "eTipoLub", 80);
    eVolLub = campo(gbLubr, "eVolLub", 60);
    eGotej = campo(gbLubr, "eGotej", 60);
    poe(g, gbLubr, 0, 1, "Marca", eMarcaLub, &camposLubr);
    poe(g, gbLubr, 1, 1, "Tipo", eTipoLub, &camposLubr);
    poe(g, gbLubr, 2, 1, "Vol.reserv.", eVolLub, &camposLubr);
    poe(g, gbLubr, 3, 1, "C/gotejador e solenóide", eGotej, &camposLubr);
    g->setColumnStretch(2, 1);
    linha->addWidget(gbLubr, 3);
    // With this call the finished row belongs to the main layout, which leaves the variable free
    // to point at a new row below.
    raiz->addLayout(linha);

    // Other items and the four supply groups.
    linha = new QHBoxLayout;
    linha->addWidget(tela::grupoOutros(this, outros_,
                                       {{"lblQtde", "lblDescricao", "lblCodigoSymix"},
                                        {{"eQtAc1", "cbDesAc1", "eCodAc1"}, {"eQtAc2", "cbDesAc2", "eCodAc2"}, {"eQtAc3", "cbDesAc3", "eCodAc3"}},
                                        {50, 240, 110}}),
                     3);
    // cbDesAc holds the same combo boxes as outros_, not further ones. The loop has to follow
    // grupoOutros, which creates them and sets the pointers.
    for (size_t i = 0; i < outros_.size(); ++i)
        cbDesAc[i] = outros_[i].descricao;
    // The table holds the addresses of the member pointers, so the loop can store the new group in
    // the member itself: its first pass sets rgColuna. A further supply group needs a member and
    // one entry here.
    const std::pair<ui::RadioGroup**, std::pair<const char*, const char*>> grupos[] = {
        {&rgColuna, {"rgColuna", "Coluna"}},
        {&rgTuboElevacao, {"rgTuboElevacao", "Tubo de Elevação"}},
        {&rgLanterna, {"rgLanterna", "Lanterna de Acionamento"}},
        {&rgManifold, {"rgManifold", "Manifold Padrão"}},
    };
    for (const auto& [alvo, nomes] : grupos) {
        *alvo = ui::novoGrupo(this, nomes.first, QString::fromUtf8(nomes.second), opcoesFornec(), 1, 2);
        // One part of the width for each of the four groups against three for the other items, so
        // the latter get three sevenths of the stretch.
        linha->addWidget(*alvo, 1);
    }
    raiz->addLayout(linha);
    // Takes up the spare height, so that in a tall window the groups stay together at the top and
    // the buttons at the bottom.
    raiz->addStretch(1);

    // Buttons.
    auto* botoes = new QHBoxLayout;
    btnAjuda = ui::novoBotao(this, QStringLiteral("&Ajuda"), QStringLiteral("btnAjuda"));
    btnProxima = ui::novoBotao(this, QStringLiteral("&Próxima"), QStringLiteral("btnProxima"));
    btnCancelar = ui::novoBotao(this, QStringLiteral("Cancelar"), QStringLiteral("btnCancelar"));
    btnSair = ui::novoBotao(this, QStringLiteral("&Sair"), QStringLiteral("btnSair"));
    botoes->addWidget(btnAjuda);
    // The stretch after the help button keeps it at the left edge and pushes the other three to
    // the right.
    botoes->addStretch(1);
    for (QPushButton* b : {btnProxima, btnCancelar, btnSair}) {
        b->setMinimumWidth(100);
        botoes->addWidget(b);
    }
    raiz->addLayout(botoes);
}

} // namespace vortiga::escopo
