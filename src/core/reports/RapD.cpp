/*
 * Turns the typed division, class and range of months into the printed division report, in steps
 * the caller chains. leRapD queries the rows with the condition that selecaoRapD builds,
 * conteudoRapD turns them into heading texts and a listing, and documentoRapD lays that out.
 * Nothing is kept between calls, so the caller must pass the same inputs to the reading and the
 * content steps. conteudoRapD leaves `alcance` empty.
 */
#include "reports/RapD.h"

#include "db/Sql.h"

namespace vortiga::gerencial {

QString codigoRapD(Classe c)
{
    return QStringLiteral("RAP-D") + letraClasse(c);
}

QString tituloRapD(Classe c)
{
    const QString base = QStringLiteral("Aproveitamento de Propostas - por Divisão");
    switch (c) {
    case Classe::Compra: return base + QStringLiteral(" / Compra");
    case Classe::Projeto: return base + QStringLiteral(" / Projeto");
    case Classe::Estatistica: return base + QStringLiteral(" / Estimativa");
    case Classe::Concorrencia: return base + QStringLiteral(" / Concorrencia");
    case Classe::Geral: break;
    }
    return base;
}

// A blank division leaves the month prefixes alone here, whereas selecaoRapD then selects nothing.
QStringList padroesRapD(const EntradasRapD& e)
{
    const auto prefixos = listaPrefixos(e.prefixoInicial.trimmed(), e.prefixoFinal.trimmed());
    QStringList l;
    if (!prefixos)
        return l;
    for (const QString& p : *prefixos)
        if (!p.isEmpty())
            l << db::likePrefixo(p + e.divisao.trimmed());
    return l;
}

SelecaoRelatorio selecaoRapD(const EntradasRapD& e)
{
    SelecaoRelatorio s;
    const auto prefixos = listaPrefixos(e.prefixoInicial.trimmed(), e.prefixoFinal.trimmed());
    // Without a division the patterns would hold only the month and match every division, so a
    // blank one selects no row.
    if (!prefixos || e.divisao.trimmed().isEmpty()) {
        s.de = fromPropostaLida() + QStringLiteral(" WHERE 1 = 0");
        return s;
    }
    // A null STATUS fails this comparison too, so such a row is left out with the declined ones.
    s.de = fromPropostaLida() + QStringLiteral(" WHERE P.STATUS <> 'DE'");
    // With prefix "811" and division "05" the alternative matches numbers that begin with "81105".
    acrescentaPrefixosRap(s.de, s.valores, QStringLiteral("P.NUM_PROPOSTA"), *prefixos, e.divisao.trimmed());
    if (e.classe != Classe::Geral) {
        s.de += QStringLiteral(" AND P.CLASSE_PROPOSTA = ?");
        s.valores << letraClasse(e.classe);
    }
    return s;
}

std::vector<PropostaRap> leRapD(const QSqlDatabase& db, const EntradasRapD& e, const ContextoRelatorio& contexto)
{
    if (!listaPrefixos(e.prefixoInicial.trimmed(), e.prefixoFinal.trimmed()) || e.divisao.trimmed().isEmpty())
        return {};
    QVariantList v;
    // `v` receives the values that belong to the placeholders of `sql`, so the two must be run
    // together. The order by number keeps a month's rows adjacent, which listagemRap needs to
    // place its subtotals.
    const QString sql = sqlDaSelecao(selecaoRapD(e), colunasPropostaRap(), contexto.autor, v,
                                     QStringLiteral("P.NUM_PROPOSTA, P.VERSAO_PROPOSTA"));
    return lePropostasRap(db, sql, v);
}

ConteudoRap conteudoRapD(const EntradasRapD& e, const std::vector<PropostaRap>& linhas, const Fatores& fatores,
                         const ContextoRelatorio& contexto)
{
    ConteudoRap c;
    c.codigo = codigoRapD(e.classe);
    c.titulo = tituloRapD(e.classe);
    c.divisao = e.divisao.trimmed();
    c.referencia = referenciaRap(e.prefixoInicial, e.prefixoFinal);
    c.moeda = e.moeda.trimmed();
    c.idioma = contexto.idioma;
    c.textoFator = fatores.texto(contexto.idioma);
    c.colchete = fatores.colchete(contexto.idioma);
    c.emissao = dataEmissao(contexto.hoje);
    c.listagem = listagemRap(linhas, fatores, contexto.idioma);
    return c;
}

relatorio::Documento documentoRapD(const QSqlDatabase& db, const ConteudoRap& c, const relatorio::Medidor* medidor)
{
    relatorio::Relatorio r = layoutRap(c, false);
    return relatorio::monta(r, opcoesRelatorio(db, c.idioma, medidor));
}

} // namespace vortiga::gerencial
