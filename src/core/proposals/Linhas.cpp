/*
 * Keeps the totals on a PROPOSTA row in step with the proposal's lines, deletes a line from its
 * tables, and lists the proposal numbers a user may open. The totals run in one direction: the
 * lines and the row are read together, valorGuardadoDaLinha values each line, totaisDaProposta
 * sums them, splits the sum by status and checks the result, and the UPDATE it returns is then
 * executed. Since the checks throw while that UPDATE is still being built, a refusal leaves the
 * row unwritten. Deleting a line ends with the same recompute, inside the transaction that removed
 * the rows.
 */
#include "proposals/Linhas.h"

#include "db/Sql.h"
#include "pricing/Decimal.h"
#include "pricing/PlanilhaPrecos.h"
#include "proposals/Acesso.h"
#include "proposals/Status.h"

#include <QSqlQuery>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

namespace vortiga {

StatusDesatualizado::StatusDesatualizado(QString numero, QString versao, ParteProposta parte, Mensagem aviso)
    : db::DbError(std::move(aviso)), numero(std::move(numero)), versao(std::move(versao)), parte(parte)
{
}

namespace {

// The part as the refusal names it.
QString nomeDaParte(ParteProposta p)
{
    // There is no default case, so a compiler that warns about unhandled enumerators can point at
    // a part added later. Such a part would otherwise reach the return below and leave an empty
    // name in the refusal.
    switch (p) {
    case ParteProposta::ValorAberto: return QStringLiteral("o valor em aberto");
    case ParteProposta::ValorGanho: return QStringLiteral("o valor ganho");
    case ParteProposta::ValorPerdido: return QStringLiteral("o valor perdido");
    case ParteProposta::ValorCancelado: return QStringLiteral("o valor cancelado");
    case ParteProposta::BombasAbertas: return QStringLiteral("a quantidade de bombas em aberto");
    case ParteProposta::BombasGanhas: return QStringLiteral("a quantidade de bombas ganhas");
    case ParteProposta::BombasPerdidas: return QStringLiteral("a quantidade de bombas perdidas");
    case ParteProposta::BombasCanceladas: return QStringLiteral("a quantidade de bombas canceladas");
    }
    return {};
}

// Refuses new parts of which one falls below zero where it was not so already: the first such
// part, values before pumps.
void confereSemParteNegativa(const QString& numero, const QString& versao, const propostas::Valores& antes,
                             const propostas::Valores& depois, const propostas::Bombas& bombasAntes,
                             const propostas::Bombas& bombasDepois)
{
    // Pairs each part with the member that holds it, so one loop can test the four. The order here
    // decides which part is named when several fall below zero.
    const std::pair<ParteProposta, Decimal propostas::Valores::*> valores[] = {
        {ParteProposta::ValorAberto, &propostas::Valores::aberto},
        {ParteProposta::ValorGanho, &propostas::Valores::ganho},
        {ParteProposta::ValorPerdido, &propostas::Valores::perdido},
        {ParteProposta::ValorCancelado, &propostas::Valores::cancelado},
    };
    const std::pair<ParteProposta, std::int64_t propostas::Bombas::*> bombas[] = {
        {ParteProposta::BombasAbertas, &propostas::Bombas::aberto},
        {ParteProposta::BombasGanhas, &propostas::Bombas::ganho},
        {ParteProposta::BombasPerdidas, &propostas::Bombas::perdido},
        {ParteProposta::BombasCanceladas, &propostas::Bombas::cancelado},
    };
    // Builds the exception without throwing it, so both loops share one message. The value arrives
    // as text because money and pump counts are formatted differently.
    auto recusa = [&](ParteProposta parte, const QString& valor) {
        return StatusDesatualizado(numero, versao, parte,
                                   Mensagem("A proposta %1 revisão %2 ficaria com %3 abaixo de zero (%4): atualize "
                                            "primeiro o status da proposta (Atualização do Status) e grave de novo.")
                                       .arg(numero)
                                       .arg(versao)
                                       .termo(nomeDaParte(parte))
                                       .arg(valor));
    };
    // The second condition lets through a negative part that the recompute leaves alone: stored at
    // -5,00 and still -5,00 it passes, while a move from -5,00 to -3,00 is refused.
    for (const auto& [parte, membro] : valores)
        if (depois.*membro < Decimal() && depois.*membro != antes.*membro)
            throw recusa(parte, propostas::textoValor(depois.*membro));
    for (const auto& [parte, membro] : bombas)
        if (bombasDepois.*membro < 0 && bombasDepois.*membro != bombasAntes.*membro)
            throw recusa(parte, QString::number(bombasDepois.*membro));
}

} // namespace

// Turns the raw columns of one line into what it adds to the totals. The pump count is validated
// for spare-parts lines too, although their value does not depend on it.
ValorDaLinha valorGuardadoDaLinha(const QVariant& tipoDatasheet, const QVariant& qtdBombas,
                                  const QVariant& valorUnitLinha, const QString& linha)
{
    // A damaged line (a count that is not a whole number of pumps, a price that is not a finite
    // number) stops the totals instead of making them NaN or overflowing.
    const QString tabela = QStringLiteral("LINHA_PROPOSTA");
    ValorDaLinha r;
    r.pecas = tipoDatasheet.toString() == QLatin1String("P");
    // An empty count becomes 0, so a pump line without a count is worth 0 whatever its price.
    const double quantidade = db::finiteNumber(qtdBombas, tabela, QStringLiteral("QTD_BOMBAS"), linha).value_or(0.0);
    // This test has to come before the cast below, because converting a double outside the range
    // of the integer type is undefined in C++. A count of 2.5 is refused since its truncation is
    // 2; 2147483647 is the largest count accepted.
    if (quantidade < 0 || quantidade > std::numeric_limits<int>::max() || quantidade != std::trunc(quantidade))
        throw db::DataError::badValue(tabela, QStringLiteral("QTD_BOMBAS"), qtdBombas.toString(), linha);
    r.bombas = static_cast<qint64>(quantidade);
    const double guardado =
        db::finiteNumber(valorUnitLinha, tabela, QStringLiteral("VALOR_UNIT_LIN_PROPOSTA"), linha).value_or(0.0);
    // A finite double may still not fit a Decimal; deDouble then gives nothing, and the line is
    // reported as damaged.
    const std::optional<Decimal> valor = Decimal::deDouble(guardado);
    if (!valor)
        throw db::DataError::badValue(tabela, QStringLiteral("VALOR_UNIT_LIN_PROPOSTA"), valorUnitLinha.toString(), linha);
    try {
        // The product is not rounded here. Three pumps at 3333.333333 give 9999.999999, and the
        // caller rounds after summing, so the error of a single line does not become a cent. A
        // spare-parts line counts its stored value once, with no multiplication.
        r.valor = r.pecas ? *valor : *valor * Decimal::deInteiro(r.bombas);
    } catch (const Decimal::ForaDoAlcance&) {
        throw db::DataError::badValue(tabela, QStringLiteral("VALOR_UNIT_LIN_PROPOSTA"), valorUnitLinha.toString(), linha);
    }
    return r;
}

QList<db::Pedido> pedidosDosTotais(const QString& numero, const QString& versao)
{
    // totaisDaProposta reads both results by column position, so a column added, removed or moved
    // here must be matched there. The order of the two queries matters as well: lines first, then
    // the proposal's row.
    return {{QStringLiteral("SELECT TIPO_LINHA_PROPOSTA, TIPO_DATASHEET, QTD_BOMBAS, VALOR_UNIT_LIN_PROPOSTA, "
                            "LINHA_PROPOSTA FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?"),
             {numero, versao}},
            {QStringLiteral("SELECT STATUS, VALOR_ABERTO, VALOR_GANHO, VALOR_PERDIDO, VALOR_CANCELADO, "
                            "QTD_BOMBAS_ABERTO, QTD_BOMBAS_GANHO, QTD_BOMBAS_PERDIDO, QTD_BOMBAS_CANCELADO, "
                            "VALOR_TOTAL_PROPOSTA, VALOR_TOTAL_ALTERNATIVA, VALOR_TOTAL_SOBRESSALENTES, "
                            "VALOR_TOTAL_SOBRESS_ALTERN "
                            "FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?"),
             {numero, versao}}};
}

void Atualiza_Totais(const QSqlDatabase& db, const QString& numero, const QString& versao)
{
    // The lines and the proposal's totals, read together (one round trip on the server).
    std::vector<QSqlQuery> lidas = db::execJuntos(db, pedidosDosTotais(numero, versao));
    // Reading and checking end here. If this call throws, the UPDATE below is not reached and the
    // row keeps its old totals.
    const db::Pedido u = totaisDaProposta(numero, versao, lidas[0], lidas[1]);
    db::exec(db, u.sql, u.valores);
}

// Works from two queries already executed and not yet advanced: it walks the lines to their end
// and takes the first row of the proposal. It writes nothing itself; the caller has to execute the
// returned UPDATE.
db::Pedido totaisDaProposta(const QString& numero, const QString& versao, QSqlQuery& linhas, QSqlQuery& proposta)
{
    Decimal basica, alternativa, sobressalentes, sobressAlternativa;
    qint64 bombas = 0;
    // The first line whose value passes the money limit, and that value.
    std::optional<std::pair<QString, Decimal>> linhaAlem;
    {
        QSqlQuery& q = linhas;
        while (q.next()) {
            // Only an exact "B" makes a basic line; an empty or different type goes to the
            // alternative totals.
            const bool basicaLinha = q.value(0).toString() == QLatin1String("B");
            const QString linha = QStringLiteral("%1 / %2 / %3").arg(numero, versao, q.value(4).toString());
            const ValorDaLinha v = valorGuardadoDaLinha(q.value(1), q.value(2), q.value(3), linha);
            // The line is remembered rather than refused at once, because whether the limit
            // applies depends on the stored totals, which are examined further down.
            if (!linhaAlem && precos::alemDoLimite(v.valor))
                linhaAlem = std::make_pair(q.value(4).toString(), v.valor);
            // Each line may be in range while their sum is not. The error then names the line at
            // which the running total overflowed.
            try {
                if (v.pecas) {
                    (basicaLinha ? sobressalentes : sobressAlternativa) += v.valor;
                } else if (basicaLinha) {
                    basica += v.valor;
                    // Pumps are counted for basic lines alone, so an alternative offer changes its
                    // own money total but not the proposal's number of pumps.
                    bombas += v.bombas;
                } else {
                    alternativa += v.valor;
                }
            } catch (const Decimal::ForaDoAlcance&) {
                throw db::DataError::badValue(QStringLiteral("LINHA_PROPOSTA"), QStringLiteral("VALOR_UNIT_LIN_PROPOSTA"),
                                              q.value(3).toString(), linha);
            }
        }
    }
    // Totals to the cent: a unit price stored to the millionth (10 000 for 3 pumps is 3 333,333333)
    // gives back the line's total (10 000,00), not 9 999,999999.
    const Decimal valorTotal = basica.arredonda(2);
    // The new totals keep the split of the proposal's status, as the status form sets it: the part
    // the status takes from the total (open for "RE" and "EM", won for "GT", lost for "PE",
    // cancelled for "CA") follows it, "GP" keeps its won part and loses the rest, "DE" keeps its
    // parts. A proposal without a known status counts as open.
    const std::optional<QSqlRecord> r = proposta.next() ? std::optional<QSqlRecord>(proposta.record()) : std::nullopt;
    const QString chave = numero + QStringLiteral(" / ") + versao;
    // Reads a money column of the proposal's row, with an empty one as 0. It dereferences r, so it
    // may be called only once a row is known to exist.
    const auto valorGuardado = [&](int i, const QString& coluna) {
        const std::optional<double> v = db::finiteNumber(r->value(i), QStringLiteral("PROPOSTA"), coluna, chave);
        const std::optional<Decimal> d = Decimal::deDouble(v.value_or(0.0));
        if (!d)
            throw db::DataError::badValue(QStringLiteral("PROPOSTA"), coluna, r->value(i).toString(), chave);
        return *d;
    };
    // Pump counts are stored as floating point and rounded to the nearest whole number, so 2.9999
    // is read as 3. The bound of 1e15 keeps llround inside the 64-bit range and below the point
    // where a double stops representing each integer exactly.
    const auto bombasGuardadas = [&](int i, const QString& coluna) {
        const double v = db::finiteNumber(r->value(i), QStringLiteral("PROPOSTA"), coluna, chave).value_or(0.0);
        if (std::fabs(v) > 1e15)
            throw db::DataError::badValue(QStringLiteral("PROPOSTA"), coluna, r->value(i).toString(), chave);
        return static_cast<std::int64_t>(std::llround(v));
    };
    propostas::Valores valores;
    propostas::Bombas pecas;
    propostas::Status status = propostas::Status::Registrada;
    // Without a row the parts keep their default values and the status stays Registrada, the same
    // status an unknown code falls back to.
    if (r) {
        status = propostas::statusDoCodigo(r->value(0).toString().trimmed()).value_or(propostas::Status::Registrada);
        valores.aberto = valorGuardado(1, QStringLiteral("VALOR_ABERTO"));
        valores.ganho = valorGuardado(2, QStringLiteral("VALOR_GANHO"));
        valores.perdido = valorGuardado(3, QStringLiteral("VALOR_PERDIDO"));
        valores.cancelado = valorGuardado(4, QStringLiteral("VALOR_CANCELADO"));
        pecas.aberto = bombasGuardadas(5, QStringLiteral("QTD_BOMBAS_ABERTO"));
        pecas.ganho = bombasGuardadas(6, QStringLiteral("QTD_BOMBAS_GANHO"));
        pecas.perdido = bombasGuardadas(7, QStringLiteral("QTD_BOMBAS_PERDIDO"));
        pecas.cancelado = bombasGuardadas(8, QStringLiteral("QTD_BOMBAS_CANCELADO"));
    }
    // These copies must be taken before the split changes the parts: confereSemParteNegativa
    // compares old with new to tell a part that has just gone negative from one that already was.
    const propostas::Valores valoresAntes = valores;
    const propostas::Bombas pecasAntes = pecas;
    // Here just the totals are replaced and the parts stay as stored, so after a change of lines
    // the parts need not add up to the total. For the other statuses mudaTotal works out total and
    // parts together.
    if (status == propostas::Status::Declinada) {
        valores.total = valorTotal;
        pecas.total = bombas;
    } else {
        valores = propostas::mudaTotal(status, valores, valorTotal, true);
        pecas = propostas::mudaTotal(status, pecas, bombas, true);
    }
    // No money figure passes the limit the program keeps: a line's value, or a total. A proposal
    // whose stored totals were beyond it already (written before the limit was kept) is not blocked.
    bool guardadosDentro = true;
    // The positions are the money columns of the second SELECT in pedidosDosTotais: 1 to 4 are the
    // parts and 9 to 12 the totals. Columns 5 to 8 are pump counts and are left out. A stored
    // total that does not fit a Decimal counts as beyond the limit, so it lifts the check instead
    // of stopping the recompute.
    if (r)
        for (int i : {1, 2, 3, 4, 9, 10, 11, 12}) {
            const std::optional<double> v = db::finiteNumber(r->value(i), QStringLiteral("PROPOSTA"),
                                                             r->fieldName(i), chave);
            const std::optional<Decimal> d = Decimal::deDouble(v.value_or(0.0));
            if (!d || precos::alemDoLimite(*d))
                guardadosDentro = false;
        }
    if (guardadosDentro) {
        const auto limite = [&](const Mensagem& m) {
            return ValorAlemDoLimite(Mensagem("%1 passaria do maior valor que o programa guarda, %2: nada foi gravado.")
                                         .parte(m)
                                         .arg(precos::textoLimiteDinheiro()));
        };
        const auto texto = [](const Decimal& d) {
            const numero::Separadores sep = numero::separadores();
            return d.textoLocal(2, sep.decimal, sep.milhar);
        };
        // The line is reported ahead of the totals, since a line beyond the limit usually pushes a
        // total beyond it too, and the line is what the user can correct.
        if (linhaAlem)
            throw limite(Mensagem("O valor do item %1 da proposta %2 revisão %3 (%4)")
                             .arg(linhaAlem->first)
                             .arg(numero)
                             .arg(versao)
                             .arg(texto(linhaAlem->second)));
        // The first entry over the limit is the one named, so the whole total stands before the
        // parts split from it.
        const std::pair<const char*, Decimal> totais[] = {
            {"O total da proposta %1 revisão %2 (%3)", valores.total},
            {"O total das alternativas da proposta %1 revisão %2 (%3)", alternativa},
            {"O total de sobressalentes da proposta %1 revisão %2 (%3)", sobressalentes},
            {"O total de sobressalentes alternativos da proposta %1 revisão %2 (%3)", sobressAlternativa},
            {"O valor em aberto da proposta %1 revisão %2 (%3)", valores.aberto},
            {"O valor ganho da proposta %1 revisão %2 (%3)", valores.ganho},
            {"O valor perdido da proposta %1 revisão %2 (%3)", valores.perdido},
            {"O valor cancelado da proposta %1 revisão %2 (%3)", valores.cancelado},
        };
        for (const auto& [modelo, valor] : totais)
            if (precos::alemDoLimite(valor.arredonda(2)))
                throw limite(Mensagem(modelo).arg(numero).arg(versao).arg(texto(valor.arredonda(2))));
    }
    // A won-in-part proposal whose new total falls under its won part would be lost by a negative
    // figure: its status says how much was won, so it is updated first and the change refused.
    confereSemParteNegativa(numero, versao, valoresAntes, valores, pecasAntes, pecas);
    // Rounding happens in Decimal, before the conversion to double, so the stored figure is the
    // double nearest to a whole number of cents.
    auto centavos = [](Decimal d) { return d.arredonda(2).paraDouble(); };
    const auto qtd = [](std::int64_t b) { return static_cast<double>(b); };
    // The values are bound by position: five pump counts, eight money figures, then the key.
    // VALOR_TOTAL_ALTERNATIVA sits between the total and its parts, so a change to the column
    // order must be repeated in the list of values.
    return {QStringLiteral("UPDATE PROPOSTA SET QTD_BOMBAS_PROPOSTA = ?, QTD_BOMBAS_ABERTO = ?, QTD_BOMBAS_GANHO = ?, "
                           "QTD_BOMBAS_PERDIDO = ?, QTD_BOMBAS_CANCELADO = ?, VALOR_TOTAL_PROPOSTA = ?, "
                           "VALOR_TOTAL_ALTERNATIVA = ?, VALOR_ABERTO = ?, VALOR_GANHO = ?, VALOR_PERDIDO = ?, "
                           "VALOR_CANCELADO = ?, VALOR_TOTAL_SOBRESSALENTES = ?, VALOR_TOTAL_SOBRESS_ALTERN = ? "
                           "WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?"),
            {qtd(pecas.total), qtd(pecas.aberto), qtd(pecas.ganho), qtd(pecas.perdido), qtd(pecas.cancelado),
              centavos(valores.total), centavos(alternativa), centavos(valores.aberto), centavos(valores.ganho),
              centavos(valores.perdido), centavos(valores.cancelado), centavos(sobressalentes),
             centavos(sobressAlternativa), numero, versao}};
}

const QStringList& tabelasExclusaoLinha()
{
    static const QStringList t{
        QStringLiteral("SIMPLES_PCQ"),          QStringLiteral("SIMPLES_DESENHO"),
        QStringLiteral("ACESSORIO_LIN_PROPOSTA"), QStringLiteral("SOBRESSALENTES"),
        QStringLiteral("SUBMERSIVEL"),          QStringLiteral("SUBMERSA"),
        QStringLiteral("VERTICAIS"),            QStringLiteral("POLPA"),
        QStringLiteral("HORIZONTAL"),           QStringLiteral("PERDA_CARGA_COMPONENTES"),
        QStringLiteral("PERDA_CARGA_FORMULA"),  QStringLiteral("CURVA_PERDA_CARGA"),
        QStringLiteral("PERDA_CARGA"),          QStringLiteral("LINHA_PROPOSTA"),
    };
    return t;
}

static bool opcional(const QString& tabela)
{
    // The prefix covers PERDA_CARGA, PERDA_CARGA_COMPONENTES and PERDA_CARGA_FORMULA;
    // CURVA_PERDA_CARGA begins differently and needs its own test.
    return tabela.startsWith(QLatin1String("PERDA_CARGA")) || tabela == QLatin1String("CURVA_PERDA_CARGA");
}

void Exclui_Linha_Proposta(const QSqlDatabase& db, const QString& numero, const QString& versao, int linha)
{
    const QString onde = QStringLiteral("A linha %1 da proposta %2 versão %3 não foi excluída")
                             .arg(linha)
                             .arg(numero, versao);
    // Each failure is told once, with the step it stopped; the transaction of its own, when there
    // is one, is rolled back as it goes.
    const auto falha = [&onde](const QString& passo, const db::DbError& e) {
        // The third argument puts a literal "%1" back into the text, leaving a place for the
        // original error. The three-argument form of arg replaces its markers in one pass, so that
        // new "%1" is not filled by mistake.
        return e.noPasso(Mensagem(QStringLiteral("%1%2: %3").arg(onde, passo, QStringLiteral("%1"))));
    };
    // Inside the caller's transaction when one is open (a delete that checked the user's rights
    // first), else in one of its own.
    std::optional<db::Transaction> t;
    // When the caller already has a transaction, t stays empty and the commit at the end is
    // skipped: keeping or undoing the deletes is then up to the caller.
    if (!db::emTransacao(db)) {
        try {
            t.emplace(db);
        } catch (const db::DbError& e) {
            throw falha(QString(), e);
        }
    }
    for (const QString& tabela : tabelasExclusaoLinha()) {
        try {
            // Only the head-loss tables are checked for existence. Any other table that is missing
            // makes its DELETE fail and stops the whole exclusion.
            if (opcional(tabela) && !db::tableExists(db, tabela))
                continue;
            // A table name cannot be a bound value, so it is placed in the text; it comes from the
            // fixed list above, while the key values are bound.
            db::exec(db,
                     QStringLiteral("DELETE FROM %1 WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?")
                         .arg(tabela),
                     {numero, versao, linha});
        } catch (const db::DbError& e) {
            throw falha(QStringLiteral(" (tabela %1)").arg(tabela), e);
        }
    }
    try {
        // Runs after the deletes and on the same connection, so the lines it reads no longer
        // include the one removed.
        Atualiza_Totais(db, numero, versao);
    } catch (const StatusDesatualizado&) {
        // This handler must precede the one for db::DbError, its base class. Rethrowing as it is
        // lets the caller still read numero, versao and parte.
        throw;
    } catch (const db::DbError& e) {
        throw falha(QStringLiteral(" (totais da proposta)"), e);
    }
    if (t) {
        try {
            t->commit();
        } catch (const db::DbError& e) {
            throw falha(QString(), e);
        }
    }
}

QStringList Carga_cbNum_Proposta(const QSqlDatabase& db, const QString& cargo, const QString& codUsuario)
{
    // The condition that is always true lets each filter below begin with AND, whichever of them
    // are added.
    QString sql = QStringLiteral("SELECT DISTINCT NUM_PROPOSTA FROM PROPOSTA WHERE 1 = 1");
    QVariantList valores;
    // Roles other than "A" are narrowed to two statuses. The values are appended in the order of
    // their markers, so this block and the access rule below must add text and values in step.
    if (cargo.trimmed() != QLatin1String("A")) {
        sql += QStringLiteral(" AND STATUS IN (?, ?)");
        valores << QStringLiteral("RE") << QStringLiteral("EM");
    }
    propostas::acrescentaAcesso(sql, valores, cargo, codUsuario);
    sql += QStringLiteral(" ORDER BY NUM_PROPOSTA");
    QStringList numeros;
    QSqlQuery q = db::exec(db, sql, valores);
    while (q.next())
        numeros << q.value(0).toString();
    return numeros;
}

} // namespace vortiga
