// Several logins on one server: the group role of the program's tables, given and taken with the
// user in the administration of users, the sentence of a login the server refuses the tables to,
// and the group added to a schema created before it.
#include "auth/Login.h"
#include "cadastros/Usuarios.h"
#include "db/AcessoServidor.h"
#include "db/Abertura.h"
#include "db/Sql.h"
#include "install/Comandos.h"
#include "install/Instalacao.h"
#include "proposals/Registro.h"
#include "support/BancoTeste.h"
#include "support/TesteBanco.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace vortiga;
using teste::BancoTeste;

namespace {

// A login role of the test server, made for one test and dropped after it (roles belong to the
// whole server: the name carries the process id).
class Papel {
public:
    Papel(const QSqlDatabase& admin, const QString& prefixo)
        : admin_(admin), nome_(prefixo + QString::number(QCoreApplication::applicationPid()))
    {
        db::exec(admin_, QStringLiteral("DROP ROLE IF EXISTS ") + db::identificadorSql(nome_));
        db::exec(admin_, QStringLiteral("CREATE ROLE %1 LOGIN").arg(db::identificadorSql(nome_)));
    }
    ~Papel()
    {
        try {
            db::closeAlias(nome_);
            db::exec(admin_, QStringLiteral("DROP ROLE IF EXISTS ") + db::identificadorSql(nome_));
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    }
    const QString& nome() const { return nome_; }

    // The program's start for this role on the database of `b` (its own connection, named after it).
    db::ResultadoAbertura inicia(const BancoTeste& b) const
    {
        db::AliasConfig cfg = b.config();
        cfg.alias = nome_;
        cfg.user = nome_;
        return db::abreBanco(cfg, b.opcoes());
    }
    QSqlDatabase db() const { return db::database(nome_); }

private:
    QSqlDatabase admin_;
    QString nome_;
};

cadastros::DadosUsuario dados(const QString& login, const QString& cargo = QStringLiteral("A"))
{
    return {QStringLiteral("Segunda Pessoa"), login, QStringLiteral("WQB"), QStringLiteral("0"), QStringLiteral("1"),
            cargo, QString()};
}

// The sentence a login without rights reads: its role and the statement, never the server's text.
void confereFrase(const QString& texto, const QString& papel, const QString& comando)
{
    EXPECT_TRUE(texto.contains(QStringLiteral("\"%1\"").arg(papel))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(comando)) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QLatin1String("permission denied"), Qt::CaseInsensitive)) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QLatin1String("42501"))) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QLatin1String("ERROR"))) << texto.toStdString();
}

QString concessao(const QString& grupo, const QString& papel)
{
    return QStringLiteral("GRANT %1 TO %2;").arg(db::identificadorSql(grupo), db::identificadorSql(papel));
}

class AcessoServidor : public teste::TesteBanco {
protected:
    void SetUp() override
    {
        if (!bancoDisponivel())
            return;
        if (GetParam() != "postgres")
            GTEST_SKIP() << "the embedded database has no database roles";
    }
};

} // namespace

// The second login starts, reads and writes a proposal once the administrator has added it; it
// loses the tables when removed; before and after it reads the sentence, not the server's text.
TEST_P(AcessoServidor, SegundoUsuarioEntraTrabalhaESaiComOCadastro)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    const QString admin = b.login();
    const QString grupo = db::grupoUsuarios(d);
    ASSERT_FALSE(grupo.isEmpty()) << "the schema has the group of its users";
    const Papel segundo(d, QStringLiteral("seg"));

    db::ResultadoAbertura r = segundo.inicia(b);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.semAcesso);
    confereFrase(r.mensagem, segundo.nome(), concessao(grupo, segundo.nome()));

    db::ResultadoAcesso acesso;
    EXPECT_EQ(cadastros::gravaUsuario(d, admin, dados(segundo.nome()), {}, &acesso), cadastros::GravacaoUsuario::Inserida);
    EXPECT_EQ(acesso.estado, db::EstadoAcesso::Feito) << acesso.aviso.texto().toStdString();

    r = segundo.inicia(b);
    ASSERT_TRUE(r.ok) << r.mensagem.toStdString();
    {
        const QSqlDatabase d2 = segundo.db();
        const auth::Usuario u = auth::loginServidor(d2);
        ASSERT_TRUE(u.ok) << u.mensagem.toStdString();
        EXPECT_EQ(u.login, segundo.nome());
        EXPECT_TRUE(carregaInstalacao(d2, QStringLiteral("WQB")).existe);
        const propostas::Autor autor{u.login, u.cargo, u.cod};
        const std::vector<propostas::Chave> chaves = propostas::consultasRegistradas(d2, autor);
        ASSERT_FALSE(chaves.empty());
        propostas::ConsultaCarregada c = propostas::carregaConsulta(d2, autor, chaves.front());
        c.consulta.nomeProjeto = QStringLiteral("PROJETO DA SEGUNDA PESSOA");
        c.consulta.status = c.status;
        propostas::alteraConsulta(d2, autor, chaves.front(), c.consulta);
        EXPECT_EQ(db::scalar(d, "SELECT NOME_PROJETO FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?",
                             {chaves.front().numero, chaves.front().versao})
                      .toString(),
                  "PROJETO DA SEGUNDA PESSOA");
    }

    EXPECT_NO_THROW(cadastros::excluiUsuario(d, admin, segundo.nome(), &acesso));
    EXPECT_EQ(acesso.estado, db::EstadoAcesso::Feito) << acesso.aviso.texto().toStdString();
    // The open connection loses the tables at once; a new start reads the sentence.
    try {
        db::scalar(segundo.db(), "SELECT COUNT(*) FROM PROPOSTA");
        ADD_FAILURE() << "a removed user still reads the tables";
    } catch (const db::DbError& e) {
        EXPECT_TRUE(e.semPrivilegio()) << e.what();
        confereFrase(db::avisoDoErro(segundo.db(), e).texto(), segundo.nome(), concessao(grupo, segundo.nome()));
    }
    db::closeAlias(segundo.nome());
    r = segundo.inicia(b);
    EXPECT_FALSE(r.ok);
    confereFrase(r.mensagem, segundo.nome(), concessao(grupo, segundo.nome()));
}

