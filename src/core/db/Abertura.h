#pragma once
// Opening the "vortiga" alias at start: connect, create or upgrade the schema.
#include "db/Connection.h"
#include "db/Schema.h"

#include <functional>
#include <optional>

namespace vortiga::db {

struct ResultadoAbertura {
    bool ok = false;
    bool criado = false; // a new database was created
    Mensagem falha;      // for the user when not ok, translated when shown
    QString mensagem;    // its Portuguese text
    QString detalhe;     // what the driver said, for the developer; never shown
    bool semAcesso = false; // the server refused the login the program's tables
    // Said at start of a database that opened but cannot be written (avisoSomenteLeitura).
    std::optional<Mensagem> aviso;
};

// Opens the alias described by `cfg`; when a server asks for a password, `pedeSenha` is called
// (it returns false when the user gives up). Then creates or upgrades the schema.
ResultadoAbertura abreBanco(const AliasConfig& cfg, const OpcoesCarga& opcoes,
                            const std::function<bool(QString& senha)>& pedeSenha = {});

} // namespace vortiga::db
