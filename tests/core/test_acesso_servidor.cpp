// Several logins on one server: the group role of the program's tables, given and taken with the
// user in the administration of users, the sentence of a login the server refuses the tables to,
// and the group added to a schema created before it.
#include "auth/Login.h"
#include "cadastros/Usuarios.h"
#include "db/AcessoServidor.h"
#include "db/Migracoes.h"
#include "db/Abertura.h"
#include "db/Sql.h"
#include "install/Comandos.h"
#include "install/Instalacao.h"
#include "exchange/Troca.h"
#include "hydraulics/Selecao.h"
#include "proposals/Registro.h"
#include "support/BancoTeste.h"
#include "support/TesteBanco.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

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
    EXPECT_EQ(cadastros::gravaUsuario(d, admin, dados(segundo.nome()), cadastros::leUsuarioLido(d, (dados(segundo.nome())).login).lido, {}, &acesso), cadastros::GravacaoUsuario::Inserida);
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

    EXPECT_NO_THROW(cadastros::excluiUsuario(d, admin, segundo.nome(), cadastros::leUsuarioLido(d, segundo.nome()).lido, &acesso));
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

// A removed user's session, still open: whichever service runs a statement the server refuses for
// want of a right, reading or writing, inside a transaction (where the server reads nothing more) or
// not, its error reads the sentence of the start, never the server's text.
TEST_P(AcessoServidor, SessaoDoUsuarioExcluidoLeAFraseEmCadaServico)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    const QString grupo = db::grupoUsuarios(d);
    const Papel segundo(d, QStringLiteral("exc"));
    db::ResultadoAcesso acesso;
    cadastros::gravaUsuario(d, b.login(), dados(segundo.nome()), cadastros::leUsuarioLido(d, (dados(segundo.nome())).login).lido, {}, &acesso);
    ASSERT_EQ(acesso.estado, db::EstadoAcesso::Feito) << acesso.aviso.texto().toStdString();
    ASSERT_TRUE(segundo.inicia(b).ok);
    const QSqlDatabase d2 = segundo.db();
    const auth::Usuario u = auth::loginServidor(d2);
    ASSERT_TRUE(u.ok);
    const propostas::Autor autor{u.login, u.cargo, u.cod};
    const propostas::Chave chave = propostas::consultasRegistradas(d2, autor).front();
    propostas::ConsultaCarregada carregada = propostas::carregaConsulta(d2, autor, chave);
    carregada.consulta.status = carregada.status;
    QTemporaryDir pasta;
    ASSERT_TRUE(troca::exporta(d, pasta.path(), chave.numero.left(3)).ok());

    cadastros::excluiUsuario(d, b.login(), segundo.nome(), cadastros::leUsuarioLido(d, segundo.nome()).lido, &acesso);
    ASSERT_EQ(acesso.estado, db::EstadoAcesso::Feito);

    // The first refusal inside a transaction, before any other: what the sentence names was read at
    // the start.
    const struct {
        const char* nome;
        std::function<void()> servico;
    } casos[] = {
        {"gravação numa transação",
         [&] {
             db::Transaction t(d2);
             db::exec(d2, "DELETE FROM TEMPORAL WHERE LOGIN_USUARIO = ?", {u.login});
             t.commit();
         }},
        {"leitura", [&] { db::scalar(d2, "SELECT COUNT(*) FROM CLIENTES"); }},
        {"lista de propostas", [&] { propostas::consultasRegistradas(d2, autor); }},
        {"alteração da consulta", [&] { propostas::alteraConsulta(d2, autor, chave, carregada.consulta); }},
        {"candidatos da seleção", [&] { hidraulica::gravaTemporal(d2, u.login, {}); }},
        {"cadastro de usuários", [&] { cadastros::gravaUsuario(d2, u.login, dados(QStringLiteral("outro")), cadastros::leUsuarioLido(d2, (dados(QStringLiteral("outro"))).login).lido, {}); }},
    };
    std::vector<std::pair<const char*, QString>> lidas;
    for (const auto& caso : casos) {
        try {
            caso.servico();
            ADD_FAILURE() << caso.nome << ": a removed user still reaches the tables";
        } catch (const db::DbError& e) {
            EXPECT_TRUE(e.semPrivilegio()) << caso.nome << ": " << e.what();
            lidas.emplace_back(caso.nome, e.aviso().texto());
        }
    }
    const QString frase = db::mensagemSemAcesso(d2).texto();
    confereFrase(frase, segundo.nome(), concessao(grupo, segundo.nome()));
    for (const auto& [nome, texto] : lidas)
        EXPECT_EQ(texto.toStdString(), frase.toStdString()) << nome;
    // A service that reports instead of throwing: the import of the exchange files.
    const troca::ResultadoImportacao r =
        troca::importa(d2, pasta.path(), chave.numero, [](const troca::Sobregravacao&) { return true; });
    ASSERT_TRUE(r.falha);
    EXPECT_EQ(r.falha->mensagem(), frase);
}

