// Schema version 16: what the sales office reads and writes. The spare-parts catalogue (zn,
// sobressalentes_aplicacao) is created, the right "EXCLUIR PROPOSTAS" is registered and granted to
// the built-in user; the demo rows of the groups below go into a new database only.
#include "db/Connection.h"
#include "db/MigracaoApoio.h"
#include "db/Migracoes.h"
#include "db/Sql.h"

namespace vortiga::db {

namespace {

const QString kExcluirPropostas = QStringLiteral("EXCLUIR PROPOSTAS");

// The login that holds every right of a new database (see the first version): the built-in user on
// the embedded kind, the database user who creates the schema on the server kind.
QString loginEmbutido(const QSqlDatabase& db, const OpcoesCarga& o)
{
    return isServer(db) ? scalar(db, QStringLiteral("SELECT CURRENT_USER")).toString() : o.usuario;
}

} // namespace

void migracao16Vendas(QSqlDatabase& db, const OpcoesCarga& opcoes)
{
    criaTabela(db, QStringLiteral("ZN"),
               QStringLiteral("CREATE TABLE ZN (CODIGO_ZN VARCHAR(10) NOT NULL PRIMARY KEY, DESCRICAO_PECA VARCHAR(60))"));
    criaTabela(db, QStringLiteral("SOBRESSALENTES_APLICACAO"),
               QStringLiteral("CREATE TABLE SOBRESSALENTES_APLICACAO (MODELO VARCHAR(20) NOT NULL, "
                              "TAMANHO VARCHAR(15) NOT NULL, CODIGO_ZN VARCHAR(10) NOT NULL, MATERIAL VARCHAR(30) NOT NULL, "
                              "COD_SYMIX VARCHAR(20), PRIMARY KEY (MODELO, TAMANHO, CODIGO_ZN, MATERIAL))"));

    // A right that no menu command carries: its rows have no tag.
    if (!first(db, QStringLiteral("SELECT 1 FROM PROGRAMAS WHERE NOME_PROGRAMA = ?"), {kExcluirPropostas}))
        exec(db, QStringLiteral("INSERT INTO PROGRAMAS (NOME_PROGRAMA, DESCRICAO_PROGRAMA, NUMERO_ITEM) VALUES (?, ?, ?)"),
             {kExcluirPropostas, QStringLiteral("Exclusão de propostas"), QVariant(QMetaType(QMetaType::Int))});
    const QString login = loginEmbutido(db, opcoes);
    if (first(db, QStringLiteral("SELECT 1 FROM USUARIO WHERE LOGIN_USUARIO = ?"), {login}) &&
        !first(db, QStringLiteral("SELECT 1 FROM PERMISSAO WHERE LOGIN_USUARIO = ? AND NOME_PROGRAMA = ?"),
               {login, kExcluirPropostas}))
        exec(db,
             QStringLiteral("INSERT INTO PERMISSAO (LOGIN_USUARIO, NOME_PROGRAMA, TIPO_PERMISSAO, ORDEM_TAG) "
                            "VALUES (?, ?, ?, ?)"),
             {login, kExcluirPropostas, QStringLiteral("T"), QVariant(QMetaType(QMetaType::Int))});

    // The demo rows go into a new database only, never into one in use.
    if (!opcoes.bancoNovo)
        return;
    carga(opcoes).vendas(db, opcoes);
}

} // namespace vortiga::db
