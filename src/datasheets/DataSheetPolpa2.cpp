/*
 * Shows and collects the second half of a slurry pump line: nozzles, impeller, sealing, materials
 * and construction data. Its handlers ask page 1 for the values of both pages, let the `polpa`
 * functions apply a rule or reach the database, and copy the result back into the fields. `le` and
 * `mostra` are the two directions of that exchange, and `preenchendo_` keeps the handlers quiet
 * while fields are being filled. Page 1 has to be page 0 of the set; without it the handlers do
 * nothing. Saving and deleting also start here, and both compare against what page 1 kept from the
 * load.
 */
#include "datasheets/DataSheetPolpa2.h"

#include "datasheets/DataSheetPolpa1.h"
#include "db/Connection.h"
#include "scope/Cabecalho.h"
#include "ui/Componentes.h"
#include "ui/Janela.h"
#include "ui/Mensagens.h"
#include "ui/Traducao.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace vortiga::folhas {

using escopo::tela::campo;
using escopo::tela::campoExibido;
using escopo::tela::escolhe;
using escopo::tela::grupo;
using escopo::tela::lista;
using escopo::tela::recarrega;

namespace {

// An editable list of fixed items; nothing typed is added to it.
QComboBox* opcoes(QWidget* pai, const char* nome, const ListaCodigos& l, int largura)
{
    // The items are loaded once, here. `mostra` later only chooses among them, unlike the
    // combination list, which it refills for each line.
    QComboBox* c = lista(pai, nome, largura, true);
    c->lineEdit()->setMaxLength(20);
    recarrega(c, l.itens());
    return c;
}

// Reads a list without the blanks around its text, so that a typed entry with a stray space is
// taken like the listed one.
QString texto(const QComboBox* c)
{
    return ui::valorDaLista(c).trimmed();
}

// Caption, field and unit in a grid row.
void linha(QGridLayout* g, int row, int col, const char* legenda, const char* nome, QWidget* campo,
           const char* unidade = nullptr)
{
    // Takes up to three columns from `col` on: caption, field and unit. The unit label's name,
    // such as "lblPressao_Agua_Un", is what mostraCabecalho searches for, so renaming a caption
    // here silently stops its unit from following the proposal.
    QWidget* pai = g->parentWidget();
    g->addWidget(ui::novoRotulo(pai, QString::fromUtf8(legenda), QLatin1String(nome), campo), row, col);
    g->addWidget(campo, row, col + 1);
    if (unidade)
        g->addWidget(ui::novoRotulo(pai, QString::fromUtf8(unidade), QLatin1String(nome) + QStringLiteral("_Un")), row, col + 2);
}

} // namespace

TfDataSheetPolpa2::TfDataSheetPolpa2(ConjuntoFolhas* conjunto)
    : PaginaFolha(conjunto, "fDataSheetPolpa2", QStringLiteral("Folha de Dados - Polpa 2"))
{
    // The order matters: `liga` and `mostra` use the widgets without testing them, so they must
    // exist first. Showing default values then puts the page in the state of an empty line,
    // including whether the gland-water fields are enabled.
    montaTela();
    liga();
    mostra(polpa::Valores{});
    ui::dimensionaJanela(this, QSize(1340, 680));
    declaraNumeros(polpa::numeros(polpa::Valores{}));
}

// Looked up on each call and not stored. The result is null when there is no set or when its first
// page is of another type (qobject_cast also accepts null), so every caller tests it.
TfDataSheetPolpa1* TfDataSheetPolpa2::pagina1() const
{
    return conjunto_ ? qobject_cast<TfDataSheetPolpa1*>(conjunto_->pagina(0)) : nullptr;
}

