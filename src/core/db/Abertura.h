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
    // The rows of the reads the start asked for, read with the schema's (iniciaBanco); nothing when
    // they were not read.
    std::vector<QSqlQuery> lidas;
};

// Asks the user for the password: `pergunta` says why (the server asks for it, refused the one
// typed, or refused the one the password file keeps); false when the user gives up.
using PedeSenha = std::function<bool(const Mensagem& pergunta, QString& senha)>;

// Opens the alias described by `cfg` (a server asked first: openAliasSondado); while the server
// asks for a password or refuses the one given, `pedeSenha` is called. Then creates or upgrades
// the schema (iniciaBanco), reading `leituras` with it when it can.
ResultadoAbertura abreBanco(const AliasConfig& cfg, const OpcoesCarga& opcoes, const PedeSenha& pedeSenha = {},
                            const QList<Pedido>& leituras = {});

} // namespace vortiga::db
