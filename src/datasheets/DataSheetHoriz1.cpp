/*
 * Page 1 of the horizontal data sheet, which also gathers and fills the values of all three pages.
 * Its choices form a cascade of proposal, version and item: each step reads the database, refills
 * the next list and ends in mostraValores, which writes the three pages in one pass. valores()
 * goes the other way and reads the widgets into one hz::Valores. carregados_ keeps what was last
 * loaded or cleared, for figures shown rounded and for radio choices, while original_ holds the
 * state a save compares with. Pages 2 and 3 are reached through the set and tested for null at
 * each use.
 */
#include "datasheets/DataSheetHoriz1.h"

#include "datasheets/DataSheetHoriz2.h"
#include "datasheets/DataSheetHoriz3.h"
#include "db/Connection.h"
#include "proposals/Alteracao.h"
#include "scope/Cabecalho.h"
#include "scope/Comum.h"
#include "session/Sessao.h"
#include "ui/Componentes.h"
#include "ui/ListaPropostas.h"
#include "ui/Mensagens.h"
#include "ui/RadioGroup.h"
#include "ui/Traducao.h"
#include "units/Unidades.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace vortiga::folhas {

using escopo::tela::escolhe;
using escopo::tela::lista;
using escopo::tela::recarrega;
namespace hz = horizontal;

TfDataSheetHoriz1::TfDataSheetHoriz1(ConjuntoFolhas* conjunto)
    : PaginaFolha(conjunto, "TfDataSheetHoriz1", QStringLiteral("Folha de dados - Bomba Horizontal 1"))
{
    // The order is fixed: liga connects widgets that montaTela creates, so the pointers must be
    // set first.
    montaTela();
    liga();
    declaraNumeros(horizontal::numeros(horizontal::Valores{}));
}

TfDataSheetHoriz2* TfDataSheetHoriz1::pagina2() const
{
    // The page is looked up at each call instead of being kept. Index 1 depends on the order in
    // which the opener appends the pages; a page already destroyed, or one of another type, gives
    // null.
    return conjunto_ ? qobject_cast<TfDataSheetHoriz2*>(conjunto_->pagina(1)) : nullptr;
}

