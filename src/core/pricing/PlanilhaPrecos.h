#pragma once
// The price build-up of one proposal version ("Composição de Preços"): one sheet per line of the
// proposal with its priced accessory rows (or, on a spare-parts line, its spare parts), the five
// charges of the proposal, the rounding value, the line's total and the price of one pump, and a
// summary ("Resumo") with the total of each line and of the proposal.
//
// Item sheet of u item rows (rows counted from 1, as the user sees them):
//   1 .. u   item: A quantity, B description, C unit price, D factor, E discount (a fraction),
//            F = C x D - E x (C x D), G = A x F
//   u+1      "Sub-Total"               G = sum of the item totals
//   u+2..u+4 packing, freight, financial charges: C percentage, G = (sub-total - supervision) x C
//            (the supervision row is the item "SUPMONTAGEM"; without one, the whole sub-total)
//   u+5, u+6 others, commission: G = sub-total x C
//   u+7      "Valor para Arredondamento" G = rounding value
//   u+8      total label; G = TRUNC(sum of rows u+1 to u+6) + rounding;
//            F = TRUNC((sum + rounding) / QTD_BOMBAS) with 1 pump or more, TRUNC(sum) with none.
// A sheet without priced rows is empty (no row at all). Every amount is a vortiga::Decimal.
#include "db/Retrato.h"
#include "pricing/Decimal.h"
#include "pricing/PrecoLinha.h"
#include "proposals/Alteracao.h"
#include "text/Mensagem.h"
#include "text/Numero.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

namespace vortiga::precos {

// The figures of one item sheet.
using TotaisFolha = PrecoCalculado;

// One proposal line and its item rows.
struct FolhaPrecos {
    int linha = 0;
    QString tipoDatasheet;   // family letter; "P" spare parts
    QString tipoLinha;       // "B" basic, "A" alternative
    QString linhaRefAltern;  // the line an alternative stands for
    QString linhaVinculo;    // pump line of a spare-parts line
    int qtdBombas = 0;       // QTD_BOMBAS as stored
    // The line's charges and rule (encargosDaLinha): a manual editor's line keeps its own charges,
    // edited on its own sheet; every other line takes the proposal's (PlanilhaPrecos::percentuais).
    EncargosLinha encargos;
    // Header of the sheet.
    QString modelo, tag, tamanho, rotacao, potencia;
    // A vertical line's column and variation (VERTICAIS.COLUNA and NUM_VARIACAO), shown beside
    // "Col:" and "Var:"; empty for the other families.
    QString coluna, variacao;

    std::vector<ItemPreco> itens;
    Decimal arredondamento;
    // The line has priced rows (accessory rows, some perhaps passed over, or spare parts); a line
    // without any gets an empty sheet and is not written back.
    bool comPrecos = false;
    bool dePecas = false; // the rows are spare parts (SOBRESSALENTES)
    // The line's price as stored (VALOR_UNIT_LIN_PROPOSTA times its pumps, as the proposal totals
    // count it): an empty sheet's line may be priced outside the sheet (the follow-up sheet's item
    // form, a data sheet), and the summary counts it so.
    Decimal totalGuardado;
    // The line's row as read (and as last written back): its price columns tell whether it holds
    // what the sheet computes (PlanilhaPrecos::linhasComPrecoDiferente).
    QSqlRecord guardada;

