#include "units/Unidades.h"

#include "db/Sql.h"
#include "text/Numero.h"
#include "text/Texto.h"

namespace vortiga {

std::optional<PadraoUnitario> Carga_Padrao_Unitario(const QSqlDatabase& db, const QString& nome)
{
    const auto r = db::first(db, QStringLiteral("SELECT * FROM PADROES_UNITARIOS WHERE NOME_PADRAO_UNITARIO = ?"), {nome});
    if (!r)
        return std::nullopt;
    PadraoUnitario p;
    auto t = [&](const char* c) { return db::text(r, QLatin1String(c)); };
    auto d = [&](const char* c) { return r->value(QLatin1String(c)).toDouble(); };
    p.nome = t("NOME_PADRAO_UNITARIO");
    p.Q_ORIGEM = t("Q_ORIGEM");
    p.H_ORIGEM = t("H_ORIGEM");
    p.PR_ORIGEM = t("PR_ORIGEM");
    p.P_ORIGEM = t("P_ORIGEM");
    p.V_ORIGEM = t("V_ORIGEM");
    p.L_ORIGEM = t("L_ORIGEM");
    p.PE_ORIGEM = t("PE_ORIGEM");
    p.fatores = {d("Q_FATOR"), d("H_FATOR"), d("L_FATOR"), d("W_FATOR"), d("V_FATOR"), d("P_FATOR"), d("PE_FATOR"), d("PR_FATOR")};
    return p;
}

std::optional<QString> converteFigura(const QString& texto, double fatorDe, double fatorPara)
{
    if (!(fatorDe > 0) || !(fatorPara > 0) || fatorDe == fatorPara)
        return std::nullopt;
    const auto v = numero::le(texto, numero::Campo::comSinal()).valor;
    if (!v || *v == 0.0)
        return std::nullopt;
    return numero::mostra(daBase(paraBase(*v, fatorDe), fatorPara), 3);
}

QString padraoDoItem(const QStringList& padroes, const QString& escolhido, const QString& daProposta,
                     const QString& daInstalacao, bool propostaComLinhas)
{
    if (propostaComLinhas && padroes.contains(daProposta))
        return daProposta;
    for (const QString& p : {escolhido, daProposta, daInstalacao})
        if (!p.isEmpty() && padroes.contains(p))
            return p;
    return padroes.value(0);
}

} // namespace vortiga
