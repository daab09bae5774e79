#pragma once
// The simplified proposal (the fax proposal): one printer-canvas page per printed line of a
// proposal version, in 600-dpi units divided by the printer divisor. The fax road prints any
// proposal, version and line picked on the emission form; the designer's listing prints line 1
// of the scratch proposal "PROJETISTA" version "0".
#include "documents/Contexto.h"
#include "documents/Paginas.h"
#include "session/Relogio.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>

#include <optional>
#include <vector>

namespace vortiga::documentos {

struct PedidoFax {
    ChaveProposta chave;
    std::optional<int> linha;     // one item; none: every line of the version
    int divisor = 2;              // 1 laser (600 dpi), 2 ink-jet (300 dpi)
    quint8 idioma = 0;            // print language of every translated text
    int idiomaFormulario = 0;     // the emission form's language choice: 2 prints the power unit "HP"
    bool precoMotor = false;      // "&Preço do Motor separado"
    bool precoTestes = false;     // "&Preço de Testes separado"
    QDate hoje = relogio::hoje();
};

// The designer's request: "PROJETISTA", version "0" (the login's own version when given), line 1,
// the emission form's defaults (Portuguese choice, no price apart), the listing's divisor.
PedidoFax pedidoProjetista(int divisor, quint8 idioma, const QString& versao = QStringLiteral("0"));

// The lines the request prints, ascending: the picked line when the version has it, or every line
// of the version that the proposal's totals count (propostas' Atualiza_Totais counts them all), so
// that every item of the printed total is named on the document. The lines of the families "H",
// "B", "S" and "L" print their family's page; a line of a manual editor the page of the family row
// its editor stores, not of its catalogue letter: an engine-driven set (the engine-driven editor's
// models, "E" in the catalogue or not) the horizontal page with its engine, a drainage set the
// submersible page; the others (vertical, valves, spare parts and any other letter) and the lines
// registered only on the follow-up sheet (TIPO_SELECAO "F") a page of the line's own data
// (fax::corpoDaLinha). Left out is only a spare-parts line ("P") that another line names in its
// LINHA_VINCULO: that line's page names it with its price ("Preço de Sobressalentes"). Throws
// db::DbError when the lines cannot be read.
std::vector<int> linhasDoFax(const QSqlDatabase& db, const PedidoFax& p);

// Draws the request: one page per line of `linhasDoFax`, a new page started only between two
// printed lines. Returns the number of lines printed (0: nothing was drawn; the caller says so).
// Reads the dictionary once. Throws db::DbError when a row cannot be read; the pages drawn so
// far must then be thrown away (they are only recorded).
int desenhaPropostaFax(Paginador& paginas, const QSqlDatabase& db, const PedidoFax& p);

} // namespace vortiga::documentos
