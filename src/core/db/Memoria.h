#pragma once
// What the program keeps of a database for a connection's session, so that a server far away is not
// asked again for what cannot change meanwhile:
//
// - the tables and their columns (db::tableExists, db::tableRecord): the schema is what the
//   migrations left as the session opened; a statement of the program that changes it (CREATE,
//   ALTER, DROP, on any connection) forgets what every connection kept;
// - the reads of the pump catalogue (leCatalogo): the catalogue's tables (kTabelasCatalogo) are
//   written by no road of the program, only by the migrations that load it as the session opens; a
//   statement of the program that writes one of them forgets every read kept.
//
// What a connection kept goes when it is opened or closed, and when the migrations ran on it.
#include "db/Sql.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <vector>

namespace vortiga::db {

// The tables of the pump catalogue, which only the migrations write.
extern const QStringList kTabelasCatalogo;

// The tables kept for `db`; nothing until guardaTabelas.
std::optional<QStringList> tabelasGuardadas(const QSqlDatabase& db);
void guardaTabelas(const QSqlDatabase& db, const QStringList& tabelas);
// The columns of `tabela` (as the database names it) kept for `db`; nothing until guardaColunas.
std::optional<QSqlRecord> colunasGuardadas(const QSqlDatabase& db, const QString& tabela);
void guardaColunas(const QSqlDatabase& db, const QString& tabela, const QSqlRecord& colunas);

// The rows a read of the catalogue gives (`sql` with `values`, run through db::exec), read once for
// the connection's session. Throws db::DbError as db::exec does.
using Linhas = std::vector<QSqlRecord>;
Linhas leCatalogo(const QSqlDatabase& db, const QString& sql, const QVariantList& values = {});
// The same read's first row (nothing when there is none), its first column (invalid when there is
// no row), and the first column of every row: as db::first, db::scalar and a column of db::exec.
std::optional<QSqlRecord> primeiraDoCatalogo(const QSqlDatabase& db, const QString& sql, const QVariantList& values = {});
QVariant escalarDoCatalogo(const QSqlDatabase& db, const QString& sql, const QVariantList& values = {});
QStringList colunaDoCatalogo(const QSqlDatabase& db, const QString& sql, const QVariantList& values = {});

// A read of a step, to be sent with the step's other reads (leJuntos): of the catalogue (kept for the
// session, as leCatalogo keeps it) or of anything else (read each time).
struct Leitura {
    QString sql;
    QVariantList valores;
    bool doCatalogo = false;
    bool doPasso = false; // kept while a Passo lasts on the connection (below)
};
inline Leitura doCatalogo(QString sql, QVariantList valores = {})
{
    return {std::move(sql), std::move(valores), true};
}
inline Leitura doPasso(QString sql, QVariantList valores = {})
{
    return {std::move(sql), std::move(valores), false, true};
}

// One step of the user (a line's load) that reads rows other than the catalogue's, which another
// workstation may change: while it lasts on the connection of `db`, the reads made by doPasso (or
// leDoPasso) are kept, so that the step sends them ahead with its other reads (leJuntos,
// leLinhaDaPagina) and asks none twice; when it ends they go, and the next step reads them fresh.
// A Passo made while another lasts on the connection belongs to that one.
class Passo {
public:
    explicit Passo(const QSqlDatabase& db);
    ~Passo();
    Passo(const Passo&) = delete;
    Passo& operator=(const Passo&) = delete;

private:
    QString conexao_;
    bool dono_ = false;
};
// A read of a step: the rows kept by the Passo that lasts on `db`, else read now (and kept by it).
Linhas leDoPasso(const QSqlDatabase& db, const QString& sql, const QVariantList& values = {});
// Reads that do not depend on one another's rows, in one round trip on the server (db::execJuntos):
// a read of the catalogue already kept is not sent, one read now is kept. The rows of each, in order.
// Throws db::DbError as db::execJuntos does; nothing is kept then.
std::vector<Linhas> leJuntos(const QSqlDatabase& db, const QList<Leitura>& leituras);

// A statement `sql` of the program is about to run on `db`: what it may change is forgotten (the
// schema by CREATE, ALTER or DROP; the catalogue's reads by a write to one of its tables).
void antesDoComando(const QSqlDatabase& db, const QString& sql);

// Everything kept for the connection named `conexao` goes.
void esqueceMemoria(const QString& conexao);

} // namespace vortiga::db