// Builds the boxes from top to bottom and fills the members that the other methods use. The
// variable `g` is pointed at a new grid by each `grupo` call, so the rows of one box have to be
// added before the next box is made.
void TfDataSheetPolpa2::montaTela()
{
    auto* raiz = new QVBoxLayout(this);
    raiz->setSpacing(4);

    // Header of page 1, with its unit standard and currency.
    QGroupBox* gbProposta = grupoCabecalho(cabecalho);
    // The cast is not checked: it relies on grupoCabecalho laying the box out as a grid and
    // leaving columns 8 and 9 free for the two fields added here.
    auto* gc = static_cast<QGridLayout*>(gbProposta->layout());
    eNome_Padrao_Unitario = campoExibido(gbProposta, "eNome_Padrao_Unitario", 80);
    eMoeda = campoExibido(gbProposta, "eMoeda", 60);
    gc->addWidget(ui::novoRotulo(gbProposta, QStringLiteral("Padrão unit."), QStringLiteral("lblPadrao"), eNome_Padrao_Unitario), 0, 8);
    gc->addWidget(eNome_Padrao_Unitario, 1, 8);
    gc->addWidget(ui::novoRotulo(gbProposta, QStringLiteral("Moeda"), QStringLiteral("lblMoeda"), eMoeda), 0, 9);
    gc->addWidget(eMoeda, 1, 9);
    raiz->addWidget(gbProposta);

    auto* meio = new QHBoxLayout;
    auto* esquerda = new QVBoxLayout;
    QGridLayout* g = nullptr;

    // Nozzles: catalogue values; the discharge position may be changed.
    auto* gbBocais = grupo(this, "gbBocais", QStringLiteral("Bocais"), &g);
    eFlange_Succao_Diam_Polp = campoExibido(gbBocais, "eFlange_Succao_Diam_Polp", 60);
    eFlange_Succao_Norma_Polp = campoExibido(gbBocais, "eFlange_Succao_Norma_Polp", 90);
    eFlange_Succao_Classe_Polp = campoExibido(gbBocais, "eFlange_Succao_Classe_Polp", 70);
    cbFlange_Succao_Posicao_Polp = opcoes(gbBocais, "cbFlange_Succao_Posicao_Polp", polpa::listaPosicaoSuccao(), 110);
    // The suction position is shown but cannot be changed by the user. `le` still reads it, so the
    // value shown goes back with the rest.
    cbFlange_Succao_Posicao_Polp->setEnabled(false);
    eFlange_Descarga_Diam_Polp = campoExibido(gbBocais, "eFlange_Descarga_Diam_Polp", 60);
    eFlange_Descarga_Norma_Polp = campoExibido(gbBocais, "eFlange_Descarga_Norma_Polp", 90);
    eFlange_Descarga_Classe_Polp = campoExibido(gbBocais, "eFlange_Descarga_Classe_Polp", 70);
    cbFlange_Descarga_Posicao_Polp = opcoes(gbBocais, "cbFlange_Descarga_Posicao_Polp", polpa::listaPosicaoDescarga(), 110);
    // Column titles in row 0. They start at column 1, because column 0 holds the "Sucção:" and
    // "Descarga:" captions.
    const char* titulos[] = {"Diam.(mm)", "Norma", "Classe pressão", "Posição"};
    const char* nomesTitulos[] = {"lblDiam", "lblNorma", "lblClasse", "lblPosicao"};
    for (int i = 0; i < 4; ++i)
        g->addWidget(ui::novoRotulo(gbBocais, QString::fromUtf8(titulos[i]), QLatin1String(nomesTitulos[i])), 0, i + 1);
    g->addWidget(ui::novoRotulo(gbBocais, QStringLiteral("Sucção:"), QStringLiteral("lblSuccao"), eFlange_Succao_Diam_Polp), 1, 0);
    g->addWidget(ui::novoRotulo(gbBocais, QStringLiteral("Descarga:"), QStringLiteral("lblDescarga"), eFlange_Descarga_Diam_Polp), 2, 0);
    // Same order as the titles above: diameter, standard, pressure class, position. Both arrays
    // copy the pointers, so they must follow the creation of the fields.
    QWidget* const linhaSuccao[] = {eFlange_Succao_Diam_Polp, eFlange_Succao_Norma_Polp, eFlange_Succao_Classe_Polp,
                                    cbFlange_Succao_Posicao_Polp};
    QWidget* const linhaDescarga[] = {eFlange_Descarga_Diam_Polp, eFlange_Descarga_Norma_Polp, eFlange_Descarga_Classe_Polp,
                                      cbFlange_Descarga_Posicao_Polp};
    for (int i = 0; i < 4; ++i) {
        g->addWidget(linhaSuccao[i], 1, i + 1);
        g->addWidget(linhaDescarga[i], 2, i + 1);
    }
    esquerda->addWidget(gbBocais);

    // Impeller and sealing side by side.
    auto* rotorVedacao = new QHBoxLayout;
    auto* gbRotor = grupo(this, "gbRotor", QStringLiteral("Rotor"), &g);
    eRotor_Tipo = campoExibido(gbRotor, "eRotor_Tipo", 100);
    eRotor_Diametro = campo(gbRotor, "eRotor_Diametro", 70, 12);
    linha(g, 0, 0, "Tipo", "lblRotor_Tipo", eRotor_Tipo);
    linha(g, 1, 0, "Diametro", "lblRotor_Diametro", eRotor_Diametro);
    g->setRowStretch(2, 1);
    rotorVedacao->addWidget(gbRotor);
    auto* gbVedacao = grupo(this, "gbVedacao", QStringLiteral("Vedação"), &g);
    cbTipo_Vedacao = opcoes(gbVedacao, "cbTipo_Vedacao", polpa::listaVedacao(), 120);
    cbTipo_Selo = opcoes(gbVedacao, "cbTipo_Selo", polpa::listaSelo(), 140);
    eVazao_Agua_Gaxeta = campo(gbVedacao, "eVazao_Agua_Gaxeta", 70, 12);
    ePressao_Agua_Gaxeta = campo(gbVedacao, "ePressao_Agua_Gaxeta", 70, 12);
    linha(g, 0, 0, "Tipo", "lblVedacao_Tipo", cbTipo_Vedacao);
    linha(g, 1, 0, "Selo", "lblSelo", cbTipo_Selo);
    linha(g, 2, 0, "Vazão água p/ gaxetas", "lblVazao_Agua", eVazao_Agua_Gaxeta, "m3/h");
    linha(g, 3, 0, "Pressão água p/ gaxetas", "lblPressao_Agua", ePressao_Agua_Gaxeta, "kgf/cm2");
    g->setColumnStretch(1, 1);
    rotorVedacao->addWidget(gbVedacao, 1);
    esquerda->addLayout(rotorVedacao);

    // Materials of the combination.
    auto* gbMateriais = grupo(this, "gbMateriais", QStringLiteral("Materiais"), &g);
    // Left empty at this point, because the combinations come with the values of a line; `mostra`
    // loads them.
    cbComb_Matls = lista(gbMateriais, "cbComb_Matls", 90, true);
    cbComb_Matls->lineEdit()->setMaxLength(10);
    linha(g, 0, 0, "Combinação", "lblComb_Matls", cbComb_Matls);
    // Ties each field to its part. The table is in screen order, while the values are kept in the
    // order of polpa::Peca, and the two need not agree.
    struct Material {
        const char* legenda;
        const char* nome;
        const char* rotulo;
        polpa::Peca peca;
    };
    const Material ms[] = {
        {"Carcaça", "eCarcaca", "lblCarcaca", polpa::Peca::Carcaca},
        {"Eixo", "eEixo", "lblEixo", polpa::Peca::Eixo},
        {"Revestimento", "eRevestimento", "lblRevestimento", polpa::Peca::Revestimento},
        {"Rotor", "eRotor", "lblRotor", polpa::Peca::Rotor},
        {"Pedestal", "ePedestal", "lblPedestal", polpa::Peca::Pedestal},
        {"Luva", "eLuva", "lblLuva", polpa::Peca::Luva},
        {"Base", "eBase", "lblBase", polpa::Peca::Base},
        {"Gaxetas", "eGaxetas", "lblGaxetas", polpa::Peca::Gaxetas},
    };
    // Two parts per row, below the combination in row 0. Carcaça (i = 0) goes to row 1, column 0;
    // Eixo (i = 1) to row 1, column 2; Gaxetas (i = 7) to row 4, column 2. The table needs an
    // entry for each of the kPecas parts, as the loop counts by that constant. These rows can have
    // no unit label: it would fall on the caption of the second part.
    for (int i = 0; i < polpa::kPecas; ++i) {
        QLineEdit* e = campo(gbMateriais, ms[i].nome, 130, 30);
        // Indexed by the part and not by `i`, so that materiais[n] and Valores::materiais[n] mean
        // the same part wherever the two are copied side by side.
        materiais[static_cast<size_t>(ms[i].peca)] = e;
        linha(g, 1 + i / 2, (i % 2) * 2, ms[i].legenda, ms[i].rotulo, e);
    }
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    esquerda->addWidget(gbMateriais);
    esquerda->addStretch(1);
    // Shares the width 3 to 2 with the construction data, as the left side holds the wider boxes.
    meio->addLayout(esquerda, 3);

    // Construction and design data.
    auto* gbConstrutivos = grupo(this, "gbConstrutivos", QStringLiteral("Dados Construtivos"), &g);
    cbMancais_Lubrificacao = opcoes(gbConstrutivos, "cbMancais_Lubrificacao", polpa::listaLubrificacao(), 100);
    cbPosicao_Eixo = opcoes(gbConstrutivos, "cbPosicao_Eixo", polpa::listaPosicaoEixo(), 110);
    eRotacao_Nominal = campo(gbConstrutivos, "eRotacao_Nominal", 70, 12);
    eRendimento_Nominal = campo(gbConstrutivos, "eRendimento_Nominal", 70, 12);
    eFrequencia = campo(gbConstrutivos, "eFrequencia", 50, 2);
    eVazao_Minima_Continua = campo(gbConstrutivos, "eVazao_Minima_Continua", 70, 12);
    eAltura_Max_Proj = campo(gbConstrutivos, "eAltura_Max_Proj", 70, 12);
    ePot_Max_Em_Agua = campo(gbConstrutivos, "ePot_Max_Em_Agua", 70, 12);
    eRendimento_Em_Agua = campo(gbConstrutivos, "eRendimento_Em_Agua", 70, 12);
    linha(g, 0, 0, "Lubrificação", "lblLubrificacao", cbMancais_Lubrificacao);
    linha(g, 1, 0, "Posição do eixo", "lblPosicao_Eixo", cbPosicao_Eixo);
    linha(g, 2, 0, "Rotação em polpa", "lblRotacao", eRotacao_Nominal, "rpm");
    linha(g, 3, 0, "Rend.em polpa", "lblRendimento", eRendimento_Nominal, "%");
    linha(g, 4, 0, "Frequencia", "lblFrequencia", eFrequencia, "Hz");
    linha(g, 5, 0, "Vazão mínima contínua", "lblVazao_Minima", eVazao_Minima_Continua, "m3/h");
    linha(g, 6, 0, "Altura máxima de projeto", "lblAltura_Max", eAltura_Max_Proj, "m");
    linha(g, 7, 0, "Potencia máxima c/rotor de projeto em água", "lblPot_Max", ePot_Max_Em_Agua, "CV");
    linha(g, 8, 0, "Rendimento em água", "lblRendimento_Agua", eRendimento_Em_Agua, "%");
    g->setColumnStretch(1, 1);
    g->setRowStretch(9, 1);
    meio->addWidget(gbConstrutivos, 2);
    raiz->addLayout(meio, 1);

    // Buttons.
    bbtnAjuda = ui::novoBotao(this, QStringLiteral("&Ajuda"), QStringLiteral("bbtnAjuda"));
    BitBtn1 = ui::novoBotao(this, QStringLiteral("&Gravar e &Selec. Acessórios"), QStringLiteral("BitBtn1"));
    bbtnGravar = ui::novoBotao(this, QStringLiteral("&Gravar e Voltar"), QStringLiteral("bbtnGravar"));
    bbtnExcluir = ui::novoBotao(this, QStringLiteral("&Excluir"), QStringLiteral("bbtnExcluir"));
    bbtnVoltar = ui::novoBotao(this, QStringLiteral("&Voltar"), QStringLiteral("bbtnVoltar"));
    bbtnCancelar = ui::novoBotao(this, QStringLiteral("Cancelar"), QStringLiteral("bbtnCancelar"));
    bbtnSair = ui::novoBotao(this, QStringLiteral("&Sair"), QStringLiteral("bbtnSair"));
    raiz->addLayout(linhaBotoes(bbtnAjuda, {BitBtn1, bbtnGravar, bbtnExcluir, bbtnVoltar, bbtnCancelar, bbtnSair}, 100));
}

