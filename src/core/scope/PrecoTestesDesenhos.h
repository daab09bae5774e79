#pragma once
// The prices of a line's tests programme (SIMPLES_PCQ) and drawings list (SIMPLES_DESENHO), read
// from the line's own stored rows: the scope saves write them as the unit prices of the accessory
// rows "TESTES E ENSAIOS" and "DESENHOS".
#include "db/Memoria.h"
#include "pricing/Decimal.h"
#include "proposals/Acessorios.h"
#include "scope/PrecosDaGravacao.h"

#include <QSqlDatabase>
#include <QStringList>

#include <optional>

namespace vortiga::escopo {

struct [[nodiscard]] PrecoItens {
    Decimal total;         // in the proposal's currency
    QStringList semPreco;  // items that added nothing because the catalogue has no price for them
    // Of a save of the tests programme or the drawings list: what it did to the line's price, row by
    // row (the row it priced again); empty otherwise.
    TrocasDaLinha trocas;
};

// The column of TIPO_TESTE whose item code prices a stored test, by the row's inspection letter
// (SIMPLES_PCQ.TIPO_INSPECAO): "C" (with the client's inspector) COD_SYMIX_COM_INSP; "S" (without)
// and "D" (inspection by the test's documents: printed with no inspection word) COD_SYMIX_SEM_INSP,
// the test being made with no inspector attending. Nothing for any other letter (a damaged row).
// The one rule of the tests programme's save and of every family's scope save.
std::optional<QString> colunaCodigoTeste(const QString& inspecao);

// Total of the line's stored tests programme in the currency `moeda` ("US$", "FPK", other).
// Throws db::DbError when the rows cannot be read, db::DataError when a stored row is damaged.
PrecoItens precoTestes(const QSqlDatabase& db, const ChaveLinha& chave, const QString& moeda);

// Total of the line's stored drawings list for the pump series `modelo` in the currency `moeda`.
// Throws as precoTestes.
PrecoItens precoDesenhos(const QSqlDatabase& db, const ChaveLinha& chave, const QString& moeda, const QString& modelo);

// The two companions whose totals price a line's accessory rows: the tests programme ("TESTES E
// ENSAIOS") and the drawings list ("DESENHOS").
enum class TipoCompanheiro { Testes, Desenhos };

// Whether the line's family prices its companion row with the companion's total, whichever form
// writes or prices the row again (the family's scope save, the tests programme, the drawings
// list): the horizontal, vertical, submersible and borehole lines price both; the slurry lines
// their tests only; the package lines (any family, series "TORVEGOLT...") neither; any other line
// neither. `tipoDatasheet` is the line's family letter, `modelo` its series as stored.
bool companheiroComPreco(const QString& tipoDatasheet, const QString& modelo, TipoCompanheiro c);

// The companion row ("TESTES E ENSAIOS", "DESENHOS") as the scope page of the line's family
// (`familia`, its letter) writes it, without its price: its description, quantity (the tests one
// per pump, `qtdBombas` as stored; the drawings one set) and supplier mark. Every road that adds the
// row (the family's save, the programme's or list's save on a line that has none) writes this one.
Reg_Aces linhaDoCompanheiro(const QString& familia, TipoCompanheiro c, const QString& qtdBombas);

// The drainage family keeps its tests and drawings choices in its own row (SUBMERSIVEL's PCQ_SUBVEL,
// DESENHO_SUBVEL: "C" with, "S" without), which its page loads: every road that adds or removes the
// companion writes it with its other writes, so that the page opened again shows what is stored.
// The statement that writes it; nothing for a line of another family (`chave.tipoDatasheet`; an
// unknown family is written by the key, which no row of another family has).
std::optional<db::Pedido> pedidoEscolhaDaFamilia(const ChaveLinha& chave, TipoCompanheiro c, bool com);

// The unit price of the line's companion row: the stored programme's (list's) total when the
// line's family (chave.tipoDatasheet and `modelo`) prices the row, with the items the catalogue
// has no price for; otherwise 0 and no item named. Throws as precoTestes.
PrecoItens precoCompanheiro(const QSqlDatabase& db, const ChaveLinha& chave, const QString& moeda, const QString& modelo,
                            TipoCompanheiro c);

// The unit prices of both companion rows of a line, as precoCompanheiro gives each (`testes` and
// `desenhos` say which are wanted; one not wanted is 0 with no item named): the stored rows of
// both and the catalogue's lists their codes come from read together, the prices of every item
// in one read. `doCatalogo` are other reads of the catalogue the caller's save makes, sent (when not
// yet kept) in the same round trip and kept for the session, to be read again from there. Throws as
// precoTestes.
struct Companheiros {
    PrecoItens testes, desenhos;
};
Companheiros precoCompanheiros(const QSqlDatabase& db, const ChaveLinha& chave, const QString& moeda, const QString& modelo,
                               bool testes, bool desenhos, const QList<db::Leitura>& doCatalogo = {});

} // namespace vortiga::escopo
