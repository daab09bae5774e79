/*
 * Builds the second page of the horizontal data sheet, with nozzles, casing, impeller and
 * bearings, and wires its buttons to the neighbouring pages. The constructor creates the widgets
 * first and connects them afterwards, since the connections need the button pointers. The page
 * computes and stores no line values itself: it offers fields and option groups through member
 * pointers, while the header on top is copied from the first page whenever this page is activated
 * or shown. Pages are reached by index through the shared set: 0 is the first page, 2 the one
 * after this.
 */
#include "datasheets/DataSheetHoriz2.h"

#include "datasheets/DataSheetHoriz1.h"
#include "datasheets/Horizontal.h"
#include "scope/Cabecalho.h"
#include "ui/Componentes.h"
#include "ui/RadioGroup.h"
#include "ui/Traducao.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vortiga::folhas {

TfDataSheetHoriz2::TfDataSheetHoriz2(ConjuntoFolhas* conjunto)
    : PaginaFolha(conjunto, "TfDataSheetHoriz2", QStringLiteral("Folha de Dados - Horizontais 2"))
{
    // Must run before the calls below: until it returns, the button members passed to them have
    // not been created.
    montaTela();
    // The target widget is looked up by object name inside the function, so the lookup happens
    // when the function runs and not while this page is being built. It yields null when there is
    // no page set or no child has that name, so renaming the widget on page 2 breaks the link
    // without a compile error.
    ligaProxima(bbtnProxima, 2, [this]() -> QWidget* {
        return conjunto_ ? conjunto_->pagina(2)->findChild<QWidget*>(QStringLiteral("cbxResf_Cx_Gax_Hor")) : nullptr;
    });
    ligaVoltar(bbtnVoltar, 0);
    // Cancelling is left to the first page, because it clears the values of all three pages. A
    // non-null pagina1() also proves that conjunto_ is set, so it is used here without a second
    // test. limpaCampos gets no rows, so the next save compares with what is stored then.
    connect(bbtnCancelar, &QPushButton::clicked, this, [this] {
        if (TfDataSheetHoriz1* p1 = pagina1()) {
            conjunto_->mostra(0);
            p1->limpaCampos();
        }
    });
    ligaSair(bbtnSair);
    ligaAjuda(bbtnAjuda);
    // Default-constructed values are passed because no line is loaded while the page is being
    // built.
    declaraNumeros(horizontal::numeros(horizontal::Valores{}));
}

// Null when the page belongs to no set, or when page 0 is missing or of another class, since
// qobject_cast then gives null. Callers have to test the result.
TfDataSheetHoriz1* TfDataSheetHoriz2::pagina1() const
{
    return conjunto_ ? qobject_cast<TfDataSheetHoriz1*>(conjunto_->pagina(0)) : nullptr;
}

void TfDataSheetHoriz2::ativada()
{
    // Without a first page the header keeps whatever it showed before.
    if (TfDataSheetHoriz1* p1 = pagina1())
        cabecalho.mostra(p1->cabecalho());
}

void TfDataSheetHoriz2::showEvent(QShowEvent* e)
{
    // The header is refilled after the translation pass, so the last texts written to it are the
    // first page's current values.
    PaginaFolha::showEvent(e);
    ui::Traduz_Form(this);
    ativada();
}