// The signals activated and textEdited come from the user alone; setting an index or a text in
// code does not raise them. The test of `preenchendo_` covers whatever else could reach a handler
// during a fill.
void TfDataSheetPolpa2::liga()
{
    connect(cbTipo_Selo, &QComboBox::activated, this, [this] {
        if (!preenchendo_)
            cbTipo_SeloChange();
    });
    // An editable list needs both signals: activated for a pick, textEdited for typing. The rule
    // thus runs again at each keystroke, with the text typed so far.
    connect(cbTipo_Selo->lineEdit(), &QLineEdit::textEdited, this, [this] {
        if (!preenchendo_)
            cbTipo_SeloChange();
    });
    connect(cbComb_Matls, &QComboBox::activated, this, [this] {
        if (!preenchendo_)
            Le_Materiais();
    });
    // editingFinished comes on Enter and again when the focus leaves, even if nothing was typed,
    // so isModified decides whether there is something to read. The flag is cleared before the
    // reading: otherwise leaving the field after Enter, or a message taking the focus, would load
    // the materials again over values corrected by hand.
    connect(cbComb_Matls->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        if (!preenchendo_ && cbComb_Matls->lineEdit()->isModified()) {
            cbComb_Matls->lineEdit()->setModified(false);
            Le_Materiais();
        }
    });
    // Both save buttons share one handler; the argument says whether the accessories selection
    // follows the save.
    connect(bbtnGravar, &QPushButton::clicked, this, [this] { bbtnGravarClick(false); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { bbtnGravarClick(true); });
    connect(bbtnExcluir, &QPushButton::clicked, this, &TfDataSheetPolpa2::bbtnExcluirClick);
    ligaVoltar(bbtnVoltar, 0);
    ligaAjuda(bbtnAjuda);
    ligaSair(bbtnSair);
    // "Cancelar" of this page leaves everything as it is.
}

