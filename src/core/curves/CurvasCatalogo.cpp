/*
 * Reads one kind of catalogue curve with two queries on the same pump key, first the header rows
 * and then the points. A map from the diameter pair to a curve's place in the result joins them,
 * so the headers must be read first. The table constants supply the SQL names, which lets one
 * routine serve all three kinds.
 */
#include "curves/CurvasCatalogo.h"

#include "db/Sql.h"

#include <QSqlQuery>

#include <map>
#include <utility>

namespace vortiga::curvas {

// The bounds are read by position as columns 2 to 5, so reordering their names would swap limits
// without an error.
const TabelaCurva kCurvasAltura{"CURVA_BOMBA", "CURVA_BOMBA_DETALHE", "DIAM_ROTOR_EXTERNO_CUR_BOM", "CURVA_BOMBA_Q",
                                "CURVA_BOMBA_H", "QMIN_CUR_BOM, HMIN_CUR_BOM, QMAX_CUR_BOM, HMAX_CUR_BOM"};
const TabelaCurva kCurvasNpsh{"CURVA_NPSH", "CURVA_NPSH_DETALHE", "DIAM_ROTOR_EXTERNO_CUR_NPS", "CURVA_NPSH_Q",
                              "CURVA_NPSH_H", "QMIN_CUR_NPS, HMIN_CUR_NPS, QMAX_CUR_NPS, HMAX_CUR_NPS"};
const TabelaCurva kCurvasRendimento{"CURVA_RENDIMENTO", "CURVA_RENDIMENTO_DETALHE", "DIAM_ROTOR_EXTERNO_CUR_REN",
                                    "CURVA_RENDIMENTO_Q", "CURVA_RENDIMENTO_H",
                                    "QMIN_CUR_REN, RMIN_CUR_REN, QMAX_CUR_REN, RMAX_CUR_REN"};

std::vector<CurvaLida> leCurvas(const QSqlDatabase& db, const TabelaCurva& t, const ChaveCurvas& k)
{
    const QString ext = QLatin1String(t.externo);
    const QString onde = QStringLiteral(" WHERE MODELO = ? AND TAMANHO = ? AND ROTACAO = ? AND FREQ = ? "
                                        "ORDER BY DIAM_ROTOR_INTERNO, %1").arg(ext);
    const QVariantList chave{k.modelo, k.tamanho, k.rotacao, k.freq};
    std::vector<CurvaLida> curvas;
    // Holds positions rather than pointers, since curvas may reallocate as it grows.
    std::map<std::pair<int, int>, std::size_t> indice;
    QSqlQuery c = db::exec(db,
                           QStringLiteral("SELECT DIAM_ROTOR_INTERNO, %1, %2 FROM %3")
                                   .arg(ext, QLatin1String(t.limites), QLatin1String(t.cabecalho)) + onde,
                           chave);
    while (c.next()) {
        CurvaLida l;
        l.interno = c.value(0).toInt();
        l.externo = c.value(1).toInt();
        l.qmin = c.value(2).toDouble();
        l.vmin = c.value(3).toDouble();
        l.qmax = c.value(4).toDouble();
        l.vmax = c.value(5).toDouble();
        indice.emplace(std::pair{l.interno, l.externo}, curvas.size());
        curvas.push_back(std::move(l));
    }
    if (curvas.empty())
        return curvas;
    // Text appended to onde extends its ORDER BY, so the points of each diameter pair arrive in
    // PONTO order and can simply be pushed back.
    QSqlQuery p = db::exec(db,
                           QStringLiteral("SELECT DIAM_ROTOR_INTERNO, %1, %2, %3 FROM %4")
                                   .arg(ext, QLatin1String(t.q), QLatin1String(t.valor), QLatin1String(t.detalhe)) +
                               onde + QStringLiteral(", PONTO"),
                           chave);
    while (p.next()) {
        const auto it = indice.find({p.value(0).toInt(), p.value(1).toInt()});
        // Points whose diameters match no header row are dropped.
        if (it == indice.end())
            continue;
        curvas[it->second].pontos.push_back({p.value(2).toDouble(), p.value(3).toDouble()});
    }
    return curvas;
}

} // namespace vortiga::curvas
