#pragma once
// The one-page data sheets of manual proposal lines: one A4 page per line, laid out for the
// sheet letter of the line's model (H horizontal, E engine-driven, F valve, B submersible, D
// drainage, S submersa; manual::letraEditor picks it) and filled from the line as last saved:
// LINHA_PROPOSTA, the family row, the scope rows, CONSTRUTIVOS, the valve dimensions, the
// proposal and its unit standard. Values print as the sheets print stored values
// (AmbienteFolhas::valor), names and keys as stored; captions and data texts are translated into
// the print language. The sheets read and change no session variable.
#include "documents/FolhasDados.h"
#include "documents/ValoresLinha.h"
#include "pricing/Decimal.h"
#include "pricing/PrecoLinha.h"
#include "text/Mensagem.h"

#include <QChar>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace vortiga::documentos {

// Why a stored line has no one-page sheet.
enum class SemFolhaManual {
    Nenhum,           // it has one
    LinhaInexistente, // no such line
    NaoManual,        // not entered by hand (TIPO_SELECAO is not "S")
    LetraSemFolha,    // its model's letter has no one-page sheet (e.g. "V", "L")
};

struct FolhaDaLinha {
    QChar letra;      // H, E, F, B, D or S; null when the line has no sheet
    SemFolhaManual motivo = SemFolhaManual::Nenhum;
    QString letraCatalogo; // the line's TIPO_DATASHEET
};

// True for the six letters that have a one-page sheet.
bool temFolhaManual(QChar letra);

// The sheet of a stored line. Throws db::DbError when the line cannot be read.
FolhaDaLinha folhaDaLinha(const QSqlDatabase& db, const ChaveProposta& chave, int linha);

// What a user is told when a line has no one-page sheet.
Mensagem mensagemSemFolhaManual(const FolhaDaLinha& f, int linha);

// ---------------------------------------------------------------------------------------------
// Pictures: the curve (or, for valves, the dimension drawing) of a line, a file under
// <Pasta_Rtf>/Curvas whose name is a pure function of the line's parts.

struct PartesFigura {
    QString modelo, tamanho, rotacao; // MODELO, TAMANHO, ROTACAO_NOMINAL as stored
    QString corpo;                    // valves: the body type (HORIZONTAL.GAXETA_MAT_HOR)
};

// The file name of a sheet's picture ("Oxra_40-250_3500_1.bmp"); empty when a part (or the
// name) holds a path separator, "..", a drive colon or a control character, so a name never
// leaves its folder.
QString nomeFiguraManual(QChar letra, const PartesFigura& p);

// The valve body code of the picture and dimension rows: "WAFER" 1, "SEMI-LUG" 2, "LUG" 4,
// "FLANGEADA" 5, "SECÇÃO U" 6, any other text "".
QString codigoCorpoValvula(const QString& tipoCorpo);

// The picture file `nome` under <pastaRtf>/Curvas when it exists there and stays inside that
// folder; empty otherwise (no folder, no name, a missing file).
QString arquivoFiguraManual(const QString& pastaRtf, const QString& nome);

// Copies the pictures shipped with the program into <pastaRtf>/Curvas, each only when no file
// of that name is there; never overwrites. False when the folder cannot be written.
bool instalaCurvas(const QString& pastaRtf);

// ---------------------------------------------------------------------------------------------
// Values.

// Capitals of a printed text (accented letters included).
QString maiusculas(const QString& t);

// A value that prints only when it is not 0 as a whole number (rounded): NPSH, efficiency and
// absorbed power of the horizontal sheet. Empty for 0, 0.4, an empty or non-numeric value.
QString valorNaoNulo(const Formato& f, const QVariant& v);

// The price texts of the price row, as every amount of the documents in the print language: the
// formatter's money (its currency, a blank, two decimals and thousands separators). The unit price
// is VALOR_UNIT_LIN_PROPOSTA; the total QTD_BOMBAS (a whole number) times it; under the total, when
// the unit price as printed times the pumps is not the printed total, what it was rounded from
// (notaTotalArredondado, translated by `traduz`). A missing or unreadable value counts as 0.
struct PrecosFolha {
    QString unitario, total;
    QString arredondamento;
};
PrecosFolha precosFolhaManual(const Formato& f, const QVariant& valorUnitario, const QVariant& qtdBombas,
                              const std::function<QString(const QString&)>& traduz = {});

// ---------------------------------------------------------------------------------------------
// Scope of supply.

// The fixed scope places of a sheet: H 27 (three columns of nine), E 9, F 7, B, D and S 18.
int vagasEscopo(QChar letra);

// The scope lines of a sheet, in the order of the rows and of each key's lines, and the fields
// the rows fill besides (E: engine; B and D: motor, installation type and the size text).
struct EscopoFolha {
    QStringList linhas;
    QHash<QString, QString> campos;
};
// The attributes print as every stored value does (valorImpresso, with `formato`). Every row the
// printed price holds (of the line's family letter `familiaLinha` under the line's rule `regra`,
// precos::contaNaLinha, of a quantity above 0) is named: a row for which the sheet's table places
// no line of its own gets one, its name as the simplified proposal prints it
// (nomeDoAcessorioImpresso), so that every row counted in the sheet's price is named on it.
EscopoFolha escopoFolhaManual(QChar letra, const std::vector<QSqlRecord>& acessorios, const QString& frequencia,
                              const QString& tamanho, const std::function<QString(const QString&)>& traduz,
                              const Formato& formato = Formato(), const QString& familiaLinha = {},
                              precos::RegraPreco regra = precos::RegraPreco::Editor);

// ---------------------------------------------------------------------------------------------
// Valve dimensions: up to 15 legend ("A:") and value pairs from DIM_BOMBA_DETALHE of the
// model, size and body code (ordered by dimension name), the actuator norm of the row whose
// name begins "ISO" (the last such row), and the weight pair from DIM_BOMBA ("Peso:", "12 Kg").
// Pairs beyond the 15th have no place on the page: the sheet prints them on its continuation
// page. Throws db::DbError.
struct DimensoesValvula {
    QStringList legendas, valores;           // at most 15
    QStringList legendasAlem, valoresAlem;   // the pairs past the 15th
    QString normaAtuador, normaAtuadorValor;
    QString pesoLegenda, pesoValor;
};
DimensoesValvula dimensoesValvula(const QSqlDatabase& db, const QString& modelo, const QString& tamanho,
                                  const QString& corpo, const std::function<QString(const QString&)>& traduz);

// ---------------------------------------------------------------------------------------------
// The sheet.

// The report of one line's sheet (job name "DSH", one page; a second page continues the scope
// list when it has more lines than the sheet's places). A line without a sheet gives a report
// with no rows. Reads the database when called; throws db::DbError.
relatorio::Relatorio folhaManual(const AmbienteFolhas& a, int linha);

// The sheet of one line as a document, in the context's language, currency, unit standard and
// pictures folder. Empty when the line has no sheet.
relatorio::Documento folhaManual(const QSqlDatabase& db, const ContextoImpressao& c, int linha,
                                 const relatorio::Medidor* medidor = nullptr);

} // namespace vortiga::documentos
