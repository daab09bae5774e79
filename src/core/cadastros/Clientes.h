#pragma once
// Clients (CLIENTES) and their contacts (CONTATO): reading and writing one row. The registration of
// an enquiry and the client and contact registers write through these; every value is bound.
#include "db/Retrato.h"
#include "db/Sql.h"

#include <QSqlDatabase>
#include <QSqlQuery>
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
// The client as the register reads it to change it: the client (nothing when there is none) and
// its row as read, which the save compares (salvaCliente).
struct ClienteLido {
    std::optional<Cliente> cliente;
    db::RegistroLido lido;
};
ClienteLido leClienteLido(const QSqlDatabase& db, const QString& nomeFantasia);
// The reading of a client the form did not read: none stored (a new client).
db::RegistroLido clienteNaoLido(const QString& nomeFantasia);
// Every trade name, in byte order.
QStringList nomesClientes(const QSqlDatabase& db);
// The statements of leCliente and nomesClientes, to be sent with others (db::execJuntos), and what
// their rows give.
db::Pedido pedidoCliente(const QString& nomeFantasia);
std::optional<Cliente> clienteLido(QSqlQuery& q);
db::Pedido pedidoNomesClientes();
QStringList nomesClientesLidos(QSqlQuery& q);
// Writes the client: an UPDATE of every column but the key when the row exists, else an INSERT.
// True when it inserted. Opens no transaction of its own. Throws db::DbError.
bool gravaCliente(const QSqlDatabase& db, const Cliente& c);

// The contact rows of a client (every department), by contact name then department (byte order).
std::vector<Contato> contatosDoCliente(const QSqlDatabase& db, const QString& nomeFantasia);
// Its statement, to be sent with others (db::execJuntos), and its rows in that order.
db::Pedido pedidoContatosDoCliente(const QString& nomeFantasia);
std::vector<Contato> contatosLidos(QSqlQuery& q);
// The same, keeping in `lido` the rows as read (for a save that compares them): `lido` holds the
// reading of the statement (clienteNaoLido, contatosNaoLidos) and gets the rows it gave.
std::optional<Cliente> clienteLido(QSqlQuery& q, db::RegistroLido& lido);
std::vector<Contato> contatosLidos(QSqlQuery& q, db::RegistroLido& lido);
// The reading of a client's contact rows (pedidoContatosDoCliente), none read yet; its rows are told
// apart by contact name and department.
db::RegistroLido contatosNaoLidos(const QString& nomeFantasia);
// Of a client's contact rows (contatosDoCliente), the row of that name and department, else the
// first of that name (as leContato, then primeiroContato): nothing when the contact has none.
std::optional<Contato> contatoDaLista(const std::vector<Contato>& contatos, const QString& contato,
                                      const QString& depto);
// The contact row of client, name and department; nothing when there is none.
std::optional<Contato> leContato(const QSqlDatabase& db, const QString& nomeFantasia, const QString& contato,
                                 const QString& depto);
// The contact row as the register reads it to change it (salvaContato compares it).
struct ContatoLido {
    std::optional<Contato> contato;
    db::RegistroLido lido;
};
ContatoLido leContatoLido(const QSqlDatabase& db, const QString& nomeFantasia, const QString& contato,
                          const QString& depto);
// The reading of a contact row the form did not read: none stored (a new row).
db::RegistroLido contatoNaoLido(const QString& nomeFantasia, const QString& contato, const QString& depto);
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

// ---------------------------------------------------------------------------------------------
// The client and contact registers: the checks of a save and the refusals the forms show.
#include "db/Sql.h"

namespace vortiga::cadastros {

// Why a register refused a save or a delete; nothing was written.
enum class MotivoCadastro {
    Obrigatorio,   // a required field is empty
    Longo,         // a text longer than its column
    NaoNumero,     // a typed number that is not one
    ForaDaFaixa,   // a typed number that the field does not take (FaixaCampo)
    EmUso,         // the row to delete is named by proposals that would be left naming nobody
    Inexistente,   // the row to change (or the target of a transfer) is not stored
    DestinoIgual,  // the target of a transfer is the row being deleted
};

class CadastroRecusado : public db::DbError {
public:
    // `coluna`: the column of the field at fault (the form puts the focus on it); may be empty.
    CadastroRecusado(MotivoCadastro motivo, QString coluna, Mensagem aviso)
        : db::DbError(std::move(aviso)), motivo(motivo), coluna(std::move(coluna))
    {
    }
    MotivoCadastro motivo;
    QString coluna;
};

// The market segment codes, in the order the client register offers them (24 codes).
const QStringList& segmentosMercado();

// The state codes a client can be given (UF of ESTADO), in byte order.
QStringList unidadesFederacao(const QSqlDatabase& db);

// Saves the client from the register: a blank trade name, an empty legal name or no segment is
// refused ("Razao social obrigatória.", "Segmento de mercado obrigatório."), as is a text longer
// than its column on the database (passaDaColuna, the field named); no answer to the state registration is stored as "N". The trade name is stored
// as given (the form upper-cases what is typed). `lido`: the client's row as the form read it
// (leClienteLido, clienteNaoLido): another save's change, insert or delete of it meanwhile refuses
// the save (db::RegistroDesatualizado), nothing written. In one transaction. True when it
// inserted. Throws CadastroRecusado, or db::DbError when the database fails.
bool salvaCliente(const QSqlDatabase& db, Cliente c, const db::RegistroLido& lido);

// What the contact register edits of a contact row.
struct EdicaoContato {
    QString nomeFantasia, contato, depto; // the key; the department may be empty
    QString cargo, fone, fax, email;
    QString coordenador; // the coordinator's code
};

// Saves the contact from the register. A new row gets the defaults of contatoNovo and the
// coordinator in COORDENADOR1, 2 and 3; an existing one gets title, telephone, fax, e-mail and
// COORDENADOR1, the rest kept. Client and contact name are required (mensagemObrigatorio), texts
// must fit their columns on the database (passaDaColuna). `lido`: the contact row as the form read
// it (leContatoLido, contatoNaoLido), compared as salvaCliente does. In one transaction. True when
// it inserted. Throws CadastroRecusado, db::RegistroDesatualizado, or db::DbError.
bool salvaContato(const QSqlDatabase& db, const EdicaoContato& e, const db::RegistroLido& lido);

// The codes of the coordinators (kind "C") a contact can be given, in byte order.
QStringList coordenadoresContato(const QSqlDatabase& db);

} // namespace vortiga::cadastros
