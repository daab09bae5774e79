#pragma once
// Test databases: a fresh SQLite file in a temporary folder, or a fresh schema on the
// PostgreSQL server named by PGHOST/PGPORT/PGUSER/PGDATABASE when that is set.
#include "db/Connection.h"
#include "db/Schema.h"

#include <QSqlDatabase>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

namespace vortiga::teste {

// "sqlite" always; "postgres" when a test server is configured in the environment.
std::vector<std::string> backends();

// Senha of the built-in user in test databases (fewer iterations are not used: the seed is real).
class BancoTeste {
public:
    // Opens a new, empty database under `alias`; `criar` runs the migrations on it.
    explicit BancoTeste(const std::string& backend = "sqlite", bool criar = true,
                        const QString& alias = db::kAliasVortiga);
    ~BancoTeste();
    QSqlDatabase db() const { return db::database(alias_); }
    QString pasta() const { return dir_.path(); }
    db::AliasConfig config() const { return cfg_; }
    db::OpcoesCarga opcoes() const;
    void reabre();
    // The login the seed gives every right to: the built-in one on SQLite, the database user on
    // the server.
    QString login() const;

private:
    QTemporaryDir dir_;
    QString alias_;
    db::AliasConfig cfg_;
};

} // namespace vortiga::teste
