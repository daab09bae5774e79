// Deleting a client or a contact after handing its proposals over: every version moves to the
// chosen contact with that contact's department, the old rows go, other departments stay, and a
// refused statement half-way changes nothing; on SQLite and PostgreSQL.
#include "cadastros/Transferencia.h"
#include "db/Sql.h"
#include "support/BancoTeste.h"
#include "support/Dados.h"
#include "support/TesteBanco.h"

#include <gtest/gtest.h>

using namespace vortiga;
using namespace vortiga::cadastros;
using teste::BancoTeste;

namespace {

// Stored through salvaCliente with the state of a client never read, clienteNaoLido(nome), so the
// row is saved as a new one rather than as a change to a row already read.
void insereCliente(const QSqlDatabase& d, const QString& nome)
{
    Cliente c;
    c.nomeFantasia = nome;
    c.razaoSocial = nome + QStringLiteral(" Ltda.");
    c.segmentoMercado = QStringLiteral("W-DR");
    salvaCliente(d, c, clienteNaoLido(nome));
}

// An empty depto is a value of its own here: the key of a contact is client, name and department,
// so "Rui Lopes" can be stored twice under the same client with two departments.
void insereContato(const QSqlDatabase& d, const QString& cliente, const QString& nome, const QString& depto)
{
    EdicaoContato e;
    e.nomeFantasia = cliente;
    e.contato = nome;
    e.depto = depto;
    e.coordenador = QStringLiteral("101");
    salvaContato(d, e, contatoNaoLido(cliente, nome, depto));
}

// The deletes as a form that has just read the client (the contact's row) gives them.
Transferencia excluiClienteLido(const QSqlDatabase& d, const QString& cliente, const ChaveContato& destino)
{
    // The stored rows are read immediately before the call, so the delete gets the current state
    // of the client and of its contacts. For a client that is not stored the same path is taken,
    // and the refusal comes out as CadastroRecusado.
    return excluiClienteTransferindo(d, cliente, destino, leClienteLido(d, cliente).lido,
                                     db::leRegistro(d, contatosNaoLidos(cliente).leitura, contatosNaoLidos(cliente).chave));
}

Transferencia excluiContatoLido(const QSqlDatabase& d, const ChaveContato& excluido, const ChaveContato& destino)
{
    // Only the row of this one department is read; the contact's rows in other departments play no
    // part in what the delete is given.
    return excluiContatoTransferindo(d, excluido, destino,
                                     leContatoLido(d, excluido.nomeFantasia, excluido.contato, excluido.depto).lido);
}

// depto is a QVariant and not a QString so that a caller can store NULL as well as an empty text;
// T9003 below needs the NULL.
void insereProposta(const QSqlDatabase& d, const QString& numero, const QString& versao, const QString& cliente,
                    const QString& contato, const QVariant& depto)
{
    db::exec(d,
             "INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, STATUS, COD_COORDENADOR, NOME_FANTASIA, CONTATO, "
             "DEPTO, MOEDA) VALUES (?, ?, 'RE', '101', ?, ?, ?, 'R$')",
             {numero, versao, cliente, contato, depto});
}

// The three columns that move together when a proposal is handed over. Comparing them as one value
// catches a move that changes the client or the contact but leaves the old department behind.
struct Endereco {
    QString cliente, contato, depto;
    bool operator==(const Endereco&) const = default;
};

// Lets GoogleTest print both addresses when a comparison fails. It has to stay in the namespace of
// Endereco to be found by argument-dependent lookup.
std::ostream& operator<<(std::ostream& o, const Endereco& e)
{
    return o << e.cliente.toStdString() << " / " << e.contato.toStdString() << " / " << e.depto.toStdString();
}

Endereco enderecoDa(const QSqlDatabase& d, const QString& numero, const QString& versao)
{
    const auto r = db::first(d,
                             "SELECT NOME_FANTASIA, CONTATO, DEPTO FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND "
                             "VERSAO_PROPOSTA = ?",
                             {numero, versao});
    // A missing row gives three empty texts, so the comparison with a real address fails instead
    // of the test dereferencing nothing.
    if (!r)
        return {};
    // toString() turns a NULL department into a null QString, which compares equal to "". An
    // expected department of "" therefore matches both NULL and empty text.
    return {r->value(0).toString(), r->value(1).toString(), r->value(2).toString()};
}

const QString kVelho = QStringLiteral("CLIENTE VELHO");
const QString kNovo = QStringLiteral("CLIENTE NOVO");

} // namespace

