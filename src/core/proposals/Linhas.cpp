#include "proposals/Linhas.h"

#include "db/Sql.h"
#include "proposals/Acesso.h"

#include <QSqlQuery>

namespace vortiga {

void Atualiza_Totais(const QSqlDatabase& db, const QString& numero, const QString& versao)
{
    double basica = 0, alternativa = 0, sobressalentes = 0, sobressAlternativa = 0;
    qint64 bombas = 0;
    {
        QSqlQuery q = db::exec(db,
                               QStringLiteral("SELECT TIPO_LINHA_PROPOSTA, TIPO_DATASHEET, QTD_BOMBAS, VALOR_UNIT_LIN_PROPOSTA "
                                              "FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?"),
                               {numero, versao});
        while (q.next()) {
            const bool basicaLinha = q.value(0).toString() == QLatin1String("B");
            const bool pecas = q.value(1).toString() == QLatin1String("P");
            const qint64 qtd = q.value(2).toLongLong();
            const double valor = q.value(3).toDouble();
            if (pecas) {
                (basicaLinha ? sobressalentes : sobressAlternativa) += valor;
            } else {
                const double produto = static_cast<double>(static_cast<long double>(qtd) * static_cast<long double>(valor));
                if (basicaLinha) {
                    basica += produto;
                    bombas += qtd;
                } else {
                    alternativa += produto;
                }
            }
        }
    }
    db::exec(db,
             QStringLiteral("UPDATE PROPOSTA SET QTD_BOMBAS_PROPOSTA = ?, QTD_BOMBAS_ABERTO = ?, VALOR_TOTAL_PROPOSTA = ?, "
                            "VALOR_TOTAL_ALTERNATIVA = ?, VALOR_ABERTO = ?, VALOR_TOTAL_SOBRESSALENTES = ?, "
                            "VALOR_TOTAL_SOBRESS_ALTERN = ? WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?"),
             {static_cast<double>(bombas), static_cast<double>(bombas), basica, alternativa, basica, sobressalentes,
              sobressAlternativa, numero, versao});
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
        db::Transaction t(db);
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
        t.commit();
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
