/*
 * Runs the first page of the data sheet for vertical pump lines, along with the behaviour its
 * later pages share. Choosing a proposal lists its versions, choosing a version reads the header
 * and the lines, and choosing a line loads its values, which mostraTodos() hands to the vertical
 * pages of the set. The way back is coleta(), which starts from atual_ and lets the pages write
 * their own fields over it. Pages find one another by position, so this page must be at index 0
 * and the second at index 1. The pages are cleared before a line is loaded, so a refused load does
 * not leave the previous line's figures on view.
 */
#include "datasheets/DataSheetVert1.h"

#include "datasheets/DataSheetVert2.h"
#include "datasheets/DataSheetVert3.h"
#include "datasheets/DataSheetVert4.h"
#include "db/Connection.h"
#include "session/Sessao.h"
#include "ui/Componentes.h"
#include "ui/ListaPropostas.h"
#include "ui/Mensagens.h"
#include "ui/RadioGroup.h"
#include "ui/Traducao.h"
#include "units/Unidades.h"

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

// ---------------------------------------------------------------------------------------------
// What the pages share

PaginaVertical::PaginaVertical(ConjuntoFolhas* conjunto, const char* nome, const QString& titulo)
    : PaginaFolha(conjunto, nome, titulo)
{
}

// Gives null when the page belongs to no set, or when the page at index 0 is of another class.
// Both callers test for that.
TfDataSheetVert1* PaginaVertical::primeira() const
{
    return conjunto_ ? qobject_cast<TfDataSheetVert1*>(conjunto_->pagina(0)) : nullptr;
}

// Cancel on a later page empties the whole sheet and goes back to the line list of page 1. Page 1
// is looked up at the click, not when connecting, so the pages can be built in any order. A page
// found also proves that conjunto_ is set.
void PaginaVertical::ligaCancelar(QPushButton* b)
{
    connect(b, &QPushButton::clicked, this, [this] {
        if (TfDataSheetVert1* p1 = primeira()) {
            p1->limpaTodos();
            conjunto_->mostra(0, p1->cbLinha_Proposta);
        }
    });
}

// The group is built around cab_, the same object that atualiza() later refreshes from page 1.
QWidget* PaginaVertical::cabecalho()
{
    static const char* const nomes[] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit8", "eTag", "Edit38", "Edit39"};
    return grupoCabecalho(cab_, nomes);
}

// Copies the header from the controls of page 1, so it shows what stands there now, saved or not.
// Page 1 is the source and is skipped. Both ativada() and showEvent() come here, which keeps the
// copy from going stale while another page is in front.
void PaginaVertical::atualiza()
{
    if (TfDataSheetVert1* p1 = primeira(); p1 && p1 != this)
        cab_.mostra(p1->valoresCabecalho());
}

void PaginaVertical::ativada()
{
    atualiza();
}

void PaginaVertical::showEvent(QShowEvent* e)
{
    PaginaFolha::showEvent(e);
    atualiza();
}

// ---------------------------------------------------------------------------------------------
// Page 1

