// The layout of the second vertical scope screen: the header copy, strainer, cone, rails, gauge,
// ring, coupling and guard, painting, services, tests and drawings, and the save buttons.
#include "scope/AcesVert1.h"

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

// The order is part of the contract: the page code casts between button index and Fornec, so
// moving a caption changes the meaning of stored choices. The list is built on the first call and
// shared by the groups.
const QStringList& opcoesFornec()
{
    static const QStringList l = textos({"WQB", "Cliente", "Não incluso"});
    return l;
}

// "Com" has to stay first, because the page code reads index 0 as yes.
const QStringList& comSem()
{
    static const QStringList l = textos({"Com", "Sem"});
    return l;
}

// A caption and its field side by side, both added to `lista`.
QHBoxLayout* rotulado(QWidget* pai, const char* titulo, QWidget* campo, QList<QWidget*>* lista = nullptr,
                      const char* unidade = nullptr)
{
    // The names are derived from the field's, so the field needs its object name before this call.
    // For ePesoLuva with the unit "kg", the caption becomes lbl_ePesoLuva and the unit label
    // lblUn_ePesoLuva.
    auto* l = new QHBoxLayout;
    l->setSpacing(4);
    auto* rotulo = ui::novoRotulo(pai, QString::fromUtf8(titulo), QStringLiteral("lbl_") + campo->objectName(), campo);
    l->addWidget(rotulo);
    l->addWidget(campo, 1);
    // Caption, field and unit go into the same list, so that mostraTela enables or greys them
    // together. The header copy passes no list and stays out of that.
    if (lista)
        *lista << rotulo << campo;
    if (unidade) {
        auto* u = ui::novoRotulo(pai, QString::fromUtf8(unidade), QStringLiteral("lblUn_") + campo->objectName());
        l->addWidget(u);
        if (lista)
            *lista << u;
    }
    return l;
}

// A group with a supply choice and a "Tipo" field under it.
QGroupBox* grupoTipo(QWidget* pai, const char* nome, const char* titulo, const char* nomeGrupo, ui::RadioGroup** rg,
                     const char* nomeCampo, QLineEdit** campoTipo, QList<QWidget*>* lista)
{
    // The radio group and the field are returned through the caller's pointers, which are the
    // page's members. Only the caption and the field join `lista`; the radio group stays out, so
    // the user can still change the supply choice while its "Tipo" field is disabled.
    QGridLayout* g = nullptr;
    auto* gb = grupo(pai, nome, QString::fromUtf8(titulo), &g);
    *rg = ui::novoGrupo(gb, nomeGrupo, QString(), opcoesFornec(), 3, 2);
    *campoTipo = campo(gb, nomeCampo, 120);
    g->addWidget(*rg, 0, 0);
    g->addLayout(rotulado(gb, "Tipo", *campoTipo, lista), 1, 0);
    // The empty third row takes the spare height, which keeps the choice and its field together at
    // the top when a neighbouring group is taller.
    g->setRowStretch(2, 1);
    return gb;
}

} // namespace

