/*
 * Builds and drives the first page of the submersible data sheet. Data moves through one
 * structure, the Folha: a load or an empty sheet goes to mostraFolha, which fills this page and
 * hands the same sheet to pages 2 and 3, and leFolha gathers it back from all three. Choices
 * cascade from proposal to version to line, and each step empties what hangs below it. Two copies
 * of the sheet are kept: carregada_ follows whatever was last shown, while original_ stays as the
 * base a save compares with, so edits made on screen must not reach original_.
 */
#include "datasheets/DataSheetSubm1.h"

#include "cadastros/Campos.h"
#include "datasheets/DataSheetSubm2.h"
#include "datasheets/DataSheetSubm3.h"
#include "db/Connection.h"
#include "session/Sessao.h"
#include "ui/Componentes.h"
#include "ui/Janela.h"
#include "ui/ListaPropostas.h"
#include "ui/Mensagens.h"
#include "ui/RadioGroup.h"
#include "ui/Traducao.h"
#include "units/Unidades.h"

#include <QComboBox>
#include <QFrame>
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

// "lblLiquido_Bombear" for "cbLiquido_Bombear": the field's name without its lower-case prefix.
QString nomeRotulo(const char* campo, const char* prefixo = "lbl")
{
    // Strips every leading lower-case letter, so "eTag" gives "lblTag" and, with the prefix
    // "lblUn_", "eViscosidade" gives "lblUn_Viscosidade". A name with no upper-case letter or
    // other sign would be used up whole and leave just the prefix.
    QString n = QLatin1String(campo);
    while (!n.isEmpty() && n.front().isLower())
        n.remove(0, 1);
    return QLatin1String(prefixo) + n;
}

// A row "caption field unit" of a grid; the unit label shows a value (a unit symbol), not a caption.
QLabel* linha(QGridLayout* g, QWidget* pai, int l, const char* titulo, const char* nome, QWidget* campo,
              const char* unidade = nullptr)
{
    // Caption, field and unit take columns 0, 1 and 2 of row l. The caption is tied to the field
    // it names, and the result is null when the row has no unit, so only callers that passed one
    // may use the returned label.
    g->addWidget(ui::novoRotulo(pai, QString::fromUtf8(titulo), nomeRotulo(nome), campo), l, 0);
    g->addWidget(campo, l, 1);
    if (!unidade)
        return nullptr;
    auto* u = ui::novoRotulo(pai, QString(), nomeRotulo(nome, "lblUn_"));
    ui::defineValor(u, QString::fromUtf8(unidade));
    u->setMinimumWidth(55);
    g->addWidget(u, l, 2);
    return u;
}

// Every field gets a fixed width, so the columns of the grids do not shift with their contents.
// The name given here is also what the search by object name in montaTela relies on.
QLineEdit* campo(QWidget* pai, const char* nome, int largura = 90)
{
    auto* e = ui::novoEdit(pai, QLatin1String(nome));
    e->setFixedWidth(largura);
    return e;
}

} // namespace

// The order matters: liga connects widgets that montaTela creates, so it cannot run first. The
// numeric fields are declared from an empty sheet, since no line is loaded yet; the lists and the
// session's line come later, through abre.
TfDataSheetSubm1::TfDataSheetSubm1(ConjuntoFolhas* conjunto)
    : PaginaFolha(conjunto, "fDataSheetSubm1", QStringLiteral("Folha de Dados - Submersíveis 1"))
{
    montaTela();
    liga();
    ui::dimensionaJanela(this, QSize(1100, 600));
    declaraNumeros(submersivel::numeros(submersivel::Folha{}));
}

