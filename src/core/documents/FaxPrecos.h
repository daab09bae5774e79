#pragma once
// The prices at the foot of a simplified-proposal page and the scope-of-supply lines, computed
// apart from the drawing.
#include "documents/Contexto.h"
#include "documents/Formato.h"
#include "pricing/PrecoLinha.h"

#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace vortiga::documentos::fax {

struct PrecosFax {
    precos::EncargosLinha encargos{}; // the line's charges and rule (precos::encargosDaLinha)
    int bombas = 1;             // QTD_BOMBAS of the line; 1 when it is empty or below one
    // What the line's price holds of each kind the page prints apart: the line's rows of that kind
    // that its price holds (precos::leItensDaLinha), each for all its units, with the charges the
    // line takes on it (precos::fatorEncargos).
    Decimal testes;             // "TESTES E ENSAIOS"
    Decimal supervisao;         // "SUPMONTAGEM"
    // One set's motor (precos::motorDaLinha: the figure every page prints apart).
    precos::MotorDaLinha motor;
    // VALOR_UNIT_LIN_PROPOSTA (one set) less each set's share of the supervision and, when the tests
    // are priced apart, of the tests: unitario x bombas + supervision (+ tests apart) is the line's
    // total (as printed, to the cent, it may miss it by a cent: `arredondada` says by what). When
    // that would leave a negative set price, nothing is split off (`separa` false): the
    // set price is VALOR_UNIT_LIN_PROPOSTA and the supervision and tests print nowhere apart.
    // Nothing when the line's price is empty.
    std::optional<Decimal> unitario;
    bool separa = true;
    // VALOR_UNIT_LIN_PROPOSTA as stored: one set's price, of which the line's total is `bombas` times.
    std::optional<Decimal> precoDoConjunto;
    // The spare-parts line of a pump line (temVinculo): whether there is one, and its
    // VALOR_UNIT_LIN_PROPOSTA (0 when that line does not exist; nothing when its price is empty).
    bool temSobressalentes = false;
    std::optional<Decimal> sobressalentes;
};

// The prices of a line's page. `familia` is the line's family letter; `testesSeparados` the
// "Preço de Testes separado" choice. Throws db::DataError when a counted row holds a damaged
// number, db::DbError when a row cannot be read.
PrecosFax precosDaLinha(const QSqlDatabase& db, const ChaveProposta& chave, const QSqlRecord& linha,
                        const std::optional<QSqlRecord>& proposta, const QString& familia, bool testesSeparados);

// The prices a page prints of its line's price, each as printed (to the cent), against the line's
// total: the set price times the pumps, and the prices split off it (the supervision; the tests
// when priced apart). When they do not add up to the total (a set price rounded to the cent),
// `arredondada` gives the sum they make, so that the page says so under the set price; nothing when
// they do, or when the line has no price.
struct SomaDosPrecos {
    int bombas = 1;
    Decimal unitario;            // the set price as printed
    std::vector<Decimal> aparte; // the prices split off it, as printed
    Decimal soma, total;
};
std::optional<SomaDosPrecos> arredondada(const PrecosFax& precos, bool testesSeparados);
// The note of such a sum, in the print language: "Arredondado ao centavo: 3 x R$ 4.360,63 +
// R$ 852,12 = R$ 13.934,01; total do item R$ 13.934,00."
QString notaDeArredondamento(const SomaDosPrecos& s, const Formato& formato, const std::function<QString(const QString&)>& traduz);

// The scope-of-supply lines of a page from the line's scope rows (in the fixed order of
// acessoriosDaLinha): each row's name as documents print it (nomeDoAcessorioImpresso: its
// description, or its kind for a row the line's price holds under its rule `regra`), capitalised, joins the last line
// when the line and the text together hold at most 100 characters (the ", " separator not
// counted), else it starts a new line and the line before it ends with a comma, so that the reader
// sees the list go on; a text longer than a line wraps at blanks (no comma inside it). Nothing else
// is left out and the rows keep their order. Rows left out: what is not included
// (propostas::fornecedor), a row of another family letter than `familia` (left from an earlier
// family of the line: no price of the line holds it), and in "B" every "MOTOR" row (the motor is in
// the pump's name). A line with spare parts adds the translated "Sobressalentes" by the same rule
// with 110 characters. What the client supplies comes last, each named his: its name
// (nomeDoItemImpresso), capitalised, " - " and the words of textoDoFornecedor ("Coluna - CLIENTE");
// the driver and coupling of a horizontal or slurry line are named his in their own fields instead. With `largura` (the
// width of a text in 11-point canvas units), a line also keeps to the page's width, from the left
// margin to the right end of the frame, its closing comma included.
struct EscopoFax {
    QStringList linhas;
};
using LarguraEscopo = std::function<int(const QString&)>;
EscopoFax escopoDaLinha(const std::vector<QSqlRecord>& acessorios, const QString& familia, precos::RegraPreco regra,
                        bool sobressalentes,
                        const Formato& formato, const std::function<QString(const QString&)>& traduz,
                        const LarguraEscopo& largura = {});

// The items of the maker's a line's scope lists but its set price leaves out: each row of an item
// the maker supplies whose choice was left open (itemDoFabricante, propostas::deixadoADefinir: its
// pages print "a definir") that adds nothing to the line's price (not held by it, or priced at
// nothing), named as the scope lists it, capitalised, in the rows' order; none when there is none.
QStringList itensADefinirForaDoPreco(const QSqlRecord& linha, const std::vector<QSqlRecord>& acessorios,
                                     const QString& familia, precos::RegraPreco regra, const Formato& formato,
                                     const std::function<QString(const QString&)>& traduz);
// The note a page prints under the set price of such a line, in the print language: "O preço não
// inclui os itens a definir: Motor elétrico, Luva elástica."
QString notaItensADefinir(const QStringList& itens, const std::function<QString(const QString&)>& traduz);

// The scope lines a page prints when it has room for `maximo` of them (at least one): all of them
// when they fit; otherwise the first `maximo` - 1 and, last, the translated note that the list
// goes on in the commercial complement.
QStringList escopoQueCabe(const EscopoFax& escopo, int maximo, const std::function<QString(const QString&)>& traduz);

// Whether a line of family letter `familia` is a pump set: all but valves ("F") and spare parts ("P").
bool conjuntoMotobomba(const QString& familia);
// The caption of one unit's price on a line's page: "Preço Unit. Conjunto Motobomba" for a pump
// set, "Preço Unitário" for another line.
const char* legendaPrecoUnitario(const QString& familia);

// True when the line is a pump line (any family but the spare parts, "P") whose LINHA_VINCULO names
// the line of its spare parts (neither empty nor "0", nor the line itself). A spare-parts line names
// in LINHA_VINCULO the pump line it serves: its page prints its own price, never that line's.
bool temVinculo(const QSqlRecord& linha);
// Whether a line's scope of supply names the spare parts: a pump line with its spare-parts line
// (temVinculo), or the spare-parts line itself.
bool nomeiaSobressalentes(const QSqlRecord& linha);

} // namespace vortiga::documentos::fax
