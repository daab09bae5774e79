#pragma once
// Sales versus proposals over one year, month by month: what the per-division, per-segment and
// per-coordinator reports share. The proposals of the year are read once (declined ones left
// out); for each month the six figure pairs (count and value in millions of the report currency)
// are summed in memory: every proposal ("Propostas (P+C)"), the purchase proposals ("Total") and
// their outcomes ("Ganho", "Perdido", "Cancelado", "Aberto"), then the month's hit rate. The
// summary adds the year's totals, the monthly average, the objective of the year and the rating.
#include "documents/Relatorio.h"
#include "pricing/Decimal.h"
#include "reports/Contexto.h"
#include "reports/Fatores.h"
#include "reports/Gerencial.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace vortiga::gerencial {

// Which member: per sales division, per market segment, per coordinator.
enum class MembroApvp { Divisao, Segmento, Individual };

// What a run selects by.
struct EntradasApvp {
    MembroApvp membro = MembroApvp::Divisao;
    QString divisao;      // division code (per division and per coordinator)
    QString segmento;     // market segment (per segment)
    QString coordenador;  // coordinator code (per coordinator)
    int ano = 0;          // four digits
    QString moeda;        // report currency
};

// The objective row's type and key for a run: "D" + division, "S" + segment, "I" + coordinator.
QString tipoObjetivoApvp(MembroApvp m);
QString chaveObjetivoApvp(const EntradasApvp& e);

// What a run selects (before the role rule): the rows leApvp reads.
SelecaoRelatorio selecaoApvp(const EntradasApvp& e);

// The proposals of the year (the year's digit and, per division and coordinator, the division
// code in the number; DATA_CONSULTA within the year; per segment the clients of the segment; per
// coordinator its code), declined ones left out, in number order, within the author's reach. One
// query. Throws db::DbError.
std::vector<PropostaLida> leApvp(const QSqlDatabase& db, const EntradasApvp& e, const ContextoRelatorio& ctx);

// The annual objective of that type and key for the year (0 when there is no row or it is empty).
// Throws db::DbError.
int leObjetivoApvp(const QSqlDatabase& db, int ano, const QString& tipo, const QString& chave);
// The annual objective of a run: its member's type and key for its year. Throws db::DbError.
int objetivoApvp(const QSqlDatabase& db, const EntradasApvp& e);

// The currencies of the rows, in row order (for the factor questions).
QStringList moedasApvp(const std::vector<PropostaLida>& linhas);

// The pairs of a month band, in column order.
enum ParApvp { kApvpTodas = 0, kApvpTotal, kApvpGanho, kApvpPerdido, kApvpCancelado, kApvpAberto, kApvpPares };

struct FiguraApvp {
    int qtd = 0;
    Decimal valor;         // millions of the report currency, two decimals (as printed)
    QString textoQtd, textoValor;
};

struct MesApvp {
    int mes = 0;           // characters 2 and 3 of the numbers
    QString legenda;       // "Mês => Março" / "Month => March"
    std::array<FiguraApvp, kApvpPares> pares;
    QString aproveitamentoQtd, aproveitamentoValor; // "0" when every purchase proposal was cancelled
};

struct ConteudoApvp {
    // APV-PS: the line of the year's proposals whose client is not registered (textoAusentesApvpS).
    QString ausentes;
    QString alcance; // the heading line of a run the role rule narrows (textoAlcanceParcial); empty otherwise
    MembroApvp membro = MembroApvp::Divisao;
    quint8 idioma = 0;
    QString codigo;        // "APV-PD", "APV-PS", "APV-PI"
    QString titulo;        // "Análise de Performance de Vendas x Propostas - por Divisão"
    QString rotuloChave;   // "Divisão:" / "Segmento de Mercado:"
    QString chave;         // division code or segment
    QString coordenador;   // "name surname" (per coordinator; a single blank when unknown)
    QString ano;           // "2026"
    QString dataEmissao;   // "dd/mm/yyyy"
    QString unidade;       // "Milhões de R$"
    QString colchete;      // "(Fator de Conversão:" + blanks + ")", "" when nothing was asked
    QString textoFator;    // "de FPK => 2,5 / de US$ => 5", "" when nothing was asked

    std::vector<MesApvp> meses;
    std::array<FiguraApvp, kApvpPares> totais;
    QString aproveitamentoQtd, aproveitamentoValor; // of the year, three significant digits

    int ultimoMes = 0;     // month of the last month group
    double mediaMensal = 0;
    QString textoMedia;
    int objetivoAnual = 0;
    QString textoObjetivoMensal, textoObjetivoAnual;
    QString avaliacao;

    bool vazio() const { return meses.empty(); }
};

// The fixed captions of the report (printed as they are, in every language).
struct CabecalhoApvp {
    MembroApvp membro = MembroApvp::Divisao;
    QString chave;         // division code or segment
    QString coordenador;   // the coordinator's name (per coordinator)
    int ano = 0;
    QString moeda;
    QDate hoje;
    quint8 idioma = 0;     // the per-coordinator report is always Portuguese
};

// The captions of a run: the division code (or the segment) as the key; the per-coordinator
// report in Portuguese whatever the language of `ctx`, under the coordinator's name `nome`.
CabecalhoApvp cabecalhoApvp(const EntradasApvp& e, const ContextoRelatorio& ctx, const QString& nome = {});

// Pure: rows (as leApvp read them), factors, headings and the annual objective -> content.
ConteudoApvp conteudoApvp(const std::vector<PropostaLida>& linhas, const Fatores& fatores, const CabecalhoApvp& c,
                          int objetivoAnual);

// US Letter landscape with "Página  1  de  2." at the foot; one band per month, then the summary.
relatorio::Relatorio relatorioApvp(std::shared_ptr<const ConteudoApvp> c, const relatorio::Medidor& m);
// Laid out (labels through the dictionary of `idioma`); no pages when the content is empty.
relatorio::Documento documentoApvp(const QSqlDatabase& db, std::shared_ptr<const ConteudoApvp> c,
                                   const relatorio::Medidor* medidor);

} // namespace vortiga::gerencial