TfDataSheetHoriz3* TfDataSheetHoriz1::pagina3() const
{
    return conjunto_ ? qobject_cast<TfDataSheetHoriz3*>(conjunto_->pagina(2)) : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Layout

void TfDataSheetHoriz1::montaTela()
{
    auto* raiz = new QVBoxLayout(this);

    // Proposal.
    auto* gbProposta = new QGroupBox(QStringLiteral("Proposta"), this);
    gbProposta->setObjectName(QStringLiteral("gbProposta"));
    auto* gp = new QGridLayout(gbProposta);
    cbNum_Proposta = lista(gbProposta, "cbNum_Proposta", 120);
    eVersao_Proposta = lista(gbProposta, "eVersao_Proposta", 50);
    cbLinha_Proposta = lista(gbProposta, "cbLinha_Proposta", 60);
    eVersao_Proposta->setMaximumWidth(80);
    cbLinha_Proposta->setMaximumWidth(90);
    // The order of the two texts is a rule for the whole class: index 0 is the basic line and 1
    // the alternative one, as liga, valores and mostraValores assume.
    rgTipo_Linha_Proposta = ui::novoGrupo(gbProposta, "rgTipo_Linha_Proposta", QString(),
                                          escopo::tela::textos({"Básica", "Altern."}), 2, 0);
    pnlLinha_Ref_Altern = new QWidget(gbProposta);
    pnlLinha_Ref_Altern->setObjectName(QStringLiteral("pnlLinha_Ref_Altern"));
    auto* pr = new QHBoxLayout(pnlLinha_Ref_Altern);
    pr->setContentsMargins(0, 0, 0, 0);
    eLinha_Ref_Altern = ui::novoEdit(pnlLinha_Ref_Altern, QStringLiteral("eLinha_Ref_Altern"), 60);
    eLinha_Ref_Altern->setText(QStringLiteral("0"));
    BitBtn2 = ui::novoBotao(pnlLinha_Ref_Altern, QStringLiteral("&Ok"), QStringLiteral("BitBtn2"));
    pr->addWidget(ui::novoRotulo(pnlLinha_Ref_Altern, QStringLiteral("Linha de Referência:"), QStringLiteral("lblLinha_Ref_Altern"),
                                 eLinha_Ref_Altern));
    pr->addWidget(eLinha_Ref_Altern);
    pr->addWidget(BitBtn2);
    // Hidden until the line is an alternative one, either because the user picks index 1 or
    // because a line with basica false is shown.
    pnlLinha_Ref_Altern->hide();
    eNome_Fantasia = ui::novoEdit(gbProposta, QStringLiteral("eNome_Fantasia"));
    // Display only: escolheVersao fills it from the proposal's header, and valores() does not read
    // it back.
    eNome_Fantasia->setEnabled(false);
    eNome_Fantasia->setMaxLength(20);
    eNome_Fantasia->setMinimumWidth(160);
    eTag = ui::novoEdit(gbProposta, QStringLiteral("eTag"), 160);
    eTag->setMaxLength(15);
    maiusculas(eTag);
    eQtd_Bombas = ui::novoEdit(gbProposta, QStringLiteral("eQtd_Bombas"), 50);
    formata(eQtd_Bombas, QStringLiteral("Number (2,0)"), 2);
    cbModelo = lista(gbProposta, "cbModelo", 150);
    cbTamanho = lista(gbProposta, "cbTamanho", 110);
    for (QComboBox* c : {cbModelo, cbTamanho})
        c->setMaxVisibleItems(20);
    // The question mark stands while no version is chosen, and returns when the header of the
    // chosen one names no unit standard.
    lblPadrao_Unitario = ui::novoRotulo(gbProposta, QStringLiteral("?"), QStringLiteral("lblPadrao_Unitario"));
    // Puts the caption in the given column and the field in the next, so a pair takes two columns:
    // a call with column 4 fills 4 and 5, and the next pair starts at 6.
    auto par = [gbProposta, gp](int linha, int coluna, const char* legenda, const char* nome, QWidget* campo) {
        gp->addWidget(ui::novoRotulo(gbProposta, QString::fromUtf8(legenda), QLatin1String(nome), campo), linha, coluna,
                      Qt::AlignRight);
        gp->addWidget(campo, linha, coluna + 1);
    };
    par(0, 0, "Número", "lblNum_Proposta", cbNum_Proposta);
    par(0, 2, "Rev", "lblVersao_Proposta", eVersao_Proposta);
    par(0, 4, "Item", "lblLinha_Proposta", cbLinha_Proposta);
    gp->addWidget(rgTipo_Linha_Proposta, 0, 6, 1, 2);
    gp->addWidget(pnlLinha_Ref_Altern, 0, 8, 1, 4);
    par(1, 0, "Cliente", "lblNome_Fantasia", eNome_Fantasia);
    par(1, 2, "# Tag", "lblTag", eTag);
    par(1, 4, "Qtde", "lblQtd_Bombas", eQtd_Bombas);
    par(1, 6, "Modelo", "lblModelo", cbModelo);
    par(1, 8, "Tamanho", "lblTamanho", cbTamanho);
    gp->addWidget(lblPadrao_Unitario, 1, 10);
    gp->setColumnStretch(11, 1);
    raiz->addWidget(gbProposta);

    // Service conditions and operating data, in two columns.
    auto* gbCondicoes = new QGroupBox(QStringLiteral("Condições de Serviço"), this);
    gbCondicoes->setObjectName(QStringLiteral("gbCondicoes_Servico"));
    auto* gc = new QGridLayout(gbCondicoes);
    gc->setHorizontalSpacing(8);
    // Stores the new field in the member passed by reference and also returns it, so that the call
    // can be wrapped in formata. The width is a minimum with 40 pixels of slack: 70 lets the field
    // grow from 70 to 110.
    auto edit = [gbCondicoes](QLineEdit*& e, const char* nome, int largura) {
        e = ui::novoEdit(gbCondicoes, QLatin1String(nome));
        e->setMinimumWidth(largura);
        e->setMaximumWidth(largura + 40);
        return e;
    };
    // One row of the grid. A row with unidade gets a constant unit label, one with origem gets a
    // label whose text follows the unit standard, and one with neither gets no label; extra is a
    // second field placed beside the first.
    struct Linha {
        const char* legenda;
        const char* nomeRotulo;
        QWidget* campo;
        const char* unidade; // fixed caption, or nullptr
        QList<QLabel*>* origem; // caption of the unit standard, or nullptr
        QWidget* extra = nullptr;
    };
    edit(eServico, "eServico", 230);
    formata(eServico, QStringLiteral("Text(30)"), 30);
    maiusculas(eServico);
    cbLiquido_Bombear = ui::novoCombo(gbCondicoes, "cbLiquido_Bombear", true);
    cbLiquido_Bombear->setMinimumWidth(230);
    // lineEdit() is null on a combo that is not editable, so this list has to be created as an
    // editable one.
    cbLiquido_Bombear->lineEdit()->setMaxLength(30);
    formata(edit(eTemperatura_Operacao, "eTemperatura_Operacao", 60), QStringLiteral("Number (3,0)"), 5);
    formata(edit(ePeso_Especifico, "ePeso_Especifico", 60), QStringLiteral("Number (4,2)"), 7);
    formata(edit(eViscosidade, "eViscosidade", 60), QStringLiteral("Number (7,2)"), 7, Especie::Viscosidade);
    // The helper would allow 40 + 40 = 80 pixels; the limit is lowered to 50 because this field
    // shares its row with the viscosity figure.
    edit(eViscosidade_Unidade, "eViscosidade_Unidade", 40)->setMaximumWidth(50);
    eViscosidade_Unidade->setMaxLength(3);
    maiusculas(eViscosidade_Unidade);
    formata(edit(eVazao_Nominal, "eVazao_Nominal", 70), QStringLiteral("Number (6,1)"), 7);
    formata(edit(eAltura_Manometrica_Total, "eAltura_Manometrica_Total", 70), QStringLiteral("Number (5,1)"), 6);
    formata(edit(ePressao_Succao, "ePressao_Succao", 70), QStringLiteral("Number (5,2)"), 7, Especie::Pressao);
    formata(edit(ePressao_Descarga, "ePressao_Descarga", 70), QStringLiteral("Number (5,2)"), 7, Especie::Pressao);
    formata(edit(ePressao_Diferencial, "ePressao_Diferencial", 70), QStringLiteral("Number (5,2)"));
    // Calculated from the suction and discharge fields, so it takes no typing.
    ePressao_Diferencial->setEnabled(false);
    formata(edit(eNpsh_Requerido, "eNpsh_Requerido", 60), QStringLiteral("Number (4,2)"), 5);
    formata(edit(eNpsh_Disponivel, "eNpsh_Disponivel", 60), QStringLiteral("Number (5,2)"), 6);
    formata(edit(eRotacao_Nominal, "eRotacao_Nominal", 60), QStringLiteral("Number (4,0)"), 4);
    formata(edit(eRendimento_Nominal, "eRendimento_Nominal", 60), QStringLiteral("Number (4,2)"), 5);
    formata(edit(ePotencia_Absorvida_Nominal, "ePotencia_Absorvida_Nominal", 70), QStringLiteral("Number (7,2)"), 8);
    formata(edit(eMotor_Recomendado, "eMotor_Recomendado", 70), QStringLiteral("Number (7,2)"), 8);
    formata(edit(eAmt_Shutoff, "eAmt_Shutoff", 70), QStringLiteral("Number (6,2)"), 7);
    edit(eGd2, "eGd2", 70)->setMaxLength(7);
    // The catalogue's GD2 of the size, shown only: no column of the sheet keeps it.
    eGd2->setEnabled(false);
    // A flow, as the rated flow: one decimal, as the printed sheet prints both.
    formata(edit(eVazao_Minima_Continua, "eVazao_Minima_Continua", 70), QStringLiteral("Number (6,1)"), 7);
    // The frequency takes any key; the save checks it.
    edit(Edit1, "Edit1", 40);
    // formata is not called for this field, so its hint, its tip and its limit of two characters
    // are set by hand.
    Edit1->setProperty("Hint", QStringLiteral("Number (2,0)"));
    Edit1->setToolTip(ui::traduzida(dicaDoFormato(QStringLiteral("Number (2,0)"))));
    Edit1->setMaxLength(2);

    // Both tables copy the field pointers by value, so they can only be built after the calls
    // above have created the fields.
    const Linha esquerda[] = {
        {"Serviço", "lblServico", eServico, nullptr, nullptr},
        {"Líquido a bombear", "lblLiquido_Bombear", cbLiquido_Bombear, nullptr, nullptr},
        {"Temperatura de operação", "lblTemperatura_Operacao", eTemperatura_Operacao, kUnidadeTemperatura, nullptr},
        {"Peso específico", "lblPeso_Especifico", ePeso_Especifico, nullptr, &unidadesPE},
        {"Viscosidade", "lblViscosidade", eViscosidade, nullptr, nullptr, eViscosidade_Unidade},
        {"Vazão nominal", "lblVazao_Nominal", eVazao_Nominal, nullptr, &unidadesQ},
        {"Altura manométrica total", "lblAltura_Manometrica_Total", eAltura_Manometrica_Total, nullptr, &unidadesH},
        {"Pressão de sucção", "lblPressao_Succao", ePressao_Succao, nullptr, &unidadesPR},
        {"Pressão de descarga", "lblPressao_Descarga", ePressao_Descarga, nullptr, &unidadesPR},
        {"Pressão diferencial", "lblPressao_Diferencial", ePressao_Diferencial, nullptr, &unidadesPR},
        {"Frequência", "lblFrequencia", Edit1, nullptr, nullptr},
    };
    const Linha direita[] = {
        {"NPSH requerido", "lblNpsh_Requerido", eNpsh_Requerido, nullptr, &unidadesH},
        {"NPSH disponível", "lblNpsh_Disponivel", eNpsh_Disponivel, nullptr, &unidadesH},
        {"Rotação nominal", "lblRotacao_Nominal", eRotacao_Nominal, "rpm", nullptr},
        {"Rendimento nominal", "lblRendimento_Nominal", eRendimento_Nominal, "%", nullptr},
        {"Potência absorvida nominal", "lblPotencia_Absorvida_Nominal", ePotencia_Absorvida_Nominal, nullptr, &unidadesP},
        {"Motor recomendado", "lblMotor_Recomendado", eMotor_Recomendado, nullptr, &unidadesP},
        {"AMT Shut-Off", "lblAmt_Shutoff", eAmt_Shutoff, nullptr, &unidadesH},
        {"GD2 da bomba (com água)", "lblGd2", eGd2, nullptr, nullptr},
        {"Vazão mínima contínua", "lblVazao_Minima_Continua", eVazao_Minima_Continua, nullptr, &unidadesQ},
    };
    // Lays a table out from column base: caption at base, field at base + 1, unit at base + 2. The
    // left table starts at 0 and uses columns 0 to 2, the right one starts at 4 and uses 4 to 6,
    // which leaves column 3 as the gap between them.
    auto coluna = [&](const Linha* linhas, size_t n, int base) {
        for (size_t i = 0; i < n; ++i) {
            const Linha& l = linhas[i];
            const int r = static_cast<int>(i);
            gc->addWidget(ui::novoRotulo(gbCondicoes, QString::fromUtf8(l.legenda), QLatin1String(l.nomeRotulo), l.campo), r,
                          base, Qt::AlignRight);
            if (l.extra) {
                auto* h = new QHBoxLayout;
                h->addWidget(l.campo);
                h->addWidget(l.extra);
                h->addStretch(1);
                gc->addLayout(h, r, base + 1);
            } else {
                gc->addWidget(l.campo, r, base + 1, Qt::AlignLeft);
            }
            if (l.unidade || l.origem) {
                auto* u = ui::novoRotulo(gbCondicoes, l.unidade ? QString::fromUtf8(l.unidade) : QString(),
                                         QLatin1String(l.nomeRotulo) + QStringLiteral("_Un"));
                u->setMinimumWidth(50);
                // These labels start empty and are collected by quantity, so that mostraUnidades
                // can write their text when a version brings its unit standard.
                if (l.origem)
                    l.origem->append(u);
                gc->addWidget(u, r, base + 2);
            }
        }
    };
    coluna(esquerda, std::size(esquerda), 0);
    coluna(direita, std::size(direita), 4);
    gc->setColumnMinimumWidth(3, 30);
    gc->setColumnStretch(7, 1);
    // The spare height goes to the row below the longer table: the left one has 11 rows, 0 to 10,
    // so row 11 stretches. A right table longer than the left would need this to follow it
    // instead.
    gc->setRowStretch(static_cast<int>(std::size(esquerda)), 1);
    raiz->addWidget(gbCondicoes, 1);

    // Buttons.
    bbtnAjuda = ui::novoBotao(this, QStringLiteral("&Ajuda"), QStringLiteral("bbtnAjuda"));
    bbtnProxima = ui::novoBotao(this, QStringLiteral("Próxima"), QStringLiteral("bbtnProxima"));
    bbtnCancelar = ui::novoBotao(this, QStringLiteral("Cancelar"), QStringLiteral("bbtnCancelar"));
    bbtnSair = ui::novoBotao(this, QStringLiteral("&Sair"), QStringLiteral("bbtnSair"));
    raiz->addLayout(linhaBotoes(bbtnAjuda, {bbtnProxima, bbtnCancelar, bbtnSair}));
}

void TfDataSheetHoriz1::liga()
{
    // activated reports a choice made by the user, not a change made by code. The lists can
    // therefore be refilled and set inside these steps without starting the cascade again.
    connect(cbNum_Proposta, &QComboBox::activated, this, [this](int i) { escolheProposta(cbNum_Proposta->itemText(i)); });
    connect(eVersao_Proposta, &QComboBox::activated, this, [this](int i) { escolheVersao(eVersao_Proposta->itemText(i)); });
    connect(cbLinha_Proposta, &QComboBox::activated, this, [this](int i) { escolheLinha(cbLinha_Proposta->itemText(i)); });
    connect(cbModelo, &QComboBox::activated, this, [this](int i) { escolheModelo(cbModelo->itemText(i)); });
    connect(cbTamanho, &QComboBox::activated, this, [this](int i) { escolheTamanho(cbTamanho->itemText(i)); });
    connect(rgTipo_Linha_Proposta, &ui::RadioGroup::itemIndexChanged, this, [this](int i) {
        // mostraValores sets this group while it fills the page; such a change is not the user's
        // choice and is ignored.
        if (preenchendo_)
            return;
        mostraReferencia(pnlLinha_Ref_Altern, eLinha_Ref_Altern, i == 1);
    });
    connect(BitBtn2, &QPushButton::clicked, this,
            [this] { confirmaReferencia(pnlLinha_Ref_Altern, eLinha_Ref_Altern, cbModelo); });
    // Bound to textChanged, not textEdited, so that text set by code counts as well as typing.
    auto diferencial = [this] {
        ePressao_Diferencial->setText(hz::pressaoDiferencial(ui::valorDoCampo(ePressao_Succao), ui::valorDoCampo(ePressao_Descarga)));
    };
    connect(ePressao_Succao, &QLineEdit::textChanged, this, diferencial);
    connect(ePressao_Descarga, &QLineEdit::textChanged, this, diferencial);
    // The later pages belong to a line: the proposal, its version and the item are chosen here first.
    ligaProxima(
        bbtnProxima, 1,
        [this]() -> QWidget* {
            // The page is looked up when this function runs, not captured now: while page 1 is
            // being built, page 2 is not yet in the set.
            auto* p2 = pagina2();
            return p2 ? p2->eRotor_Dia_Proj_Int_Hor : nullptr;
        },
        [this] { return ui::exigeEscolha(this, cbNum_Proposta, eVersao_Proposta, cbLinha_Proposta); });
    connect(bbtnCancelar, &QPushButton::clicked, this, [this] { bbtnCancelarClick(); });
    ligaSair(bbtnSair);
    ligaAjuda(bbtnAjuda);
}

// ---------------------------------------------------------------------------------------------
// Proposal, version, line

void TfDataSheetHoriz1::abre()
{
    // To be called once the set holds its three pages, because loading the session's line at the
    // end also writes to pages 2 and 3.
    const QSqlDatabase db = db::database();
    try {
        // The model list must be filled before a line is shown: mostraValores rebuilds it from the
        // items it already has, not from the catalogue.
        recarrega(cbLiquido_Bombear, hz::liquidos(db));
        recarrega(cbModelo, hz::modelos(db));
        recarrega(cbNum_Proposta, propostasDaFolha(db, propostas::autorDaSessao(), Familia::Horizontal));
    } catch (const db::DbError& e) {
        mostraFalha(e);
        return;
    }
    // An empty list of proposals says why.
    ui::mostraMotivoPropostas(cbNum_Proposta, true);
    // The session's current line: its proposal and version chosen and, when it is a horizontal
    // line, loaded.
    const QString numero = sessao().Num_Proposta_Atual, versao = sessao().Versao_Proposta_Atual,
                  linha = sessao().Linha_Proposta_Atual;
    // A session proposal that this user's list does not hold is passed over, and the page opens
    // with no line loaded.
    if (!numero.isEmpty() && cbNum_Proposta->findText(numero) >= 0) {
        escolhe(cbNum_Proposta, numero);
        // The session's three values were copied above because this call overwrites its proposal
        // and its version.
        escolheProposta(numero, versao);
        // linhas_ has just been filled by escolheVersao, at the end of the call above, so the item
        // is looked for among the lines of that version.
        if (const auto item = linhaDaSessao(linhas_, linha, Familia::Horizontal)) {
            escolhe(cbLinha_Proposta, item->texto);
            escolheLinha(item->texto);
        }
    }
}

void TfDataSheetHoriz1::escolheProposta(const QString& numero, const QString& versao)
{
    sessao().Num_Proposta_Atual = numero;
    QStringList versoes;
    try {
        versoes = versoesDaFolha(db::database(), propostas::autorDaSessao(), numero);
    } catch (const db::DbError& e) {
        mostraFalha(e);
        return;
    }
    recarrega(eVersao_Proposta, versoes);
    // Without a version there is no item to offer; the list is emptied so that the items of the
    // proposal chosen before cannot be picked under this one.
    if (versoes.isEmpty()) {
        recarrega(cbLinha_Proposta, {});
        return;
    }
    const QString escolhida = versaoDaSessao(versoes, versao);
    escolhe(eVersao_Proposta, escolhida);
    // A choice made by code does not emit activated, so the next step of the cascade is called
    // directly.
    escolheVersao(escolhida);
}

void TfDataSheetHoriz1::escolheVersao(const QString& versao)
{
    const QSqlDatabase db = db::database();
    const QString numero = ui::valorDaLista(cbNum_Proposta);
    QStringList itens;
    // Emptied before the reads, so that a failure leaves no items of the previous version behind
    // for a later search.
    linhas_.clear();
    // The unit labels are written last in the block: an exception from any read before them leaves
    // the old captions in place. When executa returns false, the method stops before touching the
    // session or the other fields.
    const bool lida = executa([&] {
        cabecalho_ = leCabecalho(db, propostas::autorDaSessao(), numero, versao);
        linhas_ = linhasDaFolha(db, cabecalho_, Familia::Horizontal);
        for (const ItemLinha& i : linhas_)
            itens << i.texto;
        mostraUnidades(unidadesDoPadrao(db, cabecalho_.padraoUnitario));
    });
    if (!lida)
        return;
    // Reached only after the reads succeeded, so the session does not take a version whose lines
    // could not be read.
    sessao().Num_Proposta_Atual = numero;
    sessao().Versao_Proposta_Atual = versao;
    ui::mostraValor(eNome_Fantasia, cabecalho_.nomeFantasia);
    ui::defineValor(lblPadrao_Unitario, cabecalho_.padraoUnitario.isEmpty() ? QStringLiteral("?") : cabecalho_.padraoUnitario);
    recarrega(cbLinha_Proposta, itens);
    // A new version has no item chosen yet. Values holding just the two keys go to all three
    // pages, which takes away what the previous line had left there.
    hz::Valores v;
    v.numero = numero;
    v.versao = versao;
    carregados_ = v;
    mostraValores(v);
}

void TfDataSheetHoriz1::escolheLinha(const QString& item)
{
    // A text that gives no item number leaves the page and the loaded values as they are.
    const auto n = numeroDoItem(item);
    if (!n)
        return;
    const ChaveLinha chave{ui::valorDaLista(cbNum_Proposta), ui::valorDaLista(eVersao_Proposta), *n, letra(Familia::Horizontal)};
    // The line is read into a local value, so a read that throws halfway never reaches the page.
    // In both handlers limpaCampos runs before the message, so the fields are already reset when
    // the user reads the reason.
    hz::Valores v;
    try {
        v = hz::carrega(db::database(), propostas::autorDaSessao(), chave);
    } catch (const FolhaRecusada& r) {
        limpaCampos();
        mostraRecusa(r.recusa());
        cbLinha_Proposta->setFocus();
        return;
    } catch (const db::DbError& e) {
        limpaCampos();
        mostraFalha(e);
        return;
    }
    // Kept as the text of the list, the same form in which valores() takes it from there.
    v.linha = item;
    // The two copies start equal here but part later: limpaCampos gives carregados_ the cleared
    // values, while original_ becomes empty apart from the rows read.
    carregados_ = v;
    original_ = v;
    mostraValores(v);
    rgTipo_Linha_Proposta->setFocus();
}

void TfDataSheetHoriz1::escolheModelo(const QString& modelo)
{
    const QSqlDatabase db = db::database();
    try {
        // Only the lists that depend on the model are renewed, the sizes here and the material
        // combinations on page 3, the latter with none chosen. The other fields keep what the user
        // typed.
        recarrega(cbTamanho, hz::tamanhos(db, modelo));
        recarregaCombinacoes(modelo, QString());
    } catch (const db::DbError& e) {
        mostraFalha(e);
    }
}

void TfDataSheetHoriz1::escolheTamanho(const QString& tamanho)
{
    // Everything is read from the pages first and shown again at the end, so what the user has
    // typed survives; only what aplicaConstrutivos changes for the new size differs. If the read
    // fails, nothing is shown again and the pages stay as they were.
    hz::Valores v = valores();
    try {
        hz::aplicaConstrutivos(v, hz::leConstrutivos(db::database(), v.modelo, tamanho));
    } catch (const db::DbError& e) {
        mostraFalha(e);
        return;
    }
    mostraValores(v);
}

void TfDataSheetHoriz1::recarregaCombinacoes(const QString& modelo, const QString& escolhida)
{
    // Nothing is caught here: a database error goes up to escolheModelo or mostraValores, which
    // both report it. An empty model gives an empty list without a query.
    auto* p3 = pagina3();
    if (!p3)
        return;
    mostraGuardado(p3->cbComb_Matls, modelo.isEmpty() ? QStringList() : hz::combinacoes(db::database(), modelo), escolhida);
}

void TfDataSheetHoriz1::mostraUnidades(const Unidades& u)
{
    // One quantity can caption several fields, hence lists of labels: unidadesH covers the total
    // head, both NPSH figures and the AMT Shut-Off, so one text from u is written to four labels.
    const std::pair<QList<QLabel*>*, const QString*> pares[] = {
        {&unidadesPE, &u.pe}, {&unidadesQ, &u.q}, {&unidadesH, &u.h}, {&unidadesPR, &u.pr}, {&unidadesP, &u.p}};
    for (const auto& [rotulos, texto] : pares)
        for (QLabel* l : *rotulos)
            ui::defineValor(l, *texto);
}

void TfDataSheetHoriz1::mostraPainelReferencia(bool alternativa)
{
    // Changes visibility alone; mostraValores writes the reference line itself right after calling
    // this.
    pnlLinha_Ref_Altern->setVisible(alternativa);
}

void TfDataSheetHoriz1::bbtnCancelarClick()
{
    // Cancelling empties the fields and does not reload the line; the item stays chosen in its
    // list.
    limpaCampos();
}

void TfDataSheetHoriz1::ativada()
{
    // The same calculation as in liga, repeated here because textChanged stays silent when a text
    // is set to what it already was.
    ePressao_Diferencial->setText(hz::pressaoDiferencial(ui::valorDoCampo(ePressao_Succao), ui::valorDoCampo(ePressao_Descarga)));
}

void TfDataSheetHoriz1::showEvent(QShowEvent* e)
{
    // The set hides and shows its pages as the user moves between them, so the translation runs
    // again at each return to this page.
    PaginaFolha::showEvent(e);
    ui::Traduz_Form(this);
}

ValoresCabecalho TfDataSheetHoriz1::cabecalho() const
{
    // The values go in by position and must follow the order of the fields in ValoresCabecalho;
    // two texts swapped here would still compile.
    return ValoresCabecalho{ui::valorDaLista(cbNum_Proposta), ui::valorDaLista(eVersao_Proposta), ui::valorDaLista(cbLinha_Proposta),
                            ui::valorDoCampo(eQtd_Bombas),           ui::valorDoCampo(eNome_Fantasia),           ui::valorDoCampo(eTag),
                            ui::valorDaLista(cbModelo),       ui::valorDaLista(cbTamanho)};
}

// ---------------------------------------------------------------------------------------------
// Values of the three pages

namespace {

// Copies the loaded choice and replaces only its index, so whatever else it carries survives the
// reading of the group.
Escolha lida(const Escolha& carregada, const ui::RadioGroup* g)
{
    Escolha e = carregada;
    e.indice = g->itemIndex();
    return e;
}

// Signals are held back while the index is set, so that filling a group is not taken for a choice
// by the user.
void mostra(ui::RadioGroup* g, const Escolha& e)
{
    const QSignalBlocker b(g);
    g->setItemIndex(e.indice);
}

} // namespace

hz::Valores TfDataSheetHoriz1::valores() const
{
    hz::Valores v;
    v.numero = ui::valorDaLista(cbNum_Proposta);
    v.versao = ui::valorDaLista(eVersao_Proposta);
    v.linha = ui::valorDaLista(cbLinha_Proposta);
    // Any index other than 1 counts as basic, so a group with nothing chosen does too.
    v.basica = rgTipo_Linha_Proposta->itemIndex() != 1;
    v.linhaRefAltern = ui::valorDoCampo(eLinha_Ref_Altern);
    v.tag = ui::valorDoCampo(eTag);
    v.qtdBombas = ui::valorDoCampo(eQtd_Bombas);
    v.modelo = ui::valorDaLista(cbModelo);
    v.tamanho = ui::valorDaLista(cbTamanho);
    v.servico = ui::valorDoCampo(eServico);
    v.liquido = ui::valorDaLista(cbLiquido_Bombear);
    v.temperatura = ui::valorDoCampo(eTemperatura_Operacao);
    v.pesoEspecifico = ui::valorDoCampo(ePeso_Especifico);
    v.viscosidade = ui::valorDoCampo(eViscosidade);
    v.viscosidadeUnidade = ui::valorDoCampo(eViscosidade_Unidade);
    v.vazao = ui::valorDoCampo(eVazao_Nominal);
    v.altura = ui::valorDoCampo(eAltura_Manometrica_Total);
    v.pressaoSuccao = ui::valorDoCampo(ePressao_Succao);
    v.pressaoDescarga = ui::valorDoCampo(ePressao_Descarga);
    // A figure shown rounded is read together with its loaded value, so that a text nobody changed
    // can be told from a typed one. The number of decimals must equal the one mostraValores uses
    // for the same field: 2 here, 1 for the shut-off and the minimum flow.
    v.npshRequerido = lidoArredondado(ui::valorDoCampo(eNpsh_Requerido), carregados_.npshRequerido, 2);
    v.npshDisponivel = ui::valorDoCampo(eNpsh_Disponivel);
    v.rotacao = ui::valorDoCampo(eRotacao_Nominal);
    v.rendimento = ui::valorDoCampo(eRendimento_Nominal);
    v.potenciaAbsorvida = ui::valorDoCampo(ePotencia_Absorvida_Nominal);
    v.motorRecomendado = ui::valorDoCampo(eMotor_Recomendado);
    v.amtShutoff = lidoArredondado(ui::valorDoCampo(eAmt_Shutoff), carregados_.amtShutoff, 1);
    v.gd2 = ui::valorDoCampo(eGd2);
    v.vazaoMinima = lidoArredondado(ui::valorDoCampo(eVazao_Minima_Continua), carregados_.vazaoMinima, 1);
    v.frequencia = ui::valorDoCampo(Edit1);
    if (const TfDataSheetHoriz2* p = pagina2()) {
        // Filled by position: diameter, standard, class, position. mostraValores reads the same
        // four by name, so a change of order would put a value in another field.
        v.succao = {ui::valorDoCampo(p->eFlange_Succao_Diam_Hor), ui::valorDoCampo(p->eFlange_Succao_Norma_Hor),
                    ui::valorDoCampo(p->eFlange_Succao_Classe_Hor), ui::valorDoCampo(p->eFlange_Succao_Posicao_Hor)};
        v.descarga = {ui::valorDoCampo(p->eFlange_Descarga_Diam_Hor), ui::valorDoCampo(p->eFlange_Descarga_Norma_Hor),
                      ui::valorDoCampo(p->eFlange_Descarga_Classe_Hor), ui::valorDoCampo(p->eFlange_Descarga_Posicao_Hor)};
        v.numEstagios = ui::valorDoCampo(p->eNum_Estagios_Con);
        v.carcacaTipo = lida(carregados_.carcacaTipo, p->rgCarcaca_Tipo);
        v.carcacaMontagem = lida(carregados_.carcacaMontagem, p->rgCarcaca_Montagem);
        v.rotorTipo = lida(carregados_.rotorTipo, p->rgRotor_Tipo_Con);
        v.rotorEntrada = lida(carregados_.rotorEntrada, p->rgRotor_Entrada);
        v.rotorMontagem = lida(carregados_.rotorMontagem, p->rgRotor_Montagem);
        v.rotorFluxo = lida(carregados_.rotorFluxo, p->rgRotor_Fluxo_Con);
        v.mancaisTipo = lida(carregados_.mancaisTipo, p->rgMancais_Tipo);
        v.mancaisLubrificacao = lida(carregados_.mancaisLubrificacao, p->rgMancais_Lubrificacao);
        v.copo = lida(carregados_.copo, p->rgCopo_de_Ressuprimento);
        v.diamMaxInt = ui::valorDoCampo(p->eRotor_Dia_Max_Int_Hor);
        v.diamMaxExt = ui::valorDoCampo(p->eRotor_Dia_Max_Ext_Hor);
        v.diamMinInt = ui::valorDoCampo(p->eRotor_Dia_Min_Int_Hor);
        v.diamMinExt = ui::valorDoCampo(p->eRotor_Dia_Min_Ext_Hor);
        v.diamProjInt = ui::valorDoCampo(p->eRotor_Dia_Proj_Int_Hor);
        v.diamProjExt = ui::valorDoCampo(p->eRotor_Dia_Proj_Ext_Hor);
    }
    if (const TfDataSheetHoriz3* p = pagina3()) {
        v.resfCxGax = p->cbxResf_Cx_Gax_Hor->isChecked();
        v.resfApGax = p->cbxResf_Ap_Gax->isChecked();
        v.resfSuporte = p->cbxResf_Suporte_Hor->isChecked();
        v.resfPedestal = p->cbxResf_Pedestal_Hor->isChecked();
        v.consumoAgua = ui::valorDoCampo(p->eResfriamento_Consumo_Agua_Hor);
        const auto caixas = p->conexoes();
        // Boxes and values are matched by index, here and in mostraValores, so the order in which
        // conexoes() lists the boxes decides which value each one stands for.
        for (size_t i = 0; i < caixas.size(); ++i)
            v.conexoes[i] = caixas[i]->isChecked();
        v.combinacao = ui::valorDaLista(p->cbComb_Matls);
        // Also by position: casing, impeller, casing ring, impeller ring, shaft, sleeve and gland,
        // the order of the fields that mostraValores shows by name.
        v.materiais = {ui::valorDoCampo(p->eMatl_Corpo_Hor),
                       ui::valorDoCampo(p->eMatl_Rotor_Hor),
                       ui::valorDoCampo(p->eMatl_Anel_Desgaste_Corpo_Hor),
                       ui::valorDoCampo(p->eMatl_Anel_Desgaste_Rotor_Hor),
                       ui::valorDoCampo(p->eMatl_Eixo_Hor),
                       ui::valorDoCampo(p->eMatl_Luva_Protetora_Eixo_Hor),
                       ui::valorDoCampo(p->eMatl_Sobreposta_Hor)};
        v.sentido = lida(carregados_.sentido, p->rgSentido_Rotacao);
    }
    return v;
}

void TfDataSheetHoriz1::mostraValores(const hz::Valores& v)
{
    // Stays true until all three pages are filled. The method has no early return, and a database
    // error is caught inside it, so the flag is lowered at the end; a return added in between
    // would leave the choice of line type without effect.
    preenchendo_ = true;
    {
        const QSignalBlocker b(rgTipo_Linha_Proposta);
        rgTipo_Linha_Proposta->setItemIndex(v.basica ? 0 : 1);
    }
    // The group's signals were blocked above, so the panel has to be shown or hidden explicitly.
    mostraPainelReferencia(!v.basica);
    ui::mostraValor(eLinha_Ref_Altern, v.linhaRefAltern);
    ui::mostraValor(eTag, v.tag);
    ui::mostraValor(eQtd_Bombas, v.qtdBombas);
    const QSqlDatabase db = db::database();
    // The model and size lists hold the line's own, even when the catalogue no longer lists them.
    QStringList modelos;
    // The items are copied out first, because the combo they come from is the one about to be
    // filled.
    for (int i = 0; i < cbModelo->count(); ++i)
        modelos << cbModelo->itemText(i);
    mostraGuardado(cbModelo, modelos, v.modelo);
    // Caught here and not around the whole method, so a failed catalogue read costs only these
    // lists and the fields below are still filled.
    try {
        mostraGuardado(cbTamanho, v.modelo.isEmpty() ? QStringList() : hz::tamanhos(db, v.modelo), v.tamanho);
        recarregaCombinacoes(v.modelo, v.combinacao);
    } catch (const db::DbError& e) {
        mostraFalha(e);
    }
    ui::mostraValor(eServico, v.servico);
    // Comes before the choice: the editor was limited to 30 characters, and a longer stored liquid
    // would be cut when set.
    ui::admiteTextoInteiro(cbLiquido_Bombear, v.liquido);
    escolhe(cbLiquido_Bombear, v.liquido);
    ui::mostraValor(eTemperatura_Operacao, v.temperatura);
    ui::mostraValor(ePeso_Especifico, v.pesoEspecifico);
    ui::mostraValor(eViscosidade, v.viscosidade);
    ui::mostraValor(eViscosidade_Unidade, v.viscosidadeUnidade);
    ui::mostraValor(eVazao_Nominal, v.vazao);
    ui::mostraValor(eAltura_Manometrica_Total, v.altura);
    ui::mostraValor(ePressao_Succao, v.pressaoSuccao);
    ui::mostraValor(ePressao_Descarga, v.pressaoDescarga);
    // Rounded for display only: a loaded 4.237 appears as 4.24, while carregados_ keeps 4.237 for
    // valores() to go back to.
    ui::mostraValor(eNpsh_Requerido, arredondado(v.npshRequerido, 2));
    ui::mostraValor(eNpsh_Disponivel, v.npshDisponivel);
    ui::mostraValor(eRotacao_Nominal, v.rotacao);
    ui::mostraValor(eRendimento_Nominal, v.rendimento);
    ui::mostraValor(ePotencia_Absorvida_Nominal, v.potenciaAbsorvida);
    ui::mostraValor(eMotor_Recomendado, v.motorRecomendado);
    ui::mostraValor(eAmt_Shutoff, arredondado(v.amtShutoff, 1));
    ui::mostraValor(eGd2, v.gd2);
    ui::mostraValor(eVazao_Minima_Continua, arredondado(v.vazaoMinima, 1));
    ui::mostraValor(Edit1, v.frequencia);
    // Pages 2 and 3 are filled even while hidden, so moving to them needs no further read.
    if (TfDataSheetHoriz2* p = pagina2()) {
        ui::mostraValor(p->eFlange_Succao_Diam_Hor, v.succao.diametro);
        ui::mostraValor(p->eFlange_Succao_Norma_Hor, v.succao.norma);
        ui::mostraValor(p->eFlange_Succao_Classe_Hor, v.succao.classe);
        ui::mostraValor(p->eFlange_Succao_Posicao_Hor, v.succao.posicao);
        ui::mostraValor(p->eFlange_Descarga_Diam_Hor, v.descarga.diametro);
        ui::mostraValor(p->eFlange_Descarga_Norma_Hor, v.descarga.norma);
        ui::mostraValor(p->eFlange_Descarga_Classe_Hor, v.descarga.classe);
        ui::mostraValor(p->eFlange_Descarga_Posicao_Hor, v.descarga.posicao);
        ui::mostraValor(p->eNum_Estagios_Con, v.numEstagios);
        mostra(p->rgCarcaca_Tipo, v.carcacaTipo);
        mostra(p->rgCarcaca_Montagem, v.carcacaMontagem);
        mostra(p->rgRotor_Tipo_Con, v.rotorTipo);
        mostra(p->rgRotor_Entrada, v.rotorEntrada);
        mostra(p->rgRotor_Montagem, v.rotorMontagem);
        mostra(p->rgRotor_Fluxo_Con, v.rotorFluxo);
        mostra(p->rgMancais_Tipo, v.mancaisTipo);
        mostra(p->rgMancais_Lubrificacao, v.mancaisLubrificacao);
        mostra(p->rgCopo_de_Ressuprimento, v.copo);
        ui::mostraValor(p->eRotor_Dia_Max_Int_Hor, v.diamMaxInt);
        ui::mostraValor(p->eRotor_Dia_Max_Ext_Hor, v.diamMaxExt);
        ui::mostraValor(p->eRotor_Dia_Min_Int_Hor, v.diamMinInt);
        ui::mostraValor(p->eRotor_Dia_Min_Ext_Hor, v.diamMinExt);
        ui::mostraValor(p->eRotor_Dia_Proj_Int_Hor, v.diamProjInt);
        ui::mostraValor(p->eRotor_Dia_Proj_Ext_Hor, v.diamProjExt);
    }
    if (TfDataSheetHoriz3* p = pagina3()) {
        p->cbxResf_Cx_Gax_Hor->setChecked(v.resfCxGax);
        p->cbxResf_Ap_Gax->setChecked(v.resfApGax);
        p->cbxResf_Suporte_Hor->setChecked(v.resfSuporte);
        p->cbxResf_Pedestal_Hor->setChecked(v.resfPedestal);
        ui::mostraValor(p->eResfriamento_Consumo_Agua_Hor, v.consumoAgua);
        const auto caixas = p->conexoes();
        for (size_t i = 0; i < caixas.size(); ++i)
            caixas[i]->setChecked(v.conexoes[i]);
        // The material combination has already been put in its list by recarregaCombinacoes; the
        // line's own materials are written after it, so they are what stays in these fields.
        ui::mostraValor(p->eMatl_Corpo_Hor, v.materiais.corpo);
        ui::mostraValor(p->eMatl_Rotor_Hor, v.materiais.rotor);
        ui::mostraValor(p->eMatl_Anel_Desgaste_Corpo_Hor, v.materiais.anelCorpo);
        ui::mostraValor(p->eMatl_Anel_Desgaste_Rotor_Hor, v.materiais.anelRotor);
        ui::mostraValor(p->eMatl_Eixo_Hor, v.materiais.eixo);
        ui::mostraValor(p->eMatl_Luva_Protetora_Eixo_Hor, v.materiais.luva);
        ui::mostraValor(p->eMatl_Sobreposta_Hor, v.materiais.sobreposta);
        mostra(p->rgSentido_Rotacao, v.sentido);
    }
    preenchendo_ = false;
}

void TfDataSheetHoriz1::limpaCampos(const std::optional<LeituraDaLinha>& lida)
{
    // Starts from the values on the pages and not from empty ones, because the number, version and
    // line are still needed for the read below.
    hz::Valores v = valores();
    hz::limpa(v);
    // The cleared values become the loaded ones; otherwise the next valores() would measure
    // rounded figures and radio choices against the line just removed.
    carregados_ = v;
    // Nothing loaded: a save writes every column, compared with the rows of the line still chosen.
    original_ = hz::Valores{};
    // Rows the caller already holds are used as given, which spares a query; without them the
    // chosen line is read now.
    original_.lida = lida ? *lida
                          : leituraDaEscolha(db::database(), v.numero, v.versao, numeroDoItem(v.linha), Familia::Horizontal);
    mostraValores(v);
}

} // namespace vortiga::folhas
