// The layout of the first slurry scope page: the proposal header, the driver, the coupling or
// pulley drive and the base.
#include "scope/AcesPolpa1.h"

#include "scope/Cabecalho.h"
#include "ui/Componentes.h"
#include "ui/RadioGroup.h"
#include "ui/Traducao.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace vortiga::escopo {

using tela::campo;
using tela::grupo;
using tela::lista;
using tela::textos;

// Builds the widgets from top to bottom and stores them in the members that liga, leTela and
// mostraTela use, so it must run once, before those. Options known in advance are filled in here;
// the lists that depend on the state are left empty for mostraTela.
void TfAcesPolpa1::montaTela()
{
    // Given the page as parent, this layout becomes the page's own. The layouts made without a
    // parent further down are adopted when they are added to it or to a group's grid.
    auto* raiz = new QVBoxLayout(this);
    raiz->setSpacing(4);

    // Proposal header.
    dblcbNum_Proposta = lista(this, "dblcbNum_Proposta", 130);
    eVersao_Proposta = lista(this, "eVersao_Proposta", 50);
    dblcbLinha_Proposta = lista(this, "dblcbLinha_Proposta", 60);
    // Filled by grupoProposta, which builds the header's labels. The five pointers are copied to
    // members afterwards, since the line's data is written through them later.
    tela::RotulosCabecalho rotulos{};
    raiz->addWidget(tela::grupoProposta(this, dblcbNum_Proposta, eVersao_Proposta, dblcbLinha_Proposta, rotulos));
    lblCli = rotulos.cliente;
    lblTag = rotulos.tag;
    lblQtd = rotulos.qtd;
    lblMod = rotulos.modelo;
    lblTam = rotulos.tamanho;
    // Reused for the grid of whichever large group is being built: each call to grupo that is
    // given &g points it at the new box, so a group's widgets must be added before the next such
    // call.
    QGridLayout* g = nullptr;

    // Driver.
    auto* gbAcionador = grupo(this, "gbAcionador", QStringLiteral("Acionador"), &g);
    // Four captions for the values 0 to 3 that leTela casts to Fornecimento. Adding or moving one
    // means changing the enum and the clamp there too.
    RadioGroup8 = ui::novoGrupo(gbAcionador, "RadioGroup8", QStringLiteral("Fornecimento"),
                                textos({"Motor WQB", "Motor Cliente", "Seleção WEG", "Sem Motor"}), 1, 0);
    // The position is the stored value here as well: "Elétrico" is 0 and "Turbina" is 3.
    RadioGroup5 = ui::novoGrupo(gbAcionador, "RadioGroup5", QStringLiteral("Acionador"),
                                textos({"Elétrico", "À Gasolina", "À Diesel", "Turbina"}), 1, 0);
    // The two groups take columns 0 and 1 over four rows, one more than the table of fields beside
    // them has.
    g->addWidget(RadioGroup8, 0, 0, 4, 1);
    g->addWidget(RadioGroup5, 0, 1, 4, 1);
    ComboBox4 = lista(gbAcionador, "ComboBox4", 150);
    ComboBox3 = lista(gbAcionador, "ComboBox3", 60);
    // The drop-down shows up to 12 powers at once and scrolls beyond that.
    ComboBox3->setMaxVisibleItems(12);
    ComboBox6 = lista(gbAcionador, "ComboBox6", 80);
    ComboBox8 = lista(gbAcionador, "ComboBox8", 80);
    ComboBox7 = lista(gbAcionador, "ComboBox7", 80);
    Edit6 = campo(gbAcionador, "Edit6", 120);
    Edit2 = campo(gbAcionador, "Edit2", 60);
    Edit7 = campo(gbAcionador, "Edit7", 60);
    Edit14 = campo(gbAcionador, "Edit14", 40);
    // The line's absorbed power and frequency, shown for the motor's choice: the scope keeps them
    // nowhere, so they take no typing.
    Edit7->setReadOnly(true);
    Edit14->setReadOnly(true);
    Edit11 = campo(gbAcionador, "Edit11", 40);
    Edit1 = campo(gbAcionador, "Edit1", 40);
    Edit4 = campo(gbAcionador, "Edit4", 40);
    Edit5 = campo(gbAcionador, "Edit5", 60);
    Edit17 = campo(gbAcionador, "Edit17", 100);
    Edit12 = campo(gbAcionador, "Edit12", 60);
    // One field of the driver's table with its caption and unit. A null unit makes no label, while
    // an empty string makes a label with no text yet.
    struct Celula {
        const char* titulo;
        const char* nome;
        QWidget* campo;
        const char* unidade;
        // Decides which list the labels join, and so which flag of the enabling rules greys them.
        // The fields themselves are named in mostraTela, so a cell added here must be added there
        // too.
        int grupo; // 0 motor, 1 electric data, 2 model, 3 always
    };
    // Holds copies of the widget pointers, so it has to come after the fields are created.
    const Celula celulas[3][5] = {
        {{"Fabric.", "lblFabricante", ComboBox4, nullptr, 0},
         {"Potência", "lblPotencia", ComboBox3, "cv", 0},
         {"Rotação", "lblRotacao", Edit2, "rpm", 0},
         {"Pot.Cons.", "lblPotCons", Edit7, "", 0},
         {"Frequência", "lblFrequencia", Edit14, "Hz", 1}},
        {{"Proteção", "lblProtecao", ComboBox6, nullptr, 1},
         {"Carcaça", "lblCarcaca", ComboBox8, nullptr, 1},
         {"Tensão", "lblTensao", ComboBox7, nullptr, 1},
         {"Fases", "lblFases", Edit11, nullptr, 1},
         {"Pólos", "lblPolos", Edit1, nullptr, 1}},
        {{"Isolação", "lblIsolacao", Edit4, nullptr, 1},
         {"Forma construtiva", "lblForma", Edit5, nullptr, 1},
         {"Peso", "lblPeso", Edit12, "kg", 0},
         {"Modelo", "lblModelo", Edit6, nullptr, 2},
         {"Clas. da Área", "lblClasArea", Edit17, nullptr, 3}}};
    // The table's rows and columns map straight onto the grid, so moving an entry in celulas moves
    // the field on the page.
    for (int linha = 0; linha < 3; ++linha)
        for (int c = 0; c < 5; ++c) {
            const Celula& x = celulas[linha][c];
            // Each cell takes three grid columns (caption, field, unit) after the two taken by the
            // radio groups. The first cell uses columns 2, 3 and 4; the fifth, with c = 4, uses
            // 14, 15 and 16.
            const int base = 2 + c * 3;
            // Captions carry accents and are read as UTF-8; object names are plain ASCII, so
            // Latin-1 is enough for them.
            QLabel* rotulo = ui::novoRotulo(gbAcionador, QString::fromUtf8(x.titulo), QLatin1String(x.nome), x.campo);
            g->addWidget(rotulo, linha, base, Qt::AlignRight);
            QLabel* unidade = nullptr;
            // Tests the pointer, not the text, so the absorbed power with its "" still gets a
            // label, which becomes lblUnPotCons and is filled by mostraTela. The label's name is
            // the caption's plus "_Un", as in "lblPotencia_Un".
            if (x.unidade)
                unidade = ui::novoRotulo(gbAcionador, QString::fromUtf8(x.unidade), QLatin1String(x.nome) + QStringLiteral("_Un"));
            // The powers keep their unit beside them in their own column, which the wider fields
            // below them leave room for.
            if (unidade && (x.campo == ComboBox3 || x.campo == Edit7)) {
                // Field and unit share the field's column here, and the unit column of that cell
                // stays empty in this row. The field's stretch of 1 gives it the width the unit
                // does not need.
                auto* celula = new QHBoxLayout;
                celula->setSpacing(4);
                celula->addWidget(x.campo, 1);
                celula->addWidget(unidade);
                g->addLayout(celula, linha, base + 1);
            } else {
                g->addWidget(x.campo, linha, base + 1);
                if (unidade)
                    g->addWidget(unidade, linha, base + 2);
            }
            // The absorbed power in the unit the line keeps it in, set with the line.
            if (x.campo == Edit7)
                lblUnPotCons = unidade;
            // Kept apart from the two lists because the model field has an enabling flag of its
            // own.
            if (x.grupo == 2)
                lblModelo = rotulo;
            // The reference has to bind to one of the lists, so groups 2 and 3 also get
            // rotulosEletrico; the test below keeps their labels out. The area classification,
            // group 3, is therefore not greyed with the electric data.
            QList<QLabel*>& alvo = x.grupo == 0 ? rotulosMotor : rotulosEletrico;
            if (x.grupo <= 1) {
                // The unit goes in with its caption, so both grey together with the field.
                alvo << rotulo;
                if (unidade)
                    alvo << unidade;
            }
        }
    // Spare width goes to the field columns 3, 6, 9, 12 and 15, so captions and units keep their
    // natural size.
    for (int c = 0; c < 5; ++c)
        g->setColumnStretch(3 + c * 3, 1);
    // Row 3 holds no fields and takes the spare height, which keeps the three rows together at the
    // top beside the taller radio groups.
    g->setRowStretch(3, 1);
    raiz->addWidget(gbAcionador);

    // Coupling or pulleys, then the base.
    auto* linha = new QHBoxLayout;
    auto* gbTransmissao = grupo(this, "gbTransmissao", QStringLiteral("Luva Elástica"), &g);
    // Three captions for the values 0 to 2 of Transmissao, cast by position in leTela and
    // mostraTela.
    RadioGroup1 = ui::novoGrupo(gbTransmissao, "RadioGroup1", QString(), textos({"Sem", "Luva Elástica", "Polia"}), 1, 0);
    // "Com" must stay first in this group and the next: leTela takes index 0 as with and
    // mostraTela selects 0 or 1 on the same footing.
    RadioGroup2 = ui::novoGrupo(gbTransmissao, "RadioGroup2", QStringLiteral("Espaçador"), textos({"Com", "Sem"}), 2, 1);
    RadioGroup3 = ui::novoGrupo(gbTransmissao, "RadioGroup3", QStringLiteral("Protetor"), textos({"Com", "Sem"}), 2, 0);
    Edit3 = campo(gbTransmissao, "Edit3", 50);
    lblEspacador = ui::novoRotulo(gbTransmissao, QStringLiteral("Tam. espaçador"), "lblEspacador", Edit3);
    lblMm = ui::novoRotulo(gbTransmissao, QStringLiteral("mm"), "lblMm");
    ComboBox2 = lista(gbTransmissao, "ComboBox2", 110);
    // The guard materials do not depend on the state, so they are filled once here and mostraTela
    // just selects among them. The coupling's maker and model lists are refilled on each redraw.
    ui::defineItens(ComboBox2, materiaisProtetor());
    lblMaterialProtetor = ui::novoRotulo(gbTransmissao, QStringLiteral("Material protetor"), "lblMaterialProtetor", ComboBox2);
    g->addWidget(RadioGroup1, 0, 0, 3, 1);
    g->addWidget(RadioGroup2, 0, 1);
    // Caption, field and unit are nested in one grid cell, so they do not force extra columns on
    // the groups above and below. Using the grid's spacing keeps the gaps equal to those around
    // them.
    auto* espacador = new QHBoxLayout;
    espacador->setSpacing(g->horizontalSpacing());
    espacador->addWidget(lblEspacador);
    espacador->addWidget(Edit3);
    espacador->addWidget(lblMm);
    // Takes the spare width, so the short size field stays beside its caption.
    espacador->addStretch(1);
    g->addLayout(espacador, 1, 1);
    g->addWidget(RadioGroup3, 0, 2);
    auto* protetor = new QHBoxLayout;
    protetor->setSpacing(g->horizontalSpacing());
    protetor->addWidget(lblMaterialProtetor);
    protetor->addWidget(ComboBox2, 1);
    g->addLayout(protetor, 1, 2);

    // A grid pointer of its own, because g must still point at the outer group when gbLuva is
    // added to it below. The pulleys do the same with gp.
    QGridLayout* gl = nullptr;
    gbLuva = grupo(gbTransmissao, "gbLuva", QStringLiteral("Luva"), &gl);
    ComboBox9 = lista(gbLuva, "ComboBox9", 130);
    ComboBox1 = lista(gbLuva, "ComboBox1", 130);
    Edit13 = tela::campoExibido(gbLuva, "Edit13", 60);
    gl->addWidget(ui::novoRotulo(gbLuva, QStringLiteral("Fabricante"), "lblLuvFabr", ComboBox9), 0, 0);
    gl->addWidget(ComboBox9, 0, 1);
    gl->addWidget(ui::novoRotulo(gbLuva, QStringLiteral("Modelo"), "lblLuvModelo", ComboBox1), 0, 2);
    gl->addWidget(ComboBox1, 0, 3);
    gl->addWidget(ui::novoRotulo(gbLuva, QStringLiteral("Peso"), "lblLuvPeso", Edit13), 0, 4);
    gl->addWidget(Edit13, 0, 5);
    gl->addWidget(ui::novoRotulo(gbLuva, QStringLiteral("kg"), "lblLuvKg"), 0, 6);
    gl->setColumnStretch(1, 1);
    gl->setColumnStretch(3, 1);
    // Row 2, across columns 1 and 2, under the spacer and guard. The pulleys stand in column 3
    // over the three rows, so both drives stay visible and mostraTela enables the groups
    // separately.
    g->addWidget(gbLuva, 2, 1, 1, 2);

    QGridLayout* gp = nullptr;
    gbPolias = grupo(gbTransmissao, "gbPolias", QStringLiteral("Polias"), &gp);
    ePol_Mot_Diam = campo(gbPolias, "ePol_Mot_Diam", 50);
    ePol_Mot_Can = campo(gbPolias, "ePol_Mot_Can", 50);
    ePol_Mot_Perf = campo(gbPolias, "ePol_Mot_Perf", 50);
    ePol_Mov_Diam = campo(gbPolias, "ePol_Mov_Diam", 50);
    ePol_Mov_Can = campo(gbPolias, "ePol_Mov_Can", 50);
    ePol_Mov_Perf = campo(gbPolias, "ePol_Mov_Perf", 50);
    // The captions start at column 1 because column 0 of the rows below names the pulley.
    // Diameter, grooves and profile line up for the driving pulley in row 1 and the driven one in
    // row 2.
    gp->addWidget(ui::novoRotulo(gbPolias, QStringLiteral("Diam(pol)"), "lblPolDiam"), 0, 1);
    gp->addWidget(ui::novoRotulo(gbPolias, QStringLiteral("Num.canais"), "lblPolCan"), 0, 2);
    gp->addWidget(ui::novoRotulo(gbPolias, QStringLiteral("Perfil"), "lblPolPerf"), 0, 3);
    gp->addWidget(ui::novoRotulo(gbPolias, QStringLiteral("Motora"), "lblPolMotora", ePol_Mot_Diam), 1, 0);
    gp->addWidget(ePol_Mot_Diam, 1, 1);
    gp->addWidget(ePol_Mot_Can, 1, 2);
    gp->addWidget(ePol_Mot_Perf, 1, 3);
    gp->addWidget(ui::novoRotulo(gbPolias, QStringLiteral("Movida"), "lblPolMovida", ePol_Mov_Diam), 2, 0);
    gp->addWidget(ePol_Mov_Diam, 2, 1);
    gp->addWidget(ePol_Mov_Can, 2, 2);
    gp->addWidget(ePol_Mov_Perf, 2, 3);
    g->addWidget(gbPolias, 0, 3, 3, 1);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(2, 1);
    // The stretch of 4 here against 1 for the base shares the width about four to one, as far as
    // the contents allow.
    linha->addWidget(gbTransmissao, 4);

    auto* gbBase = grupo(this, "gbBase", QStringLiteral("Base"), &g);
    // Five captions for the values 0 to 4 of Base; leTela clamps to that same range before the
    // cast.
    RadioGroup4 = ui::novoGrupo(gbBase, "RadioGroup4", QString(),
                                textos({"Sem", "Ao Lado", "OverHead", "Atrás Elevado", "Atrás Alinhado"}), 1, 0);
    g->addWidget(RadioGroup4, 0, 0);
    g->setRowStretch(1, 1);
    linha->addWidget(gbBase, 1);
    raiz->addLayout(linha);
    // Spare height gathers between the groups and the buttons, so the groups are not pulled apart
    // when the window grows.
    raiz->addStretch(1);

    // Buttons.
    auto* botoes = new QHBoxLayout;
    BitBtn1 = ui::novoBotao(this, QStringLiteral("&Ajuda"), QStringLiteral("BitBtn1"));
    BitBtn2 = ui::novoBotao(this, QStringLiteral("&Próxima"), QStringLiteral("BitBtn2"));
    BitBtn3 = ui::novoBotao(this, QStringLiteral("&Cancelar"), QStringLiteral("BitBtn3"));
    btnSair = ui::novoBotao(this, QStringLiteral("&Sair"), QStringLiteral("btnSair"));
    botoes->addWidget(BitBtn1);
    // Pushes the buttons that follow to the right edge and leaves help alone on the left.
    botoes->addStretch(1);
    for (QPushButton* b : {BitBtn2, BitBtn3, btnSair}) {
        b->setMinimumWidth(100);
        botoes->addWidget(b);
    }
    raiz->addLayout(botoes);
}

} // namespace vortiga::escopo