namespace {

// The README's statements that set a server up and let a second person join, as written there: its
// indented code lines from "How a server is set up" to "Removing her".
QStringList comandosDoLeiame()
{
    QFile f(QStringLiteral(VORTIGA_README));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QString texto = QString::fromUtf8(f.readAll());
    const qsizetype inicio = texto.indexOf(QLatin1String("How a server is set up"));
    const qsizetype fim = texto.indexOf(QLatin1String("Removing her"), inicio);
    if (inicio < 0 || fim < 0)
        return {};
    QStringList comandos;
    for (const QString& linha : texto.mid(inicio, fim - inicio).split(QLatin1Char('\n')))
        if (linha.startsWith(QString(8, QLatin1Char(' '))) && !linha.trimmed().isEmpty() &&
            !linha.contains(QLatin1Char('`')))
            comandos << linha.trimmed();
    return comandos;
}

} // namespace

// The README's steps, run as written on the test server (the names made this run's own): the server
// administrator creates the first user and the database he owns, his first start creates the schema
// and the group, the administrator creates the second user's role, the first user adds her with a
// right, and her start logs her in with it. A first user who does not own the database is refused
// the schema on PostgreSQL 15 and later, and told the statement that mends it.
TEST_P(AcessoServidor, PassosDoLeiameComoEscritos)
{
    BancoTeste b(GetParam(), false);
    const QSqlDatabase d = b.db();
    const QString sufixo = QString::number(QCoreApplication::applicationPid());
    const QString pedro = QStringLiteral("pedro") + sufixo, maria = QStringLiteral("maria") + sufixo;
    const QString banco = QStringLiteral("leiame") + sufixo, semDono = QStringLiteral("semdono") + sufixo;
    QStringList comandos = comandosDoLeiame();
    ASSERT_EQ(comandos.size(), 3) << comandos.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(comandos[1].startsWith(QLatin1String("CREATE DATABASE vortiga OWNER pedro"))) << comandos[1].toStdString();
    for (QString& c : comandos)
        c.replace(QRegularExpression(QStringLiteral("\\bpedro\\b")), pedro)
            .replace(QRegularExpression(QStringLiteral("\\bmaria\\b")), maria)
            .replace(QRegularExpression(QStringLiteral("\\bvortiga\\b")), banco);
    const auto limpa = [&] {
        for (const QString& alias : {pedro, maria})
            db::closeAlias(alias);
        for (const QString& nome : {banco, semDono})
            db::exec(d, QStringLiteral("DROP DATABASE IF EXISTS ") + db::identificadorSql(nome));
        for (const QString& nome : {maria, db::nomeGrupoNovo(banco), pedro})
            db::exec(d, QStringLiteral("DROP ROLE IF EXISTS ") + db::identificadorSql(nome));
    };
    limpa();
    const auto fim = qScopeGuard([&] {
        try {
            limpa();
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    });
    const auto configuracao = [&](const QString& usuario, const QString& nomeBanco) {
        db::AliasConfig cfg = b.config();
        cfg.alias = usuario;
        cfg.user = usuario;
        cfg.database = nomeBanco;
        return cfg;
    };

    // 1. The server administrator: the first user and the database he owns.
    db::exec(d, comandos[0]);
    db::exec(d, comandos[1]);
    // Without the owner the first start is refused the schema, and told what mends it.
    if (db::scalar(d, "SELECT current_setting('server_version_num')::int").toInt() >= 150000) {
        db::exec(d, QStringLiteral("CREATE DATABASE ") + db::identificadorSql(semDono));
        const db::ResultadoAbertura r = db::abreBanco(configuracao(pedro, semDono), b.opcoes());
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.semAcesso);
        confereFrase(r.mensagem, pedro,
                     QStringLiteral("ALTER DATABASE %1 OWNER TO %2;")
                         .arg(db::identificadorSql(semDono), db::identificadorSql(pedro)));
    }
    // 2. His first start.
    db::ResultadoAbertura r = db::abreBanco(configuracao(pedro, banco), b.opcoes());
    ASSERT_TRUE(r.ok) << r.mensagem.toStdString();
    const QSqlDatabase dp = db::database(pedro);
    const auth::Usuario up = auth::loginServidor(dp);
    ASSERT_TRUE(up.ok) << up.mensagem.toStdString();
    EXPECT_EQ(up.cargo, "A");
    EXPECT_EQ(db::grupoUsuarios(dp), db::nomeGrupoNovo(banco));
    // 3. Her role; 4. the first user adds her, with the right of the enquiry register.
    db::exec(d, comandos[2]);
    db::ResultadoAcesso acesso;
    EXPECT_EQ(cadastros::gravaUsuario(dp, pedro, dados(maria, QStringLiteral("C")), cadastros::leUsuarioLido(dp, (dados(maria, QStringLiteral("C"))).login).lido, {}, &acesso),
              cadastros::GravacaoUsuario::Inserida);
    EXPECT_EQ(acesso.estado, db::EstadoAcesso::Feito) << acesso.aviso.texto().toStdString();
    const Comando* registro = comando(QStringLiteral("Registro1"));
    ASSERT_NE(registro, nullptr);
    QStringList outros = cadastros::nomesProgramas(dp);
    outros.removeAll(registro->programa);
    cadastros::gravaPermissoes(dp, pedro, maria, outros, {registro->programa}, cadastros::carregaPermissoes(dp, maria).lido, {});
    // 5. Her start.
    r = db::abreBanco(configuracao(maria, banco), b.opcoes());
    ASSERT_TRUE(r.ok) << r.mensagem.toStdString();
    const auth::Usuario um = auth::loginServidor(db::database(maria));
    ASSERT_TRUE(um.ok) << um.mensagem.toStdString();
    EXPECT_EQ(um.login, maria);
    const QHash<int, bool> direitos = auth::direitos(db::database(maria), maria);
    EXPECT_TRUE(direitos.value(registro->tag));
    EXPECT_FALSE(direitos.value(comando(QStringLiteral("Permisses1"))->tag));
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
    cadastros::gravaUsuario(d, admin, dados(semPapel), cadastros::leUsuarioLido(d, (dados(semPapel)).login).lido, {}, &acesso);
    EXPECT_EQ(acesso.estado, db::EstadoAcesso::SemPapel);
    confereFrase(acesso.aviso.texto(), semPapel, concessao(grupo, semPapel));
    EXPECT_TRUE(acesso.aviso.texto().contains(QStringLiteral("CREATE ROLE \"%1\" LOGIN").arg(semPapel)));
    EXPECT_TRUE(cadastros::leUsuario(d, semPapel).has_value()) << "the user is saved";

    // A second administrator of the program, member of the group without the right to grant it.
    const Papel segundo(d, QStringLiteral("seg"));
    const Papel terceiro(d, QStringLiteral("ter"));
    cadastros::gravaUsuario(d, admin, dados(segundo.nome()), cadastros::leUsuarioLido(d, (dados(segundo.nome())).login).lido, {}, &acesso);
    ASSERT_EQ(acesso.estado, db::EstadoAcesso::Feito);
    for (const Comando& c : comandos())
        db::exec(d, "INSERT INTO PERMISSAO (LOGIN_USUARIO, NOME_PROGRAMA, TIPO_PERMISSAO, ORDEM_TAG) VALUES (?, ?, 'T', ?)",
                 {segundo.nome(), c.programa, c.tag});
    ASSERT_TRUE(segundo.inicia(b).ok);
    const QSqlDatabase d2 = segundo.db(); // closed by the role's end, after this handle goes

    cadastros::gravaUsuario(d2, segundo.nome(), dados(terceiro.nome(), QStringLiteral("C")), cadastros::leUsuarioLido(d2, (dados(terceiro.nome(), QStringLiteral("C"))).login).lido, {}, &acesso);
    EXPECT_EQ(acesso.estado, db::EstadoAcesso::Recusado);
    confereFrase(acesso.aviso.texto(), terceiro.nome(), concessao(grupo, terceiro.nome()));
    EXPECT_TRUE(acesso.aviso.texto().contains(QStringLiteral("\"%1\"").arg(segundo.nome())));
    EXPECT_TRUE(cadastros::leUsuario(d, terceiro.nome()).has_value()) << "the user is saved";
    EXPECT_FALSE(terceiro.inicia(b).ok);

    // The owner grants it; the second administrator may change the member (nothing to grant) but
    // may not take the group away.
    cadastros::gravaUsuario(d, admin, dados(terceiro.nome(), QStringLiteral("C")), cadastros::leUsuarioLido(d, (dados(terceiro.nome(), QStringLiteral("C"))).login).lido, [] { return true; }, &acesso);
    ASSERT_EQ(acesso.estado, db::EstadoAcesso::Feito);
    cadastros::gravaUsuario(d2, segundo.nome(), dados(terceiro.nome(), QStringLiteral("O")), cadastros::leUsuarioLido(d2, (dados(terceiro.nome(), QStringLiteral("O"))).login).lido, [] { return true; }, &acesso);
    EXPECT_EQ(acesso.estado, db::EstadoAcesso::Feito) << acesso.aviso.texto().toStdString();
    EXPECT_EQ(cadastros::leUsuario(d, terceiro.nome())->cargo, "O");
    cadastros::excluiUsuario(d2, segundo.nome(), terceiro.nome(), cadastros::leUsuarioLido(d2, terceiro.nome()).lido, &acesso);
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
    teste::criaAteVersao(b, db::kVersaoGrupoUsuarios - 1);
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
    EXPECT_EQ(db::versaoAtual(d), db::kVersaoGrupoUsuarios - 1);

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
    cadastros::gravaUsuario(b.db(), b.login(), dados(QStringLiteral("novato")), cadastros::leUsuarioLido(b.db(), (dados(QStringLiteral("novato"))).login).lido, {}, &acesso);
    EXPECT_EQ(acesso.estado, db::EstadoAcesso::NaoSeAplica);
    EXPECT_TRUE(acesso.ok());
    EXPECT_TRUE(db::grupoUsuarios(b.db()).isEmpty());
}
