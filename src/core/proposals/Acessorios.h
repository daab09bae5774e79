#pragma once
// The accessory rows of a proposal line (ACESSORIO_LIN_PROPOSTA): the record the scope forms and
// the manual line editors fill, its reset, its price from the accessory catalogue, its insert, and
// the selling price of one unit.
#include "db/Sql.h"
#include "text/Mensagem.h"

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <utility>
#include <vector>

namespace vortiga {

// Where a scope save takes a row's quantity from, which decides what a quantity typed on the price
// build-up sheet for that row becomes at the next save of the scope (escopo::insereLinhas).
enum class OrigemQuantidade {
    Bombas,   // the line's pumps: a quantity typed on the sheet stays
    Conjunto, // a fixed count whatever the pumps (one set of drawings): the sheet's stays
    Medida,   // a measure the row keeps times the pumps (a length): the sheet's stays while the row's
              // attributes are as stored
    Digitada, // typed on the page: the page's, the sheet's it replaces named
};

// One accessory row less its key. Numbers are held as text, as typed (a decimal comma is
// accepted) or as read from the catalogue. The defaults are those of Inic_Reg_Aces.
struct Reg_Aces {
    QString ACESSORIO_PARA_BOMBA; // the item-kind word ("ACIONADOR", "LUVA ELASTICA", "BASE", ...)
    QString DESCRICAO;
    QString QUANTIDADE = QStringLiteral("0");
    QString PERC_DESCONTO = QStringLiteral("0"); // a fraction of one
    QString VALOR_UNITARIO = QStringLiteral("0"); // in the proposal's currency
    QString FATOR = QStringLiteral("1");
    QString CODIGO_SYMIX; // item code of the accessory catalogue
    // A row with no price of its own (a manual editor prices it with the set): VALOR_UNITARIO is
    // stored empty, so that no sheet offers it a price its editor would not count.
    bool semPreco = false;
    // Not stored: where the scope save took QUANTIDADE from.
    OrigemQuantidade origemQuantidade = OrigemQuantidade::Bombas;
    // Not stored: a manual editor's row whose quantity, price, factor and discount are those of an
    // item row of its price sheet (manual::regDaPlanilha).
    bool daPlanilha = false;
    // Not stored: that item row (0-based) when daPlanilha, -1 otherwise.
    int itemPlanilha = -1;
    // Not stored: the scope save prices the row from the accessory catalogue as an item of the
    // maker's it chose (escopo::precoDoCatalogo); a row the catalogue gives no price then keeps the
    // one it had, and the save names it. `semCodigo` says why the row has no item code, when it has
    // none (the catalogue has no pump for the line's frequency, no motor was chosen).
    bool doCatalogo = false;
    Mensagem semCodigo;
    // Not stored: the row waits for its price from the accessory catalogue, looked up with the other
    // rows' in one read (Busca_Precos) once the save has made them all.
    bool precoAdiado = false;
    // Not stored: what a row of the maker's written without a price lacks on the page besides its
    // price (a length not typed), which the save names with it.
    Mensagem falta;
    QString CA1, CA2, CA3, CA4, CA5, CA6, CA7, CA8, CA9, CA10, CA11, CA12, CA13, CA14, CA15;