// Creates the widgets and lays them out without touching the database. The units written here are
// starting values, and mostraFolha replaces those that depend on the proposal or on the line.
void TfDataSheetSubm1::montaTela()
{
    auto* raiz = new QVBoxLayout(this);

    // Proposal, version, item, line kind and the line's identification.
    auto* gbProposta = new QGroupBox(QStringLiteral("Proposta"), this);
    gbProposta->setObjectName(QStringLiteral("gbProposta"));
    auto* gp = new QGridLayout(gbProposta);
    DBLookupComboBox1 = ui::novoCombo(gbProposta, "DBLookupComboBox1", false);
    DBLookupComboBox1->setMinimumWidth(130);
    eVersao_Proposta = ui::novoCombo(gbProposta, "eVersao_Proposta", false);
    eVersao_Proposta->setMinimumWidth(55);
    DBLookupComboBox2 = ui::novoCombo(gbProposta, "DBLookupComboBox2", false);
    DBLookupComboBox2->setMinimumWidth(80);
    // Index 0 is the basic line and index 1 the alternative one. leFolha, limpa, mostraFolha and
    // mudaLinhaTipo all test or set these positions, so the order of the two captions must not
    // change.
    RadioGroup1 = ui::novoGrupo(gbProposta, "RadioGroup1", QString(), {QStringLiteral("Básica"), QStringLiteral("Altern.")}, 2, 0);
    Panel5 = new QFrame(gbProposta);
    Panel5->setObjectName(QStringLiteral("Panel5"));
    Panel5->setFrameShape(QFrame::StyledPanel);
    auto* hp = new QHBoxLayout(Panel5);
    hp->setContentsMargins(4, 2, 4, 2);
    Edit3 = campo(Panel5, "Edit3", 50);
    Edit3->setMaxLength(4);
    formata(Edit3, QStringLiteral("Number (4,0)"), 4);
    hp->addWidget(ui::novoRotulo(Panel5, QStringLiteral("Linha de Referência:"), QStringLiteral("lblLinha_Referencia"), Edit3));
    hp->addWidget(Edit3);
    BitBtn2 = ui::novoBotao(Panel5, QStringLiteral("&Ok"), QStringLiteral("BitBtn2"));
    hp->addWidget(BitBtn2);
    // Starts hidden because a reference line matters just for an alternative line; mudaLinhaTipo
    // and mostraFolha show the panel when index 1 applies.
    Panel5->hide();
    lblPadrao_Unitario = ui::novoRotulo(gbProposta, QString(), QStringLiteral("lblPadrao_Unitario"));
    ui::defineValor(lblPadrao_Unitario, QStringLiteral("?"));
    eNome_Fantasia = campo(gbProposta, "eNome_Fantasia", 170);
    eNome_Fantasia->setMaxLength(20);
    // Not typed by the user: the name comes with the proposal's header in escolheVersao, and limpa
    // keeps it.
    eNome_Fantasia->setEnabled(false);
    eTag = campo(gbProposta, "eTag", 130);
    eTag->setMaxLength(15);
    maiusculas(eTag);
    eQtd_Bombas = campo(gbProposta, "eQtd_Bombas", 40);
    formata(eQtd_Bombas, QStringLiteral("Number (2,0)"), 2);
    cbModelo = ui::novoCombo(gbProposta, "cbModelo", false);
    cbModelo->setMaxVisibleItems(20);
    cbModelo->setMinimumWidth(150);
    cbTamanho = ui::novoCombo(gbProposta, "cbTamanho", false);
    cbTamanho->setMaxVisibleItems(20);
    cbTamanho->setMinimumWidth(110);

    auto rotulo = [&](const char* t, const char* nome, QWidget* parceiro) {
        return ui::novoRotulo(gbProposta, QString::fromUtf8(t), QLatin1String(nome), parceiro);
    };
    gp->addWidget(rotulo("Número", "lblNum_Proposta", DBLookupComboBox1), 0, 0);
    gp->addWidget(DBLookupComboBox1, 0, 1);
    gp->addWidget(rotulo("Rv", "lblVersao_Proposta", eVersao_Proposta), 0, 2);
    gp->addWidget(eVersao_Proposta, 0, 3);
    gp->addWidget(rotulo("Ítem", "lblLinha_Proposta", DBLookupComboBox2), 0, 4);
    gp->addWidget(DBLookupComboBox2, 0, 5);
    gp->addWidget(RadioGroup1, 0, 6, 1, 2);
    gp->addWidget(Panel5, 0, 8, 1, 3);
    gp->addWidget(lblPadrao_Unitario, 1, 0);
    gp->addWidget(rotulo("Cliente", "lblNome_Fantasia", eNome_Fantasia), 1, 1, Qt::AlignRight);
    gp->addWidget(eNome_Fantasia, 1, 2, 1, 3);
    gp->addWidget(rotulo("Tag", "lblTag", eTag), 1, 5, Qt::AlignRight);
    gp->addWidget(eTag, 1, 6);
    gp->addWidget(rotulo("Qtde", "lblQtd_Bombas", eQtd_Bombas), 1, 7, Qt::AlignRight);
    gp->addWidget(eQtd_Bombas, 1, 8);
    gp->addWidget(rotulo("Modelo", "lblModelo", cbModelo), 2, 0);
    gp->addWidget(cbModelo, 2, 1, 1, 2);
    gp->addWidget(rotulo("Tamanho", "lblTamanho", cbTamanho), 2, 3, Qt::AlignRight);
    gp->addWidget(cbTamanho, 2, 4, 1, 2);
    // The widest row ends in column 10, as Panel5 starts at 8 and spans 3. The empty column 11
    // takes the spare width, so the fields stay together at the left when the window grows.
    gp->setColumnStretch(11, 1);
    raiz->addWidget(gbProposta);

    // Service conditions and operating data, side by side.
    auto* meio = new QHBoxLayout;
    auto* gbServico = new QGroupBox(QStringLiteral("Condições de Serviço"), this);
    gbServico->setObjectName(QStringLiteral("gbCondicoes_Servico"));
    auto* gs = new QGridLayout(gbServico);
    cbLiquido_Bombear = ui::novoCombo(gbServico, "cbLiquido_Bombear", true);
    cbLiquido_Bombear->setFixedWidth(230);
    cbLiquido_Bombear->lineEdit()->setMaxLength(30);
    eLargura_Solidos = campo(gbServico, "eLargura_Solidos");
    eLargura_Solidos->setMaxLength(4);
    eTemperatura_Operacao = campo(gbServico, "eTemperatura_Operacao");
    eTemperatura_Operacao->setMaxLength(5);
    ePeso_Especifico = campo(gbServico, "ePeso_Especifico");
    formata(ePeso_Especifico, QStringLiteral("Number (4,2)"), 7);
    eViscosidade = campo(gbServico, "eViscosidade");
    formata(eViscosidade, QStringLiteral("Number (7,2)"), 7, Especie::Viscosidade);
    eVazao_Nominal = campo(gbServico, "eVazao_Nominal");
    formata(eVazao_Nominal, QStringLiteral("Number (7,2)"), 7);
    eAltura_Manometrica_Total = campo(gbServico, "eAltura_Manometrica_Total");
    formata(eAltura_Manometrica_Total, QStringLiteral("Number (6,2)"), 6);
    eSubmergencia_Min = campo(gbServico, "eSubmergencia_Min");
    formata(eSubmergencia_Min, QStringLiteral("Number (4,0)"), 4);
    // The fields the user may not edit are matched by object name among the children of this
    // group, so this loop has to come after they are created. A listed name with no line edit in
    // this group is passed over.
    for (const QString& nome : sub::camposFixos())
        if (auto* e = gbServico->findChild<QLineEdit*>(nome))
            e->setEnabled(false);
    linha(gs, gbServico, 0, "Líquido a bombear", "cbLiquido_Bombear", cbLiquido_Bombear);
    // This row has no unit, so the combo box is placed again over columns 1 and 2. Qt takes a
    // widget out of its earlier cell when it is added to the layout again, so it ends up in the
    // grid once.
    gs->addWidget(cbLiquido_Bombear, 0, 1, 1, 2);
    linha(gs, gbServico, 1, "Diâmetro máximo de sólidos", "eLargura_Solidos", eLargura_Solidos, "mm");
    linha(gs, gbServico, 2, "Temperatura de operação", "eTemperatura_Operacao", eTemperatura_Operacao, kUnidadeTemperatura);
    linha(gs, gbServico, 3, "Densidade", "ePeso_Especifico", ePeso_Especifico, kUnidadePesoEspecifico);
    // Unit labels are kept in members just where the unit can change later: this one follows the
    // loaded line, the others the proposal's unit standard. Rows with a fixed unit, such as mm or
    // rpm, drop the returned label.
    lblUn_Viscosidade = linha(gs, gbServico, 4, "Viscosidade", "eViscosidade", eViscosidade, "cst");
    lblUn_Vazao_Nominal = linha(gs, gbServico, 5, "Vazão nominal", "eVazao_Nominal", eVazao_Nominal, "m3/h");
    lblUn_Altura = linha(gs, gbServico, 6, "Altura monométrica total", "eAltura_Manometrica_Total", eAltura_Manometrica_Total, "m");
    lblUn_Submergencia = linha(gs, gbServico, 7, "Submergência mín. recom.", "eSubmergencia_Min", eSubmergencia_Min, "m");
    // Rows 0 to 7 are in use; the empty row 8 takes the spare height, so the fields stay packed at
    // the top. Row 6 does the same in the operating data group, which uses rows 0 to 5.
    gs->setRowStretch(8, 1);
    meio->addWidget(gbServico);

    auto* gbOperacao = new QGroupBox(this);
    gbOperacao->setObjectName(QStringLiteral("gbDados_Operacao"));
    auto* go = new QGridLayout(gbOperacao);
    eRotacao_Nominal = campo(gbOperacao, "eRotacao_Nominal");
    formata(eRotacao_Nominal, QStringLiteral("Number (4,0)"), 4);
    eRendimento_Nominal = campo(gbOperacao, "eRendimento_Nominal");
    formata(eRendimento_Nominal, QStringLiteral("Number (4,2)"), 5);
    ePotencia_Absorvida_Nominal = campo(gbOperacao, "ePotencia_Absorvida_Nominal");
    formata(ePotencia_Absorvida_Nominal, QStringLiteral("Number (7,2)"), 8);
    eMotor_Recomendado = campo(gbOperacao, "eMotor_Recomendado");
    eMotor_Recomendado->setMaxLength(8);
    eAmt_Shutoff = campo(gbOperacao, "eAmt_Shutoff");
    formata(eAmt_Shutoff, QStringLiteral("Number (6,2)"), 7);
    eVazao_Minima_Continua = campo(gbOperacao, "eVazao_Minima_Continua");
    formata(eVazao_Minima_Continua, QStringLiteral("Number (7,2)"), 8);
    linha(go, gbOperacao, 0, "Rotação nominal", "eRotacao_Nominal", eRotacao_Nominal, "rpm");
    linha(go, gbOperacao, 1, "Rendimento nominal", "eRendimento_Nominal", eRendimento_Nominal, "%");
    lblUn_Potencia_Absorvida =
        linha(go, gbOperacao, 2, "Potência absorvida nominal ", "ePotencia_Absorvida_Nominal", ePotencia_Absorvida_Nominal, "cv");
    lblUn_Motor_Recomendado = linha(go, gbOperacao, 3, "Motor recomendado", "eMotor_Recomendado", eMotor_Recomendado, "cv");
    lblUn_Amt_Shutoff = linha(go, gbOperacao, 4, "AMT de Shut-off", "eAmt_Shutoff", eAmt_Shutoff, "m");
    lblUn_Vazao_Minima = linha(go, gbOperacao, 5, "Vazão mínima contínua", "eVazao_Minima_Continua", eVazao_Minima_Continua, "m3/h");
    go->setRowStretch(6, 1);
    meio->addWidget(gbOperacao);
    meio->addStretch(1);
    raiz->addLayout(meio, 1);

    bbtnProxima = ui::novoBotao(this, QStringLiteral("Próxima"), QStringLiteral("bbtnProxima"));
    bbtnCancelar = ui::novoBotao(this, QStringLiteral("Cancelar"), QStringLiteral("bbtnCancelar"));
    bbtnSair = ui::novoBotao(this, QStringLiteral("&Sair"), QStringLiteral("bbtnSair"));
    bbtnAjuda = ui::novoBotao(this, QStringLiteral("&Ajuda"), QStringLiteral("bbtnAjuda"));
    raiz->addLayout(linhaBotoes(nullptr, {bbtnProxima, bbtnCancelar, bbtnSair, bbtnAjuda}));
}

