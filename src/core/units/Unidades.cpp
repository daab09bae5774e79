/*
 * Looks up unit standards in the PADROES_UNITARIOS catalogue, by name or through the proposal that
 * names one, and turns a row into captions and factors. The rest converts figures between the
 * fixed unit they are stored in and the unit a standard shows: unidadeGuardada picks caption and
 * ratio, carregaFigura makes the text to edit, and figuraAGuardar takes the edited text back to a
 * stored value. A factor counts base units per shown unit, and one that is not above 0 converts
 * nothing.
 */
#include "units/Unidades.h"

#include "db/Memoria.h"
#include "db/Sql.h"
#include "text/Numero.h"
#include "text/Texto.h"

namespace vortiga {

// The order by name matters to callers: nomesDosPadroes keeps it, and padraoDoItem falls back on
// the first name of its list.
db::Leitura leituraPadroes()
{
    return db::doCatalogo(QStringLiteral("SELECT * FROM PADROES_UNITARIOS ORDER BY NOME_PADRAO_UNITARIO"));
}

namespace {
db::Linhas padroes(const QSqlDatabase& db)
{
    return db::leCatalogo(db, leituraPadroes().sql);
}
} // namespace

std::optional<QSqlRecord> linhaPadraoUnitario(const QSqlDatabase& db, const QString& nome)
{
    // The name must match exactly, case and spaces included.
    for (const QSqlRecord& r : padroes(db))
        if (r.value(QStringLiteral("NOME_PADRAO_UNITARIO")).toString() == nome)
            return r;
    return std::nullopt;
}

std::optional<QSqlRecord> linhaPadraoDaProposta(const QSqlDatabase& db, const std::optional<QSqlRecord>& proposta)
{
    const QVariant nome = proposta ? proposta->value(QStringLiteral("NOME_PADRAO_UNITARIO")) : QVariant();
    if (nome.isNull())
        return std::nullopt;
    return linhaPadraoUnitario(db, nome.toString());
}

QStringList nomesDosPadroes(const QSqlDatabase& db)
{
    QStringList nomes;
    for (const QSqlRecord& r : padroes(db))
        nomes << r.value(QStringLiteral("NOME_PADRAO_UNITARIO")).toString();
    return nomes;
}

// Judged by the viscosity caption alone, so " ssu " counts and an empty caption does not.
bool viscosidadeEmSSU(const PadraoUnitario& padrao)
{
    return padrao.V_ORIGEM.trimmed().compare(QLatin1String("SSU"), Qt::CaseInsensitive) == 0;
}

std::optional<PadraoUnitario> Carga_Padrao_Unitario(const QSqlDatabase& db, const QString& nome)
{
    const std::optional<QSqlRecord> r = linhaPadraoUnitario(db, nome);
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
    // Filled by position, so this order must match the members of Fatores_Unidade. A NULL or
    // non-numeric column reads as 0, which the conversions treat as no factor.
    p.fatores = {d("Q_FATOR"), d("H_FATOR"), d("L_FATOR"), d("W_FATOR"), d("V_FATOR"), d("P_FATOR"), d("PE_FATOR"), d("PR_FATOR")};
    return p;
}

std::optional<PadraoUnitario> padraoDaProposta(const QSqlDatabase& db, const QString& numero, const QString& versao)
{
    const QVariant nome =
        db::scalar(db, QStringLiteral("SELECT NOME_PADRAO_UNITARIO FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?"),
                   {numero, versao});
    // A blank name counts as no standard, like a missing proposal.
    if (nome.isNull() || nome.toString().trimmed().isEmpty())
        return std::nullopt;
    return Carga_Padrao_Unitario(db, nome.toString().trimmed());
}

std::optional<PadraoUnitario> padraoDaProposta(const QSqlDatabase& db, const std::optional<QSqlRecord>& proposta)
{
    const QString nome = proposta ? proposta->value(QStringLiteral("NOME_PADRAO_UNITARIO")).toString().trimmed() : QString();
    if (nome.isEmpty())
        return std::nullopt;
    return Carga_Padrao_Unitario(db, nome);
}

// Returns nothing when the text should stay as it is: a missing or equal factor, no readable
// number, or 0, which is 0 in both units.
std::optional<QString> converteFigura(const QString& texto, double fatorDe, double fatorPara)
{
    if (!(fatorDe > 0) || !(fatorPara > 0) || fatorDe == fatorPara)
        return std::nullopt;
    const auto v = numero::le(texto, numero::Campo::comSinal()).valor;
    if (!v || *v == 0.0)
        return std::nullopt;
    return numero::mostra(daBase(paraBase(*v, fatorDe), fatorPara), 3);
}

QString UnidadeGuardada::mostra(std::optional<double> guardado) const
{
    if (!guardado)
        return {};
    return convertida() ? numero::mostra(*guardado * porGuardada, 3) : numero::mostra(*guardado);
}

// Refused text and text without a value both give nullopt, so a caller that must tell them apart
// has to read the text itself.
std::optional<double> UnidadeGuardada::guarda(const QString& mostrado, const numero::Campo& campo) const
{
    const numero::Leitura l = numero::le(mostrado, campo);
    if (!l.lido() || !l.valor)
        return std::nullopt;
    return convertida() ? *l.valor / porGuardada : *l.valor;
}

// With 0.06 base per stored unit and a standard factor of 3.6, the ratio is 0.016667 and a stored
// 300 shows as 5. A factor of exactly 1 keeps the stored unit and its caption, not the standard's.
UnidadeGuardada unidadeGuardada(const QString& legendaGuardada, double basePorGuardada, double fatorDoPadrao,
                                const QString& legendaDoPadrao)
{
    if (!(fatorDoPadrao > 0) || fatorDoPadrao == 1.0 || legendaDoPadrao.trimmed().isEmpty() || !(basePorGuardada > 0))
        return {legendaGuardada, 1.0};
    return {legendaDoPadrao.trimmed(), basePorGuardada / fatorDoPadrao};
}

UnidadesGuardadas unidadesGuardadas(double fatorQ, const QString& legendaQ, double fatorPR, const QString& legendaPR,
                                    double fatorL, const QString& legendaL, double fatorH, const QString& legendaH)
{
    // Built only for its default captions, which name the stored units.
    const UnidadesGuardadas guardadas;
    // l/min is 0,06 m³/h; mm is 0,001 m.
    return {unidadeGuardada(guardadas.vazaoLiquido.legenda, 0.06, fatorQ, legendaQ),
            unidadeGuardada(guardadas.pressao.legenda, 1.0, fatorPR, legendaPR),
            unidadeGuardada(guardadas.profundidade.legenda, 0.001, fatorL, legendaL),
            unidadeGuardada(guardadas.perda.legenda, 1.0, fatorH, legendaH)};
}

UnidadesGuardadas unidadesGuardadas(const std::optional<PadraoUnitario>& padrao)
{
    const PadraoUnitario p = padrao.value_or(PadraoUnitario{});
    return unidadesGuardadas(p.fatores.Q_Fator, p.Q_ORIGEM, p.fatores.PR_Fator, p.PR_ORIGEM, p.fatores.L_Fator, p.L_ORIGEM,
                             p.fatores.H_Fator, p.H_ORIGEM);
}

FiguraCarregada carregaFigura(const UnidadeGuardada& u, std::optional<double> guardado)
{
    return {u.mostra(guardado), guardado};
}

std::optional<double> figuraAGuardar(const UnidadeGuardada& u, const QString& mostrado, const FiguraCarregada& carregada,
                                     const numero::Campo& campo)
{
    // Untouched text returns the exact stored value. With the ratio 0.016667, 100 shows as 1.667,
    // and reading that back would store 100.02.
    if (mostrado.trimmed() == carregada.mostrado.trimmed())
        return carregada.valor;
    return u.guarda(mostrado, campo);
}

QString padraoDoItem(const QStringList& padroes, const QString& escolhido, const QString& daProposta,
                     const QString& daInstalacao, bool propostaComLinhas)
{
    // A proposal that already has lines imposes its standard over the one chosen, provided it is
    // still in the list.
    if (propostaComLinhas && padroes.contains(daProposta))
        return daProposta;
    for (const QString& p : {escolhido, daProposta, daInstalacao})
        if (!p.isEmpty() && padroes.contains(p))
            return p;
    // Gives an empty string when the list is empty.
    return padroes.value(0);
}

} // namespace vortiga