// Runs once for each database kind. When the database is not available SetUp leaves d closed, and
// that is what each test body checks before it touches anything.
class Transferencias : public teste::TesteBanco {
protected:
    // Built without opening, since GetParam() is only used in SetUp, after the availability check.
    // Declared before d, so the handle in d is released before the database object is destroyed.
    BancoTeste banco{BancoTeste::Adiado{}};
    QSqlDatabase d;

    // The old client with two contacts (Rui in two departments) and three proposal rows: T9001
    // versions 0 and 1, and T9002; the new client with Eva in VENDAS and in OBRAS.
    void SetUp() override
    {
        if (!bancoDisponivel())
            return;
        banco.abre(GetParam());
        d = banco.db();
        insereCliente(d, kVelho);
        insereCliente(d, kNovo);
        insereContato(d, kVelho, "Rui Lopes", "COMPRAS");
        insereContato(d, kVelho, "Rui Lopes", "ENGENHARIA");
        insereContato(d, kVelho, "Ana Reis", "");
        insereContato(d, kNovo, "Eva Costa", "VENDAS");
        insereContato(d, kNovo, "Eva Costa", "OBRAS");
        insereProposta(d, "T9001", "0", kVelho, "Rui Lopes", "COMPRAS");
        insereProposta(d, "T9001", "1", kVelho, "Rui Lopes", "COMPRAS");
        insereProposta(d, "T9002", "0", kVelho, "Rui Lopes", "ENGENHARIA");
    }

    void falhaNoMeio(const char* tabela);

    int contatosDe(const QString& cliente) const
    {
        // Counts rows, not names: the old client starts with 3, because Rui Lopes has one row for
        // each of his two departments.
        return teste::conta(d, "SELECT COUNT(*) FROM CONTATO WHERE NOME_FANTASIA = ?", {cliente});
    }
    int clientes(const QString& cliente) const
    {
        return teste::conta(d, "SELECT COUNT(*) FROM CLIENTES WHERE NOME_FANTASIA = ?", {cliente});
    }
};

TEST_P(Transferencias, ClienteExcluidoPassaAsTresPropostas)
{
    if (!d.isOpen())
        return;
    // A client about to be deleted must not be offered as the receiver of its own proposals.
    EXPECT_FALSE(clientesDestino(d, kVelho).contains(kVelho));
    EXPECT_TRUE(clientesDestino(d, kVelho).contains(kNovo));

    const Transferencia t = excluiClienteLido(d, kVelho, {kNovo, "Eva Costa", "OBRAS"});
    // Counted by version: T9001 versions 0 and 1 plus T9002 version 0. The contacts are those
    // deleted: Rui twice and Ana once.
    EXPECT_EQ(t.propostas, 3);
    EXPECT_EQ(t.contatos, 3);
    // All three proposals end in OBRAS, whether they came from COMPRAS or ENGENHARIA: the
    // department is that of the chosen contact and not the one the proposal had.
    const Endereco esperado{kNovo, "Eva Costa", "OBRAS"};
    EXPECT_EQ(enderecoDa(d, "T9001", "0"), esperado);
    EXPECT_EQ(enderecoDa(d, "T9001", "1"), esperado);
    EXPECT_EQ(enderecoDa(d, "T9002", "0"), esperado);
    EXPECT_EQ(contatosDe(kVelho), 0);
    EXPECT_EQ(clientes(kVelho), 0);
    EXPECT_EQ(contatosDe(kNovo), 2) << "the old contacts are not moved";
    EXPECT_EQ(teste::conta(d, "SELECT COUNT(*) FROM PROPOSTA WHERE NOME_FANTASIA = ?", {kVelho}), 0);
}