    // Attribute CA1 to CA15 by its number (1 to 15).
    QString& ca(int n);
    const QString& ca(int n) const;
};

// The key of the line an accessory row belongs to.
struct ChaveLinha {
    QString numero;
    QString versao;
    int linha = 0;
    QString tipoDatasheet; // family letter of the line
};

// The current line of the session (Num_Proposta_Atual, Versao_Proposta_Atual,
// Linha_Proposta_Atual, Tipo_Datasheet_Atual).
ChaveLinha chaveLinhaAtual();

// The catalogue price column for the proposal's currency: "US$" PRECO_UNITARIO_USS, "FPK"
// PRECO_UNITARIO_FPK, any other PRECO_UNITARIO_ACESSORIO.
QString colunaPreco(const QString& moeda);

// The currency (MOEDA) of the proposal of that number and version; empty when not found.
QString moedaProposta(const QSqlDatabase& db, const QString& numero, const QString& versao);

// The name of the item a scope row of key word `chave` stands for, in Portuguese as the documents
// print it (through the dictionary): the description the scope forms give the item ("BOMBA",
// "MOTOR" for a driver, "LUVA ELÁSTICA", "Supervisão de Montagem/Hora", ...), or the key word
// itself for a key word without one. The manual line editors describe their rows by it. (The
// documents name a row stored without a description by the table of kinds, nomeDoTipo.) With the
// line's family letter `familia`, the item a key word stands for in that family: a borehole line's
// ("S") "CABO" is the additional cable its page names so, not a drainage pump's power cable.
QString nomeDoAcessorio(const QString& chave, const QString& familia = {});

// Resets the record: kind and description empty, quantity "0", price "0", discount "0",
// factor "1", item code and attributes empty.
void Inic_Reg_Aces(Reg_Aces& r);

// Sets VALOR_UNITARIO from the catalogue row of CODIGO_SYMIX in the currency's column: "0" when
// the code is empty, empty text when the code is not in the catalogue or has no price there.
// Throws db::DbError when the catalogue cannot be read, db::DataError when the price stored there
// is not a finite number.
void Busca_Preco(const QSqlDatabase& db, Reg_Aces& r, const QString& moeda);
// The same for every row marked precoAdiado (the mark goes), their codes read from the catalogue in
// one statement (an IN list), so that a save of many priced rows asks the server once.
void Busca_Precos(const QSqlDatabase& db, std::vector<Reg_Aces>& regs, const QString& moeda);
// The catalogue prices of `codigos` in the currency's column of ACESSORIOS, read in one statement
// (an IN list), by code: of a code listed twice the first row counts, as Busca_Preco reads it; a
// code the catalogue does not hold is absent. Empty codes are not read.
QHash<QString, QVariant> precosDoCatalogo(const QSqlDatabase& db, const QString& moeda, const QStringList& codigos);

// Whether the row is stored without a price of its own (VALOR_UNITARIO empty): one a manual editor
// prices with the set (semPreco), or one outside the maker's supply (propostas::foraDoFornecimento:
// the client's, or not included), whatever price it was given.
bool semPrecoProprio(const Reg_Aces& r);

// Inserts the record as one row of the line; a row without a price of its own (semPrecoProprio)
// stores none. Any other VALOR_UNITARIO that is not a finite number (an empty one included) is
// stored as 0. Throws db::DbError when QUANTIDADE, PERC_DESCONTO or FATOR is
// not a finite number ("inf" and "nan" are not), when a text is longer than its column, or when
// the database refuses the row (a row of that kind exists already); no row is written then.
void Insere_Reg_Aces(const QSqlDatabase& db, const Reg_Aces& r, const ChaveLinha& chave);
// The INSERT of Insere_Reg_Aces with its values, to be run with others (db::execJuntos). Throws
// db::DbError as Insere_Reg_Aces does before it writes.
db::Pedido pedidoReg_Aces(const Reg_Aces& r, const ChaveLinha& chave);
// The columns of the row as Insere_Reg_Aces writes them, less the key (number, line, version and
// family letter): ACESSORIO_PARA_BOMBA, DESCRICAO, QUANTIDADE, VALOR_UNITARIO, PERC_DESCONTO, FATOR,
// CODIGO_SYMIX, CA1 to CA15. Throws db::DbError as Insere_Reg_Aces does.
std::vector<std::pair<QString, QVariant>> colunasReg_Aces(const Reg_Aces& r);

// Selling price of one unit: unit price x factor x (1 - discount) x (1 + packing + freight +
// commission + financial charges + other), all rates fractions of one.
double Preco_Venda_Acessorio(double precoUnitario, double fator, double desconto, double embalagem, double frete,
                             double comissao, double encargosFinanceiros, double outros);

} // namespace vortiga
