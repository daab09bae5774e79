/*
 * Builds the second page of the submersible sheet and moves its values between the widgets and the
 * p2 part of a Folha. The constructor runs montaTela first, since the button wiring that follows
 * needs the widgets it creates. le copies widgets into the sheet and mostra copies the sheet into
 * widgets; both must cover the same fields, or a value is lost on the round trip. The header does
 * not come from the Folha: atualiza takes it from page 0 of the shared ConjuntoFolhas when this
 * page is shown or activated.
 */
#include "datasheets/DataSheetSubm2.h"

#include "datasheets/DataSheetSubm1.h"
#include "ui/Componentes.h"
#include "ui/Janela.h"
#include "ui/RadioGroup.h"
#include "ui/Traducao.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace vortiga::folhas {

namespace sub = submersivel;

namespace {

// Fields are disabled unless the caller passes true, so a new field on this page is display-only
// by default. The name is read as Latin-1 and must stay plain ASCII.
QLineEdit* campo(QWidget* pai, const char* nome, int largura, bool habilitado = false)
{
    auto* e = ui::novoEdit(pai, QLatin1String(nome));
    e->setFixedWidth(largura);
    e->setEnabled(habilitado);
    return e;
}

// The text is decoded as UTF-8 and may carry accents or symbols, while the object name is Latin-1.
QLabel* unidade(QWidget* pai, const char* nome, const char* texto)
{
    auto* u = ui::novoRotulo(pai, QString(), QLatin1String(nome));
    ui::defineValor(u, QString::fromUtf8(texto));
    return u;
}

} // namespace

TfDataSheetSubm2::TfDataSheetSubm2(ConjuntoFolhas* conjunto)
    : PaginaFolha(conjunto, "fDataSheetSubm2", QStringLiteral("Folha de Dados - Submersiveis 2"))
{
    montaTela();
    // Page indices count from zero and this page is 1, so back leads to 0 and next to 2.
    ligaVoltar(bbtnVoltar, 0);
    ligaProxima(bbtnProxima, 2);
    // Cancel clears the sheet through the first page, not here. The cast gives null when page 0 is
    // of another type, and then only the page change happens.
    connect(bbtnCancelar, &QPushButton::clicked, this, [this] {
        if (!conjunto_)
            return;
        conjunto_->mostra(0);
        if (auto* p1 = qobject_cast<TfDataSheetSubm1*>(conjunto_->pagina(0)))
            p1->limpa();
    });
    ligaSair(bbtnSair);
    ligaAjuda(bbtnAjuda);
    ui::dimensionaJanela(this, QSize(1100, 600));
    // A default Folha is enough here, as no line is loaded yet when the page is built.
    declaraNumeros(submersivel::numeros(submersivel::Folha{}));
}

