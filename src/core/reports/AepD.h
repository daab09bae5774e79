#pragma once
// Proposal preparation follow-up per division (AEP-D): one page that sums up the proposals of a
// sales division registered between two consultation dates, by class and outcome, each total
// also as an average per estimator of the division, and the declined proposals apart.
#include "documents/Relatorio.h"
#include "reports/Contexto.h"
#include "reports/Fatores.h"
#include "reports/Gerencial.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>

#include <vector>

namespace vortiga::gerencial {

struct EntradasAepD {
    QString divisao;  // division code
    QString moeda;    // currency the values are shown in
    QDate inicio;     // first consultation date
    QDate fim;        // last consultation date (the whole day included)
};

struct DadosAepD {
    int orcamentistas = 0;               // estimators ("O") of the division
    std::vector<PropostaLida> propostas; // the division's proposals in the date range
};

// What the report selects (before the role rule): the division's proposals with DATA_CONSULTA
// from `inicio` to `fim`.
SelecaoRelatorio selecaoAepD(const EntradasAepD& e);

// The estimators of the division and its proposals with DATA_CONSULTA from `inicio` to `fim`
// (compared as dates), limited by the role rule of the author. Throws db::DbError.
DadosAepD leAepD(const QSqlDatabase& db, const EntradasAepD& e, const ContextoRelatorio& c);

// The currencies of the rows in the order read (for the factor questions).
QStringList moedasAepD(const DadosAepD& dados);

// One line of the page: caption, indent (1, 2, 3), total and average.
struct LinhaAepD {
    QString nome;     // item name stem ("Propostas", "ValorTotal", ...)
    QString legenda;  // Portuguese caption with its dots
    int recuo = 1;
    double total = 0; // count, quantity or value
    double media = 0; // rounded (counts and quantities) or not (values)
    QString textoTotal, textoMedia;
};

struct ConteudoAepD {
    QString alcance; // the heading line of a run the role rule narrows (textoAlcanceParcial); empty otherwise
    QString codigo = QStringLiteral("AEP-D");
    QString titulo;
    QString divisao, referencia, emissao, moeda;
    int orcamentistas = 0;
    QString textoOrcamentistas;
    QString textoFatores, colchete; // factor text and its bracket label ("" when nothing asked)

    int propostas = 0, declinadas = 0;
    Decimal valorTotal, valorProjeto, valorCompra, valorGanho, valorPerdido, valorCancelado, valorAberto;
    double bombas = 0, bombasProjeto = 0, bombasCompra = 0, bombasGanho = 0, bombasPerdido = 0,
           bombasCancelado = 0, bombasAberto = 0;

    std::vector<LinhaAepD> linhas; // the fifteen lines, top to bottom
    QString textoDeclinadas;
};

// The page's content: counts and sums by class and outcome (values converted by the factor of
// each row's currency), averages per estimator (counts rounded half to even). Pure.
ConteudoAepD conteudoAepD(const EntradasAepD& e, const DadosAepD& dados, const Fatores& fatores,
                          const ContextoRelatorio& c);

// The A4 portrait page (no page footer); labels are Portuguese.
relatorio::Relatorio layoutAepD(const ConteudoAepD& conteudo);

// The factor line of the heading: the bracket's opening ("(Fator de Conversão:") at `x`, the
// factor text and the closing ")" at `xTexto`, broken at words within `largura` mm; nothing when
// no factor was asked.
void linhaFatoresAep(relatorio::Banda& b, const QString& nomeRotulo, const QString& nomeTexto, double x,
                     double xTexto, double y, double largura, const QString& colchete, const QString& texto,
                     const relatorio::Fonte& f);

// The reference of the dates: "01/03/2026 a 31/03/2026".
QString referenciaAep(const QDate& inicio, const QDate& fim);

} // namespace vortiga::gerencial
