#pragma once
// The figures of a proposal line that more than one page of an offer prints: the simplified
// proposal's pages, the one-page sheets of manual lines, the full data sheets and the preview of
// the lines. Each is read here, once, from what the line stores, so that every page prints the same
// value, in the order it was typed and in the unit it was typed or stored in.
#include "documents/Formato.h"
#include "documents/Valor.h"

#include <QChar>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace vortiga::documentos {

// The family table of a family letter: the catalogue's (TIPO_DATASHEET) or a manual editor's.
// "H", "E" and "F" HORIZONTAL, "B" and "D" SUBMERSIVEL, "S" SUBMERSA, "V" VERTICAIS, "L" POLPA;
// empty for any other letter.
QString tabelaDaFamilia(QChar letra);

// The parts of a compound value (a driver's data, a seal's maker and code) joined by " / ", the
// empty ones left out: a part the line does not store prints no empty place and no stray "/".
QString juntaPartes(const QStringList& partes);

// ---------------------------------------------------------------------------------------------
// Design impeller diameters

// The columns of a family table's two design impeller diameters, in the order of the fields the
// forms type them in (the manual editors and the data-sheet forms alike): the first field, then
// the second. HORIZONTAL ROTOR_DIA_PROJ_INT_HOR, ROTOR_DIA_PROJ_EXT_HOR; SUBMERSIVEL
// ROTOR_DIA_SUBVEL, ROTOR_PROJETO_SUBVEL; SUBMERSA DIAM_ROTOR_PROJETO ("Diam. Rotor Interno"),
// DIAM_ROTOR_EXT_SUBSA ("Diam. Rotor Externo"); VERTICAIS DIA_ROTOR_PROJ_VER, DIA_ROTOR_PROJ_EXT_VER;
// POLPA ROTOR_DIAMETRO alone (no second). Both empty for another table.
struct ColunasDiametros {
    QString primeiro, segundo;
};
ColunasDiametros colunasDiametrosProjeto(const QString& tabela);

// Two printed diameters as the pages print them: "first/second"; one of them when they are equal
// or the other is empty; nothing when both are.
QString diametrosRotor(const QString& primeiro, const QString& segundo);

// The design diameters of a line's family row (of `tabela`) as every page prints them, in the
// order typed (diametrosRotor), each number as typed with the page's decimal separator ("209",
// "312,5" in Portuguese, "312.5" in English; one the selection worked out, to five significant
// digits: Formato::geral). A value that is empty or 0 (an empty field is saved as 0) counts as not
// typed. Nothing without the row. The family rows keep millimetres whatever the unit standard: the
// pages print the unit "mm".
QString diametrosProjeto(const QString& tabela, const std::optional<QSqlRecord>& familia, const Formato& f,
                         const Tradutor& traduz = {});

// ---------------------------------------------------------------------------------------------
// Solids

// The largest solid the pump passes (mm) as every page prints it (valorImpresso): the size the line
// stores (LINHA_PROPOSTA.SOLIDO_SUSPENSAO, typed on the submersible and engine-driven editors, or
// copied there from the catalogue by the drainage editor) when it holds one; the catalogue's
// (CONSTRUTIVOS.LARGURA_SOLIDOS of the line's model and size) only when the line holds none (empty,
// or 0 as an empty field is saved). Not for a vertical line, whose SOLIDO_SUSPENSAO is the suspended
// solids in ppm.
QString solidosDaLinha(const QSqlRecord& linha, const std::optional<QSqlRecord>& construtivos, const Formato& f,
                       const Tradutor& traduz = {});

// ---------------------------------------------------------------------------------------------
// The driver's power

// A power as a page prints it: the number as stored (valorImpresso) and the unit it is held in.
struct PotenciaImpressa {
    QString valor;
    QString unidade;
    QVariant numero; // the value as stored, for a page that prints it in a picture of its own
    // "30 cv"; nothing without a value.
    QString texto() const { return valor.isEmpty() ? QString() : valor + QLatin1Char(' ') + unidade; }
};

// The power of a line's driver as every page that prints a driver prints it. `acionador` is the
// driver row ("ACIONADOR", or the "MOTOR" row of a submersible or submersa set), none when the line
// has none; `unidadeProposta` the power unit of the proposal's unit standard (P_ORIGEM).
//
// The row's power: CA4 of an engine-driven set's driver (the engine-driven editor keeps the engine
// there), CA9 of another "ACIONADOR" row, CA3 of a "MOTOR" row. Its unit is the one the row was
// written in: a row the manual editors write holds the power typed on the editor, in the
// proposal's power unit; a row a scope form writes holds the power of its motor catalogue, in the
// catalogue's unit (propostas::kUnidadePotenciaCatalogo). What a manual editor wrote is told by the
// row itself: the line is typed by hand (TIPO_SELECAO "S") and the row bears none of the scope
// forms' marks (the driver kind a scope form keeps in an "ACIONADOR" row's CA5; the starting method
// and winding, or the length and weight, in a "MOTOR" row's CA1 and CA2; a power in the "MOTOR"
// row of a submersa set, which the submersa editor keeps on the line).
//
// A line without such a row, or whose row holds no power, prints its recommended motor
// (MOTOR_RECOMENDADO), typed in the proposal's power unit.
PotenciaImpressa potenciaDoAcionador(const QSqlRecord& linha, const std::optional<QSqlRecord>& acionador,
                                     const QString& unidadeProposta, const Formato& f, const Tradutor& traduz = {});

} // namespace vortiga::documentos