void TfDataSheetHoriz2::montaTela()
{
    using escopo::tela::textos;
    // Passing this installs the layout on the page, and a widget accepts only one. Run this method
    // once: a second call would also overwrite the member pointers with new widgets.
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(grupoCabecalho(cabecalho));

    // Nozzles.
    auto* gbBocais = new QGroupBox(QStringLiteral("Bocais"), this);
    gbBocais->setObjectName(QStringLiteral("gbBocais"));
    auto* gb = new QGridLayout(gbBocais);
    // The captions hold accented letters and go through fromUtf8; the object names are plain
    // ASCII, so QLatin1String is enough for them.
    const char* colunas[] = {"Diam.(mm)", "Norma", "Classe pressão", "Posição"};
    const char* nomesColunas[] = {"lblDiam", "lblNorma", "lblClasse", "lblPosicao"};
    // Headings start at grid column 1 because column 0 is kept for the row captions.
    for (int c = 0; c < 4; ++c)
        gb->addWidget(ui::novoRotulo(gbBocais, QString::fromUtf8(colunas[c]), QLatin1String(nomesColunas[c])), 0, c + 1);
    struct Linha {
        const char* legenda;
        const char* nomeRotulo;
        // Addresses of the member pointers, not the pointers themselves: the members are still
        // unset here, and the loop below assigns each one through its address.
        QLineEdit** campos[4];
        const char* nomes[4];
    };
    const Linha linhas[] = {
        {"Sucção:",
         "lblSuccao",
         {&eFlange_Succao_Diam_Hor, &eFlange_Succao_Norma_Hor, &eFlange_Succao_Classe_Hor, &eFlange_Succao_Posicao_Hor},
         {"eFlange_Succao_Diam_Hor", "eFlange_Succao_Norma_Hor", "eFlange_Succao_Classe_Hor", "eFlange_Succao_Posicao_Hor"}},
        {"Descarga:",
         "lblDescarga",
         {&eFlange_Descarga_Diam_Hor, &eFlange_Descarga_Norma_Hor, &eFlange_Descarga_Classe_Hor,
          &eFlange_Descarga_Posicao_Hor},
         {"eFlange_Descarga_Diam_Hor", "eFlange_Descarga_Norma_Hor", "eFlange_Descarga_Classe_Hor",
          "eFlange_Descarga_Posicao_Hor"}},
    };
    // Characters accepted per column, in the order of the headings. The same number sizes the
    // field: 4 gives 60 + 4 * 9 = 96, and 10 gives 150.
    const int larguras[] = {4, 10, 7, 10};
    for (int r = 0; r < 2; ++r) {
        const Linha& l = linhas[r];
        for (int c = 0; c < 4; ++c) {
            QLineEdit* e = ui::novoEdit(gbBocais, QLatin1String(l.nomes[c]), 60 + larguras[c] * 9);
            e->setMaxLength(larguras[c]);
            // Column 0, the diameter, is left out of the upper-case treatment; the three text
            // columns get it.
            if (c > 0)
                maiusculas(e);
            *l.campos[c] = e;
            gb->addWidget(e, r + 1, c + 1);
        }
        // Created after the inner loop because it is handed the row's first field, which does not
        // exist earlier.
        gb->addWidget(ui::novoRotulo(gbBocais, QString::fromUtf8(l.legenda), QLatin1String(l.nomeRotulo), *l.campos[0]), r + 1,
                      0, Qt::AlignRight);
    }
    // Column 5 is empty and takes the spare width, keeping the fields together on the left.
    gb->setColumnStretch(5, 1);
    raiz->addWidget(gbBocais);

    // Casing and impeller.
    auto* linhaMeio = new QHBoxLayout;
    auto* gbCarcaca = new QGroupBox(QStringLiteral("Carcaça"), this);
    gbCarcaca->setObjectName(QStringLiteral("gbCarcaca"));
    auto* gcar = new QGridLayout(gbCarcaca);
    eNum_Estagios_Con = ui::novoEdit(gbCarcaca, QStringLiteral("eNum_Estagios_Con"), 60);
    gcar->addWidget(ui::novoRotulo(gbCarcaca, QStringLiteral("Número de estágios"), QStringLiteral("lblNum_Estagios_Con"),
                                   eNum_Estagios_Con),
                    0, 0);
    gcar->addWidget(eNum_Estagios_Con, 0, 1, Qt::AlignLeft);
    // The options come from the lists in horizontal, here and in the other groups of the page, so
    // a choice is added or reordered there and not in this method.
    rgCarcaca_Tipo = ui::novoGrupo(gbCarcaca, "rgCarcaca_Tipo", QStringLiteral("Bipartida"), horizontal::carcacaTipo().itens());
    rgCarcaca_Montagem =
        ui::novoGrupo(gbCarcaca, "rgCarcaca_Montagem", QStringLiteral("Montagem"), horizontal::carcacaMontagem().itens());
    gcar->addWidget(rgCarcaca_Tipo, 1, 0);
    gcar->addWidget(rgCarcaca_Montagem, 1, 1);
    gcar->setRowStretch(2, 1);
    linhaMeio->addWidget(gbCarcaca, 1);

    auto* gbRotor = new QGroupBox(QStringLiteral("Rotor"), this);
    gbRotor->setObjectName(QStringLiteral("gbRotor"));
    auto* gr = new QGridLayout(gbRotor);
    rgRotor_Tipo_Con = ui::novoGrupo(gbRotor, "rgRotor_Tipo_Con", QStringLiteral("Tipo"), horizontal::rotorTipo().itens());
    rgRotor_Entrada = ui::novoGrupo(gbRotor, "rgRotor_Entrada", QStringLiteral("Entrada"), horizontal::rotorEntrada().itens());
    rgRotor_Montagem =
        ui::novoGrupo(gbRotor, "rgRotor_Montagem", QStringLiteral("Montagem"), horizontal::rotorMontagem().itens());
    rgRotor_Fluxo_Con = ui::novoGrupo(gbRotor, "rgRotor_Fluxo_Con", QStringLiteral("Fluxo"), horizontal::rotorFluxo().itens());
    // Spans both grid rows, beside the entry and mounting groups above and the flow and diameter
    // groups below.
    gr->addWidget(rgRotor_Tipo_Con, 0, 0, 2, 1);
    gr->addWidget(rgRotor_Entrada, 0, 1);
    gr->addWidget(rgRotor_Montagem, 0, 2);
    gr->addWidget(rgRotor_Fluxo_Con, 1, 1);
    auto* gbDiametro = new QGroupBox(QStringLiteral("Diâmetro"), gbRotor);
    gbDiametro->setObjectName(QStringLiteral("gbDiametro"));
    auto* gd = new QGridLayout(gbDiametro);
    struct LinhaDiametro {
        const char* legenda;
        const char* nomeRotulo;
        QLineEdit** interno;
        const char* nomeInterno;
        QLineEdit** externo;
        const char* nomeExterno;
    };
    const LinhaDiametro diametros[] = {
        {"Máx:", "lblDia_Max", &eRotor_Dia_Max_Int_Hor, "eRotor_Dia_Max_Int_Hor", &eRotor_Dia_Max_Ext_Hor,
         "eRotor_Dia_Max_Ext_Hor"},
        {"Min:", "lblDia_Min", &eRotor_Dia_Min_Int_Hor, "eRotor_Dia_Min_Int_Hor", &eRotor_Dia_Min_Ext_Hor,
         "eRotor_Dia_Min_Ext_Hor"},
        {"Proj:", "lblDia_Proj", &eRotor_Dia_Proj_Int_Hor, "eRotor_Dia_Proj_Int_Hor", &eRotor_Dia_Proj_Ext_Hor,
         "eRotor_Dia_Proj_Ext_Hor"},
    };
    for (int r = 0; r < 3; ++r) {
        const LinhaDiametro& d = diametros[r];
        *d.interno = ui::novoEdit(gbDiametro, QLatin1String(d.nomeInterno), 70);
        *d.externo = ui::novoEdit(gbDiametro, QLatin1String(d.nomeExterno), 70);
        (*d.interno)->setMaxLength(4);
        (*d.externo)->setMaxLength(4);
        gd->addWidget(ui::novoRotulo(gbDiametro, QString::fromUtf8(d.legenda), QLatin1String(d.nomeRotulo), *d.interno), r, 0);
        gd->addWidget(*d.interno, r, 1);
        gd->addWidget(*d.externo, r, 2);
        // The unit label's name is the row label's plus a suffix, as in lblDia_Max_Un, which keeps
        // the two apart in a search by name.
        gd->addWidget(ui::novoRotulo(gbDiametro, QStringLiteral("mm"), QLatin1String(d.nomeRotulo) + QStringLiteral("_Un")), r,
                      3);
    }
    // The design diameters take a decimal with the comma after three digits, and room for the
    // digit after it.
    gd->setColumnStretch(4, 1);
    // Has to follow the loop above: a value such as 123,4 takes five characters, and the loop's
    // setMaxLength(4), if run later, would cut it short.
    formata(eRotor_Dia_Proj_Int_Hor, QStringLiteral("Number (4,1)"), 5);
    formata(eRotor_Dia_Proj_Ext_Hor, QStringLiteral("Number (4,1)"), 5);
    // The number of stages and the largest and smallest impellers are the catalogue's, shown only:
    // no column of the sheet keeps them, so they take no typing.
    for (QLineEdit* e : {eNum_Estagios_Con, eRotor_Dia_Max_Int_Hor, eRotor_Dia_Max_Ext_Hor, eRotor_Dia_Min_Int_Hor,
                         eRotor_Dia_Min_Ext_Hor})
        e->setEnabled(false);
    gr->addWidget(gbDiametro, 1, 2);
    gr->setRowStretch(2, 1);
    // Stretch 2 against the casing's 1: the impeller group gets about two thirds of the spare
    // width.
    linhaMeio->addWidget(gbRotor, 2);
    // linhaMeio was created without a parent; adding it here gives it to the page's layout, which
    // then owns it.
    raiz->addLayout(linhaMeio);

    // Bearings.
    auto* gbMancais = new QGroupBox(QStringLiteral("Mancais"), this);
    gbMancais->setObjectName(QStringLiteral("gbMancais"));
    auto* gm = new QHBoxLayout(gbMancais);
    rgMancais_Tipo = ui::novoGrupo(gbMancais, "rgMancais_Tipo", QStringLiteral("Tipo"), horizontal::mancaisTipo().itens(), 2);
    rgMancais_Lubrificacao = ui::novoGrupo(gbMancais, "rgMancais_Lubrificacao", QStringLiteral("Lubrificação"),
                                           horizontal::mancaisLubrificacao().itens(), 2);
    rgCopo_de_Ressuprimento = ui::novoGrupo(gbMancais, "rgCopo_de_Ressuprimento", QStringLiteral("Copo de ressuprimento"),
                                            horizontal::copoRessuprimento().itens(), 2);
    gm->addWidget(rgMancais_Tipo);
    gm->addWidget(rgMancais_Lubrificacao);
    gm->addWidget(rgCopo_de_Ressuprimento);
    gm->addStretch(1);
    raiz->addWidget(gbMancais);
    // Takes the spare height, so the button row added last stays at the bottom of the page.
    raiz->addStretch(1);

    // The ampersand makes the next letter a keyboard mnemonic in Qt, here and on the exit button;
    // the other three buttons have none.
    bbtnAjuda = ui::novoBotao(this, QStringLiteral("&Ajuda"), QStringLiteral("bbtnAjuda"));
    bbtnProxima = ui::novoBotao(this, QStringLiteral("Próxima"), QStringLiteral("bbtnProxima"));
    bbtnVoltar = ui::novoBotao(this, QStringLiteral("Voltar"), QStringLiteral("bbtnVoltar"));
    bbtnCancelar = ui::novoBotao(this, QStringLiteral("Cancelar"), QStringLiteral("bbtnCancelar"));
    bbtnSair = ui::novoBotao(this, QStringLiteral("&Sair"), QStringLiteral("bbtnSair"));
    raiz->addLayout(linhaBotoes(bbtnAjuda, {bbtnProxima, bbtnVoltar, bbtnCancelar, bbtnSair}));
}

} // namespace vortiga::folhas
