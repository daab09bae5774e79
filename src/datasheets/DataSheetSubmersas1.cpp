/*
 * Runs the sheet of the submersas family. A proposal loads its versions, a version loads the
 * header, the units and the lines, and a line loads the values with the lists they are picked
 * from. leTela and mostraTela convert between the widgets and a Valores. original_ holds what the
 * rows are known to contain, with the reading of them in lida, and is passed to the save for
 * comparison, so each load, save or clear has to keep it in step. preenchendo_ is true while
 * mostraTela writes and silences the handlers that would react.
 */
#include "datasheets/DataSheetSubmersas1.h"

#include "db/Connection.h"
#include "scope/Cabecalho.h"
#include "session/Sessao.h"
#include "ui/ListaPropostas.h"
#include "ui/Mensagens.h"
#include "ui/RadioGroup.h"
#include "ui/Traducao.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

namespace vortiga::folhas {

using escopo::tela::escolhe;
using escopo::tela::recarrega;
using submersa::Valores;

namespace {

// Returned by value: QSqlDatabase is a light handle, and its copies share one connection.
QSqlDatabase banco()
{
    return db::database();
}

} // namespace

// montaTela comes first because liga uses the widgets at once. No data are read here; the
// proposals wait for the first show.
TfDataSheetSubmersas1::TfDataSheetSubmersas1(ConjuntoFolhas* conjunto)
    : PaginaFolha(conjunto, "TfDataSheetSubmersas1", QStringLiteral("Folha de Dados - Submersas 1"))
{
    montaTela();
    liga();
    declaraNumeros(submersa::numeros(submersa::Valores{}));
}

void TfDataSheetSubmersas1::liga()
{
    // Letters typed become capitals, except in the fields of numbers written as typed.
    for (QLineEdit* e : {eTag, eQtd_Bombas, eVazao_Nominal, eAltura_Manometrica_Total, eNPSH_Requerido, eNPSH_Disponivel,
                         eRendimento_Nominal, ePotencia_Absorvida_Nominal, eDiam_Boca_Rosqueada, eDiam_Min_Poco,
                         eDia_Max_Conjunto, eDiam_Rotor_Projeto, eRotacao_Nominal, eFrequencia})
        maiusculas(e);
    for (QLineEdit* e : materiais)
        maiusculas(e);
    // lineEdit() is null on a combo that is not editable, hence the test.
    if (QLineEdit* e = cbLiquido_Bombear->lineEdit())
        maiusculas(e);

    // activated is sent only when the user picks an item, not when code changes the selection.
    // Refilling the combos through recarrega and escolhe therefore does not start the loading
    // chain again, and these handlers need no guard.
    connect(cbNum_Proposta, &QComboBox::activated, this, [this](int i) { escolheProposta(cbNum_Proposta->itemText(i)); });
    connect(eVersao_Proposta, &QComboBox::activated, this, [this](int i) { escolheVersao(eVersao_Proposta->itemText(i)); });
    connect(cbLinha_Proposta, &QComboBox::activated, this, [this](int i) {
        // An item without a readable number is ignored and the page stays as it is.
        if (const auto n = numeroDoItem(cbLinha_Proposta->itemText(i)))
            escolheLinha(*n);
    });
    connect(cbModelo, &QComboBox::activated, this, [this] { cbModeloChange(); });
    connect(cbComb_Matls, &QComboBox::activated, this, [this] { cbComb_MatlsChange(); });
    // editTextChanged, unlike activated, is also sent when code sets the text, so this handler has
    // to check preenchendo_.
    connect(cbLiquido_Bombear, &QComboBox::editTextChanged, this, [this](const QString& t) {
        if (!preenchendo_)
            cbLiquido_BombearChange(t);
    });
    connect(RadioGroup1, &ui::RadioGroup::itemIndexChanged, this, [this] {
        if (!preenchendo_)
            RadioGroup1Click();
    });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(btnGravareAcessorios, &QPushButton::clicked, this, [this] { btnGravareAcessoriosClick(true); });
    connect(btnGravareVoltar, &QPushButton::clicked, this, [this] { btnGravareAcessoriosClick(false); });
    connect(bbtnExcluir, &QPushButton::clicked, this, [this] { bbtnExcluirClick(); });
    connect(bbtnCancelar, &QPushButton::clicked, this, [this] { bbtnCancelarClick(); });
    ligaSair(btnSair);
    ligaAjuda(btnAjuda);
}

// The proposals are read on the first show only; later shows keep the choices and the values
// typed. The flag is set before the work, so a show event arriving during it does not start a
// second load.
void TfDataSheetSubmersas1::showEvent(QShowEvent* e)
{
    PaginaFolha::showEvent(e);
    if (!propostasCarregadas_) {
        propostasCarregadas_ = true;
        ui::Traduz_Form(this);
        // Called by hand after the translation so that the two hints are set on the first show as
        // well.
        ativada();
        carregaPropostas();
    }
}

void TfDataSheetSubmersas1::ativada()
{
    // The hints of two captions, in the interface language.
    lblAltura->setToolTip(ui::tr_(QStringLiteral("Nível Dinâmico + Desnível fora do Poço + Perdas de Carga em toda linha")));
    lblDiamMaxConjunto->setToolTip(ui::tr_(QStringLiteral("Inclusive Cabo Terminal c/ Proteção")));
}

// ---------------------------------------------------------------------------------------------
// Proposal, version, line

void TfDataSheetSubmersas1::carregaPropostas()
{
    // Tells a failed read from one that found nothing, as both leave the user without new
    // proposals.
    bool lida = true;
    try {
        recarrega(cbNum_Proposta, propostasDaFolha(banco(), propostas::autorDaSessao(), Familia::Submersa));
    } catch (const db::DbError& e) {
        lida = false;
        mostraFalha(e);
    }
    // An empty list of proposals says why.
    ui::mostraMotivoPropostas(cbNum_Proposta, lida);
}

// Moves straight on to the first version of the list, so picking a proposal already fills the
// header and the lines.
void TfDataSheetSubmersas1::escolheProposta(const QString& numero)
{
    escolhe(cbNum_Proposta, numero);
    QStringList versoes;
    try {
        versoes = versoesDaFolha(banco(), propostas::autorDaSessao(), numero);
    } catch (const db::DbError& e) {
        mostraFalha(e);
    }
    recarrega(eVersao_Proposta, versoes);
    // A failed read also ends here, because versoes is then still empty. The return is needed:
    // first() must not be called on an empty list.
    if (versoes.isEmpty()) {
        recarrega(cbLinha_Proposta, {});
        return;
    }
    escolheVersao(versoes.first());
}

void TfDataSheetSubmersas1::escolheVersao(const QString& versao)
{
    // No line is loaded from here on, so the values of the former one must not serve as the base
    // of the next save.
    original_ = Valores{};
    escolhe(eVersao_Proposta, versao);
    Valores v;
    v.numero = ui::valorDaLista(cbNum_Proposta);
    v.versao = versao;
    // The header is read first because both the units and the lines are looked up from it. An
    // empty unit standard shows as "?". On failure the line list is emptied, so no line of another
    // version can be picked.
    const bool lida = executa([&] {
        const Cabecalho cab = leCabecalho(banco(), propostas::autorDaSessao(), v.numero, versao);
        ui::mostraValor(eNome_Fantasia, cab.nomeFantasia);
        ui::defineValor(lblPadrao_Unitario, cab.padraoUnitario.isEmpty() ? QStringLiteral("?") : cab.padraoUnitario);
        unidades_ = unidadesDoPadrao(banco(), cab.padraoUnitario);
        QStringList itens;
        for (const ItemLinha& i : linhasDaFolha(banco(), cab, Familia::Submersa))
            itens << i.texto;
        recarrega(cbLinha_Proposta, itens);
    });
    if (!lida)
        recarrega(cbLinha_Proposta, {});
    // Runs after the block above because the captions are taken from unidades_.
    mostraUnidades();
    // Nothing of a line of the proposal chosen before stays.
    recarrega(cbModelo, {});
    recarrega(cbTamanho, {});
    recarrega(cbComb_Matls, {});
    // v carries only the proposal and the version, so the other fields go blank, while the
    // reference line shows "0".
    mostraTela(v);
}

// The total head and both NPSH fields share the unit h; flow and power have their own.
void TfDataSheetSubmersas1::mostraUnidades()
{
    ui::defineLegenda(lblUnVazao, unidades_.q, false);
    ui::defineLegenda(lblUnAltura, unidades_.h, false);
    ui::defineLegenda(lblUnNPSH_Requerido, unidades_.h, false);
    ui::defineLegenda(lblUnNPSH_Disponivel, unidades_.h, false);
    ui::defineLegenda(lblUnPotencia, unidades_.p, false);
}

void TfDataSheetSubmersas1::escolheLinha(int linha)
{
    escolhe(cbLinha_Proposta, QString::number(linha));
    // Built from the number passed in, with the same fourth value that chave() uses for this
    // sheet.
    const ChaveLinha c{ui::valorDaLista(cbNum_Proposta), ui::valorDaLista(eVersao_Proposta), linha, QStringLiteral("S")};
    try {
        const submersa::Carga carga = submersa::carrega(banco(), propostas::autorDaSessao(), c);
        // The lists are refilled before mostraTela because it selects the line's model, size,
        // materials and liquid in them.
        recarrega(cbModelo, carga.modelos);
        recarrega(cbTamanho, carga.tamanhos);
        recarrega(cbComb_Matls, carga.combinacoes);
        recarrega(cbLiquido_Bombear, carga.liquidos);
        mostraTela(carga.valores);
        // Set once the screen is filled, so that original_ and the fields start equal and a save
        // can tell what the user changed.
        original_ = carga.valores;
        // mostraTela hides the panel but never shows it, and the handler of RadioGroup1 is silent
        // during the fill, so a loaded alternative line has to open it here.
        if (carga.valores.alternativa)
            Panel4->show();
    } catch (const FolhaRecusada& r) {
        // A refused line leaves only the proposal and the version on screen, with no line chosen
        // and nothing loaded. The reason is shown after that, and the focus goes back to the line
        // list for another choice.
        original_ = Valores{};
        Valores v;
        v.numero = c.numero;
        v.versao = c.versao;
        mostraTela(v);
        escolhe(cbLinha_Proposta, QString());
        mostraRecusa(r.recusa());
        cbLinha_Proposta->setFocus();
    } catch (const db::DbError& e) {
        mostraFalha(e);
    }
}

// ---------------------------------------------------------------------------------------------
// Changes

void TfDataSheetSubmersas1::cbModeloChange()
{
    try {
        recarrega(cbTamanho, submersa::tamanhos(banco(), ui::valorDaLista(cbModelo)));
        recarrega(cbComb_Matls, submersa::combinacoes(banco(), ui::valorDaLista(cbModelo)));
    } catch (const db::DbError& e) {
        mostraFalha(e);
    }
}

// Runs on every change of the text, typed letters included, so each one costs a query. The result
// replaces whatever weight is in the field.
void TfDataSheetSubmersas1::cbLiquido_BombearChange(const QString& texto)
{
    try {
        ePeso_Especifico->setText(submersa::pesoEspecifico(banco(), texto));
    } catch (const db::DbError& e) {
        mostraFalha(e);
    }
}

void TfDataSheetSubmersas1::cbComb_MatlsChange()
{
    try {
        // Starts from the screen, so a material that aplica leaves alone is written back as it
        // was. Only the materials are shown again; other changes to v are dropped.
        Valores v = leTela();
        submersa::aplica(v, submersa::materiais(banco(), ui::valorDaLista(cbModelo), ui::valorDaLista(cbComb_Matls)));
        for (size_t i = 0; i < materiais.size(); ++i)
            ui::mostraValor(materiais[i], v.materiais[i]);
    } catch (const db::DbError& e) {
        mostraFalha(e);
    }
}

void TfDataSheetSubmersas1::RadioGroup1Click()
{
    // Item 1 is the alternative and item 0 the plain line, the same coding used by leTela and
    // mostraTela.
    const bool alternativa = RadioGroup1->itemIndex() == 1;
    mostraReferencia(Panel4, eLinha_Ref_Altern, alternativa);
    if (alternativa)
        eLinha_Ref_Altern->selectAll();
}

void TfDataSheetSubmersas1::BitBtn2Click()
{
    confirmaReferencia(Panel4, eLinha_Ref_Altern, cbModelo);
}

// ---------------------------------------------------------------------------------------------
// Save, delete, clear

ChaveLinha TfDataSheetSubmersas1::chave() const
{
    const auto n = numeroDoItem(ui::valorDaLista(cbLinha_Proposta));
    return {ui::valorDaLista(cbNum_Proposta), ui::valorDaLista(eVersao_Proposta), n ? *n : 0, QStringLiteral("S")};
}

void TfDataSheetSubmersas1::btnGravareAcessoriosClick(bool segue)
{
    // The sheet belongs to a line: the proposal, its version and the item are chosen first.
    if (!ui::exigeEscolha(this, cbNum_Proposta, eVersao_Proposta, cbLinha_Proposta))
        return;
    Valores v = leTela();
    LeituraDaLinha lida;
    // On failure the method leaves with original_ and the screen untouched, so the same values can
    // be saved again.
    if (!executa([&] { lida = submersa::grava(banco(), propostas::autorDaSessao(), v, original_); }))
        return;
    // What the rows hold now: the values saved while the sheet stays open, none once it is cleared;
    // with the rows as the save left them, which the next save compares with.
    original_ = segue ? v : Valores{};
    // Must follow the assignment above, which replaces the whole struct and would wipe the new
    // reading.
    original_.lida = lida;
    // The list shows the saved line as one of the family from now on.
    if (!segue) {
        submersa::limpa(v);
        mostraTela(v);
        return;
    }
    // The scope of supply of the saved line opens; this sheet stays open behind it with its values.
    passaAoEscopo(chave(), v.modelo, Mensagem("A linha foi gravada; a seleção de acessórios desta família não está disponível."),
                  true);
}

void TfDataSheetSubmersas1::bbtnExcluirClick()
{
    if (!ui::exigeEscolha(this, cbNum_Proposta, eVersao_Proposta, cbLinha_Proposta))
        return;
    // The key is taken before the question, so what is deleted is the line that was chosen when
    // the button was pressed.
    const ChaveLinha c = chave();
    if (!ui::confirma(this, Mensagem("Confirma Exclusão?"), QStringLiteral("Atenção")))
        return;
    // The reading in original_ goes along with the key, so the delete knows in which state the
    // rows were last seen.
    if (!executa([&] { submersa::exclui(banco(), propostas::autorDaSessao(), c, original_.lida); }))
        return;
    Valores v = leTela();
    submersa::limpa(v);
    // Nothing loaded: a save writes every column, compared with the rows of the line still chosen.
    original_ = Valores{};
    // Uses the proposal, version and item of v after limpa, so limpa has to leave these three in
    // place.
    original_.lida = leituraDaEscolha(banco(), v.numero, v.versao, v.item, Familia::Submersa);
    mostraTela(v);
}

// Same clearing as after a delete, but the rows stay: the chosen line is read again and nothing is
// written to it.
void TfDataSheetSubmersas1::bbtnCancelarClick()
{
    Valores v = leTela();
    submersa::limpa(v);
    // Nothing loaded: a save writes every column, compared with the rows of the line still chosen.
    original_ = Valores{};
    original_.lida = leituraDaEscolha(banco(), v.numero, v.versao, v.item, Familia::Submersa);
    mostraTela(v);
}

// ---------------------------------------------------------------------------------------------
// Values

Valores TfDataSheetSubmersas1::leTela() const
{
    Valores v;
    const ChaveLinha c = chave();
    v.numero = c.numero;
    v.versao = c.versao;
    v.item = c.linha;
    v.alternativa = RadioGroup1->itemIndex() == 1;
    v.referencia = ui::valorDoCampo(eLinha_Ref_Altern);
    v.tag = ui::valorDoCampo(eTag);
    v.qtd = ui::valorDoCampo(eQtd_Bombas);
    v.modelo = ui::valorDaLista(cbModelo);
    v.tamanho = ui::valorDaLista(cbTamanho);
    v.liquido = ui::valorDaLista(cbLiquido_Bombear);
    v.pesoEspecifico = ui::valorDoCampo(ePeso_Especifico);
    v.temperatura = ui::valorDoCampo(eTemperatura_Operacao);
    v.vazao = ui::valorDoCampo(eVazao_Nominal);
    v.altura = ui::valorDoCampo(eAltura_Manometrica_Total);
    v.npshRequerido = ui::valorDoCampo(eNPSH_Requerido);
    v.npshDisponivel = ui::valorDoCampo(eNPSH_Disponivel);
    v.rendimento = ui::valorDoCampo(eRendimento_Nominal);
    v.potencia = ui::valorDoCampo(ePotencia_Absorvida_Nominal);
    v.bocaRosqueada = ui::valorDoCampo(eDiam_Boca_Rosqueada);
    v.diamMinPoco = ui::valorDoCampo(eDiam_Min_Poco);
    v.diamMaxConjunto = ui::valorDoCampo(eDia_Max_Conjunto);
    v.comprimento = ui::valorDoCampo(eCompr_Tot_Grupo);
    v.diamRotorInterno = ui::valorDoCampo(eDiam_Rotor_Projeto);
    v.diamRotorExterno = ui::valorDoCampo(eDiam_Rotor_Projeto_ext);
    v.rotacao = ui::valorDoCampo(eRotacao_Nominal);
    v.frequencia = ui::valorDoCampo(eFrequencia);
    v.combinacao = ui::valorDaLista(cbComb_Matls);
    // The count comes from the widget array, so v.materiais needs at least as many places, in the
    // same order.
    for (size_t i = 0; i < materiais.size(); ++i)
        v.materiais[i] = ui::valorDoCampo(materiais[i]);
    return v;
}

void TfDataSheetSubmersas1::mostraTela(const Valores& v)
{
    // From here until the flag is reset, the handlers of RadioGroup1 and of the liquid stay
    // silent. Without it, selecting the liquid at the end would look up its specific weight and
    // overwrite the one just shown from v.
    preenchendo_ = true;
    RadioGroup1->setItemIndex(v.alternativa ? 1 : 0);
    if (!v.alternativa)
        Panel4->hide();
    // A line without a reference shows "0" rather than a blank.
    ui::mostraValor(eLinha_Ref_Altern, v.referencia.isEmpty() ? QStringLiteral("0") : v.referencia);
    // Pairs each field with the address of its text in v, so nothing is copied. A field added here
    // needs its counterpart in leTela.
    const std::pair<QLineEdit*, const QString*> campos[] = {
        {eTag, &v.tag},
        {eQtd_Bombas, &v.qtd},
        {ePeso_Especifico, &v.pesoEspecifico},
        {eTemperatura_Operacao, &v.temperatura},
        {eVazao_Nominal, &v.vazao},
        {eAltura_Manometrica_Total, &v.altura},
        {eNPSH_Requerido, &v.npshRequerido},
        {eNPSH_Disponivel, &v.npshDisponivel},
        {eRendimento_Nominal, &v.rendimento},
        {ePotencia_Absorvida_Nominal, &v.potencia},
        {eDiam_Boca_Rosqueada, &v.bocaRosqueada},
        {eDiam_Min_Poco, &v.diamMinPoco},
        {eDia_Max_Conjunto, &v.diamMaxConjunto},
        {eCompr_Tot_Grupo, &v.comprimento},
        {eDiam_Rotor_Projeto, &v.diamRotorInterno},
        {eDiam_Rotor_Projeto_ext, &v.diamRotorExterno},
        {eRotacao_Nominal, &v.rotacao},
        {eFrequencia, &v.frequencia},
    };
    for (const auto& [e, t] : campos)
        ui::mostraValor(e, *t);
    for (size_t i = 0; i < materiais.size(); ++i)
        ui::mostraValor(materiais[i], v.materiais[i]);
    // These selections rely on lists filled earlier by the caller; this method does not load any.
    escolhe(cbModelo, v.modelo);
    escolhe(cbTamanho, v.tamanho);
    escolhe(cbComb_Matls, v.combinacao);
    escolhe(cbLiquido_Bombear, v.liquido);
    preenchendo_ = false;
}

} // namespace vortiga::folhas
