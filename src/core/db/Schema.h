#pragma once
// Versioned schema: one migration step per version, each applied in a transaction.
#include "db/Sql.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

#include <optional>
#include <vector>

namespace vortiga::db {

class CargaInicial;

// What a new database is seeded with.
struct OpcoesCarga {
    QString pastaDados;                               // rich-text folders are created inside it
    QString usuario = QStringLiteral("Vortiga");      // the built-in login
    QString senha = QStringLiteral("Pz7Hv2c");
    // Set by atualizaBanco while it creates a database from nothing (not while it upgrades one):
    // steps seed demo rows into tables of earlier versions only then.
    bool bancoNovo = false;
    // The rows the steps write through the code above the schema (db/CargaInicial.h): required
    // whenever a step runs.
    const CargaInicial* carga = nullptr;
};

// Highest schema version this program knows.
int versaoConhecida();

// Schema version of the database (0 for an empty database).
int versaoAtual(const QSqlDatabase& db);

// Brings the database up to versaoConhecida(): creates it when empty, applies the missing
// steps, refreshes the dictionary and the column-type table when they changed.
// Throws DbError with a message for the user, also when the database is newer than the program.
// Returns the version the database had before (0: it was created).
int atualizaBanco(QSqlDatabase db, const OpcoesCarga& opcoes);

// What a session's start reads beside the schema. On the server kind it is sent with the schema's
// own reads, in one round trip (the tables, the schema's version and the mark of its dictionary rows,
// the dictionary, what a refusal of the server names and whether it takes writes), and its rows are
// given back when the schema needed nothing (no step to run, its dictionary rows the program's);
// otherwise, and on the embedded database, atualizaBanco brings the database up to date and the
// caller reads them itself. Throws as atualizaBanco does.
struct Inicio {
    int versaoAntes = 0;          // as atualizaBanco returns it
    std::optional<bool> soLeitura; // on the server kind: whether it takes no writes, read with the rest
    std::vector<QSqlQuery> lidas;  // the rows of each of `leituras`, in order; nothing when not read
};
Inicio iniciaBanco(QSqlDatabase db, const OpcoesCarga& opcoes, const QList<Pedido>& leituras = {});

// Inserts or updates the dictionary rows shipped with the program.
void sincronizaDicionario(QSqlDatabase db);

} // namespace vortiga::db
