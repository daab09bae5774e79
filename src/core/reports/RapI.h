#pragma once
// The hit-rate report per coordinator (RAP-I): for one coordinator, the proposal versions of a range
// of months (all but the declined ones, or only the open ones), with their value split by outcome,
// the class subtotals of each month and the summary with totals, shares and hit rate. One report
// per chosen coordinator; each reads its rows with one query.
#include "reports/Contexto.h"
#include "reports/RapComum.h"

namespace vortiga::gerencial {

struct EntradasRapI {
    QString divisao;          // the division code of the heading
    QString moeda;            // the currency the values are shown in
    QString prefixoInicial, prefixoFinal;
    bool somenteAberto = false; // only "EM" and "RE"
    QString segmento;         // a client market segment; "" for every one
    Classe classe = Classe::Geral;
};

// "RAP-I", "RAP-IC", "RAP-IP", "RAP-IE", "RAP-IR".
QString codigoRapI(Classe c);
// "Aproveitamento de Propostas - Individual" and its "/Compra" ... variants.
QString tituloRapI(Classe c);

// What the report selects of one coordinator (before the role rule): the months of the prefix list,
// the open ones or all but the declined, the coordinator's code, the class, the segment (through
// the client); nothing when the first prefix is not valid.
SelecaoRelatorio selecaoRapI(const EntradasRapI& e, const QString& coordenador);

// The coordinator's rows, in number order: the months of the prefix list, the coordinator's code,
// the class, the segment (through the client), the role rule of the user. Nothing when the first
// prefix is not valid. Throws db::DbError.
std::vector<PropostaRap> leRapI(const QSqlDatabase& db, const EntradasRapI& e, const QString& coordenador,
                                const ContextoRelatorio& contexto);

// The heading texts and the listing. The bracket label always carries its 37 blanks.
ConteudoRap conteudoRapI(const EntradasRapI& e, const QString& nomeCoordenador, const std::vector<PropostaRap>& linhas,
                         const Fatores& fatores, const ContextoRelatorio& contexto);

// The laid-out report (labels translated into the print language through the connection's dictionary).
relatorio::Documento documentoRapI(const QSqlDatabase& db, const ConteudoRap& c, const relatorio::Medidor* medidor);

} // namespace vortiga::gerencial