namespace {

// Describes one service field. The pointer to member lets monta() create the control and store it
// in the right member, and lets mostraValores() and leValores() walk the same table.
struct LinhaServico {
    const char* legenda;
    QLineEdit* TfDataSheetVert1::*campo;
    const char* nome;
    int maximo;
    const char* unidade; // fixed caption, or "PE", "Q", "H", "P" for the standard's
};

// The order is a contract: the textos arrays in mostraValores() and leValores() list their 18
// values in this same order. A row added, removed or moved here alone would pair the later fields
// with the wrong values. Rows 0 to 8 form the left column of the page and rows 9 to 17 the right
// one.
const LinhaServico kServico[] = {
    {"Sólidos em suspensão", &TfDataSheetVert1::eSolido_Suspensao, "eSolido_Suspensao", 8, "PPM"},
    {"Temperatura de operação", &TfDataSheetVert1::eTemperatura_Operacao, "eTemperatura_Operacao", 5, kUnidadeTemperatura},
    {"Peso específico", &TfDataSheetVert1::ePeso_Especifico, "ePeso_Especifico", 7, "PE"},
    {"Viscosidade", &TfDataSheetVert1::eViscosidade, "eViscosidade", 7, "cst"},
    {"Vazão nominal", &TfDataSheetVert1::eVazao_Nominal, "eVazao_Nominal", 7, "Q"},
    {"Altura monométrica nominal", &TfDataSheetVert1::eAltura_Manom_Nominal, "eAltura_Manom_Nominal", 7, "H"},
    // The losses a line keeps in metres whatever its standard (as the selection works them out),
    // shown as every page prints them: in the head unit of the heads beside them.
    {"Perdas no crivo, coluna, curva", &TfDataSheetVert1::ePerda_Coluna_Crivo, "ePerda_Coluna_Crivo", 7, "H"},
    {"Altura manométrica total", &TfDataSheetVert1::eAltura_Manometrica_Total, "eAltura_Manometrica_Total", 7, "H"},
    {"NPSH requerido", &TfDataSheetVert1::eNpsh_Requerido, "eNpsh_Requerido", 5, "H"},
    {"NPSH disponível", &TfDataSheetVert1::eNpsh_Disponivel, "eNpsh_Disponivel", 5, "H"},
    {"Rotação nominal", &TfDataSheetVert1::eRotacao_Nominal, "eRotacao_Nominal", 4, "rpm"},
    {"Rendimento do bombeador", &TfDataSheetVert1::eRendimento_Nominal, "eRendimento_Nominal", 5, "%"},
    {"Potência abs. no bombeador", &TfDataSheetVert1::ePotencia_Absorvida_Nominal, "ePotencia_Absorvida_Nominal", 8, "P"},
    {"Pot. dissip. mancais/gaxeta", &TfDataSheetVert1::ePotencia_Dissip_Mancais_Ver, "ePotencia_Dissip_Mancais_Ver", 8, "P"},
    {"Potência absorvida total", &TfDataSheetVert1::ePotencia_Absorvida_Total, "ePotencia_Absorvida_Total", 8, "P"},
    {"Motor recomendado", &TfDataSheetVert1::eMotor_Recomendado, "eMotor_Recomendado", 8, "P"},
    {"AMT de Shut-off", &TfDataSheetVert1::eAmt_Shutoff, "eAmt_Shutoff", 7, "H"},
    {"Submergência mínima", &TfDataSheetVert1::eSubmergencia_Min_Ver, "eSubmergencia_Min_Ver", 5, "mm"},
};

QComboBox* lista(QWidget* pai, const char* nome, int largura = 0)
{
    QComboBox* c = ui::novoCombo(pai, nome, false);
    if (largura > 0)
        c->setMinimumWidth(largura);
    return c;
}

// Puts the entries into a list and chooses `texto` (no choice when it is not there).
void preenche(QComboBox* c, const QStringList& itens, const QString& texto = {})
{
    ui::defineItens(c, itens);
    // Qt selects the first entry by itself when an empty combo box is filled, so -1 has to be set
    // to show no choice.
    c->setCurrentIndex(texto.isEmpty() ? -1 : ui::indiceDoValor(c, texto));
}

// Chooses `texto`, adding it when the list lacks it (a stored value is shown as it is).
void escolheOuAcrescenta(QComboBox* c, const QString& texto)
{
    // An empty value means no choice; without this branch a blank entry could be added to the
    // list.
    if (texto.isEmpty()) {
        c->setCurrentIndex(-1);
        return;
    }
    int i = ui::indiceDoValor(c, texto);
    if (i < 0) {
        // The entry is added blank to get an index and then receives its text as a value. In a
        // list of three it becomes index 3, the last, and the earlier entries keep their places.
        c->addItem(QString());
        i = c->count() - 1;
        ui::defineValorDoItem(c, i, texto);
    }
    c->setCurrentIndex(i);
}

} // namespace

// The lists that come from the database stay empty here; FormShow() fills them when the page is
// first shown.
TfDataSheetVert1::TfDataSheetVert1(ConjuntoFolhas* conjunto)
    : PaginaVertical(conjunto, "fDataSheetVert1", QStringLiteral("Folha de dados - Verticais 1"))
{
    atual_ = valoresIniciais();
    monta();
    declaraNumeros(vertical::numeros(vertical::Valores{}));
}