TEST_P(Transferencias, ClienteRecusado)
{
    if (!d.isOpen())
        return;
    struct Caso {
        const char* nome;
        QString cliente;
        ChaveContato destino;
        MotivoCadastro motivo;
    };
    // Each destination differs from a valid one in a single point. Eva Costa exists in VENDAS and
    // OBRAS, so COMPRAS has to be refused although client and name are right; Ana Reis exists, but
    // under the client being deleted.
    const Caso casos[] = {
        {"itself", kVelho, {kVelho, "Ana Reis", ""}, MotivoCadastro::DestinoIgual},
        {"department not stored", kVelho, {kNovo, "Eva Costa", "COMPRAS"}, MotivoCadastro::Inexistente},
        {"contact of no client", kVelho, {"NINGUEM", "Eva Costa", "VENDAS"}, MotivoCadastro::Inexistente},
        {"client not stored", "NAO EXISTE", {kNovo, "Eva Costa", "VENDAS"}, MotivoCadastro::Inexistente},
    };
    for (const Caso& c : casos) {
        // The cases share one database. That works because a refusal must change nothing, and the
        // checks after the loop confirm it for all the cases together.
        try {
            excluiClienteLido(d, c.cliente, c.destino);
            ADD_FAILURE() << c.nome << ": done";
        } catch (const CadastroRecusado& e) {
            EXPECT_EQ(e.motivo, c.motivo) << c.nome;
        }
    }
    EXPECT_EQ(enderecoDa(d, "T9001", "1"), (Endereco{kVelho, "Rui Lopes", "COMPRAS"}));
    EXPECT_EQ(contatosDe(kVelho), 3);
    EXPECT_EQ(clientes(kVelho), 1);
}

// A refused statement at any step leaves every row as it was: the contacts' delete (second step)
// or the client's (last step).
void Transferencias::falhaNoMeio(const char* tabela)
{
    // From here on the database refuses DELETE on this table, so the calls before it have already
    // run when the error comes.
    teste::recusa(banco, QString::fromLatin1(tabela), "DELETE");
    try {
        excluiClienteLido(d, kVelho, {kNovo, "Eva Costa", "VENDAS"});
        ADD_FAILURE() << "done";
    } catch (const db::DbError& e) {
        // The message must name the table that refused, which tells the two callers apart and
        // proves that the failure happened at the intended step.
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("A tabela %1 recusou").arg(QLatin1String(tabela))))
            << e.message().toStdString();
        EXPECT_TRUE(teste::recusaDoGatilho(e, QStringLiteral("gravacao recusada"))) << e.message().toStdString() << " / " << e.detalhe().toStdString();
    }
    // The proposals are updated before any row is deleted, so finding the old addresses here shows
    // that the update was undone with the rest.
    EXPECT_EQ(enderecoDa(d, "T9001", "0"), (Endereco{kVelho, "Rui Lopes", "COMPRAS"}));
    EXPECT_EQ(enderecoDa(d, "T9001", "1"), (Endereco{kVelho, "Rui Lopes", "COMPRAS"}));
    EXPECT_EQ(enderecoDa(d, "T9002", "0"), (Endereco{kVelho, "Rui Lopes", "ENGENHARIA"}));
    EXPECT_EQ(contatosDe(kVelho), 3);
    EXPECT_EQ(clientes(kVelho), 1);
}

TEST_P(Transferencias, ClienteFalhaAoExcluirContatos)
{
    if (d.isOpen())
        falhaNoMeio("CONTATO");
}

TEST_P(Transferencias, ClienteFalhaAoExcluirCliente)
{
    // The latest failure possible: proposals moved and contacts deleted, both to be undone when
    // the client's own delete is refused.
    if (d.isOpen())
        falhaNoMeio("CLIENTES");
}

TEST_P(Transferencias, ContatoDeUmDepartamento)
{
    if (!d.isOpen())
        return;
    // Targets: the client's other contact names, with their departments; Rui's other department
    // is not offered.
    const std::vector<Contato> alvos = contatosDestino(d, kVelho, "Rui Lopes");
    // Stops the test before alvos[0] is read if the list is empty. Of the client's three rows, two
    // are Rui's and drop out by name, which leaves Ana.
    ASSERT_EQ(alvos.size(), 1u);
    EXPECT_EQ(alvos[0].contato, "Ana Reis");
    EXPECT_EQ(alvos[0].depto, "");

    const Transferencia t = excluiContatoLido(d, {kVelho, "Rui Lopes", "COMPRAS"}, {kVelho, "Ana Reis", ""});
    // Both versions of T9001 are in COMPRAS; T9002 belongs to Rui in ENGENHARIA and is not
    // counted.
    EXPECT_EQ(t.propostas, 2);
    EXPECT_EQ(t.contatos, 1);
    EXPECT_EQ(enderecoDa(d, "T9001", "0"), (Endereco{kVelho, "Ana Reis", ""}));
    EXPECT_EQ(enderecoDa(d, "T9001", "1"), (Endereco{kVelho, "Ana Reis", ""}));
    // The other department's row and proposal stay.
    EXPECT_EQ(enderecoDa(d, "T9002", "0"), (Endereco{kVelho, "Rui Lopes", "ENGENHARIA"}));
    EXPECT_TRUE(leContato(d, kVelho, "Rui Lopes", "ENGENHARIA"));
    EXPECT_FALSE(leContato(d, kVelho, "Rui Lopes", "COMPRAS"));
    EXPECT_EQ(contatosDe(kVelho), 2);
}

