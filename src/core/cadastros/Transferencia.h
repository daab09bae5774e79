#pragma once
// Deleting a client or a contact: the proposals that name it are first handed over to another
// contact (client, contact name and department), then the rows are deleted, all in one transaction.
#include "cadastros/Clientes.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <vector>

namespace vortiga::cadastros {

// A contact row by its key.
struct ChaveContato {
    QString nomeFantasia, contato, depto;
};

// What a transfer did.
struct Transferencia {
    int propostas = 0; // proposal versions that now name the new contact
    int contatos = 0;  // contact rows deleted
};

// The clients the proposals of `cliente` can be handed to: every other client, in byte order.
QStringList clientesDestino(const QSqlDatabase& db, const QString& cliente);

// The contact rows the proposals of a contact can be handed to: the client's rows of every other
// contact name (one per department), by name then department.
std::vector<Contato> contatosDestino(const QSqlDatabase& db, const QString& cliente, const QString& contato);

// Deletes the client: every version of its proposals gets the client, contact and department of
// `destino`, then all of its contacts and its row are deleted. Refused (CadastroRecusado, nothing
// changed) when the client is not stored, when `destino` is a contact of the client itself or is
// not a stored contact row. `lido`: the client's row as the form read it (leClienteLido,
// clienteNaoLido): another save's change, delete or insert of it meanwhile refuses the delete
// (db::RegistroDesatualizado, "Nada foi excluído: …"), nothing changed; `contatos`: the client's
// contact rows as they were when the user was asked (the delete removes them), compared alike. Throws
// db::DbError when the database fails; nothing is changed then.
Transferencia excluiClienteTransferindo(const QSqlDatabase& db, const QString& cliente, const ChaveContato& destino,
                                        const db::RegistroLido& lido, const db::RegistroLido& contatos);

// Deletes the one contact row `excluido`: the versions of the proposals that name that client,
// contact and department get the contact name and department of `destino`, then the row is
// deleted; the contact's rows of other departments and their proposals stay. Refused
// (CadastroRecusado, nothing changed) when the row is not stored, or when `destino` is not a stored
// row of another contact name of the same client. `lido`: the row as the form read it
// (leContatoLido, contatoNaoLido), compared as excluiClienteTransferindo compares the client's.
// Throws db::DbError when the database fails.
Transferencia excluiContatoTransferindo(const QSqlDatabase& db, const ChaveContato& excluido,
                                        const ChaveContato& destino, const db::RegistroLido& lido);

} // namespace vortiga::cadastros
