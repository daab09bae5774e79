/*
 * Narrows the general sales-versus-proposals report to one market segment, and words a note about
 * the year's proposals whose client has no registration row. The read, objective and content steps
 * pass through entradasDeApvpS.
 */
#include "reports/ApvpS.h"

#include "db/Sql.h"
#include "proposals/Projeto.h"
#include "translation/Dicionario.h"

namespace vortiga::gerencial {

EntradasApvp entradasDeApvpS(const EntradasApvpS& x)
{
    EntradasApvp e;
    e.membro = MembroApvp::Segmento;
    e.segmento = x.segmento;
    e.ano = x.ano;
    e.moeda = x.moeda;
    return e;
}

std::vector<PropostaLida> leApvpS(const QSqlDatabase& db, const EntradasApvpS& x, const ContextoRelatorio& ctx)
{
    return leApvp(db, entradasDeApvpS(x), ctx);
}

QString textoAusentesApvpS(const QSqlDatabase& db, const EntradasApvpS& x, const ContextoRelatorio& ctx)
{
    // Last digit of the year, kept within 0 to 9 even for a negative one: 2024 gives 4, -3 gives
    // 7.
    const QString digito = QString::number(((x.ano % 10) + 10) % 10);
    // The leading digit repeats every ten years, so the half-open date range pins the decade. The
    // IS NULL test picks rows the left join found no client for.
    QString sql = QStringLiteral("SELECT COUNT(*) FROM ") + fromPropostaLida() +
                  QStringLiteral(" WHERE P.NUM_PROPOSTA LIKE ? AND P.STATUS <> 'DE' AND P.DATA_CONSULTA >= ? AND "
                                 "P.DATA_CONSULTA < ? AND C.NOME_FANTASIA IS NULL AND P.NUM_PROPOSTA <> ?");
    QVariantList valores{digito + QLatin1Char('%'), QDate(x.ano, 1, 1), QDate(x.ano + 1, 1, 1), propostas::kNumProjeto};
    // Runs after the four values are listed, since its condition and values go at the end.
    acrescentaAcesso(sql, valores, ctx.autor);
    const auto r = db::first(db, sql, valores);
    const qint64 n = r ? r->value(0).toLongLong() : 0;
    if (n == 0)
        return {};
    const std::shared_ptr<const Dicionario> dic = Dicionario::le(db);
    return Mensagem("Propostas do ano de clientes não cadastrados neste banco de dados (segmento desconhecido, fora "
                    "dos números): %1.")
        .arg(QString::number(n))
        .texto([&dic, &ctx](const QString& t) { return dic->traduz(t, ctx.idioma); });
}

int objetivoApvpS(const QSqlDatabase& db, const EntradasApvpS& x)
{
    return objetivoApvp(db, entradasDeApvpS(x));
}

ConteudoApvp conteudoApvpS(const std::vector<PropostaLida>& linhas, const Fatores& fatores, const EntradasApvpS& x,
                           const ContextoRelatorio& ctx, int objetivoAnual)
{
    return conteudoApvp(linhas, fatores, cabecalhoApvp(entradasDeApvpS(x), ctx), objetivoAnual);
}

} // namespace vortiga::gerencial