// The combo boxes are connected through activated, which Qt emits for a choice by the user and not
// for setCurrentIndex. Code that selects an entry itself must therefore call the matching escolhe
// method afterwards, as abre and escolheProposta do.
void TfDataSheetSubm1::liga()
{
    connect(DBLookupComboBox1, &QComboBox::activated, this, [this] { escolheProposta(ui::valorDaLista(DBLookupComboBox1)); });
    connect(eVersao_Proposta, &QComboBox::activated, this, [this] { escolheVersao(ui::valorDaLista(eVersao_Proposta)); });
    connect(DBLookupComboBox2, &QComboBox::activated, this, &TfDataSheetSubm1::escolheLinha);
    connect(cbModelo, &QComboBox::activated, this, &TfDataSheetSubm1::escolheModelo);
    connect(cbTamanho, &QComboBox::activated, this, &TfDataSheetSubm1::escolheTamanho);
    // Unlike activated, this handler also has to expect changes made by code, so it is ignored
    // while mostraFolha fills the page; there the reference panel is set directly.
    connect(RadioGroup1, &ui::RadioGroup::itemIndexChanged, this, [this](int i) {
        if (!preenchendo_)
            mudaLinhaTipo(i);
    });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { confirmaReferencia(Panel5, Edit3, cbModelo); });
    connect(bbtnProxima, &QPushButton::clicked, this, &TfDataSheetSubm1::proxima);
    connect(bbtnCancelar, &QPushButton::clicked, this, &TfDataSheetSubm1::limpa);
    ligaSair(bbtnSair);
    ligaAjuda(bbtnAjuda);
}

