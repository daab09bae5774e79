#pragma once
// What the hit-rate reports per coordinator (RAP-I), per division (RAP-D) and by pump model
// (RAP-M) share: the typed number prefixes and their LIKE patterns, the proposal row they read,
// and the listing of RAP-I and RAP-D (one line per proposal version with its value split by
// outcome, the four class subtotals at every change of month, and the summary of totals, shares
// and hit rate) with its landscape A4 layout.
#include "documents/Relatorio.h"
#include "pricing/Decimal.h"
#include "reports/Fatores.h"
#include "reports/Gerencial.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <array>
#include <optional>
#include <vector>

namespace vortiga::gerencial {

// Why the typed first and last prefixes cannot be used ("" when they can): each must be three
// digits, the year digit and the month; the first one's month must be 01 to 12 (a last prefix of
// three digits that is never met gives twelve months, listaPrefixos).
QString motivoPrefixosRap(const QString& inicial, const QString& final);
// The bracket label with the factor text written over its blanks (the closing bracket moves on
// when the text is longer than the blanks): "(Fator de Conversão: de US$ => 5" + blanks + ")".
QString colcheteComFatorRap(const QString& colchete, const QString& texto, quint8 idioma);
// The prefix range as the heading prints it: "811 a 902".
QString referenciaRap(const QString& inicial, const QString& final);

// Appends " AND (coluna LIKE ? ESCAPE '!' OR ...)": one alternative per non-empty prefix, each
// the prefix followed by `sufixo` and then anything. Nothing is appended for an empty list.
void acrescentaPrefixosRap(QString& sql, QVariantList& valores, const QString& coluna, const QStringList& prefixos,
                           const QString& sufixo = {});

// A proposal version as RAP-I and RAP-D read it (money as stored; an empty money column is 0).
struct PropostaRap {
    QString numero, versao, data; // data: the proposal date "dd/mm/yyyy" ("" when none)
    QString cliente, segmento, projeto, status, classe, moeda;
    Decimal total, ganho, perdido, cancelado, aberto;
};

// The select list of PropostaRap over "PROPOSTA P LEFT JOIN CLIENTES C ..." (fromPropostaLida()).
QString colunasPropostaRap();
// Runs the statement with its bound values and reads every row. Throws db::DbError.
std::vector<PropostaRap> lePropostasRap(const QSqlDatabase& db, const QString& sql, const QVariantList& valores);

// The six value columns: issued, won in total, won in part, lost, cancelled, open.
struct ValoresRap {
    Decimal emitidas, ganhas, parcial, perdidas, canceladas, aberto;
    ValoresRap& operator+=(const ValoresRap& o);
};
// Their texts in the money format of the print language `idioma`, in column order.
QStringList textosValoresRap(const ValoresRap& v, quint8 idioma);

// The value split of one proposal row, converted: "Ganhas" for "GT", "G. Parcial" for "GP" (else
// 0), lost, cancelled and open whatever the status.
ValoresRap valoresDaPropostaRap(const PropostaRap& p, const Fatores& fatores);

enum class TipoLinhaRap { Proposta, Subtotal };

struct LinhaRap {
    TipoLinhaRap tipo = TipoLinhaRap::Proposta;
    // A proposal line: its texts as stored and its converted values.
    QString numero, versao, data, cliente, segmento, projeto, classe;
    ValoresRap valores;
    // A month's class subtotals, in the order C, P, E, R.
    std::array<ValoresRap, 4> subtotais;
};

// A cell of the summary: the number (amount or share) and its text; an empty cell has no text.
struct CelulaRap {
    double numero = 0;
    QString texto;
    bool vazia = false;
};

// The six summary rows ("Total =>", "% =>", "Exceto Cancelado =>", "% =>", "Aproveitamento =>",
// "% =>") of six cells each, under "Emitidas" to "Em Aberto".
struct ResumoRap {
    static const std::array<QString, 6>& rotulos();
    std::array<std::array<CelulaRap, 6>, 6> celulas;
    ValoresRap total, exceto; // T row and the row without cancelled proposals
};

// The listing and the summary of RAP-I and RAP-D, from the rows in number order.
struct ListagemRap {
    std::vector<LinhaRap> linhas; // proposal lines, a subtotal line after each month's last one
    ResumoRap resumo;
};
// The summary's numbers are written in the print language `idioma`.
ListagemRap listagemRap(const std::vector<PropostaRap>& propostas, const Fatores& fatores, quint8 idioma);

// The captions of the class subtotal rows, in the order C, P, E, R.
const std::array<QString, 4>& rotulosSubtotalRap();

// The heading texts and the listing of one RAP-I or RAP-D report.
struct ConteudoRap {
    QString alcance; // the heading line of a run the role rule narrows (textoAlcanceParcial); empty otherwise
    QString codigo;       // "RAP-I", "RAP-DC" ...
    QString titulo;
    QString emAberto;     // "(Em aberto)" or "" (RAP-I)
    QString divisao;
    QString coordenador;  // RAP-I: "name surname" of the coordinator
    QString referencia;   // "811 a 902"
    QString moeda;
    QString textoFator;   // the factor text in the print language
    QString colchete;     // the bracket label in the print language
    QString emissao;      // "dd/mm/yyyy"
    quint8 idioma = 0;
    ListagemRap listagem;
};

// The banded report of a RAP-I (`comCoordenador`: coordinator line and segment column) or RAP-D
// listing: landscape A4, the page number alone in the footer; the summary captions are labels
// (translated into the print language when laid out), every other text prints as given.
relatorio::Relatorio layoutRap(const ConteudoRap& c, bool comCoordenador);

// The page footer of the proposal-use listings: a rule across `largura` and the page number alone.
void rodapeRap(relatorio::Relatorio& r, double largura);

} // namespace vortiga::gerencial
