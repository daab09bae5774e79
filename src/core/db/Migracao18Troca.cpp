// Schema version 18: the exchange of proposals between installations. The right "ADMINISTRACAO DE
// DADOS" (export, bulk delete and import) is registered, with a row for every user: granted to the
// login that holds every right of a new database (and to the demo users holding every other right),
// refused to the rest; a new database also gets the demo rows of the usage statistics
// (demo/Migracao18DemoEstatisticas.cpp).
#include "db/Connection.h"
#include "db/Migracoes.h"
#include "db/Sql.h"

#include <QSqlQuery>

#include <utility>
#include <vector>

namespace vortiga::db {

namespace {

const QString kAdministracao = QStringLiteral("ADMINISTRACAO DE DADOS");

QString loginEmbutido18(const QSqlDatabase& db, const OpcoesCarga& o)
{
    return isServer(db) ? scalar(db, QStringLiteral("SELECT CURRENT_USER")).toString() : o.usuario;
}

} // namespace

void migracao18Troca(QSqlDatabase& db, const OpcoesCarga& opcoes)
{
    if (!first(db, QStringLiteral("SELECT 1 FROM PROGRAMAS WHERE NOME_PROGRAMA = ?"), {kAdministracao}))
        exec(db, QStringLiteral("INSERT INTO PROGRAMAS (NOME_PROGRAMA, DESCRICAO_PROGRAMA, NUMERO_ITEM) VALUES (?, ?, ?)"),
             {kAdministracao, QStringLiteral("Exportação e importação de propostas"),
              QVariant(QMetaType(QMetaType::Int))});
    // Every user gets a row for the new right, as for every other program: granted to the login that
    // holds every right of a new database (while it still holds them all) and, on a new database, to
    // the demo users who hold every other right; refused to the rest.
    const QString login = loginEmbutido18(db, opcoes);
    std::vector<std::pair<QString, bool>> usuarios;
    {
        QSqlQuery q = exec(db, QStringLiteral(
                                   "SELECT U.LOGIN_USUARIO, (SELECT COUNT(*) FROM PERMISSAO P "
                                   "WHERE P.LOGIN_USUARIO = U.LOGIN_USUARIO AND P.TIPO_PERMISSAO <> 'T') "
                                   "FROM USUARIO U WHERE NOT EXISTS (SELECT 1 FROM PERMISSAO P "
                                   "WHERE P.LOGIN_USUARIO = U.LOGIN_USUARIO AND P.NOME_PROGRAMA = ?)"),
                           {kAdministracao});
        while (q.next()) {
            const QString u = q.value(0).toString();
            // The built-in login named like a demo user holds that user's rights by now: like every
            // other login, it gets the new right only when it holds all the others.
            usuarios.emplace_back(u, (u == login || opcoes.bancoNovo) && q.value(1).toInt() == 0);
        }
    }
    for (const auto& [usuario, concedido] : usuarios)
        exec(db,
             QStringLiteral("INSERT INTO PERMISSAO (LOGIN_USUARIO, NOME_PROGRAMA, TIPO_PERMISSAO, ORDEM_TAG) "
                            "VALUES (?, ?, ?, ?)"),
             {usuario, kAdministracao, concedido ? QStringLiteral("T") : QStringLiteral("F"),
              QVariant(QMetaType(QMetaType::Int))});
    if (!opcoes.bancoNovo)
        return;
    carga(opcoes).troca(db);
}

} // namespace vortiga::db