// Page numbers in the set count from 0, so the second page is index 1. The result is null without
// a set or when that page is of another type, and each use in this class tests it first.
TfDataSheetSubm2* TfDataSheetSubm1::pagina2() const
{
    return conjunto_ ? qobject_cast<TfDataSheetSubm2*>(conjunto_->pagina(1)) : nullptr;
}

TfDataSheetSubm3* TfDataSheetSubm1::pagina3() const
{
    return conjunto_ ? qobject_cast<TfDataSheetSubm3*>(conjunto_->pagina(2)) : nullptr;
}

// Reads the lists first and then walks the same path as a user would: proposal, version, line. A
// failed read is reported and the page still opens, with the lists that could not be read left
// empty.
void TfDataSheetSubm1::abre()
{
    const QSqlDatabase db = db::database();
    const Autor autor = propostas::autorDaSessao();
    QStringList propostas, series, liquidos;
    bool lida = true;
    try {
        propostas = propostasDaFolha(db, autor, Familia::Submersivel);
        series = sub::modelos(db);
        liquidos = sub::liquidos(db);
    } catch (const db::DbError& e) {
        lida = false;
        mostraFalha(e);
    }
    // Copied before anything is chosen, because escolheProposta writes the proposal number back
    // into the session.
    const QString atual = sessao().Num_Proposta_Atual, versao = sessao().Versao_Proposta_Atual,
                  linha = sessao().Linha_Proposta_Atual;
    mostraGuardado(DBLookupComboBox1, propostas, QString(), true);
    // An empty list of proposals says why.
    ui::mostraMotivoPropostas(DBLookupComboBox1, lida);
    mostraGuardado(cbModelo, series, QString(), true);
    {
        ui::defineItens(cbLiquido_Bombear, liquidos);
    }
    // The session's current line: its proposal and version chosen and, when it is a submersible
    // line, loaded.
    if (!atual.isEmpty() && propostas.contains(atual)) {
        DBLookupComboBox1->setCurrentIndex(static_cast<int>(propostas.indexOf(atual)));
        escolheProposta(atual, versao);
        // linhas_ is filled by the escolheProposta call just above, through escolheVersao, so this
        // lookup cannot move ahead of it.
        if (const auto item = linhaDaSessao(linhas_, linha, Familia::Submersivel)) {
            const int i = DBLookupComboBox2->findData(item->linha);
            {
                const QSignalBlocker b(DBLookupComboBox2);
                // The item must be current before escolheLinha runs, since chave takes the line
                // number from the current entry and not from the index passed on.
                DBLookupComboBox2->setCurrentIndex(i);
            }
            escolheLinha(i);
        }
    }
}

