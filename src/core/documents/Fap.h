#pragma once
// The proposal follow-up sheet ("FOLHA DE ACOMPANHAMENTO DE PROPOSTA (FAP)"): the internal cover
// sheet of a proposal version, ten lines to a page, with boxes filled in by hand. Printing it
// issues the proposal: once the job is written, `emiteProposta` stamps today's date on it and
// turns a registered proposal ("RE") into an issued one ("EM").
//
// Reading (`leDadosFap`) and laying out (`relatorioFap`) are separate: the layout is a pure
// function of the values read, the print language's translator and today's date.
#include "documents/Contexto.h"
#include "documents/Relatorio.h"
#include "pricing/Decimal.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace vortiga::documentos {

// Item rows per page.
inline constexpr int kLinhasPorPaginaFap = 10;

// One line of the proposal version as the sheet reads it.
struct LinhaFap {
    QString item;          // LINHA_PROPOSTA
    QString quantidade;    // QTD_BOMBAS
    QString tipoLinha;     // TIPO_LINHA_PROPOSTA
    QString tipoDatasheet; // TIPO_DATASHEET ("P": spare parts)
    QString modelo, tamanho, obs9, obs10;
    QString vinculo;       // LINHA_VINCULO
};

struct DadosFap {
    ChaveProposta chave;
    QString status;        // STATUS as read before printing: it decides the reissue banner
    QString cliente, referencia, contato;
    QString deptoCargo;    // the contact's DEPTO + "/" + CARGO ("/" when there is no contact)
    QString fone, fax, email;
    QString coordenador, orcamentista; // first names (NOME)
    QString moeda, classe, projeto;
    // Totals; nothing for a null column.
    std::optional<Decimal> totalProposta, totalSobressalentes, totalAlternativa, totalSobressAltern;
    std::vector<LinhaFap> linhas; // in item order
    quint8 idioma = 0;            // the print language, whose separators the amounts are written with
};

// Reads the sheet's values of a proposal version: the PROPOSTA row, its contact, the first names
// of its coordinator and estimator and its lines by line number. Nothing when the version has no
// PROPOSTA row. A contact, coordinator or estimator not found leaves its values empty. Throws
// db::DbError when a statement fails and db::DataError for a total that is not a number.
std::optional<DadosFap> leDadosFap(const QSqlDatabase& db, const ChaveProposta& chave);

// The reissue banner of a status ("EM", "DE", "CA", "GP", "GT", "PE"); empty for "RE" and any other.
QString faixaReemissao(const QString& status);

// An amount as the sheet prints it: the currency immediately followed by the number with
// thousands separators and two decimals in the print language `idioma`, left-aligned and padded
// with blanks to 15 characters ("US$1.234,50       ", in English "US$1,234.50       "); nothing
// counts as 0.
QString valorFap(const QString& moeda, const std::optional<Decimal>& valor, quint8 idioma);

// The model and size shown for a line: a spare-parts line ("P") shows the translated
// "Sobressalentes" and, when tied to a line, the translated "do item" + " " + LINHA_VINCULO;
// other lines show MODELO and TAMANHO, or OBS9 / OBS10 for "VÁRIOS MODELOS" / "VÁRIOS TAMANHOS".
struct ModeloTamanho {
    QString modelo, tamanho;
};
ModeloTamanho modeloTamanhoFap(const LinhaFap& l, const std::function<QString(const QString&)>& traduz);

// The sheet as a report on US Letter: one page (one detail band of 258.6 mm) per ten lines, none
// for a version without lines. Fixed captions are translated when it is laid out; `traduz` gives
// the translated values ("Sobressalentes", "do item").
relatorio::Relatorio relatorioFap(const DadosFap& dados, const QDate& hoje,
                                  const std::function<QString(const QString&)>& traduz = {});

// Lays the sheet out with the translator of `idioma`.
relatorio::Documento montaFap(const DadosFap& dados, const QDate& hoje,
                              const std::function<QString(const QString&)>& traduz,
                              const relatorio::Medidor* medidor = nullptr);

// How the issue of a printed sheet ended.
enum class Emissao {
    Emitida,   // a registered proposal became issued ("EM")
    Reemitida, // any other status: only the date was set
};

// Issues a proposal version whose sheet was printed, in one transaction: checks again that the
// user may see it (the proposal exists; the role reaches it), sets DATA_PROPOSTA to `hoje` and a
// STATUS "RE" to "EM". Throws propostas::AlteracaoRecusada when refused and db::DbError when a
// statement fails; nothing is changed then.
Emissao emiteProposta(const QSqlDatabase& db, const propostas::Autor& autor, const ChaveProposta& chave,
                      const QDate& hoje);

} // namespace vortiga::documentos