// The main grid uses three columns: the nozzles span 0 and 1 with rgTipo beside them, casing and
// bearings share row 1, the impeller spans 0 and 1 on row 2, and the sealing box fills column 2
// over rows 1 and 2. The widgets get Qt parents, which delete them; the members are plain pointers
// and own nothing.
void TfDataSheetSubm2::montaTela()
{
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(grupoCabecalho(cabecalho));

    auto* gbDados = new QGroupBox(QStringLiteral("Dados Construtivos"), this);
    gbDados->setObjectName(QStringLiteral("gbDados_Construtivos"));
    auto* dados = new QGridLayout(gbDados);

    // Discharge nozzles of the pump and of the bend.
    auto* gbDescarga = new QGroupBox(QStringLiteral("Descarga"), gbDados);
    gbDescarga->setObjectName(QStringLiteral("gbDescarga"));
    auto* gd = new QGridLayout(gbDescarga);
    const char* colunas[] = {"Diam", "Norma", "Classe pressão", "Posição"};
    const char* nomesColunas[] = {"lblDiam", "lblNorma", "lblClasse", "lblPosicao"};
    for (int i = 0; i < 4; ++i)
        gd->addWidget(ui::novoRotulo(gbDescarga, QString::fromUtf8(colunas[i]), QLatin1String(nomesColunas[i])), 0, i + 1);
    // These hold the addresses of the members, not their values, because the fields do not exist
    // yet; the loop below creates each one and stores it through the address. The address, name,
    // width and caption arrays run in parallel, so a change of order in one must be made in all of
    // them.
    QLineEdit** bomba[] = {&eFlange_Bomba_Diam_Subvel, &eFlange_Bomba_Norma_Subvel, &eFlange_Bomba_Classe_Subvel,
                           &eFlange_Bomba_Posicao_Subvel};
    QLineEdit** curva[] = {&eFlange_Curva_Diam_Subvel, &eFlange_Curva_Norma_Subvel, &eFlange_Curva_Classe_Subvel,
                           &eFlange_Curva_Posicao_Subvel};
    const char* nomesBomba[] = {"eFlange_Bomba_Diam_Subvel", "eFlange_Bomba_Norma_Subvel", "eFlange_Bomba_Classe_Subvel",
                                "eFlange_Bomba_Posicao_Subvel"};
    const char* nomesCurva[] = {"eFlange_Curva_Diam_Subvel", "eFlange_Curva_Norma_Subvel", "eFlange_Curva_Classe_Subvel",
                                "eFlange_Curva_Posicao_Subvel"};
    const int larguras[] = {70, 110, 100, 120};
    gd->addWidget(ui::novoRotulo(gbDescarga, QStringLiteral("Bomba"), QStringLiteral("lblBomba")), 1, 0);
    gd->addWidget(ui::novoRotulo(gbDescarga, QStringLiteral("Curva"), QStringLiteral("lblCurva")), 2, 0);
    // Column 0 holds the row captions, so field i sits in grid column i + 1. For i = 2 the
    // pressure class fields, 100 wide, go to column 3 under "Classe pressão", the pump's on row 1
    // and the bend's on row 2.
    for (int i = 0; i < 4; ++i) {
        *bomba[i] = campo(gbDescarga, nomesBomba[i], larguras[i]);
        *curva[i] = campo(gbDescarga, nomesCurva[i], larguras[i]);
        gd->addWidget(*bomba[i], 1, i + 1);
        gd->addWidget(*curva[i], 2, i + 1);
    }
    dados->addWidget(gbDescarga, 0, 0, 1, 2);

    rgTipo = ui::novoGrupo(gbDados, "rgTipo", QStringLiteral("Tipo"), {QStringLiteral("Submersível"), QStringLiteral("Vertical")}, 1, 0);
    dados->addWidget(rgTipo, 0, 2);

    // Casing.
    auto* gbCarcaca = new QGroupBox(QStringLiteral("Carcaça"), gbDados);
    gbCarcaca->setObjectName(QStringLiteral("gbCarcaca"));
    auto* gc = new QGridLayout(gbCarcaca);
    // The field is created before its caption because the label call takes it as an argument.
    eNum_Estagios_Con = campo(gbCarcaca, "eNum_Estagios_Con", 50);
    gc->addWidget(ui::novoRotulo(gbCarcaca, QStringLiteral("Num. estágios"), QStringLiteral("lblNum_Estagios_Con"), eNum_Estagios_Con),
                  0, 0);
    gc->addWidget(eNum_Estagios_Con, 0, 1, Qt::AlignLeft);
    // The options come from the sub lists, and le stores only the chosen position as indice.
    // Reordering a list therefore changes which option an index shows.
    rgCarcaca_Subvel = ui::novoGrupo(gbCarcaca, "rgCarcaca_Subvel", QStringLiteral("Bipartida"), sub::listaBipartida().itens());
    rgCarcaca_Montagem_Subvel = ui::novoGrupo(gbCarcaca, "rgCarcaca_Montagem_Subvel", QStringLiteral("Montagem"), sub::listaMontagem().itens());
    // Disabling only stops the user: mostra still sets these groups and le still reads them.
    rgCarcaca_Subvel->setEnabled(false);
    rgCarcaca_Montagem_Subvel->setEnabled(false);
    gc->addWidget(rgCarcaca_Subvel, 1, 0);
    gc->addWidget(rgCarcaca_Montagem_Subvel, 1, 1);
    dados->addWidget(gbCarcaca, 1, 0);

    rgMancais = ui::novoGrupo(gbDados, "rgMancais", QStringLiteral("Mancais"),
                              {QStringLiteral("Rolamentos lubrificação graxa permanente")}, 1, 0);
    dados->addWidget(rgMancais, 1, 1, Qt::AlignTop);

    // Impeller.
    auto* gbRotor = new QGroupBox(QStringLiteral("Rotor"), gbDados);
    gbRotor->setObjectName(QStringLiteral("gbRotor"));
    auto* gr = new QGridLayout(gbRotor);
    rgRotor_Tipo_Subvel = ui::novoGrupo(gbRotor, "rgRotor_Tipo_Subvel", QStringLiteral("Tipo"), sub::listaRotorTipo().itens());
    rgRotor_Entrada_Subvel = ui::novoGrupo(gbRotor, "rgRotor_Entrada_Subvel", QStringLiteral("Entrada"), sub::listaRotorEntrada().itens());
    rgRotor_Fluxo_Radial_Subvel = ui::novoGrupo(gbRotor, "rgRotor_Fluxo_Radial_Subvel", QStringLiteral("Fluxo"), sub::listaRotorFluxo().itens());
    for (ui::RadioGroup* g : {rgRotor_Tipo_Subvel, rgRotor_Entrada_Subvel, rgRotor_Fluxo_Radial_Subvel})
        g->setEnabled(false);
    gr->addWidget(rgRotor_Tipo_Subvel, 0, 0, 2, 1);
    gr->addWidget(rgRotor_Entrada_Subvel, 0, 1);
    gr->addWidget(rgRotor_Fluxo_Radial_Subvel, 1, 1);
    auto* gbDiametro = new QGroupBox(QStringLiteral("Diâmetro"), gbRotor);
    gbDiametro->setObjectName(QStringLiteral("gbDiametro"));
    auto* gdi = new QGridLayout(gbDiametro);
    eRotor_Diam_Interno_Max = campo(gbDiametro, "eRotor_Diam_Interno_Max", 60);
    eRotor_Diam_Interno_Min = campo(gbDiametro, "eRotor_Diam_Interno_Min", 60);
    // The only field on this page created enabled, since the design diameter is typed by the user.
    eRotor_Projeto_Subvel = campo(gbDiametro, "eRotor_Projeto_Subvel", 60, true);
    formata(eRotor_Projeto_Subvel, QStringLiteral("Number (4,0)"), 4);
    // Unlike the nozzle arrays, this one copies the pointers themselves, so the three fields must
    // already have been created above.
    const std::tuple<const char*, const char*, QLineEdit*> diametros[] = {
        {"Máx:", "lblRotor_Diam_Interno_Max", eRotor_Diam_Interno_Max},
        {"Min:", "lblRotor_Diam_Interno_Min", eRotor_Diam_Interno_Min},
        {"Proj:", "lblRotor_Projeto_Subvel", eRotor_Projeto_Subvel}};
    int l = 0;
    for (const auto& [titulo, nome, e] : diametros) {
        gdi->addWidget(ui::novoRotulo(gbDiametro, QString::fromUtf8(titulo), QLatin1String(nome), e), l, 0);
        gdi->addWidget(e, l, 1);
        // The joined name, such as "lblRotor_Projeto_Subvel_Un", is a temporary that lives until
        // the end of the whole statement, so its constData() stays valid during the call. Keeping
        // that pointer in a variable for later would leave it dangling.
        gdi->addWidget(unidade(gbDiametro, (QByteArray(nome) + "_Un").constData(), "mm"), l, 2);
        ++l;
    }
    gr->addWidget(gbDiametro, 0, 2, 2, 1);
    dados->addWidget(gbRotor, 2, 0, 1, 2);

    // Sealing.
    auto* gbVedacao = new QGroupBox(QStringLiteral("Vedação"), gbDados);
    gbVedacao->setObjectName(QStringLiteral("gbVedacao"));
    auto* gv = new QHBoxLayout(gbVedacao);
    // Both sealing groups stay enabled, as the sealing is the user's choice.
    rgVedacao_Superior_Subvel =
        ui::novoGrupo(gbVedacao, "rgVedacao_Superior_Subvel", QStringLiteral("Superior"), sub::listaVedacaoSuperior().itens());
    rgVedacao_Inferior_Subvel =
        ui::novoGrupo(gbVedacao, "rgVedacao_Inferior_Subvel", QStringLiteral("Inferior"), sub::listaVedacaoInferior().itens());
    gv->addWidget(rgVedacao_Superior_Subvel, 0, Qt::AlignTop);
    gv->addWidget(rgVedacao_Inferior_Subvel, 0, Qt::AlignTop);
    dados->addWidget(gbVedacao, 1, 2, 2, 1);
    // Column 3 holds no widget; it takes the spare width so that the boxes keep to the left.
    dados->setColumnStretch(3, 1);
    raiz->addWidget(gbDados, 1);

    bbtnVoltar = ui::novoBotao(this, QStringLiteral("Voltar"), QStringLiteral("bbtnVoltar"));
    bbtnProxima = ui::novoBotao(this, QStringLiteral("Próxima"), QStringLiteral("bbtnProxima"));
    bbtnCancelar = ui::novoBotao(this, QStringLiteral("Cancelar"), QStringLiteral("bbtnCancelar"));
    bbtnSair = ui::novoBotao(this, QStringLiteral("&Sair"), QStringLiteral("bbtnSair"));
    bbtnAjuda = ui::novoBotao(this, QStringLiteral("&Ajuda"), QStringLiteral("bbtnAjuda"));
    raiz->addLayout(linhaBotoes(nullptr, {bbtnVoltar, bbtnProxima, bbtnCancelar, bbtnSair, bbtnAjuda}));
}