void TfDataSheetPolpa2::ativada()
{
    mostraCabecalho();
}

// The header is a copy of page 1, not linked to it, so it is taken again each time the page is
// shown, to catch a tag, model or currency changed there meanwhile.
void TfDataSheetPolpa2::showEvent(QShowEvent* e)
{
    PaginaFolha::showEvent(e);
    mostraCabecalho();
}

void TfDataSheetPolpa2::mostraCabecalho()
{
    // Reads the widgets of page 1 as they stand, so edits not yet saved appear in the header too.
    const TfDataSheetPolpa1* p1 = pagina1();
    if (!p1)
        return;
    cabecalho.mostra(ValoresCabecalho{p1->numero(), p1->versao(), p1->item(), ui::valorDoCampo(p1->eQtd_Bombas),
                                      ui::valorDoCampo(p1->eNome_Fantasia), ui::valorDoCampo(p1->eTag), ui::valorDaLista(p1->cbModelo),
                                      ui::valorDaLista(p1->cbTamanho)});
    eNome_Padrao_Unitario->setText(ui::valorDaLista(p1->cbNome_Padrao_Unitario));
    eMoeda->setText(ui::valorDaLista(p1->cbMoeda));
    // The minimum continuous flow and the gland-water pressure, figures of the line, in the units of
    // the proposal's standard.
    try {
        // Looks the units up in the database by the name of the standard. The header texts are set
        // before this, so a failed lookup only leaves the two unit labels with their previous
        // text.
        const Unidades u = unidadesDoPadrao(db::database(), ui::valorDaLista(p1->cbNome_Padrao_Unitario));
        if (auto* l = findChild<QLabel*>(QStringLiteral("lblVazao_Minima_Un")))
            ui::defineValor(l, u.q);
        if (auto* l = findChild<QLabel*>(QStringLiteral("lblPressao_Agua_Un")))
            ui::defineValor(l, u.pr);
    } catch (const db::DbError& e) {
        mostraFalha(e);
    }
}

