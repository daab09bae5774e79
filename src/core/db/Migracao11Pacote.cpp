// The catalogue rows of the scope of supply of package pumps (the series beginning "TORVEGOLT",
// delivered with their motor): BOMBA_SYMIX holds one item code per size, motor phases ("1" or
// "3"), voltage ("220"; "380" three-phase only) and mains frequency ("50", "60"), with the motor's
// power and speed. The motor of a size is the one the rows above this layer give it (the demo's:
// a motor that drives whatever the size's curves let it absorb); a size they give none gets no
// codes. Single-phase motors are offered up to 3 CV. Every new code gets its ACESSORIOS row. A
// catalogue whose package series already has codes by phases keeps them as they are.
#include "db/CargaInicial.h"
#include "db/Lote.h"
#include "db/MigracaoApoio.h"
#include "db/Migracoes.h"
#include "db/Sql.h"

#include <QSqlQuery>

#include <algorithm>
#include <vector>

namespace vortiga::db {

namespace {

using namespace apoio;

const QString kPrefixoSerie = QStringLiteral("TORVEGOLT");

// The first material combination of the series (byte order), from its materials or, failing
// them, from its pump codes; empty when it has none.
QString primeiraCombinacao(const QSqlDatabase& db, const QString& serie)
{
    QStringList combs;
    for (const char* tabela : {"MATERIAIS", "BOMBA_SYMIX"}) {
        if (!tableExists(db, QLatin1String(tabela)))
            continue;
        QSqlQuery q = exec(db, QStringLiteral("SELECT DISTINCT COMB_MATL FROM %1 WHERE MODELO = ?").arg(QLatin1String(tabela)), {serie});
        while (q.next())
            if (!q.value(0).toString().trimmed().isEmpty())
                combs << q.value(0).toString();
        if (!combs.isEmpty())
            break;
    }
    std::sort(combs.begin(), combs.end());
    return combs.value(0);
}

} // namespace

void escopoPacote(QSqlDatabase& db, const OpcoesCarga& opcoes)
{
    if (!tableExists(db, QStringLiteral("BOMBA_SYMIX")) || !tableExists(db, QStringLiteral("CONSTRUTIVOS")))
        return;
    // The size list in byte order, so that both databases number the codes alike.
    std::vector<DadosTamanho> pacote;
    for (const DadosTamanho& t : tamanhos(db))
        if (t.modelo.startsWith(kPrefixoSerie))
            pacote.push_back(t);

    Lote lote(db, QStringLiteral("BOMBA_SYMIX"), colunasBombas(true));
    std::vector<NovoItem> itens;
    int n = scalar(db, QStringLiteral("SELECT COUNT(*) FROM BOMBA_SYMIX WHERE COD_SYMIX_BOMBA LIKE 'TORV%'")).toInt();
    QString serie;
    bool pula = false;
    QString comb, roscada;
    for (const DadosTamanho& t : pacote) {
        if (t.modelo != serie) {
            serie = t.modelo;
            // A series that has codes by motor phases already keeps them.
            pula = scalar(db, QStringLiteral("SELECT COUNT(*) FROM BOMBA_SYMIX WHERE MODELO = ? AND FASES_MOTOR IS NOT NULL"), {serie})
                       .toInt() > 0;
            comb = primeiraCombinacao(db, serie);
            roscada = t.roscada;
        }
        if (pula || comb.isEmpty())
            continue;
        const std::optional<double> motor = carga(opcoes).motorPacote(db, serie, t.tamanho);
        if (!motor || !(*motor > 0))
            continue;
        const double cv = *motor;
        for (const QString& fases : {QStringLiteral("1"), QStringLiteral("3")}) {
            if (fases == QLatin1String("1") && cv > 3)
                continue;
            const QStringList voltagens = fases == QLatin1String("1") ? QStringList{QStringLiteral("220")}
                                                                      : QStringList{QStringLiteral("220"), QStringLiteral("380")};
            for (const int freq : {50, 60}) {
                const int rpm = freq == 60 ? 3500 : 2900;
                for (const QString& voltagem : voltagens) {
                    const QString codigo = QStringLiteral("TORV%1").arg(++n, 6, 10, QLatin1Char('0'));
                    lote.adiciona({serie, t.tamanho, comb, roscada, fases, QString::number(freq), voltagem, cv, rpm, codigo});
                    itens.push_back({codigo,
                                     QStringLiteral("%1 %2 %3F %4V %5HZ %6CV").arg(serie, t.tamanho, fases, voltagem).arg(freq).arg(potenciaTexto(cv)),
                                     arredonda(12 + 7.5 * cv + t.dn * 0.1, 1),
                                     880 + 410 * cv + 6.0 * t.dn + (fases == QLatin1String("1") ? 140 : 0)});
                }
            }
        }
    }
    lote.descarrega();
    gravaItens(db, itens);
}

} // namespace vortiga::db
