// Schema version 15: a group of the manual proposal lines (see db/Migracao15LinhasManuais.cpp).
//
// The demo proposal of the manual lines: a registered proposal (status "RE") of the south-east
// division with eight items and no line yet, for the lines entered by hand.
#include "db/MigracaoApoio.h"
#include "db/Sql.h"
#include "demo/CargaDemo.h"
#include "session/Relogio.h"

#include <QDate>

namespace vortiga::demo {

using namespace db;

namespace {

// The client, coordinator, division and unit standard are used twice: manualDemoProposta looks
// them up in the catalogue and then writes the same values into the proposal. Keeping them as
// constants means the row can't name a client, coordinator or standard other than the ones
// checked.
const QString kCliente = QStringLiteral("AGUAS DO VALE");
const QString kContato = QStringLiteral("Paulo Rezende");
const QString kDepto = QStringLiteral("ENGENHARIA");
const QString kCoordenador = QStringLiteral("101");
const QString kOrcamentista = QStringLiteral("1011");
const QString kDivisao = QStringLiteral("SE");
const QString kPadrao = QStringLiteral("SI");
// Goes into QUANTIDADE_ITENS of the header only. No line row is written here, so the proposal
// announces eight items while the lines themselves are left to be entered.
constexpr int kItens = 8;

// The query must return a count in its first column, and the values bind to its question marks in
// order. A result that doesn't convert to a number reads as 0, which means "not there".
bool existe(const QSqlDatabase& db, const QString& sql, const QVariantList& valores)
{
    return scalar(db, sql, valores).toInt() > 0;
}

} // namespace

// Every check comes before the single insert, so a catalogue that lacks something is left
// untouched and the caller gets no error. The tables are tested first because the counts that
// follow query three of them.
void manualDemoProposta(const QSqlDatabase& db)
{
    for (const char* t : {"PROPOSTA", "CLIENTES", "COORDENADOR", "PADROES_UNITARIOS"})
        if (!tableExists(db, QLatin1String(t)))
            return;
    // The demo's client, coordinator and unit standard; a catalogue without them gets no proposal.
    if (!existe(db, QStringLiteral("SELECT COUNT(*) FROM CLIENTES WHERE NOME_FANTASIA = ?"), {kCliente}) ||
        !existe(db, QStringLiteral("SELECT COUNT(*) FROM COORDENADOR WHERE COD_COORDENADOR = ? AND COD_DIV_VENDAS = ?"),
                {kCoordenador, kDivisao}) ||
        !existe(db, QStringLiteral("SELECT COUNT(*) FROM PADROES_UNITARIOS WHERE NOME_PADRAO_UNITARIO = ?"), {kPadrao}))
        return;

    // Asked for only once the checks have passed, so no number is requested for a proposal that
    // won't be written. constFirst needs a list with at least one entry; the call requests one
    // number.
    const QString numero = apoio::numerosPropostas(db, 1, kDivisao).constFirst();
    // Read once, so both dates count from the same day: on 10 March the enquiry is dated 8 March
    // and the due date is 7 April.
    const QDate hoje = relogio::hoje();
    apoio::insere(db, QStringLiteral("PROPOSTA"),
                  {{QStringLiteral("NUM_PROPOSTA"), numero},
                   {QStringLiteral("VERSAO_PROPOSTA"), QStringLiteral("0")},
                   {QStringLiteral("DATA_CONSULTA"), hoje.addDays(-2)},
                   {QStringLiteral("NOME_PROJETO"), QStringLiteral("Estação de Tratamento Sul")},
                   {QStringLiteral("DATA_VENCIMENTO"), hoje.addDays(28)},
                   {QStringLiteral("NUM_SOLICITACAO_CLIENTE"), QStringLiteral("RFQ-2230")},
                   {QStringLiteral("STATUS"), QStringLiteral("RE")},
                   {QStringLiteral("QUANTIDADE_ITENS"), double(kItens)},
                   {QStringLiteral("MOTIVO_PERDA_CANCELAMENTO"), QString()},
                   {QStringLiteral("COD_ORCAMENTISTA"), kOrcamentista},
                   {QStringLiteral("UF_PROJETO"), QStringLiteral("SP")},
                   {QStringLiteral("CIDADE_PROJETO"), QStringLiteral("São José")},
                   {QStringLiteral("PERCENTO_EMBALAGEM"), 0.02},
                   {QStringLiteral("PERCENTO_FRETE"), 0.03},
                   {QStringLiteral("PERCENTO_ENCARGOS_FINAN"), 0.0},
                   {QStringLiteral("PERCENTO_COMISSAO"), 0.03},
                   {QStringLiteral("PERCENTO_OUTROS"), 0.0},
                   {QStringLiteral("COD_COORDENADOR"), kCoordenador},
                   {QStringLiteral("NOME_FANTASIA"), kCliente},
                   {QStringLiteral("CONTATO"), kContato},
                   {QStringLiteral("DEPTO"), kDepto},
                   {QStringLiteral("CLASSE_PROPOSTA"), QStringLiteral("R")},
                   {QStringLiteral("COMENTARIOS_PROPOSTA"), QStringLiteral("Proposta de demonstração das linhas manuais.")},
                   {QStringLiteral("NOME_PADRAO_UNITARIO"), kPadrao},
                   {QStringLiteral("MOEDA"), QStringLiteral("R$")}});
}

} // namespace vortiga::demo