// Without a version, whether none exists or the read failed, the line list is emptied and the
// method stops before the session is touched, so the session keeps its former proposal. Otherwise
// the version picked is selected and escolheVersao goes on with the lines.
void TfDataSheetSubm1::escolheProposta(const QString& numero, const QString& versao)
{
    QStringList versoes;
    try {
        versoes = versoesDaFolha(db::database(), propostas::autorDaSessao(), numero);
    } catch (const db::DbError& e) {
        mostraFalha(e);
    }
    mostraGuardado(eVersao_Proposta, versoes, QString(), true);
    if (versoes.isEmpty()) {
        DBLookupComboBox2->clear();
        return;
    }
    sessao().Num_Proposta_Atual = numero;
    const QString escolhida = versaoDaSessao(versoes, versao);
    eVersao_Proposta->setCurrentIndex(int(versoes.indexOf(escolhida)));
    escolheVersao(escolhida);
}

// Lists the lines of a version and shows a sheet holding little more than the header, which
// empties the fields of the former line on every page. A line has to be chosen afterwards to load
// anything.
void TfDataSheetSubm1::escolheVersao(const QString& versao)
{
    {
        const QSignalBlocker b(DBLookupComboBox2);
        DBLookupComboBox2->clear();
    }
    sub::Folha f;
    f.p1.numero = ui::valorDaLista(DBLookupComboBox1);
    f.p1.versao = versao;
    // Cleared together with the combo box and before the read, so that the lines of the former
    // version do not linger in either if the read fails.
    linhas_.clear();
    executa([&] {
        const Cabecalho c = leCabecalho(db::database(), propostas::autorDaSessao(), f.p1.numero, versao);
        f.p1.nomeFantasia = c.nomeFantasia;
        f.p1.padraoUnitario = c.padraoUnitario;
        const QSignalBlocker b(DBLookupComboBox2);
        linhas_ = linhasDaFolha(db::database(), c, Familia::Submersivel);
        for (const ItemLinha& i : linhas_)
            DBLookupComboBox2->addItem(i.texto, i.linha);
        DBLookupComboBox2->setCurrentIndex(-1);
    });
    mostraFolha(f);
}

