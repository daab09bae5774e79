/*
 * Removes a client, or one contact row, after pointing the proposals that name it at another
 * stored contact. Both deletes follow the same path inside one transaction: compare the caller's
 * readings with the rows stored now, check that the source and the destination exist and differ,
 * update PROPOSTA, delete the rows, commit. Each check throws before the first write, and passo
 * puts the name of the table into a database error. The two list functions supply the destinations
 * a caller can offer beforehand.
 */
#include "cadastros/Transferencia.h"

#include "db/Sql.h"

#include <QSqlQuery>

namespace vortiga::cadastros {

namespace {

// Builds the refusal without throwing it, so that the throw stays visible at the caller. It serves
// the contact to delete and the destination alike.
CadastroRecusado contatoInexistente(const ChaveContato& d)
{
    return CadastroRecusado(MotivoCadastro::Inexistente, QStringLiteral("CONTATO"),
                            Mensagem("O contato %1 (departamento \"%2\") do cliente %3 não está cadastrado.")
                                .arg(d.contato)
                                .arg(d.depto)
                                .arg(d.nomeFantasia));
}

// Runs one statement of a transfer; a refusal names its table and says that nothing was changed
// (the transaction is rolled back as the error leaves it).
QSqlQuery passo(const QSqlDatabase& db, const char* tabela, const QString& sql, const QVariantList& valores)
{
    try {
        return db::exec(db, sql, valores);
    } catch (const db::DbError& e) {
        // Only the table name is filled in here; the second placeholder is still open when the
        // text goes to noPasso.
        throw e.noPasso(Mensagem("A tabela %1 recusou a alteração; nada foi alterado. %2").arg(QLatin1String(tabela)));
    }
}

} // namespace

QStringList clientesDestino(const QSqlDatabase& db, const QString& cliente)
{
    QStringList nomes = nomesClientes(db);
    nomes.removeAll(cliente);
    return nomes;
}

std::vector<Contato> contatosDestino(const QSqlDatabase& db, const QString& cliente, const QString& contato)
{
    std::vector<Contato> lista;
    // The test is on the contact name alone, so all departments of that name drop out: for "Ana"
    // the rows Ana/Vendas and Ana/Compras are both left out.
    for (Contato& c : contatosDoCliente(db, cliente))
        if (c.contato != contato)
            lista.push_back(std::move(c));
    return lista;
}

Transferencia excluiClienteTransferindo(const QSqlDatabase& db, const QString& cliente, const ChaveContato& destino,
                                        const db::RegistroLido& lido, const db::RegistroLido& contatos)
{
    db::Transaction t(db);
    // The client's row as the form read it, and the contacts the delete removes as they were when
    // the user was asked, or nothing is changed: another save's change is kept.
    db::exigeRegistro(db, lido, pedidoCliente(cliente), Mensagem("o cliente \"%1\"").arg(cliente), db::Escrita::Exclusao);
    db::exigeRegistro(db, contatos, contatosNaoLidos(cliente).leitura,
                      Mensagem("os contatos do cliente \"%1\"").arg(cliente), db::Escrita::Exclusao);
    // A reading of "no row" matches a client that is still absent, so the comparison above does
    // not prove that the client exists.
    if (!leCliente(db, cliente))
        throw CadastroRecusado(MotivoCadastro::Inexistente, QStringLiteral("NOME_FANTASIA"),
                               Mensagem("O cliente %1 não está cadastrado.").arg(cliente));
    // A contact of this same client would be deleted a few lines below, leaving the moved
    // proposals with a contact that is gone.
    if (destino.nomeFantasia == cliente)
        throw CadastroRecusado(MotivoCadastro::DestinoIgual, QStringLiteral("NOME_FANTASIA"),
                               Mensagem("As propostas não podem ser transferidas para o cliente que será excluído."));
    if (!leContato(db, destino.nomeFantasia, destino.contato, db::textNotNull(destino.depto)))
        throw contatoInexistente(destino);

    Transferencia r;
    QSqlQuery q = passo(db, "PROPOSTA",
                        QStringLiteral("UPDATE PROPOSTA SET NOME_FANTASIA = ?, CONTATO = ?, DEPTO = ? "
                                          "WHERE NOME_FANTASIA = ?"),
                           {destino.nomeFantasia, destino.contato, db::textNotNull(destino.depto), cliente});
    // The count must be taken before q is reassigned to the next statement.
    r.propostas = q.numRowsAffected();
    q = passo(db, "CONTATO", QStringLiteral("DELETE FROM CONTATO WHERE NOME_FANTASIA = ?"), {cliente});
    r.contatos = q.numRowsAffected();
    passo(db, "CLIENTES", QStringLiteral("DELETE FROM CLIENTES WHERE NOME_FANTASIA = ?"), {cliente});
    t.commit();
    return r;
}

Transferencia excluiContatoTransferindo(const QSqlDatabase& db, const ChaveContato& excluido,
                                        const ChaveContato& destino, const db::RegistroLido& lido)
{
    db::Transaction t(db);
    db::exigeRegistro(db, lido, contatoNaoLido(excluido.nomeFantasia, excluido.contato, excluido.depto).leitura,
                      Mensagem("o contato \"%1\" do cliente \"%2\"").arg(excluido.contato).arg(excluido.nomeFantasia),
                      db::Escrita::Exclusao);
    if (!leContato(db, excluido.nomeFantasia, excluido.contato, db::textNotNull(excluido.depto)))
        throw contatoInexistente(excluido);
    // Another department of the same contact name is refused too: Ana/Vendas cannot hand over to
    // Ana/Compras. As the client must be the same, the UPDATE below leaves NOME_FANTASIA alone.
    if (destino.nomeFantasia != excluido.nomeFantasia || destino.contato == excluido.contato)
        throw CadastroRecusado(MotivoCadastro::DestinoIgual, QStringLiteral("CONTATO"),
                               Mensagem("As propostas só podem ser transferidas para outro contato do mesmo cliente."));
    if (!leContato(db, destino.nomeFantasia, destino.contato, db::textNotNull(destino.depto)))
        throw contatoInexistente(destino);

    Transferencia r;
    // A proposal may hold no department where its contact has an empty one.
    QSqlQuery q = passo(db, "PROPOSTA",
                        QStringLiteral("UPDATE PROPOSTA SET CONTATO = ?, DEPTO = ? WHERE NOME_FANTASIA = ? AND "
                                          "CONTATO = ? AND COALESCE(DEPTO, '') = ?"),
                           {destino.contato, db::textNotNull(destino.depto), excluido.nomeFantasia, excluido.contato,
                            db::textNotNull(excluido.depto)});
    r.propostas = q.numRowsAffected();
    q = passo(db, "CONTATO", QStringLiteral("DELETE FROM CONTATO WHERE NOME_FANTASIA = ? AND CONTATO = ? AND DEPTO = ?"),
                 {excluido.nomeFantasia, excluido.contato, db::textNotNull(excluido.depto)});
    r.contatos = q.numRowsAffected();
    // Reached only when both statements succeeded; an exception before this point leaves the
    // function without a commit.
    t.commit();
    return r;
}

} // namespace vortiga::cadastros