// Where the server refuses, the user is saved or removed all the same and the message names the role
// and the statement to run: a login without a role on the server, and an administrator of the
// program who may not grant the group.
TEST_P(AcessoServidor, RecusaDoServidorNomeiaOPapelEOComando)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    const QString admin = b.login();
    const QString grupo = db::grupoUsuarios(d);
    const QString semPapel = QStringLiteral("sem") + QString::number(QCoreApplication::applicationPid());

    db::ResultadoAcesso acesso;
    cadastros::gravaUsuario(d, admin, dados(semPapel), {}, &acesso);
    EXPECT_EQ(acesso.estado, db::EstadoAcesso::SemPapel);
    confereFrase(acesso.aviso.texto(), semPapel, concessao(grupo, semPapel));
    EXPECT_TRUE(acesso.aviso.texto().contains(QStringLiteral("CREATE ROLE \"%1\" LOGIN").arg(semPapel)));
    EXPECT_TRUE(cadastros::leUsuario(d, semPapel).has_value()) << "the user is saved";

    // A second administrator of the program, member of the group without the right to grant it.
    const Papel segundo(d, QStringLiteral("seg"));
    const Papel terceiro(d, QStringLiteral("ter"));
    cadastros::gravaUsuario(d, admin, dados(segundo.nome()), {}, &acesso);
    ASSERT_EQ(acesso.estado, db::EstadoAcesso::Feito);
    for (const Comando& c : comandos())
        db::exec(d, "INSERT INTO PERMISSAO (LOGIN_USUARIO, NOME_PROGRAMA, TIPO_PERMISSAO, ORDEM_TAG) VALUES (?, ?, 'T', ?)",
                 {segundo.nome(), c.programa, c.tag});
    ASSERT_TRUE(segundo.inicia(b).ok);
    const QSqlDatabase d2 = segundo.db(); // closed by the role's end, after this handle goes

    cadastros::gravaUsuario(d2, segundo.nome(), dados(terceiro.nome(), QStringLiteral("C")), {}, &acesso);
    EXPECT_EQ(acesso.estado, db::EstadoAcesso::Recusado);
    confereFrase(acesso.aviso.texto(), terceiro.nome(), concessao(grupo, terceiro.nome()));
    EXPECT_TRUE(acesso.aviso.texto().contains(QStringLiteral("\"%1\"").arg(segundo.nome())));
    EXPECT_TRUE(cadastros::leUsuario(d, terceiro.nome()).has_value()) << "the user is saved";
    EXPECT_FALSE(terceiro.inicia(b).ok);

    // The owner grants it; the second administrator may change the member (nothing to grant) but
    // may not take the group away.
    cadastros::gravaUsuario(d, admin, dados(terceiro.nome(), QStringLiteral("C")), [] { return true; }, &acesso);
    ASSERT_EQ(acesso.estado, db::EstadoAcesso::Feito);
    cadastros::gravaUsuario(d2, segundo.nome(), dados(terceiro.nome(), QStringLiteral("O")), [] { return true; }, &acesso);
    EXPECT_EQ(acesso.estado, db::EstadoAcesso::Feito) << acesso.aviso.texto().toStdString();
    EXPECT_EQ(cadastros::leUsuario(d, terceiro.nome())->cargo, "O");
    cadastros::excluiUsuario(d2, segundo.nome(), terceiro.nome(), &acesso);
    EXPECT_EQ(acesso.estado, db::EstadoAcesso::Recusado);
    confereFrase(acesso.aviso.texto(), terceiro.nome(),
                 QStringLiteral("REVOKE %1 FROM %2;").arg(db::identificadorSql(grupo), db::identificadorSql(terceiro.nome())));
    EXPECT_FALSE(cadastros::leUsuario(d, terceiro.nome()).has_value()) << "the user is removed";
}

