#pragma once
// Proposal preparation follow-up per coordinator (AEP-I): for each chosen coordinator of a sales
// division, the purchase proposals ("C") registered between two consultation dates, listed by
// status with their won, lost, cancelled and open quantities and values, a subtotal per status,
// and a summary that adds the project proposals ("P") and the declined ones. "Sintético" leaves
// the listing out and prints the heading, the summary and the page footer.
#include "documents/Relatorio.h"
#include "reports/Contexto.h"
#include "reports/Fatores.h"
#include "reports/Gerencial.h"

#include <QDate>
#include <QMap>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <vector>

namespace vortiga::gerencial {

struct EntradasAepI {
    QString divisao;
    QString moeda;
    QDate inicio, fim;          // consultation dates, both days included
    QStringList coordenadores;  // chosen codes, in the order chosen
    bool sintetico = false;     // "Sintético": no listing
};

struct PropostaAepI {
    PropostaLida p;
    QString projeto; // NOME_PROJETO
};

struct DadosAepI {
    std::vector<PropostaAepI> propostas; // classes "C" and "P" of every chosen coordinator
    QMap<QString, QString> nomes;        // coordinator code -> "name surname" (kind "C" only)
};

// What the report selects of the coordinators (before the role rule), each proposal one its page
// accounts for: their class "C" proposals and their class "P" proposals not declined ("DE") of the
// division with DATA_CONSULTA from `inicio` to `fim`.
SelecaoRelatorio selecaoAepI(const EntradasAepI& e, const QStringList& coordenadores);

// One statement for every chosen coordinator: what selecaoAepI selects (as dates), limited by the
// role rule; and the names.
// Throws db::DbError.
DadosAepI leAepI(const QSqlDatabase& db, const EntradasAepI& e, const ContextoRelatorio& c);

// The rows of one coordinator, in the order read.
std::vector<PropostaAepI> propostasDoCoordenador(const DadosAepI& dados, const QString& codigo);
// The currencies the factor questions walk: the coordinator's purchase rows, then the project rows.
QStringList moedasAepI(const std::vector<PropostaAepI>& linhas);

enum class TipoLinhaAepI { Grupo, Proposta, Subtotal, Vazia };

// Quantities and values of the four outcomes, with their printed texts.
struct DesfechosAepI {
    double qtdGanho = 0, qtdPerdido = 0, qtdCancelado = 0, qtdAberto = 0;
    Decimal ganho, perdido, cancelado, aberto;
    QString textos[8]; // won qty, won value, lost qty, lost value, cancelled qty, value, open qty, value
};

struct LinhaAepI {
    TipoLinhaAepI tipo = TipoLinhaAepI::Proposta;
    QString status;
    QString numero, versao, data, cliente, projeto, orcamentista; // a proposal line
    DesfechosAepI valores;                                        // a proposal or a subtotal
};

struct ResumoAepI {
    int propostasProjeto = 0, propostasCompra = 0, declinadas = 0;
    Decimal valorProjeto, valorCompra, ganho, perdido, cancelado, aberto;
    double bombasProjeto = 0, bombasCompra = 0, ganhas = 0, perdidas = 0, canceladas = 0, abertas = 0;
    // Texts by item name stem: "PropostasProjeto", "ValorProjeto", "BombasProjeto", ...
    QMap<QString, QString> textos;
};

struct ConteudoAepI {
    QString alcance; // the heading line of a run the role rule narrows (textoAlcanceParcial); empty otherwise
    QString codigo = QStringLiteral("AEP-I");
    QString titulo;
    QString divisao, coordenador, nome, referencia, emissao, moeda;
    QString textoFatores, colchete;
    bool sintetico = false;
    std::vector<LinhaAepI> linhas; // group headers, proposals and subtotals (empty when synthetic)
    ResumoAepI resumo;
    bool semPropostas = true;      // the coordinator has no purchase nor project proposal
};

// One coordinator's report content (values converted by each row's factor). Pure.
ConteudoAepI conteudoAepI(const EntradasAepI& e, const QString& coordenador, const QString& nome,
                          const std::vector<PropostaAepI>& linhas, const Fatores& fatores,
                          const ContextoRelatorio& c);

// Letter landscape, page header (heading on the first page), listing, summary, "Página  n  de  t.".
// An analytic report of a coordinator without proposals has no rows (no pages).
relatorio::Relatorio layoutAepI(const ConteudoAepI& conteudo);

} // namespace vortiga::gerencial