void TfDataSheetSubm1::recarregaLinhas()
{
    escolheVersao(ui::valorDaLista(eVersao_Proposta));
}

// Loads the chosen line and keeps it twice: in original_ as the base for a save and, through
// mostraFolha, in carregada_. A refused line is deselected after its fields are emptied, whereas a
// database failure empties the fields but leaves the item chosen. A negative index does nothing.
void TfDataSheetSubm1::escolheLinha(int indice)
{
    if (indice < 0)
        return;
    const ChaveLinha k = chave();
    try {
        const sub::Folha f = sub::carrega(db::database(), propostas::autorDaSessao(), k, DBLookupComboBox2->itemText(indice));
        original_ = f;
        mostraFolha(f);
        RadioGroup1->setFocus();
    } catch (const FolhaRecusada& e) {
        // Nothing of the refused line stays: the fields are emptied and no line is chosen.
        limpa();
        {
            const QSignalBlocker b(DBLookupComboBox2);
            DBLookupComboBox2->setCurrentIndex(-1);
        }
        mostraRecusa(e.recusa());
        DBLookupComboBox2->setFocus();
    } catch (const db::DbError& e) {
        limpa();
        mostraFalha(e);
    }
}

// Sizes belong to a model, so a new choice rebuilds their list with no stored size to keep. If the
// read fails the list is filled from nothing, so sizes of the former model are not offered.
void TfDataSheetSubm1::escolheModelo()
{
    QStringList tamanhos;
    try {
        tamanhos = sub::tamanhos(db::database(), ui::valorDaLista(cbModelo));
    } catch (const db::DbError& e) {
        mostraFalha(e);
    }
    mostraGuardado(cbTamanho, tamanhos, QString(), true);
}

// Takes the sheet as it stands on all pages, with unsaved edits, lets aplicaConstrutivos complete
// it for the size, and shows it again. original_ is left alone, so a later save still compares
// with the line as loaded. On failure nothing is shown again and the typed values stay.
void TfDataSheetSubm1::escolheTamanho()
{
    sub::Folha f = leFolha();
    try {
        sub::aplicaConstrutivos(db::database(), f);
    } catch (const db::DbError& e) {
        mostraFalha(e);
        return;
    }
    mostraFolha(f);
}

void TfDataSheetSubm1::mudaLinhaTipo(int indice)
{
    mostraReferencia(Panel5, Edit3, indice == 1);
}

// Checks what must be filled before the second page opens. The choices of proposal, version and
// item come first, then the required fields in the order of the table, and the first one missing
// ends the method.
void TfDataSheetSubm1::proxima()
{
    // The later pages belong to a line: the proposal, its version and the item are chosen here first.
    if (!ui::exigeEscolha(this, DBLookupComboBox1, eVersao_Proposta, DBLookupComboBox2))
        return;
    // Then the first empty field of these is named, with the cursor in it; the page stays.
    const struct {
        QWidget* campo;
        QString texto;
        const char* legenda;
    } exigidos[] = {{eQtd_Bombas, ui::valorDoCampo(eQtd_Bombas), "Qtde"},
                    {cbModelo, ui::valorDaLista(cbModelo), "Modelo"},
                    {cbTamanho, ui::valorDaLista(cbTamanho), "Tamanho"},
                    {eVazao_Nominal, ui::valorDoCampo(eVazao_Nominal), "Vazão nominal"},
                    {eAltura_Manometrica_Total, ui::valorDoCampo(eAltura_Manometrica_Total), "Altura monométrica total"},
                    {eRotacao_Nominal, ui::valorDoCampo(eRotacao_Nominal), "Rotação nominal"}};
    // Blanks alone count as empty. With quantity and model filled and both size and flow missing,
    // for example, the message names "Tamanho" and the flow is reported on the next try.
    for (const auto& e : exigidos)
        if (e.texto.trimmed().isEmpty()) {
            ui::informa(this, cadastros::mensagemObrigatorio(QString::fromUtf8(e.legenda)));
            e.campo->setFocus();
            return;
        }
    if (conjunto_)
        conjunto_->mostra(1, pagina2() ? pagina2()->eRotor_Projeto_Subvel : nullptr);
}

