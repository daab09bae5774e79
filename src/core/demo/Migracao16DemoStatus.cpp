// Demo rows of the sales office (version 16): group "Status". A proposal of division SE in each of
// the seven statuses, for the coordinators 101 and 102 and the estimators 1011 and 1012, with the
// split of value and pumps each status leaves behind and the pump lines those values come from.
#include "db/MigracaoApoio.h"
#include "db/Sql.h"
#include "demo/CargaDemo.h"
#include "session/Relogio.h"

#include <QDate>

namespace vortiga::demo {

using namespace db;

namespace {

// Builds one demo proposal per row of a fixed table and derives its dates, total and split of
// value and pumps from that row. A row's status picks the bucket, open, won, lost or cancelled,
// that receives the total, and a partial win shares it between won and lost. The proposal is
// inserted first, then at most one pump line carrying the same total. The two agree because both
// are computed from the same row; no later step here recalculates the header from the line.
struct PropostaStatus {
    // The texts are UTF-8 literals. Fields that may hold accents are decoded with fromUtf8, while
    // the codes go through fromLatin1 and so must stay plain ASCII.
    const char *status, *motivo, *coordenador, *orcamentista, *cliente, *contato, *depto, *projeto, *referencia,
        *classe, *comentarios;
    // Zero also makes the total zero, whatever the price is.
    int bombas;    // pumps of the single basic line (0: no line)
    double preco;  // price of one pump
    // Read only for status GP; a full win takes its won pumps from bombas instead.
    int bombasGanhas;
    double valorGanho; // the won part of a partial win
};

} // namespace

// The catalogue must already hold a size of WQB-ETA when this runs, or the proposals are stored
// without their pump lines.
void vendasDemoStatus(const QSqlDatabase& db)
{
    // The order of the rows matters: the index of a row sets its proposal number, its enquiry date
    // and the tag of its pump line. A row inserted in the middle shifts all three for those after
    // it.
    const PropostaStatus propostas[] = {
        {"RE", "", "101", "1011", "AGUAS DO VALE", "Paulo Rezende", "ENGENHARIA", "Adutora Leste", "RFQ-2310", "C", "",
         1, 9000.0, 0, 0},
        {"EM", "", "101", "1012", "AGUAS DO VALE", "Sílvia Moraes", "COMPRAS", "Reservatório Alto", "RFQ-2311", "C",
         "Proposta enviada por e-mail.\n", 2, 15000.0, 0, 0},
        {"DE", "00", "102", "1011", "USINA SERRANA", "Beatriz Campos", "MANUTENÇÃO", "Lavagem de Cana", "US-0460", "E",
         "", 0, 0, 0, 0},
        {"GT", "99", "101", "1011", "AGUAS DO VALE", "Paulo Rezende", "ENGENHARIA", "ETA Vale Sul", "RFQ-2312", "C",
         "Pedido recebido.\n", 2, 25000.0, 2, 50000.0},
        {"GP", "02", "102", "1012", "USINA SERRANA", "Beatriz Campos", "MANUTENÇÃO", "Caldeira 4", "US-0461", "C",
         "Parte do fornecimento ficou com a concorrência.\n", 10, 10000.0, 4, 30000.0},
        {"PE", "07", "101", "1012", "AGUAS DO VALE", "Sílvia Moraes", "COMPRAS", "Captação Norte", "RFQ-2313", "R", "",
         3, 12000.0, 0, 0},
        {"CA", "12", "102", "1011", "USINA SERRANA", "Beatriz Campos", "MANUTENÇÃO", "Destilaria 2", "US-0462", "C", "",
         1, 8000.0, 0, 0},
    };
    // Taken from the table, so that a new row extends both the numbers requested and the loop.
    const int quantas = static_cast<int>(std::size(propostas));
    // All the numbers are obtained in one call before the first insert. The loop reads them with
    // at(i), so the list must have at least one for each row.
    const QStringList numeros = apoio::numerosPropostas(db, quantas, QStringLiteral("SE"));
    // MIN gives NULL when the model has no size, which becomes an empty string here and is tested
    // before the line is inserted.
    const QString tamanho =
        scalar(db, QStringLiteral("SELECT MIN(TAMANHO) FROM CONSTRUTIVOS WHERE MODELO = ?"), {QStringLiteral("WQB-ETA")})
            .toString();
    // Read once, so that every date of the set is counted from the same day.
    const QDate hoje = relogio::hoje();
    for (int i = 0; i < quantas; ++i) {
        const PropostaStatus& p = propostas[i];
        const QString numero = numeros.at(i);
        const QString status = QString::fromLatin1(p.status);
        // For example, the GP row gives 10 x 10000 = 100000.
        const double total = p.bombas * p.preco;
        // The split each status leaves (as the status form saves it).
        double aberto = 0, ganho = 0, perdido = 0, cancelado = 0;
        // Everything starts at zero and one branch at most fills it in. DE has no branch: its row
        // has no pumps, so zeros still add up to its total. A new status with pumps needs a branch
        // of its own, or its value lands in no bucket.
        int qAberto = 0, qGanho = 0, qPerdido = 0, qCancelado = 0;
        if (status == QLatin1String("RE") || status == QLatin1String("EM")) {
            aberto = total;
            qAberto = p.bombas;
        } else if (status == QLatin1String("GT")) {
            ganho = total;
            qGanho = p.bombas;
        } else if (status == QLatin1String("GP")) {
            // The won value is entered by hand and need not be pumps times price. What remains is
            // lost, so the parts add up to the total: 30000 won and 70000 lost of 100000, 4 pumps
            // won and 6 lost of 10.
            ganho = p.valorGanho;
            qGanho = p.bombasGanhas;
            perdido = total - ganho;
            qPerdido = p.bombas - qGanho;
        } else if (status == QLatin1String("PE")) {
            perdido = total;
            qPerdido = p.bombas;
        } else if (status == QLatin1String("CA")) {
            cancelado = total;
            qCancelado = p.bombas;
        }
        // A registered proposal, like a declined one, gets a null DATA_PROPOSTA; the others are
        // dated seven days after the enquiry.
        const bool registrada = status == QLatin1String("RE");
        // The enquiries are four days apart, from 40 days ago for the first row to 16 for the
        // seventh. With 30 days to expiry, the first three have already expired and the fourth, 28
        // days old, has two days left.
        const QDate consulta = hoje.addDays(-(40 - 4 * i));
        apoio::insere(
            db, QStringLiteral("PROPOSTA"),
            {{QStringLiteral("NUM_PROPOSTA"), numero},
             {QStringLiteral("VERSAO_PROPOSTA"), QStringLiteral("0")},
             {QStringLiteral("DATA_CONSULTA"), consulta},
             {QStringLiteral("NOME_PROJETO"), QString::fromUtf8(p.projeto)},
             {QStringLiteral("DATA_VENCIMENTO"), consulta.addDays(30)},
             {QStringLiteral("DATA_PROPOSTA"),
              registrada || status == QLatin1String("DE") ? QVariant(QMetaType(QMetaType::QDate))
                                                          : QVariant(consulta.addDays(7))},
             {QStringLiteral("CARGO_CONTATO"), QString()},
             {QStringLiteral("NUM_SOLICITACAO_CLIENTE"), QString::fromUtf8(p.referencia)},
             {QStringLiteral("STATUS"), status},
             {QStringLiteral("QUANTIDADE_ITENS"), 1.0},
             {QStringLiteral("VALOR_TOTAL_PROPOSTA"), total},
             {QStringLiteral("VALOR_ABERTO"), aberto},
             {QStringLiteral("VALOR_CANCELADO"), cancelado},
             {QStringLiteral("VALOR_PERDIDO"), perdido},
             {QStringLiteral("VALOR_GANHO"), ganho},
             {QStringLiteral("VALOR_DESCONTO"), total - aberto + ganho + perdido + cancelado},
             {QStringLiteral("QTD_BOMBAS_PROPOSTA"), double(p.bombas)},
             {QStringLiteral("QTD_BOMBAS_ABERTO"), double(qAberto)},
             {QStringLiteral("QTD_BOMBAS_CANCELADO"), double(qCancelado)},
             {QStringLiteral("QTD_BOMBAS_PERDIDO"), double(qPerdido)},
             {QStringLiteral("QTD_BOMBAS_GANHO"), double(qGanho)},
             {QStringLiteral("VALOR_TOTAL_SOBRESSALENTES"), 0.0},
             {QStringLiteral("VALOR_TOTAL_ALTERNATIVA"), 0.0},
             {QStringLiteral("VALOR_TOTAL_SOBRESS_ALTERN"), 0.0},
             {QStringLiteral("MOTIVO_PERDA_CANCELAMENTO"), QString::fromLatin1(p.motivo)},
             {QStringLiteral("COD_ORCAMENTISTA"), QString::fromLatin1(p.orcamentista)},
             {QStringLiteral("UF_PROJETO"), QStringLiteral("SP")},
             {QStringLiteral("CIDADE_PROJETO"), QStringLiteral("São Paulo")},
             {QStringLiteral("COMENTARIOS_PROPOSTA"),
              QStringLiteral("Proposta de demonstração do escritório de vendas (%1).\n").arg(status) +
                  QString::fromUtf8(p.comentarios)},
             {QStringLiteral("PERCENTO_EMBALAGEM"), 0.0},
             {QStringLiteral("PERCENTO_FRETE"), 0.0},
             {QStringLiteral("PERCENTO_ENCARGOS_FINAN"), 0.0},
             {QStringLiteral("PERCENTO_COMISSAO"), 0.0},
             {QStringLiteral("PERCENTO_OUTROS"), 0.0},
             {QStringLiteral("COD_COORDENADOR"), QString::fromLatin1(p.coordenador)},
             {QStringLiteral("NOME_FANTASIA"), QString::fromUtf8(p.cliente)},
             {QStringLiteral("CONTATO"), QString::fromUtf8(p.contato)},
             {QStringLiteral("DEPTO"), QString::fromUtf8(p.depto)},
             {QStringLiteral("CLASSE_PROPOSTA"), QString::fromLatin1(p.classe)},
             {QStringLiteral("NOME_PADRAO_UNITARIO"), QStringLiteral("SI")},
             {QStringLiteral("MOEDA"), QStringLiteral("R$")}});
        // The proposal itself is already stored at this point; only its line is skipped. The tag
        // number follows the row index, so the skipped DE row leaves a gap: B-302 is followed by
        // B-304.
        if (p.bombas == 0 || tamanho.isEmpty())
            continue;
        // The basic pump line: VALOR_UNITARIO holds the line's total, VALOR_UNIT_LIN_PROPOSTA one pump's price.
        apoio::insere(db, QStringLiteral("LINHA_PROPOSTA"),
                      {{QStringLiteral("NUM_PROPOSTA"), numero},
                       {QStringLiteral("VERSAO_PROPOSTA"), QStringLiteral("0")},
                       {QStringLiteral("LINHA_PROPOSTA"), 1},
                       {QStringLiteral("TIPO_DATASHEET"), QStringLiteral("H")},
                       {QStringLiteral("TIPO_SELECAO"), QStringLiteral("F")},
                       {QStringLiteral("TIPO_LINHA_PROPOSTA"), QStringLiteral("B")},
                       {QStringLiteral("MODELO"), QStringLiteral("WQB-ETA")},
                       {QStringLiteral("TAMANHO"), tamanho},
                       {QStringLiteral("TAG"), QStringLiteral("B-%1").arg(301 + i)},
                       {QStringLiteral("QTD_BOMBAS"), p.bombas},
                       {QStringLiteral("VALOR_UNITARIO"), total},
                       {QStringLiteral("VALOR_UNIT_LIN_PROPOSTA"), p.preco},
                       {QStringLiteral("DATA_LINHA"), consulta}});
    }
}

} // namespace vortiga::demo