    bool vazia() const { return !comPrecos; }
    // An empty sheet whose line holds a price of its own.
    bool precoForaDaPlanilha() const { return vazia() && !totalGuardado.ehZero(); }
    bool alternativa() const { return tipoLinha == QLatin1String("A"); }
    bool sobressalentes() const { return tipoDatasheet == QLatin1String("P"); }
    // The line is priced with charges of its own.
    bool encargosProprios() const { return encargos.proprios; }
    // "Item 3".
    QString nome() const;
    // "Total do Item 3", with " (Alternativa do item 1)" and " - Sobressalentes do item 1".
    Mensagem rotuloTotal() const;
    // Index of the supervision item ("SUPMONTAGEM"), or -1.
    int supervisao() const;
    // The number of pumps the line will have: the quantity of its "BOMBA" row when it has one,
    // otherwise QTD_BOMBAS as stored.
    int bombas() const;
    // Rows of the sheet: item rows + 8, or 0 for an empty sheet.
    int ultimaLinha() const { return vazia() ? 0 : int(itens.size()) + 8; }
};

// What the sheets were built from, as the write-back compares it with the rows stored then: the
// proposal's charges, each line's row and each non-empty sheet's priced rows (by key word, or by
// SEQUENCIA for spare parts).
struct LidoPlanilha {
    db::RetratoLinhas percentuais; // the proposal's row
    db::RetratoLinhas linhas;      // by line number
    std::map<int, db::RetratoLinhas> itens; // by line number
};

// What the user can change on the sheets, as built: a write-back of sheets that still hold it
// writes nothing.
struct EditavelPlanilha {
    Percentuais percentuais{};
    std::vector<std::tuple<std::vector<ItemPreco>, Decimal, Percentuais>> folhas; // items, rounding, own charges
    bool operator==(const EditavelPlanilha&) const;
};

// The build-up of one proposal version.
struct PlanilhaPrecos {
    QString numero, versao, moeda, cliente;
    std::optional<Decimal> fatorIcms; // of the project's state; shown only
    Percentuais percentuais{};        // the proposal's charges, edited on the first non-empty sheet that takes them
    bool percentuaisPadrao = false;   // the proposal has none set: the defaults stand for its zeros
    std::vector<FolhaPrecos> folhas;  // in line order
    std::optional<LidoPlanilha> lido; // what montaPlanilha (or the last write-back) read
    std::optional<EditavelPlanilha> inicial; // what the sheets held when built (or last written back)

