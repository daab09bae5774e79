// The catalogue rows of the scope of supply of vertical pumps. The vertical rows are priced by the
// item codes of the pump (BOMBA_SYMIX), the motor (MOTOR), the coupling and its guard (LUVA); the
// motors and couplings come with their items already. What a database may still lack:
// - BOMBA_SYMIX rows of the vertical sizes ("V" series) for a material combination of the series
//   without one, on the demo catalogue only (a maker's own catalogue keeps its codes as they are);
// - the ACESSORIOS rows of those pump codes and of the guard codes named by LUVA.
// Every code is added only where it is missing.
#include "db/Lote.h"
#include "db/MigracaoApoio.h"
#include "db/Migracoes.h"
#include "db/Sql.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>

#include <vector>

namespace vortiga::db {

namespace {

using namespace apoio;

// Whether the pump codes are those of the demo catalogue ("BB…" by size, "BX…" by motor).
bool codigosDemo(const QSqlDatabase& db)
{
    return scalar(db, QStringLiteral("SELECT COUNT(*) FROM BOMBA_SYMIX WHERE COD_SYMIX_BOMBA NOT LIKE 'BB%' "
                                     "AND COD_SYMIX_BOMBA NOT LIKE 'BX%'"))
               .toInt() == 0;
}

void bombasVerticais(const QSqlDatabase& db, std::vector<NovoItem>& itens)
{
    if (!tableExists(db, QStringLiteral("BOMBA_SYMIX")) || !tableExists(db, QStringLiteral("CONSTRUTIVOS")) ||
        !tableExists(db, QStringLiteral("MATERIAIS")) || !tableExists(db, QStringLiteral("MODELO_BOMBAS")))
        return;
    // The codes already there, by model, size and combination.
    QHash<QString, QString> codigos;
    {
        QSqlQuery q = exec(db, QStringLiteral("SELECT MODELO, TAMANHO, COMB_MATL, COD_SYMIX_BOMBA FROM BOMBA_SYMIX "
                                              "WHERE POTENCIA_MOTOR IS NULL"));
        while (q.next())
            codigos.insert(q.value(0).toString() + QLatin1Char('\n') + q.value(1).toString() + QLatin1Char('\n') +
                               q.value(2).toString(),
                           q.value(3).toString());
    }
    const bool demo = codigosDemo(db);
    int n = scalar(db, QStringLiteral("SELECT COUNT(*) FROM BOMBA_SYMIX")).toInt();
    Lote lote(db, QStringLiteral("BOMBA_SYMIX"), colunasBombas(false));
    QHash<QString, QStringList> combinacoes;
    for (const DadosTamanho& t : tamanhos(db)) {
        if (t.familia != QLatin1String("V"))
            continue;
        if (!combinacoes.contains(t.modelo))
            combinacoes.insert(t.modelo, combinacoesMateriais(db, t.modelo));
        for (const QString& comb : combinacoes.value(t.modelo)) {
            QString codigo = codigos.value(t.modelo + QLatin1Char('\n') + t.tamanho + QLatin1Char('\n') + comb);
            if (codigo.isEmpty()) {
                if (!demo)
                    continue;
                codigo = QStringLiteral("BB%1").arg(++n, 6, 10, QLatin1Char('0'));
                lote.adiciona({t.modelo, t.tamanho, comb, t.roscada, codigo});
            }
            // Only the demo codes get a demo price.
            if (!codigo.startsWith(QLatin1String("BB")))
                continue;
            itens.push_back({codigo, QStringLiteral("BOMBA %1 %2 %3").arg(t.modelo, t.tamanho, comb),
                             arredonda(60 + 0.9 * t.dn, 1), 7400 + 61.0 * t.dn + (comb == QLatin1String("AI") ? 2900 : 0)});
        }
    }
    lote.descarrega();
}

// The guard items named by the couplings.
void protetores(const QSqlDatabase& db, std::vector<NovoItem>& itens)
{
    if (!tableExists(db, QStringLiteral("LUVA")))
        return;
    QSet<QString> aco, latao;
    QSqlQuery q = exec(db, QStringLiteral("SELECT COD_SYMIX_PROT_ACO, COD_SYMIX_PROT_LATAO FROM LUVA"));
    while (q.next()) {
        if (!q.value(0).toString().trimmed().isEmpty())
            aco.insert(q.value(0).toString().trimmed());
        if (!q.value(1).toString().trimmed().isEmpty())
            latao.insert(q.value(1).toString().trimmed());
    }
    QStringList a = aco.values(), l = latao.values();
    a.sort();
    l.sort();
    for (const QString& c : std::as_const(a))
        itens.push_back({c, QStringLiteral("PROTETOR DE ACOPLAMENTO ACO CARBONO"), 4.0, 260});
    for (const QString& c : std::as_const(l))
        itens.push_back({c, QStringLiteral("PROTETOR DE ACOPLAMENTO LATAO"), 4.6, 410});
}

} // namespace

void escopoVertical(QSqlDatabase& db, const OpcoesCarga&)
{
    std::vector<NovoItem> itens;
    bombasVerticais(db, itens);
    protetores(db, itens);
    gravaItens(db, itens);
}

} // namespace vortiga::db