// A schema created before the group: its owner's upgrade makes the group, gives it the tables and
// makes the users already registered members; a non-owner cannot upgrade it and is told who can.
TEST_P(AcessoServidor, EsquemaAntigoGanhaOGrupoNaAtualizacaoDoDono)
{
    BancoTeste b(GetParam(), false);
    const QSqlDatabase d = b.db();
    teste::criaAteVersao(b, db::versaoConhecida() - 1);
    EXPECT_TRUE(db::grupoUsuarios(d).isEmpty());
    const Papel segundo(d, QStringLiteral("seg"));
    db::exec(d,
             "INSERT INTO USUARIO (LOGIN_USUARIO, NOME_USUARIO, DEPTO_USUARIO, COD_USUARIO, CARGO_USUARIO) "
             "VALUES (?, 'Segunda Pessoa', 'WQB', '1', 'A')",
             {segundo.nome()});

    db::ResultadoAbertura r = segundo.inicia(b);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.semAcesso);
    EXPECT_TRUE(r.mensagem.contains(QStringLiteral("\"%1\"").arg(b.login()))) << "names the owner who must start it";
    EXPECT_FALSE(r.mensagem.contains(QLatin1String("permission denied"), Qt::CaseInsensitive)) << r.mensagem.toStdString();

    db::atualizaBanco(d, b.opcoes());
    const QString grupo = db::grupoUsuarios(d);
    EXPECT_FALSE(grupo.isEmpty());
    r = segundo.inicia(b);
    ASSERT_TRUE(r.ok) << r.mensagem.toStdString();
    EXPECT_TRUE(auth::loginServidor(segundo.db()).ok);
    // Tables created later by the owner reach the group.
    db::exec(d, "CREATE TABLE TABELA_NOVA_TESTE (N INTEGER)");
    EXPECT_NO_THROW(db::exec(segundo.db(), "INSERT INTO TABELA_NOVA_TESTE (N) VALUES (1)"));
    db::closeAlias(segundo.nome());

    // A later upgrade started by a member who does not own the schema is refused with the owner's name.
    db::exec(d, "DELETE FROM SCHEMA_VERSAO WHERE VERSAO = ?", {db::versaoConhecida()});
    r = segundo.inicia(b);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.mensagem.contains(QStringLiteral("\"%1\"").arg(b.login()))) << r.mensagem.toStdString();
    EXPECT_EQ(db::versaoAtual(d), db::versaoConhecida() - 1);
    db::exec(d, "DROP TABLE TABELA_NOVA_TESTE");
}

// A first user who may not create roles: the schema is created up to the group, whose step is
// refused with the statements a server administrator must run; once they are run, the next start
// finishes it.
TEST_P(AcessoServidor, PrimeiroUsuarioSemDireitoDeCriarPapeisRecebeOsComandos)
{
    BancoTeste b(GetParam(), false);
    const QSqlDatabase d = b.db();
    const Papel criador(d, QStringLiteral("cri"));
    db::exec(d, QStringLiteral("GRANT CREATE ON SCHEMA public TO ") + db::identificadorSql(criador.nome()));
    const QString grupo = db::nomeGrupoNovo(b.config().database);
    const QString g = db::identificadorSql(grupo);
    const QString comandos = QStringLiteral("CREATE ROLE %1 NOLOGIN; GRANT %1 TO %2 WITH ADMIN OPTION;")
                                 .arg(g, db::identificadorSql(criador.nome()));

    db::ResultadoAbertura r = criador.inicia(b);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.mensagem.contains(comandos)) << r.mensagem.toStdString();
    EXPECT_EQ(db::versaoAtual(d), db::versaoConhecida() - 1);

    db::exec(d, QStringLiteral("CREATE ROLE %1 NOLOGIN").arg(g));
    db::exec(d, QStringLiteral("GRANT %1 TO %2 WITH ADMIN OPTION").arg(g, db::identificadorSql(criador.nome())));
    r = criador.inicia(b);
    ASSERT_TRUE(r.ok) << r.mensagem.toStdString();
    EXPECT_EQ(db::versaoAtual(d), db::versaoConhecida());
    EXPECT_EQ(db::grupoUsuarios(d), grupo);
    EXPECT_EQ(db::donoEsquema(d), criador.nome());
    db::closeAlias(criador.nome());
    // The tables go back to the test's user, so that the role can go.
    db::exec(d, QStringLiteral("REASSIGN OWNED BY %1 TO CURRENT_USER").arg(db::identificadorSql(criador.nome())));
    db::exec(d, QStringLiteral("DROP OWNED BY %1").arg(db::identificadorSql(criador.nome())));
}

INSTANTIATE_TEST_SUITE_P(Bancos, AcessoServidor, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);

// The embedded database has no roles: the administration of users writes the row and nothing else.
TEST(AcessoEmbutido, NadaADarNemATirar)
{
    BancoTeste b("sqlite");
    db::ResultadoAcesso acesso;
    acesso.estado = db::EstadoAcesso::Recusado;
    cadastros::gravaUsuario(b.db(), b.login(), dados(QStringLiteral("novato")), {}, &acesso);
    EXPECT_EQ(acesso.estado, db::EstadoAcesso::NaoSeAplica);
    EXPECT_TRUE(acesso.ok());
    EXPECT_TRUE(db::grupoUsuarios(b.db()).isEmpty());
}