// Page 1 may have changed while this page was hidden, so the header is fetched again. ativada
// calls the same atualiza, so it can run more than once for one visit and must stay harmless to
// repeat.
void TfDataSheetSubm2::showEvent(QShowEvent* e)
{
    PaginaFolha::showEvent(e);
    atualiza();
}

void TfDataSheetSubm2::atualiza()
{
    // Without a set, or with another type on page 0, the header keeps what it had; the two fixed
    // groups below are still set.
    if (auto* p1 = conjunto_ ? qobject_cast<TfDataSheetSubm1*>(conjunto_->pagina(0)) : nullptr)
        cabecalho.mostra(p1->valoresCabecalho());
    // Neither le nor mostra handles these two groups. They are put back to their first item on
    // each refresh, so a click on another option does not last.
    rgTipo->setItemIndex(0);
    rgMancais->setItemIndex(0);
}

// Fills only p2 and leaves the rest of the Folha as the caller passed it. Disabled fields are read
// too, so the values mostra placed there come back unchanged.
void TfDataSheetSubm2::le(sub::Folha& f) const
{
    sub::Pagina2& q = f.p2;
    // The four values are assigned by position: diameter, standard, class, position. They must
    // follow the order in the struct, because the compiler would not notice two texts swapped.
    q.bomba = {ui::valorDoCampo(eFlange_Bomba_Diam_Subvel), ui::valorDoCampo(eFlange_Bomba_Norma_Subvel), ui::valorDoCampo(eFlange_Bomba_Classe_Subvel),
               ui::valorDoCampo(eFlange_Bomba_Posicao_Subvel)};
    q.curva = {ui::valorDoCampo(eFlange_Curva_Diam_Subvel), ui::valorDoCampo(eFlange_Curva_Norma_Subvel), ui::valorDoCampo(eFlange_Curva_Classe_Subvel),
               ui::valorDoCampo(eFlange_Curva_Posicao_Subvel)};
    q.numEstagios = ui::valorDoCampo(eNum_Estagios_Con);
    // For the option groups only the index is written; anything else in those structs stays as it
    // came in.
    q.carcaca.indice = rgCarcaca_Subvel->itemIndex();
    q.montagem.indice = rgCarcaca_Montagem_Subvel->itemIndex();
    q.rotorTipo.indice = rgRotor_Tipo_Subvel->itemIndex();
    q.rotorEntrada.indice = rgRotor_Entrada_Subvel->itemIndex();
    q.rotorFluxo.indice = rgRotor_Fluxo_Radial_Subvel->itemIndex();
    q.diamMax = ui::valorDoCampo(eRotor_Diam_Interno_Max);
    q.diamMin = ui::valorDoCampo(eRotor_Diam_Interno_Min);
    q.projeto = ui::valorDoCampo(eRotor_Projeto_Subvel);
    q.vedacaoSuperior.indice = rgVedacao_Superior_Subvel->itemIndex();
    q.vedacaoInferior.indice = rgVedacao_Inferior_Subvel->itemIndex();
}