ChaveLinha TfDataSheetSubm1::chave() const
{
    const int indice = DBLookupComboBox2->currentIndex();
    const int linha = indice < 0 ? 0 : numeroDoItem(DBLookupComboBox2->itemText(indice)).value_or(0);
    return {ui::valorDaLista(DBLookupComboBox1), ui::valorDaLista(eVersao_Proposta), linha, letra(Familia::Submersivel)};
}

ValoresCabecalho TfDataSheetSubm1::valoresCabecalho() const
{
    // Keeps the item's text up to the first space, so "3 ABC" gives "3"; a text without a space
    // stays whole. leFolha, by contrast, keeps the full text of the item.
    const QString item = DBLookupComboBox2->currentIndex() < 0 ? QString() : ui::valorDaLista(DBLookupComboBox2).section(QLatin1Char(' '), 0, 0);
    return {ui::valorDaLista(DBLookupComboBox1), ui::valorDaLista(eVersao_Proposta), item, ui::valorDoCampo(eQtd_Bombas), ui::valorDoCampo(eNome_Fantasia),
            ui::valorDoCampo(eTag), ui::valorDaLista(cbModelo), ui::valorDaLista(cbTamanho)};
}

sub::Folha TfDataSheetSubm1::leFolha() const
{
    // Starts from the sheet last shown so that values with no field to read back, such as the unit
    // standard and the viscosity unit, are carried along. Starting from an empty sheet would lose
    // them; the fields of the three pages are then written over this copy.
    sub::Folha f = carregada_;
    sub::Pagina1& p = f.p1;
    p.numero = ui::valorDaLista(DBLookupComboBox1);
    p.versao = ui::valorDaLista(eVersao_Proposta);
    p.item = DBLookupComboBox2->currentIndex() < 0 ? QString() : ui::valorDaLista(DBLookupComboBox2);
    p.alternativa = RadioGroup1->itemIndex() == 1;
    p.referencia = ui::valorDoCampo(Edit3);
    p.nomeFantasia = ui::valorDoCampo(eNome_Fantasia);
    p.tag = ui::valorDoCampo(eTag);
    p.qtd = ui::valorDoCampo(eQtd_Bombas);
    p.modelo = ui::valorDaLista(cbModelo);
    p.tamanho = ui::valorDaLista(cbTamanho);
    p.liquido = ui::valorDaLista(cbLiquido_Bombear);
    p.larguraSolidos = ui::valorDoCampo(eLargura_Solidos);
    p.temperatura = ui::valorDoCampo(eTemperatura_Operacao);
    p.pesoEspecifico = ui::valorDoCampo(ePeso_Especifico);
    p.viscosidade = ui::valorDoCampo(eViscosidade);
    p.vazao = ui::valorDoCampo(eVazao_Nominal);
    p.altura = ui::valorDoCampo(eAltura_Manometrica_Total);
    p.submergencia = ui::valorDoCampo(eSubmergencia_Min);
    p.rotacao = ui::valorDoCampo(eRotacao_Nominal);
    p.rendimento = ui::valorDoCampo(eRendimento_Nominal);
    p.potenciaAbsorvida = ui::valorDoCampo(ePotencia_Absorvida_Nominal);
    p.motorRecomendado = ui::valorDoCampo(eMotor_Recomendado);
    p.amtShutoff = ui::valorDoCampo(eAmt_Shutoff);
    p.vazaoMinima = ui::valorDoCampo(eVazao_Minima_Continua);
    if (TfDataSheetSubm2* p2 = pagina2())
        p2->le(f);
    if (TfDataSheetSubm3* p3 = pagina3())
        p3->le(f);
    return f;
}

