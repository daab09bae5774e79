#pragma once
// The hit-rate report per division (RAP-D): every proposal version of one sales division over a
// range of months (declined ones left out), with its value split by outcome, the class subtotals of
// each month and the summary with totals, shares and hit rate; one query per report.
#include "reports/Contexto.h"
#include "reports/RapComum.h"

namespace vortiga::gerencial {

struct EntradasRapD {
    QString divisao;
    QString moeda;
    QString prefixoInicial, prefixoFinal; // first and last month
    Classe classe = Classe::Geral;
};

// "RAP-D", "RAP-DC", "RAP-DP", "RAP-DE", "RAP-DR".
QString codigoRapD(Classe c);
// "Aproveitamento de Propostas - por Divisão" and its " / Compra" ... variants.
QString tituloRapD(Classe c);

// The LIKE values of the number: each month of the prefix list followed by the division code
// (only the non-empty prefixes); nothing when the first prefix is not valid.
QStringList padroesRapD(const EntradasRapD& e);

// What the report selects (before the role rule): the division's months of the prefix list, not
// declined, of the class; nothing when the first prefix is not valid or no division is given.
SelecaoRelatorio selecaoRapD(const EntradasRapD& e);

// The division's rows in number order. Throws db::DbError.
std::vector<PropostaRap> leRapD(const QSqlDatabase& db, const EntradasRapD& e, const ContextoRelatorio& contexto);

ConteudoRap conteudoRapD(const EntradasRapD& e, const std::vector<PropostaRap>& linhas, const Fatores& fatores,
                         const ContextoRelatorio& contexto);

relatorio::Documento documentoRapD(const QSqlDatabase& db, const ConteudoRap& c, const relatorio::Medidor* medidor);

} // namespace vortiga::gerencial
