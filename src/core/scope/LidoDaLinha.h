#pragma once
// What a window of a scope set read of its line: every row its actions write or price from (the
// line's row, its family rows, its accessory rows, its tests programme and drawings list), taken
// with the rows the page shows. Every action of the set that writes the line (each family's save,
// "Excluir", a page's "Sem", the tests programme's and drawings list's "Gravar" and "Excluir")
// is given it and, inside its transaction and after the line's row is locked, compares it with the
// rows stored then (PrecosDaGravacao): when another save changed, deleted or added one of them
// meanwhile, the action writes nothing and says which. It gives back what it left stored, the
// reading of the set's next action.
//
// Only a read makes one (leLidoDaLinha, or the reads that carry one: the load's, PrecosDaGravacao's),
// so that no action can be called without what its window read.
#include "db/Memoria.h"
#include "db/Retrato.h"
#include "db/Sql.h"
#include "pricing/PrecoLinha.h"
#include "proposals/Acessorios.h"
#include "proposals/Alteracao.h"
#include "text/Mensagem.h"

#include <QList>
#include <QStringList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>

#include <optional>
#include <vector>

namespace vortiga::escopo {

class LidoDaLinha {
public:
    const db::RetratoLinhas& linhas() const { return linhas_; }
    // Whether it is a reading of the line `c` (its proposal, version and item).
    bool daLinha(const ChaveLinha& c) const
    {
        return c.numero == chave_.numero && c.versao == chave_.versao && c.linha == chave_.linha;
    }

private:
    friend struct LeitorDaLinha;
    LidoDaLinha(db::RetratoLinhas linhas, ChaveLinha chave) : linhas_(std::move(linhas)), chave_(std::move(chave)) {}
    db::RetratoLinhas linhas_;
    ChaveLinha chave_;
};

// The tables of the families' own rows of a line (one row a family letter at most).
const QStringList& tabelasDasFamilias();

// The line read with its priced rows (precos::LinhaLida) and what a window of the set reads of it.
struct LinhaDoEscopo {
    precos::LinhaLida linha;
    LidoDaLinha lido;
};

// The statements of the rows a reading holds besides the line's row and its accessory rows (which
// precos::pedidosLeLinha reads): its family rows, its tests programme and drawings list.
QList<db::Pedido> pedidosDoLido(const ChaveLinha& chave);
// The reading from the line's row and accessory rows (as read with them) and the results of
// pedidosDoLido from place `desde` of `q`.
LidoDaLinha lidoDe(const ChaveLinha& chave, const std::optional<QSqlRecord>& linha, const std::vector<QSqlRecord>& acessorios,
                   std::vector<QSqlQuery>& q, size_t desde);
// The same from the rows of those reads (db::leJuntos).
LidoDaLinha lidoDe(const ChaveLinha& chave, const std::optional<QSqlRecord>& linha, const std::vector<QSqlRecord>& acessorios,
                   const std::vector<db::Linhas>& lidas, size_t desde);

// The line and its reading in one round trip on the server; with `trava` the line's row is locked
// first, until the transaction ends (as precos::leLinha locks it).
LinhaDoEscopo leLinhaDoEscopo(const QSqlDatabase& db, const ChaveLinha& chave, bool trava = false);
// The statements of that read, to be sent with others (db::execJuntos), and the line made of their
// queries from place `desde` of `q` on.
QList<db::Pedido> pedidosLinhaDoEscopo(const QSqlDatabase& db, const ChaveLinha& chave, bool trava = false);
LinhaDoEscopo linhaDoEscopoDe(const ChaveLinha& chave, std::vector<QSqlQuery>& q, size_t desde = 0);
// The start of every save or delete of a line's scope, in its transaction: the line read with its
// row locked (leLinhaDoEscopo with `trava`), `extra` statements in the same round trip (their queries
// kept in `extra`, in order), and the user's right to change the proposal checked from the proposal's
// row it read (propostas::exigeAlteracao, which throws).
struct LinhaParaAlterar {
    LinhaDoEscopo agora;
    std::vector<QSqlQuery> extra;
};
LinhaParaAlterar leParaAlterar(const QSqlDatabase& db, const propostas::Autor& autor, const ChaveLinha& chave,
                               const QList<db::Pedido>& extra = {});
// The reading alone (one round trip): what a window reads when it opens the line.
LidoDaLinha leLidoDaLinha(const QSqlDatabase& db, const ChaveLinha& chave);

// What a page read of its line, for its save: a page that read no line saves nothing.
const LidoDaLinha& lidoDaPagina(const std::optional<LidoDaLinha>& lido);

// The row of a line's reading that differs (`d`, between `lido` and `agora`), as a refusal names it
// in the user's words: the item for the line's row, the scope row by its description (its key word
// when it has none), the tests programme, the drawings list, the item's technical data for a family
// row. The manual lines' readings, keyed alike, are named by it too.
Mensagem linhaNomeada(const db::RetratoLinhas& lido, const db::RetratoLinhas& agora, const db::DiferencaRetrato& d, int item);

// Refused: another save changed, deleted or added a row of the line after the window read it. The
// sentence names the row in the user's words and how to see what is stored; nothing was written.
class EscopoDesatualizado : public db::DbError {
public:
    using db::DbError::DbError;
};
// Throws EscopoDesatualizado when `agora` (read inside the action's transaction, the line locked)
// differs from what the window read.
void confereLido(const LidoDaLinha& lido, const LidoDaLinha& agora, const ChaveLinha& chave);

} // namespace vortiga::escopo