// Applies the rule of the chosen seal to the gland water. The rule works on the values of both
// pages, which already hold the new seal because page 1 collects them from the fields, and changes
// them in place; only the results that concern the gland water are written back.
void TfDataSheetPolpa2::cbTipo_SeloChange()
{
    TfDataSheetPolpa1* p1 = pagina1();
    if (!p1)
        return;
    polpa::Valores v = p1->valores();
    // The gland water in the pressure unit of the proposal's standard, as the discharge pressure.
    Unidades u;
    try {
        // The units are needed before the rule can run, so a database failure ends the change here
        // with the fields untouched.
        u = unidadesDoPadrao(db::database(), ui::valorDaLista(p1->cbNome_Padrao_Unitario));
    } catch (const db::DbError& e) {
        mostraFalha(e);
        return;
    }
    // A result here means a refusal. Its message is shown and the gland-water fields keep their
    // text and state, while the seal stays as the user chose it.
    if (const auto r = polpa::mudaSelo(v, u)) {
        mostraRecusa(*r);
        return;
    }
    ePressao_Agua_Gaxeta->setText(v.pressaoAguaGaxeta);
    // The flow keeps its text and only changes its state. Both fields must switch together, since
    // `le` finds out from the pressure field alone whether gland water applies.
    eVazao_Agua_Gaxeta->setEnabled(v.aguaGaxetaHabilitada);
    ePressao_Agua_Gaxeta->setEnabled(v.aguaGaxetaHabilitada);
}