void TfDataSheetVert1::monta()
{
    auto* raiz = new QVBoxLayout(this);

    auto* gb = new QGroupBox(QStringLiteral("Proposta"), this);
    gb->setObjectName(QStringLiteral("gbProposta"));
    auto* g = new QGridLayout(gb);
    cbNum_Proposta = lista(gb, "cbNum_Proposta", 120);
    eVersao_Proposta = lista(gb, "eVersao_Proposta", 50);
    cbLinha_Proposta = lista(gb, "cbLinha_Proposta", 60);
    RadioGroup1 = ui::novoGrupo(gb, "RadioGroup1", QString(), {QStringLiteral("Básica"), QStringLiteral("Altern.")}, 2, 0);
    pnlLinha_Ref = new QWidget(gb);
    pnlLinha_Ref->setObjectName(QStringLiteral("pnlLinha_Ref"));
    {
        auto* h = new QHBoxLayout(pnlLinha_Ref);
        h->setContentsMargins(0, 0, 0, 0);
        eLinha_Ref_Altern = ui::novoEdit(pnlLinha_Ref, QStringLiteral("eLinha_Ref_Altern"), 60);
        // A reference line has at most three characters.
        eLinha_Ref_Altern->setMaxLength(3);
        eLinha_Ref_Altern->setText(QStringLiteral("0"));
        BitBtn4 = ui::novoBotao(pnlLinha_Ref, QStringLiteral("&Ok"), QStringLiteral("BitBtn4"));
        h->addWidget(ui::novoRotulo(pnlLinha_Ref, QStringLiteral("Linha de Referência:"), QStringLiteral("lblLinha_Ref"),
                                    eLinha_Ref_Altern));
        h->addWidget(eLinha_Ref_Altern);
        h->addWidget(BitBtn4);
    }
    pnlLinha_Ref->hide();
    eNome_Fantasia = ui::novoEdit(gb, QStringLiteral("eNome_Fantasia"));
    // The client belongs to the proposal: leProposta() fills this field and the user cannot type
    // in it.
    eNome_Fantasia->setEnabled(false);
    eNome_Fantasia->setMaxLength(20);
    Edit17 = ui::novoEdit(gb, QStringLiteral("Edit17"), 160);
    Edit17->setMaxLength(15);
    maiusculas(Edit17);
    Edit8 = ui::novoEdit(gb, QStringLiteral("Edit8"), 50);
    Edit8->setMaxLength(2);
    cbModelo = lista(gb, "cbModelo", 140);
    cbTamanho = lista(gb, "cbTamanho", 110);
    for (QComboBox* c : {cbModelo, cbTamanho})
        c->setMaxVisibleItems(20);
    lblPadrao_Unitario = ui::novoRotulo(gb, QStringLiteral("?"), QStringLiteral("lblPadrao_Unitario"));
    g->addWidget(ui::novoRotulo(gb, QStringLiteral("Número"), QStringLiteral("lblNum_Proposta"), cbNum_Proposta), 0, 0);
    g->addWidget(cbNum_Proposta, 0, 1);
    g->addWidget(ui::novoRotulo(gb, QStringLiteral("Rev"), QStringLiteral("lblVersao_Proposta"), eVersao_Proposta), 0, 2);
    g->addWidget(eVersao_Proposta, 0, 3);
    g->addWidget(ui::novoRotulo(gb, QStringLiteral("Ítem"), QStringLiteral("lblLinha_Proposta"), cbLinha_Proposta), 0, 4);
    g->addWidget(cbLinha_Proposta, 0, 5);
    g->addWidget(RadioGroup1, 0, 6, 1, 2);
    g->addWidget(pnlLinha_Ref, 0, 8, 1, 3);
    g->addWidget(ui::novoRotulo(gb, QStringLiteral("Cliente"), QStringLiteral("lblNome_Fantasia"), eNome_Fantasia), 1, 0);
    g->addWidget(eNome_Fantasia, 1, 1, 1, 3);
    g->addWidget(ui::novoRotulo(gb, QStringLiteral("# Tag"), QStringLiteral("lblTag"), Edit17), 1, 4);
    g->addWidget(Edit17, 1, 5, 1, 2);
    g->addWidget(ui::novoRotulo(gb, QStringLiteral("Qtde"), QStringLiteral("lblQtd_Bombas"), Edit8), 1, 7);
    g->addWidget(Edit8, 1, 8);
    g->addWidget(ui::novoRotulo(gb, QStringLiteral("Modelo"), QStringLiteral("lblModelo"), cbModelo), 2, 0);
    g->addWidget(cbModelo, 2, 1, 1, 3);
    g->addWidget(ui::novoRotulo(gb, QStringLiteral("Tamanho"), QStringLiteral("lblTamanho"), cbTamanho), 2, 4);
    g->addWidget(cbTamanho, 2, 5, 1, 2);
    g->addWidget(lblPadrao_Unitario, 2, 7, 1, 2);
    g->setColumnStretch(10, 1);
    raiz->addWidget(gb);

    // Service and operating data in two columns.
    auto* gs = new QGroupBox(this);
    gs->setObjectName(QStringLiteral("gbCondicoes"));
    auto* s = new QGridLayout(gs);
    cbLiquido_Bombear = lista(gs, "cbLiquido_Bombear", 260);
    s->addWidget(ui::novoRotulo(gs, QStringLiteral("Líquido a bombear"), QStringLiteral("lblLiquido_Bombear"), cbLiquido_Bombear),
                 0, 0);
    s->addWidget(cbLiquido_Bombear, 0, 1, 1, 2);
    cbfreq = lista(gs, "cbfreq", 60);
    cbfreq->addItems({QStringLiteral("50"), QStringLiteral("60")});
    // Index 1 is "60", the choice shown until mostraValores() sets another.
    cbfreq->setCurrentIndex(1);
    s->addWidget(ui::novoRotulo(gs, QStringLiteral("Frequência"), QStringLiteral("lblFreq"), cbfreq), 0, 4);
    s->addWidget(cbfreq, 0, 5);
    s->addWidget(ui::novoRotulo(gs, QStringLiteral("Hz"), QStringLiteral("lblUn_Freq")), 0, 6);
    // Half the rows, rounded up, so that with an odd number the left column takes the extra one.
    // For 18 rows this is (18 + 1) / 2 = 9.
    const int metade = (static_cast<int>(std::size(kServico)) + 1) / 2;
    for (int i = 0; i < static_cast<int>(std::size(kServico)); ++i) {
        const LinhaServico& l = kServico[i];
        auto* e = ui::novoEdit(gs, QLatin1String(l.nome), 110);
        e->setMaxLength(l.maximo);
        // Stores the new control in the member named by the table row; until this line that member
        // points to no control.
        this->*(l.campo) = e;
        // Row 0 of the grid holds the liquid and the frequency, hence the 1. With metade at 9, i =
        // 3 gives row 4 in column 0, and i = 12 gives row 1 + 3 = 4 in column 4, side by side.
        const int linha = 1 + i % metade, coluna = i < metade ? 0 : 4;
        // mid(1) drops the leading "e" of the field's name, so eViscosidade gets the caption
        // lblViscosidade and the unit label lblUn_Viscosidade.
        s->addWidget(ui::novoRotulo(gs, QString::fromUtf8(l.legenda), QStringLiteral("lbl") + QLatin1String(l.nome).mid(1), e),
                     linha, coluna);
        s->addWidget(e, linha, coluna + 1);
        const QString un = QString::fromUtf8(l.unidade);
        // These four texts are codes, not units. Their labels start empty, and mostraUnidades()
        // writes the unit of the line's standard into them.
        const bool doPadrao = un == QLatin1String("PE") || un == QLatin1String("Q") || un == QLatin1String("H") ||
                              un == QLatin1String("P");
        auto* u = ui::novoRotulo(gs, doPadrao ? QString() : un,
                                 QStringLiteral("lblUn_") + QLatin1String(l.nome).mid(1));
        u->setMinimumWidth(60);
        s->addWidget(u, linha, coluna + 2);
        // Several fields share the head and power units, so those labels are collected in lists,
        // while specific weight and flow have one label each. Viscosity is recognised by its
        // field, because its text is a plain caption here and mostraValores() replaces it later.
        if (un == QLatin1String("H"))
            unidadesH_ << u;
        else if (un == QLatin1String("P"))
            unidadesP_ << u;
        else if (un == QLatin1String("PE"))
            lblUn_Peso_Especifico = u;
        else if (un == QLatin1String("Q"))
            lblUn_Vazao = u;
        else if (l.campo == &TfDataSheetVert1::eViscosidade)
            lblUn_Viscosidade = u;
    }
    s->setColumnMinimumWidth(3, 30);
    s->setColumnStretch(7, 1);
    raiz->addWidget(gs);
    // Must come after the loop, since it writes to the unit labels made there without testing them
    // for null.
    mostraUnidades(Unidades{});
    raiz->addStretch(1);

    BitBtn2 = botao("BitBtn2", QStringLiteral("Próxima"));
    BitBtn3 = botao("BitBtn3", QStringLiteral("Cancelar"));
    BitBtn1 = botao("BitBtn1", QStringLiteral("&Sair"));
    BitBtn5 = botao("BitBtn5", QStringLiteral("&Ajuda"));
    for (QPushButton* b : {BitBtn2, BitBtn3, BitBtn1, BitBtn5})
        b->setAutoDefault(false);
    raiz->addLayout(linhaBotoes(nullptr, {BitBtn2, BitBtn3, BitBtn1, BitBtn5}));

    ligaSair(BitBtn1);
    ligaAjuda(BitBtn5);
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    // Cancel on this page clears the sheet and stays here, whereas ligaCancelar() also has to
    // bring page 1 back.
    connect(BitBtn3, &QPushButton::clicked, this, [this] { limpaTodos(); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    // QComboBox emits activated for a choice by the user, not for setCurrentIndex(). Code that
    // sets a list must therefore call the handler itself, as FormShow() does, and filling the page
    // does not start a new load.
    connect(cbNum_Proposta, &QComboBox::activated, this, [this] { cbNum_PropostaClick(); });
    connect(eVersao_Proposta, &QComboBox::activated, this, [this] { eVersao_PropostaClick(); });
    connect(cbLinha_Proposta, &QComboBox::activated, this, [this] { cbLinha_PropostaClick(); });
    connect(cbModelo, &QComboBox::activated, this, [this] { cbModeloClick(); });
    connect(cbTamanho, &QComboBox::activated, this, [this] { cbTamanhoChange(); });
    connect(RadioGroup1, &ui::RadioGroup::itemIndexChanged, this, [this] {
        // mostraValores() sets the radio group with preenchendo_ raised and shows or hides the
        // reference panel itself, so the handler is left to changes made by the user.
        if (!preenchendo_)
            RadioGroup1Click();
    });
}

void TfDataSheetVert1::mostraUnidades(const Unidades& u)
{
    // The units of the line's figures, values of its standard (no translation puts another text over
    // them).
    ui::defineValor(lblUn_Peso_Especifico, u.pe);
    ui::defineValor(lblUn_Vazao, u.q);
    for (QLabel* l : std::as_const(unidadesH_))
        ui::defineValor(l, u.h);
    for (QLabel* l : std::as_const(unidadesP_))
        ui::defineValor(l, u.p);
}

// A page is shown again each time the user returns to it, but the lists and the session's line are
// loaded once. The flag is raised before FormShow(), so a show event arriving during the load does
// not start a second one.
void TfDataSheetVert1::showEvent(QShowEvent* e)
{
    PaginaVertical::showEvent(e);
    if (!mostrada_) {
        mostrada_ = true;
        FormShow();
    }
}

void TfDataSheetVert1::FormShow()
{
    const QSqlDatabase d = db::database();
    try {
        preenche(cbLiquido_Bombear, liquidos(d));
        preenche(cbModelo, modelos(d));
        preenche(cbNum_Proposta, propostasDaFolha(d, propostas::autorDaSessao(), Familia::Vertical));
    } catch (const db::DbError& e) {
        mostraFalha(e);
        return;
    }
    // An empty list of proposals says why.
    ui::mostraMotivoPropostas(cbNum_Proposta, true);
    // The session's current line: its proposal and version chosen and, when it is a vertical line,
    // loaded.
    const QString numero = sessao().Num_Proposta_Atual, versao = sessao().Versao_Proposta_Atual,
                  linha = sessao().Linha_Proposta_Atual;
    // A proposal of the session that is not in the list is passed over, and the page opens with
    // the focus on the proposals.
    if (!numero.isEmpty() && cbNum_Proposta->findText(numero) >= 0) {
        cbNum_Proposta->setCurrentIndex(cbNum_Proposta->findText(numero));
        // The session's version is passed on so that it is chosen in place of the highest. This
        // call also fills linhas_, which the search for the session's line needs next.
        cbNum_PropostaClick(versao);
        if (const auto item = linhaDaSessao(linhas_, linha, Familia::Vertical)) {
            cbLinha_Proposta->setCurrentIndex(cbLinha_Proposta->findText(item->texto));
            cbLinha_PropostaClick();
            return;
        }
    }
    cbNum_Proposta->setFocus();
}

void TfDataSheetVert1::cbNum_PropostaClick(const QString& versao)
{
    const QString numero = ui::valorDaLista(cbNum_Proposta);
    sessao().Num_Proposta_Atual = numero;
    QStringList versoes;
    try {
        versoes = versoesDaFolha(db::database(), propostas::autorDaSessao(), numero);
    } catch (const db::DbError& e) {
        mostraFalha(e);
        return;
    }
    preenche(eVersao_Proposta, versoes);
    // With no versions the list keeps the empty choice set by preenche(), and leProposta() then
    // clears the pages and stops.
    if (!versoes.isEmpty()) // `versao` when listed, else the highest
        eVersao_Proposta->setCurrentIndex(int(versoes.indexOf(versaoDaSessao(versoes, versao))));
    leProposta();
}

void TfDataSheetVert1::eVersao_PropostaClick()
{
    leProposta();
}

void TfDataSheetVert1::leProposta()
{
    // Emptied before the read, so a read that fails leaves no client or unit standard of the
    // previous proposal behind.
    cabecalho_ = Cabecalho{};
    limpaTodos();
    preenche(cbLinha_Proposta, {});
    const QString numero = ui::valorDaLista(cbNum_Proposta), versao = ui::valorDaLista(eVersao_Proposta);
    if (numero.isEmpty() || versao.isEmpty())
        return;
    const QSqlDatabase d = db::database();
    executa([&] {
        // The header comes first: the lines are listed for it, and the units follow from its unit
        // standard.
        cabecalho_ = leCabecalho(d, propostas::autorDaSessao(), numero, versao);
        recarregaLinhas();
        mostraUnidades(unidadesDoPadrao(d, cabecalho_.padraoUnitario));
    });
    // coleta() starts from atual_. The unit standard has no line in leValores() of this page, so
    // it has to be put in here to be among the collected values.
    atual_.numero = numero;
    atual_.versao = versao;
    atual_.nomeFantasia = cabecalho_.nomeFantasia;
    atual_.padraoUnitario = cabecalho_.padraoUnitario;
    ui::mostraValor(eNome_Fantasia, cabecalho_.nomeFantasia);
    ui::defineValor(lblPadrao_Unitario, cabecalho_.padraoUnitario.isEmpty() ? QStringLiteral("?") : cabecalho_.padraoUnitario);
}

void TfDataSheetVert1::recarregaLinhas()
{
    // Read before the list is refilled, so the same line stays chosen if it is still there;
    // otherwise nothing is chosen. After leProposta() the list was emptied, so no choice carries
    // over to another version.
    const QString escolhida = ui::valorDaLista(cbLinha_Proposta);
    QStringList itens;
    linhas_.clear();
    if (!cabecalho_.numero.isEmpty())
        linhas_ = linhasDaFolha(db::database(), cabecalho_, Familia::Vertical);
    for (const ItemLinha& i : linhas_)
        itens << i.texto;
    preenche(cbLinha_Proposta, itens, escolhida);
}

void TfDataSheetVert1::cbLinha_PropostaClick()
{
    // Taken before limpaTodos(), which drops the choice in this list. After a successful load
    // mostraValores() chooses the line again. An item without a number leaves the sheet cleared.
    const auto linha = numeroDoItem(ui::valorDaLista(cbLinha_Proposta));
    limpaTodos();
    if (!linha)
        return;
    try {
        const Valores v = carrega(db::database(), propostas::autorDaSessao(), ui::valorDaLista(cbNum_Proposta),
                                  ui::valorDaLista(eVersao_Proposta), *linha);
        mostraTodos(v);
        // Set last, once the line is loaded. If the load is refused or fails, original_ keeps the
        // initial values that limpaTodos() gave it.
        original_ = v;
        RadioGroup1->setFocus();
    } catch (const FolhaRecusada& r) {
        mostraRecusa(r.recusa());
        cbLinha_Proposta->setFocus();
    } catch (const db::DbError& e) {
        mostraFalha(e);
    }
}

void TfDataSheetVert1::cbModeloClick()
{
    try {
        // No text is passed, so no size is chosen after a change of model; the size of the old
        // model does not stay behind.
        preenche(cbTamanho, tamanhos(db::database(), ui::valorDaLista(cbModelo)));
    } catch (const db::DbError& e) {
        mostraFalha(e);
    }
}

// Works on the values as they stand on the pages, typed changes included, and shows the result on
// page 2 alone. atual_ is not touched: the next coleta() picks the new values up from the controls
// of page 2. On a database error page 2 keeps what it had.
void TfDataSheetVert1::cbTamanhoChange()
{
    Valores v = coleta();
    try {
        aplicaConstrutivos(db::database(), v);
    } catch (const db::DbError& e) {
        mostraFalha(e);
        return;
    }
    if (conjunto_)
        if (auto* p2 = qobject_cast<TfDataSheetVert2*>(conjunto_->pagina(1)))
            p2->mostraValores(v);
}

void TfDataSheetVert1::RadioGroup1Click()
{
    // Index 1 is "Altern."; mostraValores() and leValores() map the alternative flag the same way.
    mostraReferencia(pnlLinha_Ref, eLinha_Ref_Altern, RadioGroup1->itemIndex() == 1);
}

void TfDataSheetVert1::BitBtn4Click()
{
    confirmaReferencia(pnlLinha_Ref, eLinha_Ref_Altern, cbModelo);
}

void TfDataSheetVert1::BitBtn2Click()
{
    // The later pages belong to a line: the proposal, its version and the item are chosen here first.
    if (!ui::exigeEscolha(this, cbNum_Proposta, eVersao_Proposta, cbLinha_Proposta))
        return;
    if (conjunto_) {
        // If page 2 is of another class it is still shown, just without a field to focus. Nothing
        // is saved on the way; the entries stay in the controls of this page.
        auto* p2 = qobject_cast<TfDataSheetVert2*>(conjunto_->pagina(1));
        conjunto_->mostra(1, p2 ? p2->Edit5 : nullptr);
    }
}

ValoresCabecalho TfDataSheetVert1::valoresCabecalho() const
{
    // The values are matched by position: number, version, line, quantity, client, tag, model,
    // size. As they are all texts, the compiler would not notice two of them swapped.
    return ValoresCabecalho{ui::valorDaLista(cbNum_Proposta), ui::valorDaLista(eVersao_Proposta),
                            ui::valorDaLista(cbLinha_Proposta), ui::valorDoCampo(Edit8),
                            ui::valorDoCampo(eNome_Fantasia),          ui::valorDoCampo(Edit17),
                            ui::valorDaLista(cbModelo),         ui::valorDaLista(cbTamanho)};
}

// A failed read gives an empty list and no message. The call inside needs its namespace, because
// this method hides the function of the same name.
QStringList TfDataSheetVert1::combinacoes() const
{
    try {
        return vertical::combinacoes(db::database(), ui::valorDaLista(cbModelo));
    } catch (const db::DbError&) {
        return {};
    }
}

void TfDataSheetVert1::mostraValores(const Valores& v)
{
    // Raised until the last line of the method. The catch below does not return, so after a
    // failure the rest is still shown and the flag is lowered again.
    preenchendo_ = true;
    escolheOuAcrescenta(cbLinha_Proposta, v.linha);
    RadioGroup1->setItemIndex(v.alternativa ? 1 : 0);
    pnlLinha_Ref->setVisible(v.alternativa);
    ui::mostraValor(eLinha_Ref_Altern, v.linhaRefAltern);
    ui::mostraValor(Edit17, v.tag);
    ui::mostraValor(Edit8, v.qtd);
    escolheOuAcrescenta(cbModelo, v.modelo);
    try {
        // The sizes depend on the model, and refilling them drops the choice, so this stands
        // between choosing the model and choosing the size. A stored size that the model no longer
        // lists is added to the list.
        preenche(cbTamanho, tamanhos(db::database(), v.modelo));
    } catch (const db::DbError& e) {
        mostraFalha(e);
    }
    escolheOuAcrescenta(cbTamanho, v.tamanho);
    escolheOuAcrescenta(cbLiquido_Bombear, v.liquido);
    cbfreq->setCurrentIndex(v.frequencia.isEmpty() ? -1 : cbfreq->findText(v.frequencia));
    // Same order as kServico. The loop below runs to the length of that table, so a shorter array
    // here would be read past its end.
    const QString* textos[] = {&v.solidos,       &v.temperatura,       &v.pesoEspecifico,  &v.viscosidade,
                               &v.vazao,         &v.alturaNominal,     &v.perdas,          &v.alturaTotal,
                               &v.npshRequerido, &v.npshDisponivel,    &v.rotacao,         &v.rendimento,
                               &v.potenciaBombeador, &v.potenciaMancais, &v.potenciaTotal, &v.motorRecomendado,
                               &v.amtShutoff,    &v.submergencia};
    for (int i = 0; i < static_cast<int>(std::size(kServico)); ++i)
        ui::mostraValor(this->*(kServico[i].campo), *textos[i]);
    ui::defineValor(lblUn_Viscosidade, unidadeViscosidade(v.viscosidadeUnidade));
    preenchendo_ = false;
}

// The reverse of mostraValores(). It writes the fields of this page and leaves the others in v as
// they came, which is what lets coleta() pass one object through several pages.
void TfDataSheetVert1::leValores(Valores& v) const
{
    v.numero = ui::valorDaLista(cbNum_Proposta);
    v.versao = ui::valorDaLista(eVersao_Proposta);
    v.linha = ui::valorDaLista(cbLinha_Proposta);
    v.alternativa = RadioGroup1->itemIndex() == 1;
    v.linhaRefAltern = ui::valorDoCampo(eLinha_Ref_Altern);
    v.nomeFantasia = ui::valorDoCampo(eNome_Fantasia);
    v.tag = ui::valorDoCampo(Edit17);
    v.qtd = ui::valorDoCampo(Edit8);
    v.modelo = ui::valorDaLista(cbModelo);
    v.tamanho = ui::valorDaLista(cbTamanho);
    v.liquido = ui::valorDaLista(cbLiquido_Bombear);
    v.frequencia = ui::valorDaLista(cbfreq);
    QString* textos[] = {&v.solidos,       &v.temperatura,       &v.pesoEspecifico,  &v.viscosidade,
                         &v.vazao,         &v.alturaNominal,     &v.perdas,          &v.alturaTotal,
                         &v.npshRequerido, &v.npshDisponivel,    &v.rotacao,         &v.rendimento,
                         &v.potenciaBombeador, &v.potenciaMancais, &v.potenciaTotal, &v.motorRecomendado,
                         &v.amtShutoff,    &v.submergencia};
    for (int i = 0; i < static_cast<int>(std::size(kServico)); ++i)
        *textos[i] = ui::valorDoCampo(this->*(kServico[i].campo));
}

Valores TfDataSheetVert1::coleta() const
{
    // Starting from the values last shown keeps those that no page reads back. atual_ itself stays
    // unchanged, since the pages write into the copy.
    Valores v = atual_;
    if (conjunto_)
        for (int i = 0; i < conjunto_->paginas.size(); ++i)
            if (auto* p = qobject_cast<PaginaVertical*>(conjunto_->pagina(i)))
                p->leValores(v);
    return v;
}

void TfDataSheetVert1::mostraTodos(const Valores& v)
{
    // Kept before the pages are touched, and also without a set of pages, so a later coleta()
    // starts from the values last shown.
    atual_ = v;
    if (!conjunto_)
        return;
    for (int i = 0; i < conjunto_->paginas.size(); ++i)
        if (auto* p = qobject_cast<PaginaVertical*>(conjunto_->pagina(i)))
            p->mostraValores(v);
}

void TfDataSheetVert1::limpaTodos()
{
    Valores v = atual_;
    limpa(v);
    original_ = valoresIniciais(); // nothing loaded: a save writes every column
    // The proposal and version still chosen in the lists go back in, so the cleared sheet belongs
    // to them; the line is emptied because none is loaded.
    v.numero = ui::valorDaLista(cbNum_Proposta);
    v.versao = ui::valorDaLista(eVersao_Proposta);
    v.linha.clear();
    mostraTodos(v);
    // With a set of pages, mostraValores() has already dropped the choice because the line is
    // empty. Without one, mostraTodos() returns early and this line does it.
    cbLinha_Proposta->setCurrentIndex(-1);
}

} // namespace vortiga::folhas