TEST_P(Transferencias, ContatoParaOutroDepartamentoDoDestino)
{
    if (!d.isOpen())
        return;
    // Eva of the new client in two departments: the chosen one is taken, not the first.
    insereContato(d, kNovo, "Lia Prado", "");
    // The contact's key has "" as department while the proposal has NULL. The transfer must treat
    // the two as the same, or this proposal would be left pointing at a deleted contact.
    insereProposta(d, "T9003", "0", kNovo, "Lia Prado", QVariant()); // no department stored
    excluiContatoLido(d, {kNovo, "Lia Prado", ""}, {kNovo, "Eva Costa", "VENDAS"});
    EXPECT_EQ(enderecoDa(d, "T9003", "0"), (Endereco{kNovo, "Eva Costa", "VENDAS"}));
    EXPECT_FALSE(leContato(d, kNovo, "Lia Prado", ""));
}

TEST_P(Transferencias, ContatoRecusado)
{
    if (!d.isOpen())
        return;
    struct Caso {
        const char* nome;
        ChaveContato excluido, destino;
        MotivoCadastro motivo;
    };
    // A contact's proposals stay with the same client and go to another name, so Rui's other
    // department and a contact of another client are both refused as DestinoIgual, even though
    // both are stored.
    const Caso casos[] = {
        {"same name", {kVelho, "Rui Lopes", "COMPRAS"}, {kVelho, "Rui Lopes", "ENGENHARIA"}, MotivoCadastro::DestinoIgual},
        {"other client", {kVelho, "Rui Lopes", "COMPRAS"}, {kNovo, "Eva Costa", "VENDAS"}, MotivoCadastro::DestinoIgual},
        {"target not stored", {kVelho, "Rui Lopes", "COMPRAS"}, {kVelho, "Ana Reis", "OBRAS"}, MotivoCadastro::Inexistente},
        {"row not stored", {kVelho, "Rui Lopes", "VENDAS"}, {kVelho, "Ana Reis", ""}, MotivoCadastro::Inexistente},
    };
    for (const Caso& c : casos) {
        try {
            excluiContatoLido(d, c.excluido, c.destino);
            ADD_FAILURE() << c.nome << ": done";
        } catch (const CadastroRecusado& e) {
            EXPECT_EQ(e.motivo, c.motivo) << c.nome;
        }
    }
    EXPECT_EQ(contatosDe(kVelho), 3);
    EXPECT_EQ(enderecoDa(d, "T9001", "0"), (Endereco{kVelho, "Rui Lopes", "COMPRAS"}));
}

TEST_P(Transferencias, ContatoFalhaNoMeioNaoMudaNada)
{
    if (!d.isOpen())
        return;
    // The contact's row is deleted after its proposals have moved, so the refused DELETE must also
    // take back the new addresses of both T9001 versions.
    teste::recusa(banco, "CONTATO", "DELETE");
    EXPECT_THROW(excluiContatoLido(d, {kVelho, "Rui Lopes", "COMPRAS"}, {kVelho, "Ana Reis", ""}),
                 db::DbError);
    EXPECT_EQ(enderecoDa(d, "T9001", "0"), (Endereco{kVelho, "Rui Lopes", "COMPRAS"}));
    EXPECT_EQ(enderecoDa(d, "T9001", "1"), (Endereco{kVelho, "Rui Lopes", "COMPRAS"}));
    EXPECT_EQ(contatosDe(kVelho), 3);
}

INSTANTIATE_TEST_SUITE_P(Bancos, Transferencias, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);
