#pragma once
// The price of one proposal line, as every screen and page takes it: which rows the price holds,
// the charges it carries and the rule by which rows and charges make the line's total and the
// price of one set. The price build-up sheet, the manual line editors, the saves that change a
// priced row and the documents that split a price off a line all read a line's price through
// these functions, so that one line has one price everywhere.
//
// Two rules:
//   sheet   a line priced on the price build-up sheet (every line but those of the manual
//           editors): the proposal's charges; packing, freight and financial charges are not
//           taken on the site supervision; total = TRUNC(sub-total + charges) + rounding; one set
//           = total / pumps (a spare-parts line: its total).
//   editor  a line priced on a manual line editor (TIPO_SELECAO "S"): the charges it was priced
//           with, each on the whole sub-total; total = sub-total + charges + rounding, not cut;
//           one set = total / pumps. Every priced row of its family letter counts (the editor
//           prices its packing and its motor like any other row).
#include "db/Retrato.h"
#include "db/Sql.h"
#include "pricing/Decimal.h"
#include "text/Mensagem.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

#include <array>
#include <map>
#include <optional>
#include <vector>

namespace vortiga::precos {

// The charges, in the order of the build-up sheet's rows.
enum class Encargo { Embalagem, Frete, EncargosFinanceiros, Outros, Comissao };
inline constexpr int kEncargos = 5;
using Percentuais = std::array<Decimal, kEncargos>;

// Portuguese caption of a charge row ("Embalagem", "Frete", ...).
QString rotuloEncargo(int encargo);

// The charges of a proposal that has none set: 1 %, 2 %, 2,5 %, 0, 0.
const Percentuais& percentuaisPadrao();

enum class RegraPreco { Planilha, Editor };

// The rule of a line by its TIPO_SELECAO: "S" (a manual editor's line) the editor's, any other the
// sheet's.
RegraPreco regraDaLinha(const QString& tipoSelecao);

// A line's charges.
struct EncargosLinha {
    RegraPreco regra = RegraPreco::Planilha;
    Percentuais percentuais{};
    // Kept in the line's own row (a manual line's ENCARGO_* columns) rather than the proposal's.
    bool proprios = false;
    // The proposal has no charge set, and the defaults (percentuaisPadrao) stand for its zeros.
    bool padrao = false;
};

// The proposal's charges from its PERCENTO_EMBALAGEM, PERCENTO_FRETE, PERCENTO_ENCARGOS_FINAN,
// PERCENTO_OUTROS and PERCENTO_COMISSAO. What a stored 0 means: when any of the five is set (not 0
// nor empty), each is taken as stored and a 0 is 0 %; a proposal with none set (a new enquiry is
// registered with five zeros) takes the defaults, `padrao` saying so. No row: the defaults too.
// Throws db::DataError naming `onde` when one is damaged (not a finite number, or outside 0 to
// 100 %).
//
// How a charge outside 0 to 100 % is read: every page and save refuses it, while the build-up
// sheet, where the user corrects it, shows it as stored (and refuses to write it back).
enum class Leitura { Recusa, ParaCorrigir };
EncargosLinha encargosDaProposta(const std::optional<QSqlRecord>& proposta, const QString& onde,
                                 Leitura leitura = Leitura::Recusa);
// The charges of the stored proposal `numero` / `versao`, read as every page and save reads them.
EncargosLinha encargosGuardados(const QSqlDatabase& db, const QString& numero, const QString& versao);

// The charges of a line from its LINHA_PROPOSTA row (TIPO_SELECAO and the five ENCARGO_* columns)
// and the proposal's (encargosDaProposta): a manual editor's line that keeps the charges it was
// priced with (any ENCARGO_* not empty) takes them, 0 being 0 %; every other line takes the
// proposal's. The rule follows TIPO_SELECAO (regraDaLinha). Throws db::DataError naming `onde`
// when a charge kept in the line is damaged.
EncargosLinha encargosDaLinha(const QSqlRecord& linha, const EncargosLinha& daProposta, const QString& onde,
                              Leitura leitura = Leitura::Recusa);

// The same read from the database: the line (number, version, line number) and its proposal. A
// line that does not exist takes the proposal's charges with the sheet's rule. Throws db::DbError
// when the rows cannot be read, db::DataError when a charge is damaged.
EncargosLinha leEncargosDaLinha(const QSqlDatabase& db, const QString& numero, const QString& versao, int linha);

// Whether charge `encargo` is taken on an item of key word `chave`: under the sheet's rule packing,
// freight and financial charges are not taken on the site supervision ("SUPMONTAGEM"), others and
// commission on every item; under the editor's rule every charge on every item.
bool encargoSobre(RegraPreco regra, int encargo, const QString& chave);
// What one unit of an item's price (after factor and discount) is worth in its line's total: 1 +
// the charges taken on it.
Decimal fatorEncargos(const EncargosLinha& e, const QString& chave);

// The scope rows a line's price holds: the rows of the line's own family letter that have a price
// (VALOR_UNITARIO not null), except those outside the maker's supply (propostas::foraDoFornecimento:
// what the client supplies, or what is not included, whatever price a row of it holds) and, under
// the sheet's rule, those the sheet passes over: the packing ("GAXETA"), the installation kit
// ("KIT") and the motor of a submersible line ("MOTOR" on a "B" line, priced with its pump). Every
// document that splits a price off a line, or names a row without a description by its kind, asks
// the same.
bool passaAoLado(RegraPreco regra, const QString& familiaLinha, const QString& chave);
bool contaNaLinha(RegraPreco regra, const QString& familiaLinha, const QSqlRecord& acessorio);

// One priced row (an accessory row, or a spare part) and the stored row it came from.
struct ItemPreco {
    QString chave;      // ACESSORIO_PARA_BOMBA of an accessory row; empty for a spare part
    int sequencia = 0;  // SEQUENCIA of a spare part
    qint64 quantidade = 0;
    QString descricao;           // as shown (nomeDoItem): the item's name stands for an empty stored one
    QVariant descricaoGuardada;  // DESCRICAO as stored (invalid: not read from a row)
    Decimal preco;
    Decimal fator;
    Decimal desconto; // a fraction: 0,05 is 5 %
    QString ca6;      // CA6 of an accessory row ("MOTOR CLIENTE": a motor the client supplies)