// Meant to run once, from the constructor: the campos lists are appended to and never cleared
// here, and they are what mostraTela goes through to enable fields. The pointers g and linha are
// reused from block to block, so each block has to finish with its grid or row before the next one
// takes the pointer over.
void TfAcesVert1::montaTela()
{
    auto* raiz = new QVBoxLayout(this);
    raiz->setSpacing(4);
    QGridLayout* g = nullptr;

    // Header copy.
    auto* gbProposta = grupo(this, "gbProposta", QStringLiteral("Proposta"), &g);
    eNum_Proposta = campoExibido(gbProposta, "eNum_Proposta", 120);
    eVersao_Proposta = campoExibido(gbProposta, "eVersao_Proposta", 50);
    eLin_Prop = campoExibido(gbProposta, "eLin_Prop", 50);
    eQtd_Bombas = campoExibido(gbProposta, "eQtd_Bombas", 50);
    eNome_Fantasia = campoExibido(gbProposta, "eNome_Fantasia", 260);
    eTag = campoExibido(gbProposta, "eTag", 160);
    const std::pair<const char*, QLineEdit*> cabecalho[] = {{"Numero", eNum_Proposta}, {"Revisão", eVersao_Proposta},
                                                            {"Item", eLin_Prop},       {"Qtd", eQtd_Bombas},
                                                            {"Cliente", eNome_Fantasia}, {"Tag", eTag}};
    // The column is the position in the table above: "Numero" lands in 0 and "Tag" in 5. The
    // stretches after the loop name columns 4 and 5, the client and the tag, so reordering the
    // table means changing them too.
    int c = 0;
    for (const auto& [titulo, campo] : cabecalho)
        g->addLayout(rotulado(gbProposta, titulo, campo), 0, c++);
    g->setColumnStretch(4, 2);
    g->setColumnStretch(5, 1);
    raiz->addWidget(gbProposta);

    // Strainer, cone, rails, gauge.
    auto* linha = new QHBoxLayout;
    linha->addWidget(grupoTipo(this, "gbCrivo", "Crivo de sucção", "rgCrivo", &rgCrivo, "eTipoCrivo", &eTipoCrivo, &camposTipoCrivo));
    linha->addWidget(grupoTipo(this, "gbCone", "Cone de entrada com quebra vortex", "rgCone", &rgCone, "eTipoCone", &eTipoCone,
                               &camposTipoCone));
    linha->addWidget(grupoTipo(this, "gbTrilho", "Trilhos de fundação com chumbadores", "rgFornTri", &rgFornTri, "eTipoTri",
                               &eTipoTri, &camposTipoTri));
    linha->addWidget(grupoTipo(this, "gbManometro", "Manômetro", "rgMano", &rgMano, "eTipoMano", &eTipoMano, &camposTipoMano));
    raiz->addLayout(linha);

    // Ring, services, tests and drawings.
    linha = new QHBoxLayout;
    rgFornAnel = ui::novoGrupo(this, "rgFornAnel", QStringLiteral("Anel de fundação com chumbadores"), opcoesFornec(), 3, 2);
    // The second argument shares out the row's width: of five parts, the ring with its three long
    // options gets two and the other three groups... one each.
    linha->addWidget(rgFornAnel, 2);
    rgSupMon = ui::novoGrupo(this, "rgSupMon", QStringLiteral("Supervisão de Montagem"), comSem(), 2, 1);
    linha->addWidget(rgSupMon, 1);
    rgConjugacao = ui::novoGrupo(this, "rgConjugacao", QStringLiteral("Serviço de Conjugação"), comSem(), 2, 1);
    linha->addWidget(rgConjugacao, 1);
    auto* gbTestes = grupo(this, "gbTestes", QStringLiteral("Testes e Ensaios"), &g);
    rgTestes = ui::novoGrupo(gbTestes, "rgTestes", QString(), comSem(), 2, 1);
    bPCQ = ui::novoBotao(gbTestes, QStringLiteral("&PCQ"), QStringLiteral("bPCQ"));
    g->addWidget(rgTestes, 0, 0);
    g->addWidget(bPCQ, 0, 1);
    linha->addWidget(gbTestes, 1);
    auto* gbDesenhos = grupo(this, "gbDesenhos", QStringLiteral("Desenhos"), &g);
    rgDesenhos = ui::novoGrupo(gbDesenhos, "rgDesenhos", QString(), comSem(), 2, 1);
    bDesenhos = ui::novoBotao(gbDesenhos, QStringLiteral("&Desenhos"), QStringLiteral("bDesenhos"));
    g->addWidget(rgDesenhos, 0, 0);
    g->addWidget(bDesenhos, 0, 1);
    linha->addWidget(gbDesenhos, 1);
    raiz->addLayout(linha);

    // Coupling and guard; painting.
    linha = new QHBoxLayout;
    auto* gbLuva = grupo(this, "gbLuva", QStringLiteral("Luva Elástica"), &g);
    rgFornLuva = ui::novoGrupo(gbLuva, "rgFornLuva", QStringLiteral("Fornecimento"), opcoesFornec(), 1, 2);
    rgProtetor = ui::novoGrupo(gbLuva, "rgProtetor", QStringLiteral("Protetor"), comSem(), 2, 1);
    cbMatProt = lista(gbLuva, "cbMatProt", 120);
    ui::defineItens(cbMatProt, materiaisProtetor());
    // Spans two rows, so that the guard and its material stand beside it in row 0 and the
    // coupling's own group in row 1.
    g->addWidget(rgFornLuva, 0, 0, 2, 1);
    g->addWidget(rgProtetor, 0, 1);
    // The material has a list of its own because it is enabled by a separate condition from the
    // rest of the coupling.
    g->addLayout(rotulado(gbLuva, "Material do protetor", cbMatProt, &camposMatProt), 0, 2);
    // Added by hand, as the guard's group has no caption made by rotulado. The supply group
    // rgFornLuva is left out on purpose of use: it must stay enabled for the choice to be changed
    // back.
    camposLuva << rgProtetor;
    // A second pointer is needed here, since the outer grid in g is still used below to place this
    // inner group.
    QGridLayout* gl = nullptr;
    gbLuvaModelo = grupo(gbLuva, "gbLuvaModelo", QStringLiteral("Luva"), &gl);
    cbFabrLuva = lista(gbLuvaModelo, "cbFabrLuva", 150);
    cbModLuva = lista(gbLuvaModelo, "cbModLuva", 150);
    // Starting items only; mostraTela replaces them with the models held in the state.
    ui::defineItens(cbModLuva, vertical::modelosLuvaIniciais());
    ePesoLuva = campo(gbLuvaModelo, "ePesoLuva", 60);
    gl->addLayout(rotulado(gbLuvaModelo, "Fabricante", cbFabrLuva, &camposLuva), 0, 0);
    gl->addLayout(rotulado(gbLuvaModelo, "Modelo", cbModLuva, &camposLuva), 0, 1);
    gl->addLayout(rotulado(gbLuvaModelo, "Peso", ePesoLuva, &camposLuva, "kg"), 0, 2);
    // Maker and model share the spare width equally, while the weight keeps its own size.
    gl->setColumnStretch(0, 1);
    gl->setColumnStretch(1, 1);
    g->addWidget(gbLuvaModelo, 1, 1, 1, 2);
    g->setColumnStretch(2, 1);
    linha->addWidget(gbLuva, 3);

    auto* gbPintura = grupo(this, "gbPintura", QStringLiteral("Pintura"), &g);
    rgPintura = ui::novoGrupo(gbPintura, "rgPintura", QString(), textos({"Padrão", "Especial"}), 2, 0);
    eNormaPin = campo(gbPintura, "eNormaPin", 120, 15);
    g->addWidget(rgPintura, 0, 0);
    g->addLayout(rotulado(gbPintura, "Norma", eNormaPin, &camposNorma), 1, 0);
    g->setRowStretch(2, 1);
    linha->addWidget(gbPintura, 1);
    raiz->addLayout(linha);
    raiz->addStretch(1);

    // Buttons.
    auto* botoes = new QHBoxLayout;
    // The help button goes in before the stretch and so stays at the left edge, apart from the
    // others, which are pushed to the right.
    btnAjuda = ui::novoBotao(this, QStringLiteral("&Ajuda"), QStringLiteral("btnAjuda"));
    btnVoltar = ui::novoBotao(this, QStringLiteral("&Voltar"), QStringLiteral("btnVoltar"));
    BitBtn4 = ui::novoBotao(this, QStringLiteral("&Gravar e Voltar"), QStringLiteral("BitBtn4"));
    BitBtn3 = ui::novoBotao(this, QStringLiteral("&Gravar e &Definir Preços"), QStringLiteral("BitBtn3"));
    btnExcluir = ui::novoBotao(this, QStringLiteral("&Excluir"), QStringLiteral("btnExcluir"));
    btnSair = ui::novoBotao(this, QStringLiteral("&Sair"), QStringLiteral("btnSair"));
    botoes->addWidget(btnAjuda);
    botoes->addStretch(1);
    for (QPushButton* b : {btnVoltar, BitBtn4, BitBtn3, btnExcluir, btnSair}) {
        b->setMinimumWidth(100);
        botoes->addWidget(b);
    }
    raiz->addLayout(botoes);
}

} // namespace vortiga::escopo