// Fills the material fields from the combination now in the list. Every one of them is
// overwritten, including any typed by hand, which is why this runs only on a change of
// combination.
void TfDataSheetPolpa2::Le_Materiais()
{
    TfDataSheetPolpa1* p1 = pagina1();
    if (!p1)
        return;
    polpa::Valores v = p1->valores();
    // Works on a local copy of the values, so a failed reading leaves the materials on screen as
    // they were.
    try {
        polpa::leMateriais(db::database(), v);
    } catch (const db::DbError& e) {
        mostraFalha(e);
        return;
    }
    const QScopedValueRollback<bool> r(preenchendo_, true);
    for (size_t i = 0; i < materiais.size(); ++i)
        ui::mostraValor(materiais[i], v.materiais[i]);
}

// Copies only what the page lets be entered, plus the suction position. The nozzle diameters,
// standards and classes, the impeller type and the list of combinations are left as found in `v`,
// so the caller must pass values that already hold them.
void TfDataSheetPolpa2::le(polpa::Valores& v) const
{
    v.succaoPosicao = texto(cbFlange_Succao_Posicao_Polp);
    v.descargaPosicao = ui::valorDaLista(cbFlange_Descarga_Posicao_Polp);
    v.rotorDiametro = ui::valorDoCampo(eRotor_Diametro);
    v.tipoVedacao = texto(cbTipo_Vedacao);
    v.tipoSelo = texto(cbTipo_Selo);
    v.vazaoAguaGaxeta = ui::valorDoCampo(eVazao_Agua_Gaxeta);
    v.pressaoAguaGaxeta = ui::valorDoCampo(ePressao_Agua_Gaxeta);
    // The state of the widget is the only record of this value on the page. isEnabled is also
    // false while a parent is disabled, so the page must not be disabled as a whole before its
    // values are read.
    v.aguaGaxetaHabilitada = ePressao_Agua_Gaxeta->isEnabled();
    v.combinacao = texto(cbComb_Matls);
    for (size_t i = 0; i < materiais.size(); ++i)
        v.materiais[i] = ui::valorDoCampo(materiais[i]);
    v.lubrificacao = texto(cbMancais_Lubrificacao);
    v.posicaoEixo = texto(cbPosicao_Eixo);
    // Pairs each field with the member that receives it. A new text field of this box needs an
    // entry here and a line in `mostra`, or it will be shown but not read, or the reverse.
    const std::pair<QLineEdit*, QString polpa::Valores::*> campos[] = {
        {eRotacao_Nominal, &polpa::Valores::rotacao},
        {eRendimento_Nominal, &polpa::Valores::rendimento},
        {eFrequencia, &polpa::Valores::frequencia},
        {eVazao_Minima_Continua, &polpa::Valores::vazaoMinima},
        {eAltura_Max_Proj, &polpa::Valores::alturaMaxProj},
        {ePot_Max_Em_Agua, &polpa::Valores::potMaxEmAgua},
        {eRendimento_Em_Agua, &polpa::Valores::rendimentoEmAgua},
    };
    for (const auto& [e, campo] : campos)
        v.*campo = ui::valorDoCampo(e);
}

