#include "proposals/Linhas.h"

#include "db/Sql.h"
#include "pricing/Decimal.h"
#include "proposals/Acesso.h"

#include <QSqlQuery>

#include <cmath>
#include <limits>
#include <optional>

namespace vortiga {

void Atualiza_Totais(const QSqlDatabase& db, const QString& numero, const QString& versao)
{
    Decimal basica, alternativa, sobressalentes, sobressAlternativa;
    qint64 bombas = 0;
    {
        QSqlQuery q = db::exec(db,
                               QStringLiteral("SELECT TIPO_LINHA_PROPOSTA, TIPO_DATASHEET, QTD_BOMBAS, VALOR_UNIT_LIN_PROPOSTA, "
                                              "LINHA_PROPOSTA FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?"),
                               {numero, versao});
        const QString tabela = QStringLiteral("LINHA_PROPOSTA");
        while (q.next()) {
            const bool basicaLinha = q.value(0).toString() == QLatin1String("B");
            const bool pecas = q.value(1).toString() == QLatin1String("P");
            // A damaged line (a count that is not a whole number of pumps, a price that is not a
            // finite number) stops the totals instead of making them NaN or overflowing.
            const QString linha = QStringLiteral("%1 / %2 / %3").arg(numero, versao, q.value(4).toString());
            const double quantidade =
                db::finiteNumber(q.value(2), tabela, QStringLiteral("QTD_BOMBAS"), linha).value_or(0.0);
            if (quantidade < 0 || quantidade > std::numeric_limits<int>::max() || quantidade != std::trunc(quantidade))
                throw db::DataError::badValue(tabela, QStringLiteral("QTD_BOMBAS"), q.value(2).toString(), linha);
            const qint64 qtd = static_cast<qint64>(quantidade);
            const double guardado =
                db::finiteNumber(q.value(3), tabela, QStringLiteral("VALOR_UNIT_LIN_PROPOSTA"), linha).value_or(0.0);
            const std::optional<Decimal> valor = Decimal::deDouble(guardado);
            if (!valor)
                throw db::DataError::badValue(tabela, QStringLiteral("VALOR_UNIT_LIN_PROPOSTA"), q.value(3).toString(), linha);
            try {
                if (pecas) {
                    (basicaLinha ? sobressalentes : sobressAlternativa) += *valor;
                } else {
                    const Decimal produto = *valor * Decimal::deInteiro(qtd);
                    if (basicaLinha) {
                        basica += produto;
                        bombas += qtd;
                    } else {
                        alternativa += produto;
                    }
                }
            } catch (const Decimal::ForaDoAlcance&) {
                throw db::DataError::badValue(tabela, QStringLiteral("VALOR_UNIT_LIN_PROPOSTA"), q.value(3).toString(), linha);
            }
        }
    }
    // Totals to the cent: a unit price stored to the millionth (10 000 for 3 pumps is 3 333,333333)
    // gives back the line's total (10 000,00), not 9 999,999999.
    auto centavos = [](Decimal d) { return d.arredonda(2).paraDouble(); };
    db::exec(db,
             QStringLiteral("UPDATE PROPOSTA SET QTD_BOMBAS_PROPOSTA = ?, QTD_BOMBAS_ABERTO = ?, VALOR_TOTAL_PROPOSTA = ?, "
                            "VALOR_TOTAL_ALTERNATIVA = ?, VALOR_ABERTO = ?, VALOR_TOTAL_SOBRESSALENTES = ?, "
                            "VALOR_TOTAL_SOBRESS_ALTERN = ? WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?"),
             {static_cast<double>(bombas), static_cast<double>(bombas), centavos(basica), centavos(alternativa),
              centavos(basica), centavos(sobressalentes), centavos(sobressAlternativa), numero, versao});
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
    return tabela.startsWith(QLatin1String("PERDA_CARGA")) || tabela == QLatin1String("CURVA_PERDA_CARGA");
}

void Exclui_Linha_Proposta(const QSqlDatabase& db, const QString& numero, const QString& versao, int linha)
{
    const QString onde = QStringLiteral("A linha %1 da proposta %2 versão %3 não foi excluída")
                             .arg(linha)
                             .arg(numero, versao);
    try {
        // Inside the caller's transaction when one is open (a delete that checked the user's
        // rights first), else in one of its own.
        std::optional<db::Transaction> t;
        if (!db::emTransacao(db))
            t.emplace(db);
        for (const QString& tabela : tabelasExclusaoLinha()) {
            if (opcional(tabela) && !db::tableExists(db, tabela))
                continue;
            try {
                db::exec(db,
                         QStringLiteral("DELETE FROM %1 WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?")
                             .arg(tabela),
                         {numero, versao, linha});
            } catch (const db::DbError& e) {
                throw db::DbError(QStringLiteral("%1 (tabela %2): %3").arg(onde, tabela, e.message()));
            }
        }
        try {
            Atualiza_Totais(db, numero, versao);
        } catch (const db::DbError& e) {
            throw db::DbError(QStringLiteral("%1 (totais da proposta): %2").arg(onde, e.message()));
        }
        if (t)
            t->commit();
    } catch (const db::DbError& e) {
        if (e.message().startsWith(onde))
            throw;
        throw db::DbError(QStringLiteral("%1: %2").arg(onde, e.message()));
    }
}

QStringList Carga_cbNum_Proposta(const QSqlDatabase& db, const QString& cargo, const QString& codUsuario)
{
    QString sql = QStringLiteral("SELECT DISTINCT NUM_PROPOSTA FROM PROPOSTA WHERE 1 = 1");
    QVariantList valores;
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
