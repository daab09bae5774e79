#pragma once
// The hit-rate report by pump model (RAP-M): the proposal lines of a range of months whose model
// (or, for a line of several models, its OBS9) begins with a typed text, each with its proposal's
// date, client, status and class, and the sum of the line values per currency (values of different
// currencies are never added). One query reads the lines with their proposals.
#include "reports/Contexto.h"
#include "reports/RapComum.h"

#include <utility>

namespace vortiga::gerencial {

struct EntradasRapM {
    QString prefixoInicial, prefixoFinal;
    QString modelo;           // the beginning of a model name; "" for every model
    Classe classe = Classe::Geral;
};

// A proposal line with its proposal (the proposal's texts "" when its row is missing).
struct LinhaModeloRapM {
    QString numero, versao, data, cliente, status, classe, moeda;
    QString item, modelo, tamanho, obs9, obs10, quantidade;
    Decimal valor; // VALOR_UNITARIO as stored
};

// "(Propostas para COMPRA)" ... for a class; "" for Geral.
QString cabecalhoTipoRapM(Classe c);

// What the report selects (before the role rule): the lines of the model (or of "VÁRIOS MODELOS"
// naming it) in the months of the prefix list, of the class; their proposal versions are what it
// counts. Nothing when the first prefix is not valid.
SelecaoRelatorio selecaoRapM(const EntradasRapM& e);

// The lines in number order. Typed texts are bound, "%" and "_" of the model matched as themselves.
// Throws db::DbError.
std::vector<LinhaModeloRapM> leRapM(const QSqlDatabase& db, const EntradasRapM& e, const ContextoRelatorio& contexto);

struct LinhaConteudoRapM {
    QString numero, versao, data, cliente, item, modelo, tamanho, quantidade, valor, moeda, status, tipo;
};

struct TotalRapM {
    QString moeda;
    Decimal valor;
    QString texto; // the money format
};

struct ConteudoRapM {
    QString alcance; // the heading line of a run the role rule narrows (textoAlcanceParcial); empty otherwise
    QString codigo;       // "RAP-M"
    QString titulo;       // "Aproveitamento de Propostas - Por Modelo"
    QString cabTipo;      // the class text
    QString referencia;
    QString emissao;
    std::vector<LinhaConteudoRapM> linhas;
    std::vector<TotalRapM> totais; // one per currency, in the order of first appearance
};

ConteudoRapM conteudoRapM(const EntradasRapM& e, const std::vector<LinhaModeloRapM>& linhas,
                          const ContextoRelatorio& contexto);

// Landscape A4, the page number alone in the footer; one "Total =>" line per currency.
relatorio::Relatorio layoutRapM(const ConteudoRapM& c);
relatorio::Documento documentoRapM(const ConteudoRapM& c, const relatorio::Medidor* medidor);

} // namespace vortiga::gerencial