void TfDataSheetPolpa2::mostra(const polpa::Valores& v)
{
    // Restores the earlier value on every way out, exceptions included. It does not simply set
    // false, so a caller that is itself filling the pages stays protected after this returns.
    const QScopedValueRollback<bool> r(preenchendo_, true);
    ui::mostraValor(eFlange_Succao_Diam_Polp, v.succaoDiam);
    ui::mostraValor(eFlange_Succao_Norma_Polp, v.succaoNorma);
    ui::mostraValor(eFlange_Succao_Classe_Polp, v.succaoClasse);
    escolhe(cbFlange_Succao_Posicao_Polp, v.succaoPosicao);
    ui::mostraValor(eFlange_Descarga_Diam_Polp, v.descargaDiam);
    ui::mostraValor(eFlange_Descarga_Norma_Polp, v.descargaNorma);
    ui::mostraValor(eFlange_Descarga_Classe_Polp, v.descargaClasse);
    escolhe(cbFlange_Descarga_Posicao_Polp, v.descargaPosicao);
    ui::mostraValor(eRotor_Tipo, v.rotorTipo);
    ui::mostraValor(eRotor_Diametro, v.rotorDiametro);
    escolhe(cbTipo_Vedacao, v.tipoVedacao);
    escolhe(cbTipo_Selo, v.tipoSelo);
    ui::mostraValor(eVazao_Agua_Gaxeta, v.vazaoAguaGaxeta);
    ui::mostraValor(ePressao_Agua_Gaxeta, v.pressaoAguaGaxeta);
    // Has to be set from the values on each fill, because the next `le` takes the state back from
    // the widget.
    eVazao_Agua_Gaxeta->setEnabled(v.aguaGaxetaHabilitada);
    ePressao_Agua_Gaxeta->setEnabled(v.aguaGaxetaHabilitada);
    // A combination stored in the line but absent from its list is added at the end, so that it
    // can still be shown: with A and B in the list and C in the line, the box offers A, B, C. An
    // empty combination adds nothing. The copy is needed because `v` is const.
    QStringList combinacoes = v.combinacoes;
    if (!v.combinacao.isEmpty() && !combinacoes.contains(v.combinacao))
        combinacoes << v.combinacao;
    // The list is refilled before the choice is made, so that the entry to choose is already
    // there.
    recarrega(cbComb_Matls, combinacoes);
    escolhe(cbComb_Matls, v.combinacao);
    for (size_t i = 0; i < materiais.size(); ++i)
        ui::mostraValor(materiais[i], v.materiais[i]);
    escolhe(cbMancais_Lubrificacao, v.lubrificacao);
    escolhe(cbPosicao_Eixo, v.posicaoEixo);
    ui::mostraValor(eRotacao_Nominal, v.rotacao);
    ui::mostraValor(eRendimento_Nominal, v.rendimento);
    ui::mostraValor(eFrequencia, v.frequencia);
    ui::mostraValor(eVazao_Minima_Continua, v.vazaoMinima);
    ui::mostraValor(eAltura_Max_Proj, v.alturaMaxProj);
    ui::mostraValor(ePot_Max_Em_Agua, v.potMaxEmAgua);
    ui::mostraValor(eRendimento_Em_Agua, v.rendimentoEmAgua);
}