// The single way into the fields, used for a loaded line, a cleared one and a completed one alike.
// It replaces carregada_ but not original_, so showing a sheet does not change what a save
// compares with.
void TfDataSheetSubm1::mostraFolha(const sub::Folha& f)
{
    // Stays set until the method returns, by an exception too, and then goes back to its former
    // value. It keeps the change of RadioGroup1 below from running mudaLinhaTipo.
    const QScopedValueRollback<bool> r(preenchendo_, true);
    carregada_ = f;
    const sub::Pagina1& p = f.p1;
    ui::mostraValor(eNome_Fantasia, p.nomeFantasia);
    ui::defineValor(lblPadrao_Unitario, p.padraoUnitario.isEmpty() ? QStringLiteral("?") : p.padraoUnitario);
    mostraUnidades(p.padraoUnitario);
    RadioGroup1->setItemIndex(p.alternativa ? 1 : 0);
    Panel5->setVisible(p.alternativa);
    ui::mostraValor(Edit3, p.alternativa ? p.referencia : QString());
    ui::mostraValor(eTag, p.tag);
    ui::mostraValor(eQtd_Bombas, p.qtd);
    QStringList series, tamanhos;
    try {
        series = sub::modelos(db::database());
        // Sizes are looked up for the model of the sheet, not for the one in the combo box, which
        // still shows the former line at this point. Without a model there is nothing to ask and
        // the list stays empty.
        if (!p.modelo.isEmpty())
            tamanhos = sub::tamanhos(db::database(), p.modelo);
    } catch (const db::DbError& e) {
        mostraFalha(e);
    }
    mostraGuardado(cbModelo, series, p.modelo, true);
    mostraGuardado(cbTamanho, tamanhos, p.tamanho, true);
    {
        // The editor of this combo box was limited to 30 characters in montaTela, and Qt cuts a
        // text at that limit when it is set, so this call has to come before the value goes in.
        ui::admiteTextoInteiro(cbLiquido_Bombear, p.liquido);
        ui::mostraValor(cbLiquido_Bombear, p.liquido);
    }
    ui::mostraValor(eLargura_Solidos, p.larguraSolidos);
    ui::mostraValor(eTemperatura_Operacao, p.temperatura);
    ui::mostraValor(ePeso_Especifico, p.pesoEspecifico);
    ui::mostraValor(eViscosidade, p.viscosidade);
    // The viscosity unit is stored with the line, so it is set here and mostraUnidades leaves its
    // label out.
    ui::defineValor(lblUn_Viscosidade, unidadeViscosidade(p.viscosidadeUnidade));
    ui::mostraValor(eVazao_Nominal, p.vazao);
    ui::mostraValor(eAltura_Manometrica_Total, p.altura);
    ui::mostraValor(eSubmergencia_Min, p.submergencia);
    ui::mostraValor(eRotacao_Nominal, p.rotacao);
    ui::mostraValor(eRendimento_Nominal, p.rendimento);
    ui::mostraValor(ePotencia_Absorvida_Nominal, p.potenciaAbsorvida);
    ui::mostraValor(eMotor_Recomendado, p.motorRecomendado);
    ui::mostraValor(eAmt_Shutoff, p.amtShutoff);
    ui::mostraValor(eVazao_Minima_Continua, p.vazaoMinima);
    if (TfDataSheetSubm2* p2 = pagina2())
        p2->mostra(f);
    if (TfDataSheetSubm3* p3 = pagina3())
        p3->mostra(f);
}

// Builds an empty sheet that keeps what identifies the line and shows it, which empties pages 2
// and 3 as well. The header values must be copied from carregada_ first, because mostraFolha
// overwrites it.
void TfDataSheetSubm1::limpa()
{
    sub::Folha f;
    f.p1.numero = carregada_.p1.numero;
    f.p1.versao = carregada_.p1.versao;
    f.p1.item = carregada_.p1.item;
    f.p1.nomeFantasia = carregada_.p1.nomeFantasia;
    f.p1.padraoUnitario = carregada_.p1.padraoUnitario;
    // Taken from the screen and not from carregada_, so a line kind the user has changed since the
    // load survives.
    f.p1.alternativa = RadioGroup1->itemIndex() == 1;
    // Nothing loaded: a save writes every column, compared with the rows of the line still chosen.
    original_ = sub::Folha{};
    const ChaveLinha k = chave();
    original_.lida = leituraDaEscolha(db::database(), k.numero, k.versao, k.linha, Familia::Submersivel);
    mostraFolha(f);
    // Has to follow mostraFolha, which shows the panel again when the line is an alternative one.
    Panel5->hide();
}

// Sets the labels in three groups that share a unit: flows, heads with the submergence, and
// powers. A new field whose unit follows the proposal's standard needs its label in one of these
// lists, or it keeps the unit written in montaTela.
void TfDataSheetSubm1::mostraUnidades(const QString& padrao)
{
    Unidades u;
    try {
        u = unidadesDoPadrao(db::database(), padrao);
    } catch (const db::DbError&) {
        // The captions of the base units stay.
    }
    for (QLabel* l : {lblUn_Vazao_Nominal, lblUn_Vazao_Minima})
        ui::defineValor(l, u.q);
    for (QLabel* l : {lblUn_Altura, lblUn_Submergencia, lblUn_Amt_Shutoff})
        ui::defineValor(l, u.h);
    for (QLabel* l : {lblUn_Potencia_Absorvida, lblUn_Motor_Recomendado})
        ui::defineValor(l, u.p);
}

} // namespace vortiga::folhas
