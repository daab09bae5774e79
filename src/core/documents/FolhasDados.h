#pragma once
// The full technical data sheets of proposal lines: one banded report per pump family, one A4
// page per line, and the documents the print roads ask for.
#include "pricing/PrecoLinha.h"
#include "documents/Contexto.h"
#include "documents/Formato.h"
#include "documents/Relatorio.h"
#include "documents/Valor.h"

#include <QSqlDatabase>
#include <QSqlRecord>

#include <functional>
#include <optional>
#include <vector>

namespace vortiga::documentos {

// What every page of a data sheet reads besides its line. `traduz` translates a Portuguese text
// into the print language from the dictionary read once for the job; `traduzContexto` a caption in
// the sense a context names (Dicionario::traduz).
struct AmbienteFolhas {
    QSqlDatabase db;
    ContextoImpressao contexto;
    Formato formato;
    std::function<QString(const QString&)> traduz;
    std::function<QString(const QString&, const QString&)> traduzContexto;
    const relatorio::Medidor* medidor = nullptr; // the measure the pages are laid out with; none: the default

    // The options the pages are laid out with: the translations and the measure above.
    relatorio::Opcoes opcoes() const { return {traduz, medidor, traduzContexto}; }

    // A stored value as the sheets print it (valorImpresso): translated when the dictionary holds
    // it, else as stored with its numbers in the page's format. A missing row or column prints
    // nothing.
    QString valor(const QVariant& v) const { return valorImpresso(v, formato, traduz); }
    QString valor(const QSqlRecord& r, const QString& coluna) const;
    QString valor(const std::optional<QSqlRecord>& r, const QString& coluna) const;
    QString valor(const QSqlRecord* r, const QString& coluna) const;
    // A nozzle diameter as every document prints it (diametroBocalImpresso); a missing row or
    // column prints nothing.
    QString bocal(const QSqlRecord* r, const QString& coluna) const;
    QString bocal(const std::optional<QSqlRecord>& r, const QString& coluna) const
    {
        return bocal(r ? &*r : nullptr, coluna);
    }
};

// The environment of a print: the dictionary of the connection read once, the formatter with the
// proposal's currency. Throws db::DbError when the dictionary cannot be read.
AmbienteFolhas ambienteFolhas(const QSqlDatabase& db, const ContextoImpressao& contexto);

// Keeps every one-line caption and value of a filled page inside its room, whatever the language
// (after leaving out the units beside no figure: unidadesSoComFiguras)
// and the length of the text: a text without a box of its own gets one that ends before the next
// visible item on its line, or before the right side of the innermost frame it lies in (2 mm),
// whichever comes first: a caption 1 mm before its value and a figure 1 mm before its unit, any
// other text 3 mm before the next column (a caption, another value), so that two columns never read
// as one; that box, and every one-line box the page
// already has, sets a text that is wider than the box smaller (down to 6 pt) when it is laid out.
// A next item aligned right or centred in a box of its own begins where its text does, measured
// with the options' measure (the default measure when none) in the print language (a caption as
// the options translate it). Items count as on one line when their tops are less than 2 mm apart.
void limitaAosVizinhos(relatorio::Banda& b, const relatorio::Opcoes& opcoes = {});
// A unit only beside a figure, on every data sheet: a unit of a filled page (ehUnidade) whose text
// to its left on its line (the nearest visible text whose top is less than 2 mm from its own) is no
// figure (ehFigura: a text such as "460T", a caption over a blank value) or that has none is left
// out. limitaAosVizinhos applies it first.
void unidadesSoComFiguras(relatorio::Banda& b);
// The room limitaAosVizinhos leaves (mm): between a caption and its value, between a text and the
// next column, between a text and its frame's side. A page that sets a column's box itself leaves the same.
inline constexpr double kFolgaValor = 1.0;
inline constexpr double kFolgaColuna = 3.0;
inline constexpr double kFolgaQuadro = 2.0;

// The sense of the captions of the sheets that name the impeller's diameters: "Projeto:" under
// "Rotor Diâmetro (mm)" is the design diameter ("Design:"), not the customer's project.
inline const QString kContextoDiametroRotor = QStringLiteral("diâmetro do rotor");

// Picture keys of the sheets, resolved by the print layer: the letterhead logo ("Logotipo.bmp" in
// the rich-text folder when present, else the logo shipped with the program) and the picture
// printed at the top right of every sheet (shipped with the program).
inline const QString kFiguraLogotipo = QStringLiteral("logotipo");
inline const QString kFiguraMarca = QStringLiteral("marca");

// The reports of the families, each printing one page per line of `linhas` (line numbers of the
// context's proposal version):
//   name         family  job name
//   "DSheet_HP"  "H"     "Data Sheet Horizontal"
//   "DSheet_VP"  "V"     "Data Sheet Vertical"
//   "DSheet_BP"  "B"     "Data Sheet Submersível"
//   "DSheet_LP"  "L"     "FDPolpa"
//   "DSheet_SP"  "S"     "Data Sheet Submersa"
// The returned report keeps a copy of the environment; its hooks read the database while it is
// laid out (relatorio::monta), and throw db::DbError when a row cannot be read.
relatorio::Relatorio folhaHorizontal(const AmbienteFolhas& a, const std::vector<int>& linhas);
relatorio::Relatorio folhaVertical(const AmbienteFolhas& a, const std::vector<int>& linhas);
relatorio::Relatorio folhaSubmersivel(const AmbienteFolhas& a, const std::vector<int>& linhas);
relatorio::Relatorio folhaPolpa(const AmbienteFolhas& a, const std::vector<int>& linhas);
relatorio::Relatorio folhaSubmersa(const AmbienteFolhas& a, const std::vector<int>& linhas);

// The sheets of a context's line sets as one document, each family's sheet that has lines, in the
// order horizontal, vertical, submersa, submersible, slurry ("Datasheet Item", "Datasheet
// Proposta" and the designer's complete listing), then the one-page sheet of each of the
// context's manual lines (c.manuais). Empty when no set has a line.
relatorio::Documento folhasDeDados(const QSqlDatabase& db, const ContextoImpressao& c,
                                   const relatorio::Medidor* medidor = nullptr);

// The data-sheet composite of the complete proposal: nothing unless "Folha de Dados" is ticked
// (c.partes.dsheet); then the sheets in the order horizontal, vertical, submersible, slurry,
// submersa, then the one-page sheet of each of the context's manual lines.
relatorio::Documento compostoFolhas(const QSqlDatabase& db, const ContextoImpressao& c,
                                    const relatorio::Medidor* medidor = nullptr);

// ---------------------------------------------------------------------------------------------
// Shared by the family sheets.

// The rows one page reads. Rows that do not exist are left empty (a missing catalogue or family
// row prints blanks and zeros; the page still prints).
struct DadosPagina {
    QSqlRecord linha;                       // LINHA_PROPOSTA
    std::optional<QSqlRecord> proposta;     // PROPOSTA of the line's number and version
    std::optional<QSqlRecord> construtivos; // CONSTRUTIVOS of the line's MODELO and TAMANHO
    std::optional<QSqlRecord> familia;      // the family row (HORIZONTAL, VERTICAIS, ...)
    std::vector<QSqlRecord> acessorios;     // the line's ACESSORIO_LIN_PROPOSTA rows (acessoriosDaLinha)
    // The price rule of the line (precos::regraDaLinha of its TIPO_SELECAO).
    precos::RegraPreco regra() const;
};

// Reads the rows of one line. `tabela` and `letra` name the family row (e.g. "HORIZONTAL", "H").
// Throws db::DbError when a statement fails; a line that does not exist gives an empty record.
DadosPagina leDadosPagina(const QSqlDatabase& db, const ChaveProposta& chave, int linha, const QString& tabela,
                          const QString& letra);

// The scope rows (ACESSORIO_LIN_PROPOSTA) of a line in the one order every sheet, fax page and
// preview prints them, alike on both databases: the pump ("BOMBA") first, then the others by
// their kind word (ACESSORIO_PARA_BOMBA) in byte order, rows of one kind by their family letter
// (TIPO_DATASHEET, the rest of the row's key). With `tipo`, only the rows of that kind. Only the
// rows of the line's own family letter: a row kept under another letter (left from an earlier family
// of the line) is in no price of the line (precos::contaNaLinha), and no page lists or prints it; a
// line without a family letter gives all its rows.
// Throws db::DbError when they cannot be read.
std::vector<QSqlRecord> acessoriosDaLinha(const QSqlDatabase& db, const QVariant& numero, const QVariant& versao,
                                          const QVariant& linha, const QString& tipo = {});
// The ORDER BY list of that order.
QString ordemAcessorios(const QSqlDatabase& db);

// A column of a row as text ("" when the row or the value is missing).
QString campo(const QSqlRecord& r, const QString& coluna);
QString campo(const std::optional<QSqlRecord>& r, const QString& coluna);

// The column every document prints a line's specific weight (its density) from: DENSIDADE, which
// every save writes with PESO_ESPECIFICO (propostas::escreveDensidade); PESO_ESPECIFICO when
// DENSIDADE is empty, as a line typed by hand was stored before its save wrote both.
QString colunaPesoEspecifico(const QSqlRecord& linha);

// A figure printed with its unit.
struct FiguraComUnidade {
    QString figura;
    QString unidade;
};

// The decimals of a stored number as typed: every digit it holds, in plain notation (1.045 -> 3,
// 62 -> 0), to fifteen significant digits.
int casasGuardadas(double valor);

// A line's specific weight as every page prints it, caption "Peso Específico" or "Densidade": the
// stored value (the column colunaPesoEspecifico names, the relative density, in kgf/dm³) in the unit
// of the proposal's standard: divided by PE_FATOR and captioned PE_ORIGEM (water 62,43 lb/ft³ in
// "US"); in kgf/dm³ when the standard has no factor. Printed with the decimals stored, two at
// least (1,045 prints 1,045, 1 prints 1,00; under "US" 1,045 prints 65,237 lb/ft³). Blank figure
// when the line stores none.
FiguraComUnidade pesoEspecificoImpresso(const QSqlRecord& linha, const PadraoUnidades& u, const Formato& f);

// A line's viscosity as every page prints it (the data sheets, the one-page sheets, the fax, the
// preview, the curve pages): the value as typed (VISCOSIDADE), two decimals in the page's format,
// in the unit the line keeps it in (VISCOSIDADE_UNIDADE: "SSU", the "US" standard's own, or
// "cSt"; unidadeViscosidade), never converted and never captioned in another unit. Blank figure
// and no unit when the line stores none.
FiguraComUnidade viscosidadeImpressa(const QSqlRecord& linha, const Formato& f);

// A duty-point pressure (suction, discharge, differential) as every page prints it, in the unit
// it is stored in: two decimals; blank when it is not a number.
QString pressaoImpressa(const QVariant& valor, const Formato& f);

// A figure a line keeps in base units whatever its proposal's standard (a vertical pump's column,
// bend and strainer loss, in metres) as every page prints it: in the unit of the proposal's
// standard (value ÷ the standard's factor: daBase of units/Unidades.h), captioned so, to the decimals of
// `picture`. Blank figure when the value is not a number.
FiguraComUnidade figuraDaBase(const QVariant& base, Grandeza g, const PadraoUnidades& u, const Formato& f,
                              const QString& picture);

// The moment of inertia GD² of a pump as every page prints it: its unit, metric in every standard.
inline constexpr const char* kUnidadeGd2 = "kg·m²";

// The weights the sheets print, as their rows store them: the pump's catalogue weight
// (CONSTRUTIVOS.CONSTRUTIVOS_PESO, general with 5 digits; 0 when the catalogue row is missing).
QString pesoDaBomba(const Formato& f, const std::optional<QSqlRecord>& construtivos);

// The weight a scope row keeps in an attribute (`coluna`: a driver's CA13, a base's CA2) as every
// page prints it, with its unit ("Kg"): general with 5 digits. An item the client supplies (his
// motor) prints neither value nor unit, whatever its row holds: its weight is his to give, not the
// maker's motor chosen before on the scope page nor the 0 it shows for a motor without a catalogue
// weight, so that his motor reads alike on every line's page. An empty weight, or 0 (the scope
// pages keep 0 for a weight they do not know), is no weight: the row of a set the scope forms chose
// for the maker to supply (a driver of the maker's, a base) prints "a definir" with no unit, as what
// was left to choose prints; any other row (a line typed by hand) prints neither value nor unit.
FiguraComUnidade pesoDoEscopo(const QSqlRecord& linha, const QSqlRecord& acessorio, const QString& coluna,
                              const Formato& f, const std::function<QString(const QString&)>& traduz);

// The item text of a line: LINHA_PROPOSTA; for TIPO_LINHA_PROPOSTA "A" followed by " " and the
// translated "(Alternativa do Item" + " " + LINHA_REF_ALTERN + ")".
QString textoItemFolha(const QSqlRecord& linha, const std::function<QString(const QString&)>& traduz);

// True when the first nine characters of MODELO are "TORVEGOLT" (case-sensitive).
bool ehTorvegolt(const QString& modelo);

// A row of a page that the page of a package set (a "TORVEGOLT" model's: pump and motor one item
// of the catalogue) leaves out: every item the row prints (caption, values, units, separators). A
// row `seImpressa` prints whole when one of its values (a text item) holds something and not at all
// otherwise; another row never prints.
struct LinhaDaPagina {
    std::vector<const char*> itens;
    bool seImpressa = false;
};
// Leaves those rows out of a filled page, each whole, so that every value prints with its caption
// or neither: no value without its caption, no unit or separator alone.
void deixaDeFora(relatorio::Banda& b, const std::vector<LinhaDaPagina>& linhas);
// On such a page, a row whose value is empty goes too: its caption ("<legenda>X") and unit
// ("<unidade>X") with the value ("<valor>X"), so that no caption or unit prints over a blank.
void semValorSemLegenda(relatorio::Banda& b, const QString& legenda, const QString& valor, const QString& unidade);

// The logo box at the top left (30.1 x 12.9 at 1.0, 2.0) and the picture at the top right.
void figurasDaFolha(relatorio::Banda& b, double xMarca = 159.0, double larguraMarca = 30.0,
                    double alturaMarca = 14.0);

} // namespace vortiga::documentos