    Decimal valorComDesconto() const; // price x factor x (1 - discount)
    Decimal total() const;            // quantity x valorComDesconto
};

// The figures of a line's price.
struct PrecoCalculado {
    Decimal subTotal;
    std::array<Decimal, kEncargos> encargos{};
    Decimal total;         // the line's price, all its sets, to the cent (totalAoCentavo)
    Decimal precoUnitario; // one set as the sheet shows it: under the sheet's rule TRUNC((sum +
                           // rounding) / pumps), TRUNC(sum) without pumps; under the editor's total / pumps
    Decimal porBomba;      // one set as the line stores it: total / pumps (1 without pumps); a
                           // spare-parts line's total
};
// A line's total as every road computes, stores and prints it: to the cent, half away from zero. A
// line priced by its editor takes its charges on the whole sub-total, which leaves fractions of a
// cent (11 929,575 is 11 929,58); a rounding value typed with them leaves them on any line.
Decimal totalAoCentavo(Decimal total);

// The price of a line's rows with its charges, its rounding value and its number of pumps;
// `pecas` for a spare-parts line. Throws Decimal::ForaDoAlcance when a figure is beyond the range.
PrecoCalculado calculaPreco(const std::vector<ItemPreco>& itens, const EncargosLinha& encargos, Decimal arredondamento,
                            int bombas, bool pecas);
// The same from the rows' key words and totals (quantity x price after factor and discount), as a
// sheet that holds its rows otherwise (a manual line's editor) prices them: the rows the price holds
// only.
struct TotalDoItem {
    QString chave;
    Decimal total;
};
PrecoCalculado calculaPreco(const std::vector<TotalDoItem>& itens, const EncargosLinha& encargos, Decimal arredondamento,
                            int bombas, bool pecas);

// The name a row of key word `chave` and stored description `descricao` goes by on the build-up
// sheet and in the messages of the saves that change its price: its description as stored, or, when
// it has none, the name of the item its key word stands for (nomeDoAcessorio: "ABRAÇADEIRA" for
// "BRACADEIRA", "MOTOR" for "ACIONADOR"), each translated by the dictionary into the language shown.
// `familia` is the line's family letter (nomeDoAcessorio).
QString nomeDoItem(const QString& chave, const QString& descricao, const QString& familia = {});

// The priced rows of a line as the sheet and the documents read them.
struct ItensDaLinha {
    std::vector<ItemPreco> itens; // the rows the price holds (contaNaLinha) of a quantity above 0
    bool comPrecos = false;       // the line has a priced row of its family letter (some perhaps not counted)
    db::RetratoLinhas lidas;      // every priced row read, as text, by key word (by SEQUENCIA for parts)
};
// The priced accessory rows (`pecas` false) or spare parts (`pecas` true) of line `linha` of family
// letter `familia`, in byte order of their key word (spare parts in SEQUENCIA order). A row of
// quantity 0 is read (it stays as it is) but not among the items: nothing of it is in the price.
// Throws db::DataError naming the line and key word when a stored number is damaged, db::DbError
// when the rows cannot be read.
ItensDaLinha leItensDaLinha(const QSqlDatabase& db, const QString& numero, const QString& versao, int linha,
                            const QString& familia, RegraPreco regra, bool pecas);
// The statement that reads those rows, and the column each is known by.
QString sqlItensDaLinha(bool pecas);
QStringList chaveItensDaLinha(bool pecas);

// The rows of every line of a proposal by line and family letter (TIPO_DATASHEET as stored), each
// as the line's own statement reads it: one statement for the whole proposal. With `soComPreco` the
// priced rows only (those sqlItensDaLinha reads); with `trava` they are locked on the server until
// the transaction ends.
using RegistrosPorLinha = std::map<std::pair<int, QString>, std::vector<QSqlRecord>>;
RegistrosPorLinha leRegistrosDaProposta(const QSqlDatabase& db, const QString& numero, const QString& versao, bool pecas,
                                        bool soComPreco, bool trava = false);
// The same read sent with other statements (db::execJuntos): its statement, and the rows it gave.
db::Pedido pedidoRegistrosDaProposta(const QSqlDatabase& db, const QString& numero, const QString& versao, bool pecas,
                                     bool soComPreco, bool trava = false);
RegistrosPorLinha registrosDaProposta(QSqlQuery& q);
// leItensDaLinha from the rows of the line already read (its entry of leRegistrosDaProposta; the
// rows without a price are left out here).
ItensDaLinha itensDaLinha(const std::vector<QSqlRecord>& registros, const QString& numero, const QString& versao,
                          int linha, const QString& familia, RegraPreco regra, bool pecas);

// The price the build-up sheet writes for a line from its rows stored now: the total, the
// rounding value, the price of one set, and the number of pumps when the line has a "BOMBA" row (its
// quantity). Nothing when the line has no priced row (its price was given outside the sheet).
struct PrecoLinha {
    Decimal total, arredondamento, porBomba;
    std::optional<int> bombas;
};
// Throws PrecoForaDoAlcance when the rows' figures are too large for the computation.
class PrecoForaDoAlcance : public db::DbError {
public:
    using db::DbError::DbError;
};
std::optional<PrecoLinha> precoDasLinhasGuardadas(const QSqlDatabase& db, const QString& numero, const QString& versao,
                                                  int linha);

// A line as one read gives it (leLinha): its LINHA_PROPOSTA row and its proposal's PROPOSTA row,
// whole (none when missing), and every accessory row and spare part of the line, of every family
// letter, whole.
struct LinhaLida {
    std::optional<QSqlRecord> linha, proposta;
    std::vector<QSqlRecord> acessorios, pecas;
};
// Reads it in one round trip on the server (db::execJuntos); with `trava` the line's row is locked
// on the server first, until the transaction ends, as PrecosDaLinha locks it.
LinhaLida leLinha(const QSqlDatabase& db, const QString& numero, const QString& versao, int linha, bool trava = false);
// The statements of that read, to be sent after other statements in the same round trip
// (db::execJuntos), and the line from their results: the four of `q` from place `desde` on.
QList<db::Pedido> pedidosLeLinha(const QSqlDatabase& db, const QString& numero, const QString& versao, int linha,
                                 bool trava = false);
LinhaLida linhaLidaDe(std::vector<QSqlQuery>& q, size_t desde = 0);
// precoDasLinhasGuardadas from the rows of that read.
std::optional<PrecoLinha> precoDasLinhas(const LinhaLida& l, const QString& numero, const QString& versao, int linha);
// Whether a line's row (its VALOR_UNITARIO, VALOR_ARREDONDAMENTO, VALOR_UNIT_LIN_PROPOSTA and
// QTD_BOMBAS) holds the price `p`, compared as the columns keep it.
bool guardaOPreco(const QSqlRecord& linha, const PrecoLinha& p);

// The priced rows of a line before a save writes them, so that the save can bring the line's
// stored price in line with its rows afterwards: when a priced row changed (its quantity, price,
// factor, discount, or a row added or deleted), atualiza() writes into the line's row what the
// build-up sheet writes for its rows now (precoDasLinhasGuardadas) and recomputes the proposal's
// totals; a save that deleted every priced row sets the line's price to 0, and a save that changed
// no priced row changes no price. Both inside the save's transaction. The line's row is locked
// first (on the server), as the build-up sheet's write-back locks it.
class PrecosDaLinha {
public:
    PrecosDaLinha(const QSqlDatabase& db, QString numero, QString versao, int linha);
    // The same from the caller's read of the line, made with the line's row locked (leLinha with `trava`).
    PrecosDaLinha(const QSqlDatabase& db, QString numero, QString versao, int linha, const LinhaLida& lida);
    // True when the line's stored price changed. Throws db::DbError (StatusDesatualizado when the
    // totals refuse it) as the writes do.
    bool atualiza();
    // The same from the caller's read of the line after the writes (`agora`, leLinha).
    bool atualiza(const LinhaLida& agora);
    // The same in two round trips on the server: the line's price written with the reads of the
    // proposal's totals, then the totals written with `releitura` (the caller's read of the line as
    // the action leaves it). The queries of `releitura` when the price was written; nothing (nothing
    // written, nothing read) when the price stays.
    std::optional<std::vector<QSqlQuery>> atualiza(const LinhaLida& agora, const QList<db::Pedido>& releitura);

private:
    db::RetratoLinhas retrato(const LinhaLida& l) const;
    QSqlDatabase db_;
    QString numero_, versao_;
    int linha_;
    db::RetratoLinhas antes_;
};

// Writes what precoDasLinhasGuardadas gives into the line's row when it differs from what is stored
// (VALOR_UNITARIO, VALOR_ARREDONDAMENTO, VALOR_UNIT_LIN_PROPOSTA, QTD_BOMBAS); the proposal's
// totals are the caller's. True when written.
bool regravaPrecoDaLinha(const QSqlDatabase& db, const QString& numero, const QString& versao, int linha);

// The motor a line's price holds, printed apart from it on every page that prints it apart: the
// line's driver row ("ACIONADOR", else "MOTOR") that its price holds (`itens`, as leItensDaLinha
// reads them), with the charges the line takes on it, one set's share rounded to a whole number
// (halves to the even neighbour) and never more than one set's price `precoDoConjunto` (when
// given). `porConjunto` x `bombas` is `total`. Zero without such a row, for a motor the client
// supplies (CA6 "MOTOR CLIENTE"), or a motor priced 0.
struct MotorDaLinha {
    Decimal porConjunto, total;
    int bombas = 1;
    std::optional<ItemPreco> item; // the driver row
    bool ehZero() const { return total.ehZero(); }
};
MotorDaLinha motorDaLinha(const std::vector<ItemPreco>& itens, const EncargosLinha& encargos, int bombas,
                          std::optional<Decimal> precoDoConjunto);

// Whether a line's motor prints apart from its set price on the pages that print it apart when the
// user asks for it (`pedido`: the simplified proposal's "Preço do Motor por Conjunto", the price
// sheet's motor row): a motor the line's price holds (`motor` not zero) of a model whose motor is
// sold apart. The model "ZOQ" never has its motor priced apart (modeloComMotorAparte). Every page
// asks this one rule, so that a motor shows apart on all of them or on none.
bool modeloComMotorAparte(const QString& modelo);
bool motorImpressoAparte(bool pedido, const QString& modelo, const MotorDaLinha& motor);

// A stored money, factor or fraction column: 0 when empty; db::DataError naming `tabela`, `coluna`
// and `linha` when it is not a finite number within the range of Decimal.
Decimal decimalGuardado(const QVariant& v, const QString& tabela, const QString& coluna, const QString& linha);
// A stored whole number from 0: 0 when empty; db::DataError when damaged or not whole.
qint64 inteiroGuardado(const QVariant& v, const QString& tabela, const QString& coluna, const QString& linha);

} // namespace vortiga::precos
