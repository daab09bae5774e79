#pragma once
// Test databases: a fresh SQLite file in a temporary folder, or a fresh database on the
// PostgreSQL server named by PGHOST/PGPORT/PGUSER/PGDATABASE.
//
// The demo database (schema, demo catalogue, dictionary) is built once per test program: SQLite
// copies a template file, PostgreSQL creates each database from a template database.
#include "db/Connection.h"
#include "db/Schema.h"
#include "db/Sql.h"

#include <QSqlDatabase>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

namespace vortiga::teste {

// Every backend the database tests run on: "sqlite" and "postgres". Whether a backend can be
// used in this run is told by motivoIndisponivel().
std::vector<std::string> backends();

// Why `backend` cannot be used in this run, for the skip or failure message; empty when it can.
// PostgreSQL needs PGHOST and a server that answers; VORTIGA_TEST_PG=0 switches it off.
QString motivoIndisponivel(const std::string& backend);

// VORTIGA_TEST_PG_REQUIRED=1 (set by scripts/test): a PostgreSQL test that cannot run fails
// instead of being skipped. VORTIGA_TEST_PG=0 still switches PostgreSQL off.
bool postgresExigido();

// What stops a test on `backend` in this run: nothing (empty text), a reason to skip it, or a
// reason to fail it (PostgreSQL required, or an unknown backend).
struct Impedimento {
    QString texto;
    bool falha = false;
    bool vazio() const { return texto.isEmpty(); }
};
Impedimento impedimento(const std::string& backend);

// A database for one test; closed (and on the server dropped) when the object goes.
class BancoTeste {
public:
    // Opens a new database under `alias`: with `criar`, a copy of the migrated demo database;
    // without, an empty one. Throws std::runtime_error when the backend cannot be used.
    explicit BancoTeste(const std::string& backend = "sqlite", bool criar = true,
                        const QString& alias = db::kAliasVortiga);

    // Opened later by abre(): for fixtures that first check whether the backend can be used.
    struct Adiado {};
    explicit BancoTeste(Adiado, const QString& alias = db::kAliasVortiga);
    void abre(const std::string& backend = "sqlite", bool criar = true);

    ~BancoTeste();
    BancoTeste(const BancoTeste&) = delete;
    BancoTeste& operator=(const BancoTeste&) = delete;

    QSqlDatabase db() const { return db::database(alias_); }
    QString pasta() const { return dir_.path(); }
    db::AliasConfig config() const { return cfg_; }
    db::OpcoesCarga opcoes() const;
    void reabre();
    // The login the seed gives every right to: the built-in one on SQLite, the database user on
    // the server.
    QString login() const;

private:
    void fecha();

    QTemporaryDir dir_;
    QString alias_;
    db::AliasConfig cfg_;
    bool aberto_ = false;
};

// Builds in the empty database of `b` the schema as versions 1 to `ate` of the migrations left it.
void criaAteVersao(BancoTeste& b, int ate);

// Makes the database of `b` refuse every `operacao` ("INSERT", "UPDATE" or "DELETE") on `tabela`, as
// a failure half-way through a save would; the error it raises says "gravacao recusada". Once per
// database.
void recusa(const BancoTeste& b, const QString& tabela, const QString& operacao);

// Whether `e` is a refusal raised by a trigger (recusa(), recusaAcessorio() or a test's own) with the
// text `gatilho`: the user reads the sentence of a refused statement, never the database's text,
// which only the developer's detail (db::DbError::detalhe) keeps.
bool recusaDoGatilho(const db::DbError& e, const QString& gatilho);

// Makes the database of `b` refuse the insert and the update of the accessory row `chave`
// (ACESSORIO_PARA_BOMBA) only, so that a save fails half-way, after the rows before it were
// written; the error says "linha recusada". Once per database.
void recusaAcessorio(const BancoTeste& b, const QString& chave);

} // namespace vortiga::teste