    // Index of the sheet whose charges, the proposal's, are edited (the first non-empty one that
    // takes the proposal's charges), or -1.
    int folhaDosPercentuais() const;
    // The charges sheet `folha` prices with: its line's own, or the proposal's.
    EncargosLinha encargosDaFolha(int folha) const;
    // What the user can change, as it stands now.
    EditavelPlanilha editavel() const;
    // True when something was changed since the sheets were built (or last written back); sheets
    // built in code (no `inicial`) count as changed.
    bool alterada() const;
    // True when the user changed a value since the sheets were built (or last written back): typed
    // in a cell, or put on every row by "Aplicar Fatores". A stored price other than the one the
    // sheet computes (linhasComPrecoDiferente) is no change of the user's.
    bool digitada() const;
    // The lines whose row holds a price other than the one their sheet computes from the rows and
    // charges stored (a price written under other rules, or by another road), computed from the
    // sheets as read or last written back (`inicial`), never from what is typed since: the
    // write-back writes the computed one, so a sheet with such a line counts as changed (alterada).
    std::vector<int> linhasComPrecoDiferente() const;
    TotaisFolha totais(int folha) const;
    // The total of a line: its sheet's, or for an empty sheet the price stored outside the sheet.
    Decimal totalDaLinha(int folha) const;
    // Sum of the totals of the basic lines, and of the alternative ones (totalDaLinha).
    Decimal totalBasico() const;
    Decimal totalAlternativo() const;
    bool temAlternativa() const;
    // The sheet of a line number, or -1.
    int folhaDaLinha(int linha) const;
    int maiorLinha() const;
};

// Reading a number typed into a sheet (the proposal's and a manual line's), through the one reader
// of typed numbers in the interface language's format: "1.500,00" and "1.500" are 1500 in
// Portuguese and Spanish, "1,500.00" in English; a thousands separator is never a decimal mark
// ("1.5" is refused in Portuguese). An empty text is 0. A quantity is a whole number from 0 to
// 2.147.483.647. An amount (a price, a UPK, a rounding value) is within kValorMaximoDigitado either
// sign. A percentage (a discount, a charge) is typed as the sheet shows it, in percent, with or
// without "%" ("3" and "3%" are 3 %), from 0 to 100; it is returned as the fraction the sheet
// computes with (0,03). A factor put on every row at once (FatorAplicado: "Aplicar Fatores",
// "Aplica Fator/Desc") multiplies the prices: it is greater than 0, as a discount is from 0 to 100.
enum class TipoNumero { Quantidade, Valor, Fator, FatorAplicado, Percentual };
// What the reader takes for each kind (a percentage without its "%").
numero::Campo campoNumero(TipoNumero tipo);
// Why a typed number is refused.
enum class RecusaNumero { NaoNumero, ForaDaFaixa };
struct NumeroDigitado {
    std::optional<Decimal> valor;                   // when accepted
    RecusaNumero recusa = RecusaNumero::NaoNumero; // when refused
    numero::Leitura leitura;                        // the reader's reading
};
NumeroDigitado leNumeroDigitado(const QString& texto, TipoNumero tipo);
// The refusal of a typed number of the sheet, naming its field `rotulo` (a column's caption) as the
// one reader refuses; empty when it was read.
Mensagem recusaDigitado(const NumeroDigitado& n, const QString& texto, TipoNumero tipo, const QString& rotulo);
// The value alone; nothing when refused.
std::optional<Decimal> leNumero(const QString& texto, TipoNumero tipo);
// The message refusing a typed text: the pattern `naoNumero` or `foraDaFaixa` by the reason, with
// the text as its value.
Mensagem recusaNumero(const NumeroDigitado& n, const QString& texto, const char* naoNumero, const char* foraDaFaixa);

// The largest amount a sheet takes typed (a price, a UPK, a rounding value), either sign: a number
// beyond it is refused as beyond the limit (ForaDaFaixa), never as no number. It is the money limit
// of the program: every money figure (a price typed on any form, a line's total, a proposal's
// totals) is checked against it where it is stored.
inline constexpr Decimal kValorMaximoDigitado = Decimal::deMicros(999'999'999'999'990'000);
// The money limit as a message names it, in the interface language's format ("999.999.999.999,99").
QString textoLimiteDinheiro();
// Whether an amount is beyond the money limit (either sign).
bool alemDoLimite(const Decimal& valor);
// A field of money typed by the user: the cents every page shows and prints, no more (a price of
// "1.200,555" would show 1.200,56 and compute another total), within the money limit (from 0, or
// either sign with `sinal`); a refusal names the field and the limit or the decimals.
numero::Campo campoDinheiro(bool sinal = false);
// The refusal of a typed amount (TipoNumero::Valor): the pattern `naoNumero` for no number, or
// beyond the limit, which it names (as the weight field names its own).
Mensagem recusaValor(const NumeroDigitado& n, const QString& texto, const char* naoNumero);
// The text a percentage (a fraction) offers for editing: in percent, with the interface language's
// decimal mark, "2,5".
QString textoPercentual(Decimal fracao);

// An editable cell that takes a number: its kind and the caption that names it (its column's title,
// or its row's for a charge and the rounding value); nothing for a text cell or one not editable.
struct CelulaNumerica {
    TipoNumero tipo;
    QString rotulo;
};
std::optional<CelulaNumerica> celulaNumerica(const PlanilhaPrecos& p, int folha, int linha, int coluna);
// The figures of the sheets (a row's sum, a line's total, a set's price, the proposal's totals) beyond
// the money the program holds, kValorMaximoDigitado either sign, or beyond computing: the index of
// each sheet holding one, -1 for the proposal's totals.
std::set<int> figurasAlemDoLimite(const PlanilhaPrecos& p);
// The refusal of a value typed as `texto` into the field `rotulo` when, taken, it leaves a figure of
// the sheets beyond that limit that was within it before (`jaAlem`, figurasAlemDoLimite before the
// value was taken: a figure stored beyond it blames no value typed); nothing otherwise.
std::optional<Mensagem> totaisForaDoLimite(const PlanilhaPrecos& p, const QString& texto, const QString& rotulo,
                                           const std::set<int>& jaAlem = {});

// Factor and discount on every item row whose factor is not 0. Both texts are checked first:
// a text that is not a number, a factor that is not greater than 0 or a discount outside 0 to
// 100 %, changes nothing and says which field is wrong.
std::optional<Mensagem> aplicaFatores(PlanilhaPrecos& p, const QString& fator, const QString& desconto);

// What a write-back refuses, before anything is written: a discount or a charge outside 0 to
// 100 % (a damaged stored value), an item row whose price after factor and discount is negative,
// or a line whose total or price of one pump is negative. Nothing when the sheets may be saved.
std::optional<Mensagem> recusaGravacao(const PlanilhaPrecos& p);

// The item rows that entered the sheets at price 0 (a catalogue without a code or a price for
// them, a row the scope writes unpriced): per line, the rows' descriptions, in sheet order. Lines
// without such rows are left out.
struct SemPreco {
    int linha = 0;
    QStringList itens;
};
std::vector<SemPreco> itensSemPreco(const PlanilhaPrecos& p);
// The notice the sheet gives when it opens with such rows, each line named as its sheet ("Item 3",
// translated by `tr`, identity when empty); nothing when every row has a price.
using Tradutor = std::function<QString(const QString&)>;
std::optional<Mensagem> avisoSemPreco(const PlanilhaPrecos& p, const Tradutor& tr = {});
// What the sheets show other than what is stored, said on the sheet: the proposal has no charges
// set and its lines show (and a write-back writes) the defaults. Nothing otherwise.
std::optional<Mensagem> avisoPercentuaisPadrao(const PlanilhaPrecos& p);
// The notice of the lines whose stored price differs from their sheet's (linhasComPrecoDiferente).
std::optional<Mensagem> avisoPrecoDiferente(const PlanilhaPrecos& p);

// ---------------------------------------------------------------------------------------------
// The grid of a sheet as it is shown and printed: texts in the sheet's pt-BR formats.

enum class Estilo { Normal, Negrito, Italico, Total /* 10 points, bold */ };
inline constexpr int kColunasFolha = 7;
inline constexpr int kColunasResumo = 2;

struct Celula {
    QString texto;
    Estilo estilo = Estilo::Normal;
    bool numero = false;   // right-aligned
    bool editavel = false;
};
using LinhaGrade = std::vector<Celula>;

// The grids' captions are translated by `tr` (identity when empty).
std::vector<LinhaGrade> gradeFolha(const PlanilhaPrecos& p, int folha, const Tradutor& tr = {});
std::vector<LinhaGrade> gradeResumo(const PlanilhaPrecos& p, const Tradutor& tr = {});
// Column headings and widths (in 1/256 of a character).
QStringList titulosFolha();
QStringList titulosResumo();
const std::vector<int>& largurasFolha();
const std::vector<int>& largurasResumo();

// Formats: "#", "0,0###", "#0,0#%", " ###.###.##0,00; -###.###.##0,00" (the separators of the
// interface language: " ###,###,##0.00" in English); zero shows nothing.
QString formataQuantidade(qint64 v);
QString formataFator(Decimal v);
QString formataPercentual(Decimal v);
QString formataValor(Decimal v);
// What a row of a sheet works out from the figures typed on it (its price after factor and discount,
// its total): formatted as formataValor, with every decimal the figure holds beyond the cents (up to
// the sixth, as the sheet computes). A row's shown price times its quantity is then its shown total,
// and the rows' shown totals add up to the sub-total to the cent (210,0925 x 2 shows 420,185,
// never 210,09 x 2 as 420,19); the sub-total, the charges and the totals keep the cents.
QString formataValorCalculado(Decimal v);

// The text a cell offers for editing, numbers in the interface language's format; empty for a cell
// that cannot be edited.
QString textoEdicao(const PlanilhaPrecos& p, int folha, int linha, int coluna);
// Sets an editable cell (row and column from 0) from a typed text. A text that is not a number
// of the cell's kind changes nothing and says why, naming the cell (celulaNumerica); so does a
// value whose totals leave the money the program holds (totaisForaDoLimite), and a cell that
// cannot be edited.
std::optional<Mensagem> editaCelula(PlanilhaPrecos& p, int folha, int linha, int coluna, const QString& texto);

// ---------------------------------------------------------------------------------------------
// Database.

// Why a proposal cannot be priced.
enum class MotivoPlanilha {
    PropostaInexistente,
    SemAcesso,
    ValorRecusado, // a write-back that recusaGravacao refuses
    Desatualizada, // a row the sheets were built from was changed since by another save
};
class PlanilhaRecusada : public db::DbError {
public:
    PlanilhaRecusada(MotivoPlanilha motivo, Mensagem aviso) : db::DbError(std::move(aviso)), motivo(motivo) {}
    MotivoPlanilha motivo;
};

// The proposal list and the version list of the form: the shared ones of the proposals.
using propostas::propostasVisiveis;
using propostas::versoesProposta;

// Builds the sheets of the proposal version: one per line, in line order, each with the priced rows
// its price holds (leItensDaLinha: accessory rows in byte order of their key word, "GAXETA", "KIT",
// and "MOTOR" of a submersible line passed over under the sheet's rule, rows of quantity 0 left
// out) or, without any, its priced spare parts in SEQUENCIA order; each line with its charges
// (encargosDaLinha).
// Throws PlanilhaRecusada when the proposal does not exist or the user's role does not reach it,
// db::DataError naming the line and key word when a stored number is damaged, db::DbError otherwise.
PlanilhaPrecos montaPlanilha(const QSqlDatabase& db, const propostas::Autor& autor, const QString& numero,
                             const QString& versao);

// What the write-back writes into the LINHA_PROPOSTA row of sheet `folha`: the line's total, its
// rounding value, the price of one pump (the total divided by the pumps; the total itself for
// spare parts) and, when the sheet has a "BOMBA" row, the number of pumps: that row's quantity.
PrecoLinha precoDaLinha(const PlanilhaPrecos& p, int folha);

// Writes the sheets back in one transaction: every item row into the row it came from (by key
// word, or by SEQUENCIA), QTD_BOMBAS from the "BOMBA" row, the line's total, rounding and price of
// one pump, a manual line's own charges into its row, the proposal's five charges (from the first
// non-empty sheet that takes them), then the proposal totals. The key word a sheet shows for an
// empty stored description is written back as the stored description while it is unchanged; the
// defaults a proposal without charges shows are written as its charges. Empty sheets write
// nothing, and sheets nobody changed since they were built (PlanilhaPrecos::alterada) write
// nothing at all: gravaPlanilha then returns false. Sheets built by montaPlanilha are first compared with the rows
// stored now (locked on the server until the end): a line row, a priced row or the proposal's
// charges that another save changed, deleted or added since the sheets were built refuse the
// whole write-back, naming the item and the row. After the write `p.lido` holds what is stored,
// so that the next write-back of the same sheets compares with it. Throws PlanilhaRecusada
// (ValorRecusado when recusaGravacao refuses the sheets, Desatualizada for a changed row),
// propostas::AlteracaoRecusada when the user may not change the proposal, db::DbError saying what
// failed otherwise; nothing is changed then.
bool gravaPlanilha(const QSqlDatabase& db, const propostas::Autor& autor, PlanilhaPrecos& p);
// The same writes inside the caller's transaction (the demo rows of a new database).
void escrevePlanilha(const QSqlDatabase& db, const propostas::Autor& autor, const PlanilhaPrecos& p);

// The sheet the partial print asks for: a line number prints its sheet, the highest line + 1 the
// summary; anything else that is a whole number is refused ("Item inválido."); a text that is not
// a whole number does nothing.
struct EscolhaImpressao {
    enum class Tipo { Nada, Invalido, Folha, Resumo } tipo = Tipo::Nada;
    int folha = -1;
};
EscolhaImpressao escolheImpressao(const PlanilhaPrecos& p, const QString& resposta);

} // namespace vortiga::precos