// Counterpart of le: a field added to p2 needs a line in both. The header, rgTipo and rgMancais
// are left to atualiza.
void TfDataSheetSubm2::mostra(const sub::Folha& f)
{
    // Marks the page as being filled by code. The rollback restores the former value on every way
    // out, exceptions included, so a fill nested in another does not clear the flag too early.
    const QScopedValueRollback<bool> r(preenchendo_, true);
    const sub::Pagina2& q = f.p2;
    ui::mostraValor(eFlange_Bomba_Diam_Subvel, q.bomba.diametro);
    ui::mostraValor(eFlange_Bomba_Norma_Subvel, q.bomba.norma);
    ui::mostraValor(eFlange_Bomba_Classe_Subvel, q.bomba.classe);
    ui::mostraValor(eFlange_Bomba_Posicao_Subvel, q.bomba.posicao);
    ui::mostraValor(eFlange_Curva_Diam_Subvel, q.curva.diametro);
    ui::mostraValor(eFlange_Curva_Norma_Subvel, q.curva.norma);
    ui::mostraValor(eFlange_Curva_Classe_Subvel, q.curva.classe);
    ui::mostraValor(eFlange_Curva_Posicao_Subvel, q.curva.posicao);
    ui::mostraValor(eNum_Estagios_Con, q.numEstagios);
    rgCarcaca_Subvel->setItemIndex(q.carcaca.indice);
    rgCarcaca_Montagem_Subvel->setItemIndex(q.montagem.indice);
    rgRotor_Tipo_Subvel->setItemIndex(q.rotorTipo.indice);
    rgRotor_Entrada_Subvel->setItemIndex(q.rotorEntrada.indice);
    rgRotor_Fluxo_Radial_Subvel->setItemIndex(q.rotorFluxo.indice);
    ui::mostraValor(eRotor_Diam_Interno_Max, q.diamMax);
    ui::mostraValor(eRotor_Diam_Interno_Min, q.diamMin);
    ui::mostraValor(eRotor_Projeto_Subvel, q.projeto);
    rgVedacao_Superior_Subvel->setItemIndex(q.vedacaoSuperior.indice);
    rgVedacao_Inferior_Subvel->setItemIndex(q.vedacaoInferior.indice);
}

} // namespace vortiga::folhas
