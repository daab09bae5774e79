#pragma once
// Hit rates of one market segment over the twelve months up to a chosen month (RAP-SC, RAP-SP,
// RAP-SG): every proposal row of the segment's clients registered in that window, with its issued
// value and how much of it was won in total, won in part, lost, cancelled or is still open, and a
// summary with the totals, their percentages and the hit rate. Letter paper, landscape.
#include "documents/Relatorio.h"
#include "reports/Contexto.h"
#include "reports/Fatores.h"
#include "reports/Gerencial.h"

#include <QDate>
#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace vortiga::gerencial {

// The inputs of a run.
struct EntradasRapS {
    QString segmento;               // the clients' market segment, matched as typed
    QString moeda;                  // the currency the values are shown in
    int mes = 0, ano = 0;           // the last month of the window (1 to 12, four-digit year)
    Classe classe = Classe::Geral;  // Compra, Projeto or Geral
};

// The twelve months up to a month: the number prefixes from the chosen month back (year digit and
// two-digit month: 3/2005 gives "503", "502", ..., "404"), the period "04/2004 a 03/2005" and the
// registration dates the window spans (its first day; the first day after it).
struct JanelaRapS {
    QStringList prefixos;
    QString periodo;
    QDate inicio, depois;
};
// Nothing for a month outside 1 to 12 or a year outside 1 to 9999.
std::optional<JanelaRapS> janelaRapS(int mes, int ano);

// The month box: "3/2005" (month without a leading zero, "/", four-digit year), and back.
QString textoMesRapS(const QDate& d);
std::optional<std::pair<int, int>> leMesRapS(const QString& texto); // (month, year)

// One proposal row as the report prints it.
struct LinhaLidaRapS {
    PropostaLida proposta;
    QString dataProposta; // "dd/mm/yyyy" ("" when none)
    QString projeto;
    bool clienteAusente = false; // its client is not registered here: its segment is unknown
};

// What a run selects (before the role rule): the rows leRapS reads.
SelecaoRelatorio selecaoRapS(const EntradasRapS& e);

// The rows of a run: one bound query over the window's prefixes and registration dates, the
// segment's clients and the proposals whose client is not registered (an imported proposal: its
// segment cannot be told, so it is listed apart rather than dropped), the class, without declined
// proposals, within the role rule, in number order. Throws db::DbError.
std::vector<LinhaLidaRapS> leRapS(const QSqlDatabase& db, const EntradasRapS& e, const ContextoRelatorio& contexto);

// The currencies of the rows, in row order (for the factor questions).
QStringList moedasRapS(const std::vector<LinhaLidaRapS>& linhas);

// The six value columns, in their order: issued, won, won in part, lost, cancelled, open.
constexpr int kColunasRapS = 6;
using ValoresRapS = std::array<Decimal, kColunasRapS>;
using TextosRapS = std::array<QString, kColunasRapS>;

struct DetalheRapS {
    // A proposal; the heading of the proposals whose client is not registered; their total.
    enum class Tipo { Proposta, TituloAusentes, TotalAusentes };
    Tipo tipo = Tipo::Proposta;
    QString numero, versao, data, cliente, projeto, status;
    ValoresRapS valores; // converted
    TextosRapS textos;   // formatted ("0,00" for the won column that does not apply)
};

// The sums of the rows (converted), all rows and those not cancelled.
struct SomasRapS {
    Decimal emitido, ganho, parcial, perdido, cancelado, aberto;              // I, W, P, L, C, O
    Decimal emitidoExc, ganhoExc, parcialExc, perdidoExc, abertoExc;          // I', W', P', L', O'
};

// The summary: six rows of six cells under the value columns; an empty text is a cell left empty.
constexpr int kLinhasResumoRapS = 6;
struct ResumoRapS {
    // Portuguese captions of the rows: "Total =>", "% =>", "Exceto Cancelado =>", "% =>",
    // "Aproveitamento =>", "% =>".
    std::array<QString, kLinhasResumoRapS> legendas;
    std::array<TextosRapS, kLinhasResumoRapS> celulas;
};

struct ConteudoRapS {
    QString alcance; // the heading line of a run the role rule narrows (textoAlcanceParcial); empty otherwise
    QString codigo;        // "RAP-SC", "RAP-SP", "RAP-SG"
    QString titulo;        // "Aproveitamento de Propostas - por Segmento / Compra" ...
    QString segmento, periodo, emissao, moeda;
    QString colchete, textoFator; // the factor bracket and text in the print language
    quint8 idioma = 0;
    // The segment's proposals; after them, when there are any, the heading of the proposals whose
    // client is not registered here, those proposals and their total (outside the summary, which
    // sums the segment's own).
    std::vector<DetalheRapS> linhas;
    int ausentes = 0; // proposals whose client is not registered
    SomasRapS somas;
    ResumoRapS resumo;
};

// The captions of the lines of the proposals whose client is not registered (labels, translated
// into the print language when laid out).
inline const QString kTituloAusentesRapS =
    QStringLiteral("Propostas de clientes não cadastrados neste banco de dados (segmento desconhecido):");
inline const QString kTotalAusentesRapS = QStringLiteral("Total dos clientes não cadastrados =>");

// Pure: the rows, the factors and the inputs give the report's content. Nothing selected gives no
// lines (and the layout no pages).
ConteudoRapS conteudoRapS(const std::vector<LinhaLidaRapS>& linhas, const Fatores& fatores, const EntradasRapS& e,
                          const QDate& hoje, quint8 idioma);

// The report laid out for `monta`: page header (code, title, logo; on the first page the heading
// of segment, period, issue date, currency and factors), column captions on every page, one detail
// line per row, the summary (its captions translated when laid out) and the page footer
// "Página  n  de  t." in the print language. `medidor` places the texts printed over the brackets.
// The hooks read `c`, which must outlive the layout (relatorio::monta).
relatorio::Relatorio layoutRapS(const ConteudoRapS& c, const relatorio::Medidor& medidor);

// A measure that remembers what it measured (a long listing repeats the same amounts, clients and
// captions on every line), asking `base` once per text and font.
class MedidorMemoRapS : public relatorio::Medidor {
public:
    explicit MedidorMemoRapS(const relatorio::Medidor& base) : base_(base) {}
    double largura(const QString& texto, const relatorio::Fonte& f) const override;
    double alturaLinha(const relatorio::Fonte& f) const override;

private:
    static QString chave(const relatorio::Fonte& f);
    const relatorio::Medidor& base_;
    mutable QHash<QString, QHash<QString, double>> larguras_; // by font, then by text
    mutable QHash<QString, double> alturas_;
};

// Read, content and layout together; the factors are asked through `pergunta`. An empty document
// when nothing is selected (no question asked).
relatorio::Documento documentoRapS(const QSqlDatabase& db, const EntradasRapS& e, const ContextoRelatorio& contexto,
                                   const Perguntador& pergunta);

} // namespace vortiga::gerencial
