/*
 * Lays out the second page in its constructor and afterwards carries texts between its edits and a
 * vertical::Valores, keeping no copy of the values. mostraValores writes the texts into the edits
 * and leValores takes them back through the same pairing of edit and member. The dimensions are
 * built from a table of member pointers, the nozzles and diameters from arrays local to the
 * constructor. The one rule applied while the user types is in Edit11Change, which fills in the
 * two projection fields; the buttons lead to pages 1 and 3.
 */
#include "datasheets/DataSheetVert2.h"

#include "datasheets/DataSheetVert3.h"
#include "ui/Traducao.h"
#include "ui/Componentes.h"
#include "ui/RadioGroup.h"

#include <QComboBox>

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vortiga::folhas {

using namespace vertical;

namespace {

// One row of the dimensions group. The edit is named by a pointer to member, so the table can be
// constant and shared while the constructor fills in the edit of its own object.
struct Dimensao {
    const char* legenda;
    QLineEdit* TfDataSheetVert2::*campo;
    // Object name of the edit, also the ending of its labels' names: "Edit16" gives "lblEdit16"
    // and "lblUn_Edit16".
    const char* nome;
    // An empty unit still gets a label, so the grid keeps the same three cells per row.
    const char* unidade;
};

// The order here is the order on screen: the first half runs down the left side, the rest down the
// right. A new row needs its pair in mostraValores and leValores too, or its edit is created but
// never filled or read.
const Dimensao kDimensoes[] = {
    {"Comprimento do bombeador", &TfDataSheetVert2::Edit16, "Edit16", "mm"},
    {"Quant. de tubos da coluna", &TfDataSheetVert2::Edit12, "Edit12", ""},
    {"Compr. tubos da coluna", &TfDataSheetVert2::Edit17, "Edit17", "mm"},
    {"Número de estágios", &TfDataSheetVert2::Edit14, "Edit14", ""},
    {"Compr. tubo superior", &TfDataSheetVert2::Edit15, "Edit15", "mm"},
    {"Diâm. dos tubos da coluna", &TfDataSheetVert2::Edit13, "Edit13", "mm"},
    {"Compr. total da haste", &TfDataSheetVert2::Edit18, "Edit18", "mm"},
    {"N.mancais radiais na coluna", &TfDataSheetVert2::Edit9, "Edit9", ""},
    {"Compr. do crivo de sucção", &TfDataSheetVert2::Edit26, "Edit26", "mm"},
    {"Peso total da bomba", &TfDataSheetVert2::Edit19, "Edit19", "kg"},
    {"GD2 da bomba", &TfDataSheetVert2::Edit20, "Edit20", "kg·m²"},
};

} // namespace

TfDataSheetVert2::TfDataSheetVert2(ConjuntoFolhas* conjunto)
    : PaginaVertical(conjunto, "fDataSheetVert2", QStringLiteral("Folha de Dados - Verticais 2"))
{
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(cabecalho());

    auto* gb = new QGroupBox(QStringLiteral("Bocais"), this);
    gb->setObjectName(QStringLiteral("gbBocais"));
    auto* g = new QGridLayout(gb);
    const char* colunas[] = {"Diam.(mm)", "Norma", "Classe pressão", "Posição"};
    for (int c = 0; c < 4; ++c)
        g->addWidget(ui::novoRotulo(gb, QString::fromUtf8(colunas[c]), QStringLiteral("lblBocal%1").arg(c)), 0, c + 1);
    const int larguras[] = {10, 10, 7, 10};
    QLineEdit** suc[] = {&Edit5, &Edit40, &Edit42, &Edit44};
    QLineEdit** desc[] = {&Edit6, &Edit41, &Edit43, &Edit45};
    const char* nomesSuc[] = {"Edit5", "Edit40", "Edit42", "Edit44"};
    const char* nomesDesc[] = {"Edit6", "Edit41", "Edit43", "Edit45"};
    // The arrays hold the addresses of the members, not their values, which are still null here;
    // each pass creates the suction and the discharge edit of one column under the same length
    // limit.
    for (int c = 0; c < 4; ++c) {
        *suc[c] = ui::novoEdit(gb, QLatin1String(nomesSuc[c]), 140);
        *desc[c] = ui::novoEdit(gb, QLatin1String(nomesDesc[c]), 140);
        (*suc[c])->setMaxLength(larguras[c]);
        (*desc[c])->setMaxLength(larguras[c]);
        g->addWidget(*suc[c], 1, c + 1);
        g->addWidget(*desc[c], 2, c + 1);
    }
    // These captions come after the loop because they are handed Edit5 and Edit6, which exist only
    // from then on.
    g->addWidget(ui::novoRotulo(gb, QStringLiteral("Sucção:"), QStringLiteral("lblSuccao"), Edit5), 1, 0);
    g->addWidget(ui::novoRotulo(gb, QStringLiteral("Descarga:"), QStringLiteral("lblDescarga"), Edit6), 2, 0);
    g->setColumnStretch(5, 1);

    auto* gr = new QGroupBox(QStringLiteral("Diâmetro do rotor"), this);
    gr->setObjectName(QStringLiteral("gbDiametro_Rotor"));
    auto* r = new QGridLayout(gr);
    const std::pair<QLineEdit**, std::pair<const char*, const char*>> diametros[] = {
        {&Edit7, {"Edit7", "Máx:"}}, {&Edit10, {"Edit10", "Min:"}}, {&Edit11, {"Edit11", "Proj. Int."}}, {&Edit21, {"Edit21", "Proj. Ext"}}};
    // c counts grid columns across the whole row: four captions and edits take 0 to 7, "mm" goes
    // to 8, and column 9 is left to absorb the spare width.
    int c = 0;
    for (const auto& [campo, nomes] : diametros) {
        *campo = ui::novoEdit(gr, QLatin1String(nomes.first), 90);
        (*campo)->setMaxLength(7);
        r->addWidget(ui::novoRotulo(gr, QString::fromUtf8(nomes.second), QStringLiteral("lbl") + QLatin1String(nomes.first), *campo),
                     0, c++);
        r->addWidget(*campo, 0, c++);
    }
    r->addWidget(ui::novoRotulo(gr, QStringLiteral("mm"), QStringLiteral("lblUn_Diametro")), 0, c++);
    r->setColumnStretch(c, 1);

    auto* gd = new QGroupBox(this);
    gd->setObjectName(QStringLiteral("gbDimensoes"));
    auto* d = new QGridLayout(gd);
    // Rounded up so that an odd count puts the extra row on the left: 11 rows give 6, six on the
    // left and five on the right.
    const int metade = (static_cast<int>(std::size(kDimensoes)) + 1) / 2;
    for (int i = 0; i < static_cast<int>(std::size(kDimensoes)); ++i) {
        const Dimensao& x = kDimensoes[i];
        auto* e = ui::novoEdit(gd, QLatin1String(x.nome), 110);
        e->setMaxLength(8);
        this->*(x.campo) = e;
        const int linha = i % metade, col = i < metade ? 0 : 4;
        d->addWidget(ui::novoRotulo(gd, QString::fromUtf8(x.legenda), QStringLiteral("lbl") + QLatin1String(x.nome), e), linha, col);
        d->addWidget(e, linha, col + 1);
        d->addWidget(ui::novoRotulo(gd, QString::fromUtf8(x.unidade), QStringLiteral("lblUn_") + QLatin1String(x.nome)), linha,
                     col + 2);
    }
    Edit20->setEnabled(false); // from the catalogue, not stored
    d->setColumnMinimumWidth(3, 30);
    d->setColumnStretch(7, 1);

    raiz->addWidget(gb);
    raiz->addWidget(gr);
    raiz->addWidget(gd);
    raiz->addStretch(1);

    BitBtn6 = ui::novoBotao(this, QStringLiteral("Voltar"), QStringLiteral("BitBtn6"));
    BitBtn4 = ui::novoBotao(this, QStringLiteral("Próxima"), QStringLiteral("BitBtn4"));
    BitBtn5 = ui::novoBotao(this, QStringLiteral("Cancelar"), QStringLiteral("BitBtn5"));
    BitBtn2 = ui::novoBotao(this, QStringLiteral("&Sair"), QStringLiteral("BitBtn2"));
    BitBtn7 = ui::novoBotao(this, QStringLiteral("&Ajuda"), QStringLiteral("BitBtn7"));
    raiz->addLayout(linhaBotoes(nullptr, {BitBtn6, BitBtn4, BitBtn5, BitBtn2, BitBtn7}));

    // Page numbers count from 0, so 0 is page 1 and 2 is page 3. The field to go to is looked up
    // when the lambda runs, so this page can be built before the others; a page that is not found
    // gives null.
    ligaVoltar(BitBtn6, 0, [this]() -> QWidget* { return primeira() ? primeira()->cbLinha_Proposta : nullptr; });
    ligaProxima(BitBtn4, 2, [this]() -> QWidget* {
        auto* p3 = conjunto_ ? qobject_cast<TfDataSheetVert3*>(conjunto_->pagina(2)) : nullptr;
        return p3 ? p3->grupos[0] : nullptr;
    });
    ligaCancelar(BitBtn5);
    ligaSair(BitBtn2);
    ligaAjuda(BitBtn7);
    // editingFinished comes from the user ending the edit, not from setText, so the handler's own
    // writes do not start it again.
    connect(Edit11, &QLineEdit::editingFinished, this, [this] { Edit11Change(); });
    declaraNumeros(vertical::numeros(vertical::Valores{}));
}

// The order matters: the inner field is completed first, so leaving both empty gives "0" in both.
// With "120" inside, an outer "0" becomes "120", while an outer "130" is kept.
void TfDataSheetVert2::Edit11Change()
{
    if (ui::valorDoCampo(Edit11).trimmed().isEmpty())
        Edit11->setText(QStringLiteral("0"));
    // Compared as text, not as a number: only an exact "0", spaces aside, counts as unfilled, and
    // "0,0" is kept as typed.
    const QString ext = ui::valorDoCampo(Edit21).trimmed();
    if (ext.isEmpty() || ext == QLatin1String("0"))
        Edit21->setText(ui::valorDoCampo(Edit11));
}

// The pairs point into v and are used up within the call, so nothing refers to v afterwards.
void TfDataSheetVert2::mostraValores(const Valores& v)
{
    const std::pair<QLineEdit*, const QString*> pares[] = {
        {Edit5, &v.sucDiametro},     {Edit40, &v.sucNorma},     {Edit42, &v.sucClasse},     {Edit44, &v.sucPosicao},
        {Edit6, &v.descDiametro},    {Edit41, &v.descNorma},    {Edit43, &v.descClasse},    {Edit45, &v.descPosicao},
        {Edit7, &v.diametroMax},     {Edit10, &v.diametroMin},  {Edit11, &v.projInterno},   {Edit21, &v.projExterno},
        {Edit16, &v.comprBombeador}, {Edit12, &v.qtdTubos},     {Edit17, &v.comprTubos},    {Edit14, &v.estagios},
        {Edit15, &v.comprTuboSuperior}, {Edit13, &v.diametroTubos}, {Edit18, &v.comprHaste}, {Edit9, &v.mancaisColuna},
        {Edit26, &v.comprCrivo},     {Edit19, &v.peso},         {Edit20, &v.gd2}};
    for (const auto& [e, t] : pares)
        ui::mostraValor(e, *t);
}

// Writes only the members listed and leaves the rest of v as it came, so several pages can fill
// the same Valores in turn. The pairs must match those of mostraValores, or a text shown from one
// member would be read back into another. Edit20 is read although it is disabled, which carries
// the GD2 shown through to v.
void TfDataSheetVert2::leValores(Valores& v) const
{
    const std::pair<QLineEdit*, QString*> pares[] = {
        {Edit5, &v.sucDiametro},     {Edit40, &v.sucNorma},     {Edit42, &v.sucClasse},     {Edit44, &v.sucPosicao},
        {Edit6, &v.descDiametro},    {Edit41, &v.descNorma},    {Edit43, &v.descClasse},    {Edit45, &v.descPosicao},
        {Edit7, &v.diametroMax},     {Edit10, &v.diametroMin},  {Edit11, &v.projInterno},   {Edit21, &v.projExterno},
        {Edit16, &v.comprBombeador}, {Edit12, &v.qtdTubos},     {Edit17, &v.comprTubos},    {Edit14, &v.estagios},
        {Edit15, &v.comprTuboSuperior}, {Edit13, &v.diametroTubos}, {Edit18, &v.comprHaste}, {Edit9, &v.mancaisColuna},
        {Edit26, &v.comprCrivo},     {Edit19, &v.peso},         {Edit20, &v.gd2}};
    for (const auto& [e, t] : pares)
        *t = ui::valorDoCampo(e);
}

} // namespace vortiga::folhas