// Saves the line and returns true once the save has succeeded, whatever happens afterwards. It
// returns false when page 1 or the set is missing or the save fails, and the pages then keep what
// was typed for another try.
bool TfDataSheetPolpa2::bbtnGravarClick(bool acessorios)
{
    TfDataSheetPolpa1* p1 = pagina1();
    if (!p1 || !conjunto_)
        return false;
    // Taken once, so that the values saved, those recorded in page 1 and the key passed to the
    // scope are the same.
    const polpa::Valores v = p1->valores();
    LeituraDaLinha lida;
    // The save gets the line as it was loaded along with the new values, to compare the two.
    // `lida` is filled through the reference capture and is meaningful only when executa returns
    // true.
    if (!executa([&] { lida = polpa::grava(db::database(), propostas::autorDaSessao(), v, p1->original()); }))
        return false;
    if (acessorios) {
        // The pages stay on the saved line when no scope opens.
        p1->gravada(v, lida);
        const ChaveLinha salva{v.numero.trimmed(), v.versao.trimmed(), v.linha, letra(Familia::Polpa)};
        // The outcome of this call does not change the return value: the line is already saved,
        // even if the selection of accessories does not open.
        passaAoEscopo(salva, v.modelo.trimmed(),
                      Mensagem("A linha foi gravada; a seleção de acessórios desta família não está disponível."));
        return true;
    }
    // Clearing comes before the change of page, so page 1 appears with no line chosen and its line
    // list read again, showing a line just added.
    p1->LimparCampos();
    conjunto_->mostra(0, p1->dblcbLinha_Proposta);
    return true;
}

// Deletes the line after the user confirms it. A refusal of the question or a failed delete leaves
// both pages as they are.
void TfDataSheetPolpa2::bbtnExcluirClick()
{
    TfDataSheetPolpa1* p1 = pagina1();
    if (!p1 || !conjunto_)
        return;
    if (!ui::confirma(this, Mensagem("Confirma exclusão?")))
        return;
    // The delete also receives the rows as they were read at load time, not just the fields on
    // screen. Those come from original(), so this must run before LimparCampos, which leaves no
    // loaded line behind.
    if (!executa([&] { polpa::exclui(db::database(), propostas::autorDaSessao(), p1->valores(), p1->original().lida); }))
        return;
    // The same return as after a plain save: the list is read again, so the deleted line is no
    // longer offered, and page 1 comes to the front.
    p1->LimparCampos();
    conjunto_->mostra(0, p1->dblcbLinha_Proposta);
}

} // namespace vortiga::folhas
