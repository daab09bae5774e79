/*
 * Produces one coordinator's report from typed filters. The caller runs leRapI, which queries with
 * the condition of selecaoRapI, then hands the rows to conteudoRapI for the heading and listing,
 * and the result to documentoRapI for layout. The functions share no state, so a run over several
 * coordinators repeats the chain with each code and name.
 */
#include "reports/RapI.h"

namespace vortiga::gerencial {

QString codigoRapI(Classe c)
{
    const QString l = letraClasse(c);
    return QStringLiteral("RAP-I") + l;
}

QString tituloRapI(Classe c)
{
    const QString base = QStringLiteral("Aproveitamento de Propostas - Individual");
    switch (c) {
    case Classe::Compra: return base + QStringLiteral("/Compra");
    case Classe::Projeto: return base + QStringLiteral("/Projeto");
    case Classe::Estatistica: return base + QStringLiteral("/Estatística");
    case Classe::Concorrencia: return base + QStringLiteral("/Concorrência");
    case Classe::Geral: break;
    }
    return base;
}

SelecaoRelatorio selecaoRapI(const EntradasRapI& e, const QString& coordenador)
{
    SelecaoRelatorio s;
    const auto prefixos = listaPrefixos(e.prefixoInicial.trimmed(), e.prefixoFinal.trimmed());
    // The condition that is true for every row lets each later filter be appended with a plain
    // AND. The false one stands alone, and no value is bound for it.
    s.de = fromPropostaLida() + (prefixos ? QStringLiteral(" WHERE 1 = 1") : QStringLiteral(" WHERE 1 = 0"));
    if (!prefixos)
        return s;
    // The placeholders are positional: each filter from here on appends its text and its value
    // together, and moving one without the other would bind values to the wrong columns.
    acrescentaPrefixosRap(s.de, s.valores, QStringLiteral("P.NUM_PROPOSTA"), *prefixos);
    if (e.somenteAberto)
        s.de += QStringLiteral(" AND (P.STATUS = 'EM' OR P.STATUS = 'RE')");
    else
        s.de += QStringLiteral(" AND P.STATUS <> 'DE'");
    s.de += QStringLiteral(" AND P.COD_COORDENADOR = ?");
    // The code is bound as given, while the segment is trimmed first.
    s.valores << coordenador;
    if (e.classe != Classe::Geral) {
        s.de += QStringLiteral(" AND P.CLASSE_PROPOSTA = ?");
        s.valores << letraClasse(e.classe);
    }
    // The segment belongs to the client, which is joined with a LEFT JOIN. A proposal without a
    // client row has a null segment, so it is listed only when no segment is typed.
    if (!e.segmento.trimmed().isEmpty()) {
        s.de += QStringLiteral(" AND C.SEGMENTO_MERCADO = ?");
        s.valores << e.segmento.trimmed();
    }
    return s;
}

std::vector<PropostaRap> leRapI(const QSqlDatabase& db, const EntradasRapI& e, const QString& coordenador,
                                const ContextoRelatorio& contexto)
{
    // An invalid first prefix ends here without a query; selecaoRapI alone would still give a
    // statement that finds nothing.
    if (!listaPrefixos(e.prefixoInicial.trimmed(), e.prefixoFinal.trimmed()))
        return {};
    QVariantList v;
    const QString sql = sqlDaSelecao(selecaoRapI(e, coordenador), colunasPropostaRap(), contexto.autor, v,
                                     QStringLiteral("P.NUM_PROPOSTA, P.VERSAO_PROPOSTA"));
    return lePropostasRap(db, sql, v);
}

ConteudoRap conteudoRapI(const EntradasRapI& e, const QString& nomeCoordenador, const std::vector<PropostaRap>& linhas,
                         const Fatores& fatores, const ContextoRelatorio& contexto)
{
    ConteudoRap c;
    c.codigo = codigoRapI(e.classe);
    c.titulo = tituloRapI(e.classe);
    c.emAberto = e.somenteAberto ? QStringLiteral("(Em aberto)") : QString();
    // Only a heading text: selecaoRapI does not filter by division, so rows of other divisions of
    // the coordinator are listed too.
    c.divisao = e.divisao;
    c.coordenador = nomeCoordenador;
    c.referencia = referenciaRap(e.prefixoInicial, e.prefixoFinal);
    c.moeda = e.moeda.trimmed();
    c.idioma = contexto.idioma;
    c.textoFator = fatores.texto(contexto.idioma);
    // Built from the opening text instead of Fatores::colchete, so that the label holds blanks
    // only; the factor text travels apart in `textoFator`.
    c.colchete = Fatores::aberturaColchete(contexto.idioma) + QString(37, u' ') + QLatin1Char(')');
    c.emissao = dataEmissao(contexto.hoje);
    c.listagem = listagemRap(linhas, fatores, contexto.idioma);
    return c;
}

relatorio::Documento documentoRapI(const QSqlDatabase& db, const ConteudoRap& c, const relatorio::Medidor* medidor)
{
    relatorio::Relatorio r = layoutRap(c, true);
    return relatorio::monta(r, opcoesRelatorio(db, c.idioma, medidor));
}

} // namespace vortiga::gerencial
