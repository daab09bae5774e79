#pragma once
// Clients (CLIENTES) and their contacts (CONTATO): reading and writing one row. The registration of
// an enquiry and the client and contact registers write through these; every value is bound.
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace vortiga::cadastros {

struct Cliente {
    QString nomeFantasia; // the key
    QString razaoSocial, endereco1, endereco2, cep, municipio, uf, pais;
    QString segmentoMercado, fone, fax;
    QString inscritoNoEstado; // "S" or "N"
    QString codCliente;
};

struct Contato {
    QString nomeFantasia, contato, depto; // the key
    QString cargo, fone, fax, email;
    QString dataNascimento, tipoBrinde, ultimaVisita; // as stored (ISO dates); new rows get their defaults
    QString coordenador1, coordenador2, coordenador3;
};

// The client of that trade name; nothing when there is none. Throws db::DbError.
std::optional<Cliente> leCliente(const QSqlDatabase& db, const QString& nomeFantasia);
// Every trade name, in byte order.
QStringList nomesClientes(const QSqlDatabase& db);
// Writes the client: an UPDATE of every column but the key when the row exists, else an INSERT.
// True when it inserted. Opens no transaction of its own. Throws db::DbError.
bool gravaCliente(const QSqlDatabase& db, const Cliente& c);

// The contact rows of a client (every department), by contact name then department (byte order).
std::vector<Contato> contatosDoCliente(const QSqlDatabase& db, const QString& nomeFantasia);
// The contact row of client, name and department; nothing when there is none.
std::optional<Contato> leContato(const QSqlDatabase& db, const QString& nomeFantasia, const QString& contato,
                                 const QString& depto);
// The first row of a client's contact of that name, whatever the department (the lowest department
// in byte order); nothing when there is none.
std::optional<Contato> primeiroContato(const QSqlDatabase& db, const QString& nomeFantasia, const QString& contato);
// The values a new contact row receives for the columns the system does not edit: birthday and last
// visit 2001-01-01, gift kind "X".
Contato contatoNovo(const QString& nomeFantasia, const QString& contato, const QString& depto);
// Writes the contact: an UPDATE of every column but the key when the row exists, else an INSERT.
// True when it inserted. Opens no transaction of its own. Throws db::DbError.
bool gravaContato(const QSqlDatabase& db, const Contato& c);

} // namespace vortiga::cadastros
