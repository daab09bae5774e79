#include "db/AcessoServidor.h"

#include "db/Connection.h"
#include "db/Migracoes.h"

#include <QSqlDriver>
#include <QSqlQuery>

namespace vortiga::db {

namespace {

// The server's limit on the length of a name, in bytes.
constexpr int kTamanhoNome = 63;

QString usuarioAtual(const QSqlDatabase& db)
{
    return scalar(db, QStringLiteral("SELECT CURRENT_USER")).toString();
}

bool papelExiste(const QSqlDatabase& db, const QString& papel)
{
    return first(db, QStringLiteral("SELECT 1 FROM pg_roles WHERE rolname = ?"), {papel}).has_value();
}

// The server role of a login: the role of that name, or the only one that differs from it in case
// alone (the login matches the database user so at start); empty when there is none.
QString papelDoLogin(const QSqlDatabase& db, const QString& login)
{
    if (papelExiste(db, login))
        return login;
    QStringList achados;
    QSqlQuery q = exec(db, QStringLiteral("SELECT rolname FROM pg_roles WHERE UPPER(rolname) = UPPER(?)"), {login});
    while (q.next())
        achados << q.value(0).toString();
    return achados.size() == 1 ? achados.front() : QString();
}

// True when `papel` is a member of `grupo` by a grant of its own (not through another role).
bool membro(const QSqlDatabase& db, const QString& grupo, const QString& papel)
{
    return first(db,
                 QStringLiteral("SELECT 1 FROM pg_auth_members m JOIN pg_roles g ON g.oid = m.roleid "
                                "JOIN pg_roles u ON u.oid = m.member WHERE g.rolname = ? AND u.rolname = ?"),
                 {grupo, papel})
        .has_value();
}

QString concessao(const QString& grupo, const QString& papel)
{
    return QStringLiteral("GRANT %1 TO %2;").arg(identificadorSql(grupo), identificadorSql(papel));
}

QString revogacao(const QString& grupo, const QString& papel)
{
    return QStringLiteral("REVOKE %1 FROM %2;").arg(identificadorSql(grupo), identificadorSql(papel));
}

// Runs one statement of rights; inside a transaction under a savepoint, so that a refusal leaves
// the transaction usable. The error of a refusal, nothing when it ran.
std::optional<DbError> tentaComando(const QSqlDatabase& db, const QString& sql)
{
    std::optional<DbError> erro;
    const auto corre = [&] {
        try {
            exec(db, sql);
            return true;
        } catch (const DbError& e) {
            erro = e;
            return false;
        }
    };
    if (emTransacao(db))
        sobPontoDeSalvamento(db, corre);
    else
        corre();
    return erro;
}

ResultadoAcesso semGrupo(const QSqlDatabase& db, const QString& login)
{
    return {EstadoAcesso::SemGrupo,
            Mensagem("O banco de dados ainda não tem o grupo dos usuários do programa, que dá ao papel \"%1\" acesso "
                     "às tabelas. Peça ao dono do esquema, \"%2\", que inicie esta versão do programa uma vez e "
                     "grave o usuário de novo.")
                .arg(login)
                .arg(donoEsquema(db))};
}

} // namespace

QString nomeGrupoNovo(const QString& banco)
{
    const QByteArray sufixo = QByteArrayLiteral("_usuarios");
    QByteArray nome = banco.toUtf8();
    if (nome.size() + sufixo.size() > kTamanhoNome) {
        // Cut on a whole character.
        QString cortado = banco;
        while (cortado.toUtf8().size() + sufixo.size() > kTamanhoNome)
            cortado.chop(1);
        nome = cortado.toUtf8();
    }
    return QString::fromUtf8(nome + sufixo);
}

QString identificadorSql(const QString& nome)
{
    return QLatin1Char('"') + QString(nome).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

namespace {
// The group of the program's users: the role without login granted INSERT on the schema's version
// table by its owner; and the schema's owner.
const char* const kGrupoUsuarios = "SELECT r.rolname FROM pg_class c CROSS JOIN LATERAL aclexplode(c.relacl) a "
                                   "JOIN pg_roles r ON r.oid = a.grantee "
                                   "WHERE c.oid = to_regclass('schema_versao') AND a.privilege_type = 'INSERT' "
                                   "AND NOT r.rolcanlogin AND r.oid <> c.relowner ORDER BY r.rolname LIMIT 1";
const char* const kDonoEsquema = "SELECT pg_get_userbyid(relowner) FROM pg_class WHERE oid = to_regclass('schema_versao')";
} // namespace

QString grupoUsuarios(const QSqlDatabase& db)
{
    if (!isServer(db))
        return {};
    return scalar(db, QString::fromLatin1(kGrupoUsuarios)).toString();
}

QString donoEsquema(const QSqlDatabase& db)
{
    if (!isServer(db))
        return {};
    return scalar(db, QString::fromLatin1(kDonoEsquema)).toString();
}

void preparaGrupo(const QSqlDatabase& db)
{
    if (!isServer(db))
        return;
    const QString eu = usuarioAtual(db);
    QString grupo = grupoUsuarios(db);
    if (grupo.isEmpty())
        grupo = nomeGrupoNovo(scalar(db, QStringLiteral("SELECT current_database()")).toString());
    const QString g = identificadorSql(grupo);
    if (!papelExiste(db, grupo)) {
        const bool podeCriar =
            scalar(db, QStringLiteral("SELECT rolsuper OR rolcreaterole FROM pg_roles WHERE rolname = CURRENT_USER"))
                .toBool();
        if (!podeCriar)
            throw DbError(Mensagem("O usuário \"%1\" do banco de dados não pode criar no servidor o grupo \"%2\" dos "
                                   "usuários do programa. Peça a um administrador do servidor que execute: "
                                   "CREATE ROLE %3 NOLOGIN; GRANT %3 TO %4 WITH ADMIN OPTION; e inicie o programa "
                                   "de novo.")
                              .arg(eu)
                              .arg(grupo)
                              .arg(g)
                              .arg(identificadorSql(eu)));
        exec(db, QStringLiteral("CREATE ROLE %1 NOLOGIN").arg(g));
    }
    const QString esquema = identificadorSql(scalar(db, QStringLiteral("SELECT current_schema()")).toString());
    executaTodos(db, {
        QStringLiteral("GRANT USAGE ON SCHEMA %1 TO %2").arg(esquema, g),
        QStringLiteral("GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA %1 TO %2").arg(esquema, g),
        QStringLiteral("GRANT USAGE, SELECT, UPDATE ON ALL SEQUENCES IN SCHEMA %1 TO %2").arg(esquema, g),
        QStringLiteral("ALTER DEFAULT PRIVILEGES IN SCHEMA %1 GRANT SELECT, INSERT, UPDATE, DELETE ON TABLES TO %2")
            .arg(esquema, g),
        QStringLiteral("ALTER DEFAULT PRIVILEGES IN SCHEMA %1 GRANT USAGE, SELECT, UPDATE ON SEQUENCES TO %2")
            .arg(esquema, g),
    });
    // The users registered before the group: each one whose role exists joins it. A refusal leaves
    // that user to the sentence he reads at start.
    QStringList logins;
    {
        QSqlQuery q = exec(db, QStringLiteral("SELECT LOGIN_USUARIO FROM USUARIO"));
        while (q.next())
            logins << q.value(0).toString();
    }
    for (const QString& login : logins)
        if (login.compare(eu, Qt::CaseInsensitive) != 0)
            concedeAcesso(db, login);
}

ResultadoAcesso concedeAcesso(const QSqlDatabase& db, const QString& login)
{
    if (!isServer(db))
        return {};
    const QString grupo = grupoUsuarios(db);
    if (grupo.isEmpty())
        return semGrupo(db, login);
    const QString papel = papelDoLogin(db, login);
    if (papel.isEmpty())
        return {EstadoAcesso::SemPapel,
                Mensagem("O usuário \"%1\" foi gravado, mas o servidor não tem o papel \"%1\" que lhe daria acesso às "
                         "tabelas do programa. Peça a um administrador do servidor que o crie e lhe dê o acesso, "
                         "executando: CREATE ROLE %2 LOGIN PASSWORD '<senha>'; %3")
                    .arg(login)
                    .arg(identificadorSql(login))
                    .arg(concessao(grupo, login))};
    // A member already needs no grant (which an administrator without the right to grant the group
    // would be refused).
    if (membro(db, grupo, papel) ||
        !tentaComando(db, QStringLiteral("GRANT %1 TO %2").arg(identificadorSql(grupo), identificadorSql(papel))))
        return {EstadoAcesso::Feito, {}};
    return {EstadoAcesso::Recusado,
            Mensagem("O usuário \"%1\" foi gravado, mas o servidor não deixou \"%2\" dar ao papel \"%3\" acesso às "
                     "tabelas do programa. Peça ao dono do esquema, \"%4\", que execute no servidor: %5")
                .arg(login)
                .arg(usuarioAtual(db))
                .arg(papel)
                .arg(donoEsquema(db))
                .arg(concessao(grupo, papel))};
}

ResultadoAcesso retiraAcesso(const QSqlDatabase& db, const QString& login)
{
    if (!isServer(db))
        return {};
    const QString grupo = grupoUsuarios(db);
    const QString papel = papelDoLogin(db, login);
    // Without a group, a role or a membership, there is nothing to take.
    if (grupo.isEmpty() || papel.isEmpty() || !membro(db, grupo, papel))
        return {EstadoAcesso::Feito, {}};
    if (!tentaComando(db, QStringLiteral("REVOKE %1 FROM %2").arg(identificadorSql(grupo), identificadorSql(papel))))
        return {EstadoAcesso::Feito, {}};
    return {EstadoAcesso::Recusado,
            Mensagem("O usuário \"%1\" foi excluído, mas o servidor não deixou \"%2\" retirar do papel \"%3\" o acesso "
                     "às tabelas do programa. Peça ao dono do esquema, \"%4\", que execute no servidor: %5")
                .arg(login)
                .arg(usuarioAtual(db))
                .arg(papel)
                .arg(donoEsquema(db))
                .arg(revogacao(grupo, papel))};
}

namespace {

// What the sentence of a login without access names, as read from the server's catalogue; and
// whether the server takes writes.
struct Acesso {
    QString eu, grupo, dono, banco;
    bool soLeitura = false;
};

// Kept on the connection's driver, which lives and goes with the connection.
constexpr const char* kPropriedadeAcesso = "vortigaAcesso";

// In one statement: the database user, the users' group, the schema's owner and the database.
QString sqlAcesso()
{
    return QStringLiteral("SELECT CURRENT_USER, (%1), (%2), current_database(), current_setting('transaction_read_only')")
        .arg(QString::fromLatin1(kGrupoUsuarios), QString::fromLatin1(kDonoEsquema));
}

Acesso acessoLido(const QSqlDatabase& db, const std::optional<QSqlRecord>& r)
{
    Acesso a{r ? r->value(0).toString() : QString(), r ? r->value(1).toString() : QString(),
             r ? r->value(2).toString() : QString(), r ? r->value(3).toString() : QString(),
             r && r->value(4).toString() == QLatin1String("on")};
    if (QSqlDriver* d = db.driver())
        d->setProperty(kPropriedadeAcesso, QStringList{a.eu, a.grupo, a.dono, a.banco});
    return a;
}

Acesso leAcesso(const QSqlDatabase& db)
{
    return acessoLido(db, first(db, sqlAcesso()));
}

std::optional<Acesso> acessoLembrado(const QSqlDatabase& db)
{
    const QStringList l = db.driver() ? db.driver()->property(kPropriedadeAcesso).toStringList() : QStringList();
    if (l.size() != 4)
        return std::nullopt;
    return Acesso{l.at(0), l.at(1), l.at(2), l.at(3), false};
}

Mensagem frase(const Acesso& a)
{
    if (a.dono.isEmpty())
        return Mensagem("O usuário \"%1\" não pode criar as tabelas do programa no banco \"%2\": desde o PostgreSQL 15 "
                        "só o dono do banco cria tabelas no esquema public. Peça a um administrador do servidor que "
                        "execute: ALTER DATABASE %3 OWNER TO %4; e inicie o programa de novo.")
            .arg(a.eu)
            .arg(a.banco)
            .arg(identificadorSql(a.banco))
            .arg(identificadorSql(a.eu));
    if (a.grupo.isEmpty())
        return Mensagem("O usuário \"%1\" do banco de dados não tem acesso às tabelas do programa, e o banco ainda não "
                        "tem o grupo dos usuários do programa. Peça ao dono do esquema, \"%2\", que inicie esta versão "
                        "do programa uma vez e o cadastre em Cadastros › Permissões.")
            .arg(a.eu)
            .arg(a.dono);
    return Mensagem("O usuário \"%1\" do banco de dados não tem acesso às tabelas do programa. Peça ao administrador "
                    "que o cadastre em Cadastros › Permissões, ou ao dono do esquema, \"%2\", que execute no "
                    "servidor: %3")
        .arg(a.eu)
        .arg(a.dono)
        .arg(concessao(a.grupo, a.eu));
}

} // namespace

Mensagem mensagemSemAcesso(const QSqlDatabase& db)
{
    return frase(leAcesso(db));
}

std::optional<bool> lembraAcesso(const QSqlDatabase& db)
{
    if (!isServer(db))
        return std::nullopt;
    return leAcesso(db).soLeitura;
}

Pedido pedidoAcesso()
{
    return {sqlAcesso(), {}};
}

bool lembraAcesso(const QSqlDatabase& db, QSqlQuery& q)
{
    return acessoLido(db, q.next() ? std::optional<QSqlRecord>(q.record()) : std::nullopt).soLeitura;
}

Mensagem fraseSemPrivilegio(const QSqlDatabase& db)
{
    // The catalogue reads below go through the same road as the statement that failed: one that
    // failed so (a catalogue the server hides) reads what is remembered, without asking again.
    static thread_local bool lendo = false;
    if (!lendo && !emTransacao(db)) {
        lendo = true;
        try {
            const Acesso a = leAcesso(db);
            lendo = false;
            return frase(a);
        } catch (const DbError&) {
            lendo = false;
        }
    }
    // Inside a transaction the server ignores every statement after a refusal until the end.
    if (const std::optional<Acesso> a = acessoLembrado(db))
        return frase(*a);
    return Mensagem("O usuário \"%1\" do banco de dados não tem acesso às tabelas do programa. Peça ao administrador "
                    "que o cadastre em Cadastros › Permissões.")
        .arg(db.userName());
}

Mensagem avisoDoErro(const QSqlDatabase& db, const DbError& e)
{
    if (!e.semPrivilegio() || !isServer(db))
        return e.aviso();
    try {
        return mensagemSemAcesso(db);
    } catch (const DbError&) {
        return e.aviso();
    }
}

} // namespace vortiga::db
