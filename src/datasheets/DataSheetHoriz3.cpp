/*
 * Builds the last page of the horizontal pump sheet and ends the work on a line: save, delete or
 * cancel. The page owns its widgets, but the line itself lives on page 1, so each handler first
 * fetches that page and gives up quietly without it. Save and delete take the values and the
 * loaded state from page 1, run the database call through executa, and touch the pages afterwards
 * only if it reports success. A chosen material combination is looked up with the model from page
 * 1 and fills the material fields here. montaTela has to run before anything else uses the
 * widgets.
 */
#include "datasheets/DataSheetHoriz3.h"

#include "datasheets/DataSheetHoriz1.h"
#include "datasheets/Horizontal.h"
#include "db/Connection.h"
#include "proposals/Alteracao.h"
#include "scope/Cabecalho.h"
#include "session/Sessao.h"
#include "ui/Componentes.h"
#include "ui/Mensagens.h"
#include "ui/RadioGroup.h"
#include "ui/Traducao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace vortiga::folhas {

TfDataSheetHoriz3::TfDataSheetHoriz3(ConjuntoFolhas* conjunto)
    : PaginaFolha(conjunto, "TfDataSheetHoriz3", QStringLiteral("Folha de Dados - Horizontal 3"))
{
    // Has to come first: the widget pointers are null until montaTela creates them, and the
    // connections below use them.
    montaTela();
    // The lambdas drop the bool that clicked carries. Connected directly, the button's checked
    // state would arrive as acessorios.
    connect(bbtnGravar, &QPushButton::clicked, this, [this] { bbtnGravarClick(false); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { bbtnGravarClick(true); });
    connect(bbtnExcluir, &QPushButton::clicked, this, [this] { bbtnExcluirClick(); });
    // The field on page 2 is found by its object name, so this page needs no knowledge of that
    // page's class, but renaming the field there breaks the lookup. Without a set of pages the
    // callback gives null.
    ligaVoltar(bbtnVoltar, 1, [this]() -> QWidget* {
        return conjunto_ ? conjunto_->pagina(1)->findChild<QWidget*>(QStringLiteral("eRotor_Dia_Proj_Int_Hor")) : nullptr;
    });
    // Cancel writes nothing to the database: it goes back to page 1 and clears it there, without
    // the saved line that a successful save hands to limpaCampos.
    connect(bbtnCancelar, &QPushButton::clicked, this, [this] {
        if (TfDataSheetHoriz1* p1 = pagina1()) {
            conjunto_->mostra(0);
            p1->limpaCampos();
        }
    });
    // activated fires on the user's choice, not when the program changes the list, so selecting a
    // combination in code does not overwrite the materials shown. Picking the same combination
    // again reads its materials again.
    connect(cbComb_Matls, &QComboBox::activated, this, [this](int i) { cbComb_MatlsChange(cbComb_Matls->itemText(i)); });
    ligaSair(bbtnSair);
    ligaAjuda(bbtnAjuda);
    // Built from default values, so what is declared does not depend on the line on screen.
    declaraNumeros(horizontal::numeros(horizontal::Valores{}));
}

// Gives null when there is no set of pages or when its first page is of another class; the callers
// in this file test for that before using it.
TfDataSheetHoriz1* TfDataSheetHoriz3::pagina1() const
{
    return conjunto_ ? qobject_cast<TfDataSheetHoriz1*>(conjunto_->pagina(0)) : nullptr;
}

// The order fixes the place of the boxes on screen, as montaTela lays them out by index. The array
// holds copies of the pointers, so one taken before the boxes exist would hold nulls.
std::array<QCheckBox*, 6> TfDataSheetHoriz3::conexoes() const
{
    return {cbxConexao_Aux_Respiro, cbxConexao_Aux_Dreno,      cbxConexao_Aux_Gotejamento,
            cbxConexao_Aux_Refrig,  cbxConexao_Aux_Manometro, cbxConexao_Aux_Selagem};
}

// Without page 1 the header keeps what it showed before.
void TfDataSheetHoriz3::ativada()
{
    if (TfDataSheetHoriz1* p1 = pagina1())
        cabecalho.mostra(p1->cabecalho());
}

void TfDataSheetHoriz3::showEvent(QShowEvent* e)
{
    PaginaFolha::showEvent(e);
    // The translation pass over the form comes before the header is copied, so the values from
    // page 1 are written after it.
    ui::Traduz_Form(this);
    ativada();
}

// Materials depend on the model as well as the combination, and the model is chosen on page 1. The
// result goes to a local first, so a failed read leaves the fields as they were.
void TfDataSheetHoriz3::cbComb_MatlsChange(const QString& combinacao)
{
    TfDataSheetHoriz1* p1 = pagina1();
    if (!p1)
        return;
    horizontal::Materiais m;
    try {
        m = horizontal::materiais(db::database(), ui::valorDaLista(p1->cbModelo), combinacao);
    } catch (const db::DbError& e) {
        mostraFalha(e);
        return;
    }
    // Whatever was typed in these six fields is replaced. eMatl_Sobreposta_Hor is not among them
    // and keeps its text.
    ui::mostraValor(eMatl_Corpo_Hor, m.corpo);
    ui::mostraValor(eMatl_Rotor_Hor, m.rotor);
    ui::mostraValor(eMatl_Anel_Desgaste_Corpo_Hor, m.anelCorpo);
    ui::mostraValor(eMatl_Anel_Desgaste_Rotor_Hor, m.anelRotor);
    ui::mostraValor(eMatl_Eixo_Hor, m.eixo);
    ui::mostraValor(eMatl_Luva_Protetora_Eixo_Hor, m.luva);
}

// Both save buttons end here. The write is the same for both; acessorios decides only where the
// user goes afterwards.
void TfDataSheetHoriz3::bbtnGravarClick(bool acessorios)
{
    TfDataSheetHoriz1* p1 = pagina1();
    if (!p1 || !conjunto_)
        return;
    // Read once and used for both the write and gravada, so page 1 is told exactly the values that
    // were sent to the database.
    const horizontal::Valores v = p1->valores();
    LeituraDaLinha lida;
    // When executa reports failure the method stops, leaving the user on this page with the typed
    // values still in place.
    if (!executa([&] { lida = horizontal::grava(db::database(), propostas::autorDaSessao(), v, p1->carregados()); }))
        return;
    if (acessorios) {
        // The pages stay on the saved line when no scope opens.
        p1->gravada(v, lida);
        // The key is taken from the result of the save, not from the fields on screen.
        passaAoEscopo(lida.chave, v.modelo, Mensagem("A linha foi gravada; a seleção de acessórios desta família não está disponível."));
        return;
    }
    // The focus goes to the line list of page 1, and limpaCampos receives the line just saved,
    // unlike after a cancel or a delete.
    conjunto_->mostra(0, p1->cbLinha_Proposta);
    p1->limpaCampos(lida);
}

void TfDataSheetHoriz3::bbtnExcluirClick()
{
    TfDataSheetHoriz1* p1 = pagina1();
    if (!p1 || !conjunto_)
        return;
    const horizontal::Valores v = p1->valores();
    // The three parts of the key are checked before the question is asked, so nobody confirms a
    // delete that has no complete line to act on. Each check names the field it concerns.
    Verificacao ver;
    ver.obrigatorio(v.numero, QStringLiteral("cbNum_Proposta"), Mensagem("Numero da Proposta obrigatório."))
        .obrigatorio(v.versao, QStringLiteral("eVersao_Proposta"), Mensagem("Numero da Versão da Proposta obrigatória."))
        .exige(numeroDoItem(v.linha).has_value(), Motivo::Obrigatorio, QStringLiteral("cbLinha_Proposta"),
               Mensagem("Linha da Proposta obrigatória."));
    if (const auto& r = ver.resultado()) {
        mostraRecusa(*r);
        return;
    }
    if (!ui::confirma(this, Mensagem("Confirma exclusão?")))
        return;
    // Taking the item number without a test relies on the check above, which refuses a line text
    // that holds no number.
    const ChaveLinha chave{v.numero, v.versao, *numeroDoItem(v.linha), letra(Familia::Horizontal)};
    // Runs before the delete, so the key has been made current even if the delete then fails.
    tornaAtual(chave);
    // The delete gets just the lida part of the loaded state, where the save gets all of it.
    if (!executa([&] { horizontal::exclui(db::database(), propostas::autorDaSessao(), chave, p1->carregados().lida); }))
        return;
    conjunto_->mostra(0, p1->cbLinha_Proposta);
    p1->limpaCampos();
}

void TfDataSheetHoriz3::montaTela()
{
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(grupoCabecalho(cabecalho));

    auto* linha = new QHBoxLayout;
    // Cooling.
    auto* gbResfriamento = new QGroupBox(QStringLiteral("Resfriamento"), this);
    gbResfriamento->setObjectName(QStringLiteral("gbResfriamento"));
    auto* gr = new QGridLayout(gbResfriamento);
    // Captions go through fromUtf8 because some have accents, as in "Refrigeração"; the object
    // names are plain ASCII.
    auto caixa = [](QWidget* pai, const char* legenda, const char* nome) {
        auto* c = new QCheckBox(QString::fromUtf8(legenda), pai);
        c->setObjectName(QLatin1String(nome));
        return c;
    };
    cbxResf_Cx_Gax_Hor = caixa(gbResfriamento, "Caixa gaxetas", "cbxResf_Cx_Gax_Hor");
    cbxResf_Ap_Gax = caixa(gbResfriamento, "Aperta gaxetas", "cbxResf_Ap_Gax");
    cbxResf_Suporte_Hor = caixa(gbResfriamento, "Suporte mancais", "cbxResf_Suporte_Hor");
    cbxResf_Pedestal_Hor = caixa(gbResfriamento, "Pedestal", "cbxResf_Pedestal_Hor");
    gr->addWidget(cbxResf_Cx_Gax_Hor, 0, 0);
    gr->addWidget(cbxResf_Ap_Gax, 0, 1);
    gr->addWidget(cbxResf_Suporte_Hor, 1, 0);
    gr->addWidget(cbxResf_Pedestal_Hor, 1, 1);
    eResfriamento_Consumo_Agua_Hor = ui::novoEdit(gbResfriamento, QStringLiteral("eResfriamento_Consumo_Agua_Hor"), 60);
    formata(eResfriamento_Consumo_Agua_Hor, QStringLiteral("Number (3,0)"), 3);
    auto* consumo = new QHBoxLayout;
    consumo->addWidget(ui::novoRotulo(gbResfriamento, QStringLiteral("Consumo total de água "),
                                      QStringLiteral("lblResfriamento_Consumo_Agua_Hor"), eResfriamento_Consumo_Agua_Hor));
    consumo->addWidget(eResfriamento_Consumo_Agua_Hor);
    consumo->addWidget(ui::novoRotulo(gbResfriamento, QStringLiteral("l/s"), QStringLiteral("lblResfriamento_Un")));
    consumo->addStretch(1);
    gr->addLayout(consumo, 2, 0, 1, 2);
    // Row 3 is empty and takes the spare height, which keeps the rows above it together at the
    // top.
    gr->setRowStretch(3, 1);
    linha->addWidget(gbResfriamento, 1);

    // Auxiliary connections (from the catalogue).
    auto* gbConexoes = new QGroupBox(QStringLiteral("Conexões Auxiliares"), this);
    gbConexoes->setObjectName(QStringLiteral("gbConexoes_Auxiliares"));
    auto* gcx = new QGridLayout(gbConexoes);
    cbxConexao_Aux_Respiro = caixa(gbConexoes, "Respiro", "cbxConexao_Aux_Respiro");
    cbxConexao_Aux_Dreno = caixa(gbConexoes, "Dreno", "cbxConexao_Aux_Dreno");
    cbxConexao_Aux_Gotejamento = caixa(gbConexoes, "Gotejamento", "cbxConexao_Aux_Gotejamento");
    cbxConexao_Aux_Refrig = caixa(gbConexoes, "Refrigeração", "cbxConexao_Aux_Refrig");
    cbxConexao_Aux_Manometro = caixa(gbConexoes, "Manômetro", "cbxConexao_Aux_Manometro");
    cbxConexao_Aux_Selagem = caixa(gbConexoes, "Selagem", "cbxConexao_Aux_Selagem");
    // Taken after the six boxes are created, as conexoes copies their pointers.
    const auto cx = conexoes();
    // Two boxes to a row: index 3, "Refrigeração", lands in row 3 / 2 = 1, column 3 % 2 = 1.
    for (int i = 0; i < 6; ++i)
        gcx->addWidget(cx[static_cast<size_t>(i)], i / 2, i % 2);
    gcx->setRowStretch(3, 1);
    linha->addWidget(gbConexoes, 1);
    raiz->addLayout(linha);

    // Materials.
    auto* gbMateriais = new QGroupBox(QStringLiteral("Materiais"), this);
    gbMateriais->setObjectName(QStringLiteral("gbMateriais"));
    auto* gm = new QGridLayout(gbMateriais);
    cbComb_Matls = escopo::tela::lista(gbMateriais, "cbComb_Matls", 110);
    gm->addWidget(ui::novoRotulo(gbMateriais, QStringLiteral("Combinação"), QStringLiteral("lblComb_Matls"), cbComb_Matls), 0, 0,
                  Qt::AlignRight);
    gm->addWidget(cbComb_Matls, 0, 1, Qt::AlignLeft);
    // One row of the table below. campo points to the page's own member, so the loop can both
    // create the edit and store it there.
    struct Material {
        const char* legenda;
        const char* nomeRotulo;
        QLineEdit** campo;
        const char* nome;
    };
    const Material materiais[] = {
        {"Corpo", "lblMatl_Corpo_Hor", &eMatl_Corpo_Hor, "eMatl_Corpo_Hor"},
        {"Rotor", "lblMatl_Rotor_Hor", &eMatl_Rotor_Hor, "eMatl_Rotor_Hor"},
        {"Anel de desgaste do corpo", "lblMatl_Anel_Desgaste_Corpo_Hor", &eMatl_Anel_Desgaste_Corpo_Hor,
         "eMatl_Anel_Desgaste_Corpo_Hor"},
        {"Anel de desgaste do rotor", "lblMatl_Anel_Desgaste_Rotor_Hor", &eMatl_Anel_Desgaste_Rotor_Hor,
         "eMatl_Anel_Desgaste_Rotor_Hor"},
        {"Eixo", "lblMatl_Eixo_Hor", &eMatl_Eixo_Hor, "eMatl_Eixo_Hor"},
        {"Luva protetora do eixo", "lblMatl_Luva_Protetora_Eixo_Hor", &eMatl_Luva_Protetora_Eixo_Hor,
         "eMatl_Luva_Protetora_Eixo_Hor"},
        {"Sobreposta", "lblMatl_Sobreposta_Hor", &eMatl_Sobreposta_Hor, "eMatl_Sobreposta_Hor"},
    };
    // The count has to match the number of rows in the table.
    for (int i = 0; i < 7; ++i) {
        const Material& m = materiais[i];
        *m.campo = ui::novoEdit(gbMateriais, QLatin1String(m.nome), 260);
        (*m.campo)->setMinimumWidth(200);
        (*m.campo)->setMaxLength(20);
        // Row 0 belongs to the combination. The first four materials fill rows 1 to 4 on the left,
        // the rest start again at row 1 on the right: index 6, "Sobreposta", gets row 1 + 6 % 4 =
        // 3, column 2, with its edit in column 3.
        const int r = 1 + i % 4;
        const int c = i < 4 ? 0 : 2;
        gm->addWidget(ui::novoRotulo(gbMateriais, QString::fromUtf8(m.legenda), QLatin1String(m.nomeRotulo), *m.campo), r, c,
                      Qt::AlignRight);
        gm->addWidget(*m.campo, r, c + 1);
    }
    gm->setColumnStretch(4, 1);
    raiz->addWidget(gbMateriais);

    // The choices come from horizontal::sentidoRotacao(), so a change to that list shows here
    // without an edit to the page.
    rgSentido_Rotacao = ui::novoGrupo(this, "rgSentido_Rotacao", QStringLiteral("Sentido de Rotação"),
                                      horizontal::sentidoRotacao().itens(), 2, -1);
    auto* sentido = new QHBoxLayout;
    sentido->addWidget(rgSentido_Rotacao);
    sentido->addStretch(1);
    raiz->addLayout(sentido);
    raiz->addStretch(1);

    bbtnAjuda = ui::novoBotao(this, QStringLiteral("&Ajuda"), QStringLiteral("bbtnAjuda"));
    bbtnGravar = ui::novoBotao(this, QStringLiteral("&Gravar e Voltar"), QStringLiteral("bbtnGravar"));
    BitBtn1 = ui::novoBotao(this, QStringLiteral("Gravar e &Selec. Acessórios"), QStringLiteral("BitBtn1"));
    bbtnExcluir = ui::novoBotao(this, QStringLiteral("&Excluir"), QStringLiteral("bbtnExcluir"));
    bbtnVoltar = ui::novoBotao(this, QStringLiteral("&Voltar"), QStringLiteral("bbtnVoltar"));
    bbtnCancelar = ui::novoBotao(this, QStringLiteral("Cancelar"), QStringLiteral("bbtnCancelar"));
    bbtnSair = ui::novoBotao(this, QStringLiteral("&Sair"), QStringLiteral("bbtnSair"));
    raiz->addLayout(linhaBotoes(bbtnAjuda, {bbtnGravar, BitBtn1, bbtnExcluir, bbtnVoltar, bbtnCancelar, bbtnSair}));
}

} // namespace vortiga::folhas
