// The catalogue rows of the scope of supply of slurry pumps. The slurry scope prices a pump by its
// BOMBA_SYMIX code (series, size and material combination), a motor of MOTOR, a coupling of LUVA
// and that coupling's guard: every size and combination of a slurry series gets its pump code where
// it has none, and every slurry pump code its ACESSORIOS row. Motors, couplings and guards come
// with their own catalogues and items. Only what is missing is written.
#include "db/Lote.h"
#include "db/MigracaoApoio.h"
#include "db/Migracoes.h"
#include "db/Sql.h"

#include <QSet>
#include <QSqlQuery>

#include <map>
#include <vector>

namespace vortiga::db {

namespace {

using namespace apoio;

// The pump item of a slurry size: weight and price grow with the discharge nozzle; the
// high-chrome iron costs more.
NovoItem itemBomba(const QString& codigo, const QString& modelo, const QString& tamanho, const QString& comb, int dn)
{
    const int d = dn > 0 ? dn : 50;
    return {codigo, QStringLiteral("BOMBA %1 %2 %3").arg(modelo, tamanho, comb), arredonda(48 + 0.9 * d, 1),
            7400 + 61.0 * d + (comb == QLatin1String("HC") ? 3800 : 0)};
}

} // namespace

void escopoPolpa(QSqlDatabase& db, const OpcoesCarga&)
{
    for (const char* tabela : {"BOMBA_SYMIX", "MATERIAIS", "CONSTRUTIVOS", "MODELO_BOMBAS"})
        if (!tableExists(db, QLatin1String(tabela)))
            return;

    std::vector<DadosTamanho> polpa;
    for (const DadosTamanho& t : tamanhos(db))
        if (t.familia == QLatin1String("L"))
            polpa.push_back(t);
    if (polpa.empty())
        return;

    // The material combinations of each slurry series, sorted so that both databases number alike.
    std::map<QString, QStringList> combinacoes;
    for (const DadosTamanho& t : polpa) {
        if (combinacoes.count(t.modelo))
            continue;
        combinacoes[t.modelo] = combinacoesMateriais(db, t.modelo);
    }

    // The pump codes there are, by series, size and combination.
    QSet<QString> comCodigo;
    std::vector<NovoItem> itens;
    std::map<QString, int> dn;
    for (const DadosTamanho& t : polpa)
        dn[t.modelo + QLatin1Char('\n') + t.tamanho] = t.dn;
    for (const auto& [modelo, _] : combinacoes) {
        QSqlQuery q = exec(db,
                           QStringLiteral("SELECT TAMANHO, COMB_MATL, COD_SYMIX_BOMBA FROM BOMBA_SYMIX WHERE MODELO = ? "
                                          "AND COD_SYMIX_BOMBA IS NOT NULL"),
                           {modelo});
        while (q.next()) {
            const QString tamanho = q.value(0).toString(), comb = q.value(1).toString();
            const QString codigo = q.value(2).toString().trimmed();
            if (codigo.isEmpty())
                continue;
            comCodigo.insert(tamanho + QLatin1Char('\n') + comb);
            itens.push_back(itemBomba(codigo, modelo, tamanho, comb, dn[modelo + QLatin1Char('\n') + tamanho]));
        }
    }

    // New codes for the sizes and combinations without one.
    int n = scalar(db, QStringLiteral("SELECT COUNT(*) FROM BOMBA_SYMIX WHERE COD_SYMIX_BOMBA LIKE 'BL%'")).toInt();
    Lote lote(db, QStringLiteral("BOMBA_SYMIX"), colunasBombas(false));
    for (const DadosTamanho& t : polpa)
        for (const QString& comb : std::as_const(combinacoes[t.modelo])) {
            if (comCodigo.contains(t.tamanho + QLatin1Char('\n') + comb))
                continue;
            QString codigo;
            do
                codigo = QStringLiteral("BL%1").arg(++n, 6, 10, QLatin1Char('0'));
            while (scalar(db, QStringLiteral("SELECT COUNT(*) FROM BOMBA_SYMIX WHERE COD_SYMIX_BOMBA = ?"), {codigo}).toInt() > 0);
            lote.adiciona({t.modelo, t.tamanho, comb, t.roscada.isEmpty() ? QStringLiteral("F") : t.roscada, codigo});
            itens.push_back(itemBomba(codigo, t.modelo, t.tamanho, comb, t.dn));
        }
    lote.descarrega();
    gravaItens(db, itens);
}

} // namespace vortiga::db
