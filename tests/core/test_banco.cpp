// The database layer, the seed of a new database, login, rights and translation,
// on SQLite and (when configured) on PostgreSQL.
#include "auth/Login.h"
#include "auth/Senha.h"
#include "db/Abertura.h"
#include "db/Sql.h"
#include "demo/CargaDemo.h"
#include "exchange/Administracao.h"
#include "install/Comandos.h"
#include "install/Configuracao.h"
#include "install/Instalacao.h"
#include "support/BancoTeste.h"
#include "support/TesteBanco.h"
#include "text/Texto.h"
#include "translation/Dicionario.h"
#include "units/Unidades.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <chrono>
#include <latch>
#include <thread>

using namespace vortiga;
using teste::BancoTeste;

// The parameter is the backend name, so a TEST_P body below runs once for each name that
// teste::backends() returns. The tests build their own BancoTeste and then delete and update rows
// freely; the counts they expect, such as six logins or four unit standards, hold only on a
// freshly seeded database.
class Banco : public teste::TesteBanco {};

TEST_P(Banco, BancoNovoTemEsquemaECargaInicial)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    EXPECT_EQ(db::versaoAtual(d), db::versaoConhecida());

    const Instalacao inst = carregaInstalacao(d, "WQB");
    ASSERT_TRUE(inst.existe);
    EXPECT_EQ(inst.idioma, 0);
    // The report folders are seeded from the options of this test, so they must lie under its own
    // folder and not in a fixed place.
    EXPECT_TRUE(inst.pastaRtf.startsWith(b.pasta()));
    EXPECT_TRUE(inst.pastaRtfEst.startsWith(b.pasta()));

    // One user holds every right: the built-in login with its password hash on SQLite; on the
    // server the database user who created the schema, without a password of its own (the server
    // checks it) and without the built-in name, which any server role of that name could take.
    EXPECT_EQ(db::scalar(d, "SELECT COUNT(*) FROM USUARIO").toInt(), 6); // the built-in login and five demo logins
    const auto usuario = db::first(d, "SELECT * FROM USUARIO WHERE LOGIN_USUARIO = ?", {b.login()});
    ASSERT_TRUE(usuario.has_value()) << b.login().toStdString();
    EXPECT_EQ(db::text(usuario, "CARGO_USUARIO"), "A");
    EXPECT_EQ(db::text(usuario, "COD_USUARIO"), "1");
    const QString senha = db::text(usuario, "SENHA_USUARIO");
    if (b.config().isServer()) {
        EXPECT_TRUE(senha.isEmpty());
        // UPPER makes the count catch any spelling of the name, since a role may be stored in
        // upper or lower case.
        EXPECT_EQ(db::scalar(d, "SELECT COUNT(*) FROM USUARIO WHERE UPPER(LOGIN_USUARIO) = 'VORTIGA'").toInt(), 0);
        // Besides the demo logins of the sales office, nobody else holds a right.
        EXPECT_EQ(db::scalar(d,
                             "SELECT COUNT(*) FROM PERMISSAO WHERE LOGIN_USUARIO <> ? AND LOGIN_USUARIO NOT IN "
                             "('admin', 'renata', 'otavio', 'caio', 'consulta')",
                             {b.login()})
                      .toInt(),
                  0);
    } else {
        EXPECT_EQ(b.login(), "Vortiga");
        EXPECT_FALSE(senha.isEmpty());
        EXPECT_FALSE(senha.contains("Pz7Hv2c")) << "passwords are stored as hashes";
    }

    // The map goes from command tag to granted. value(tag) without a default gives false for a
    // missing tag, so a command that the seed forgot fails here just like a denied one.
    const QHash<int, bool> direitos = auth::direitos(d, b.login());
    for (const Comando& c : comandos())
        EXPECT_TRUE(direitos.value(c.tag)) << c.objeto.toStdString();

    // The comparison covers the order as well as the names: adding a seeded standard changes this
    // list and the counts of four and three in TransacaoNaoSeAninha.
    EXPECT_EQ(nomesPadroesUnitarios(d), QStringList({"SI", "SI l/s", "US", "WQB-BR"}));
    const auto us = Carga_Padrao_Unitario(d, "US");
    ASSERT_TRUE(us.has_value());
    EXPECT_EQ(us->Q_ORIGEM, "gpm");
    EXPECT_NEAR(us->fatores.H_Fator, 0.3048, 1e-12);
    // 440.287 gpm is 100 m³/h, so this fixes m³/h as the base unit of flow. The tolerance of 1e-3
    // is wider than for H_Fator because the input is rounded to six digits.
    EXPECT_NEAR(paraBase(440.287, us->fatores.Q_Fator), 100.0, 1e-3);
    EXPECT_FALSE(Carga_Padrao_Unitario(d, "XX").has_value());

    EXPECT_GT(db::scalar(d, "SELECT COUNT(*) FROM DICIONARIO").toInt(), 100);
}

TEST_P(Banco, MigracaoRepetidaNaoAlteraNada)
{
    BancoTeste b(GetParam());
    const int usuarios = db::scalar(b.db(), "SELECT COUNT(*) FROM USUARIO").toInt();
    // BancoTeste has already created and seeded the database, so this is a second run with the
    // same options. Seeding again would show in the number of users.
    db::atualizaBanco(b.db(), b.opcoes());
    EXPECT_EQ(db::scalar(b.db(), "SELECT COUNT(*) FROM USUARIO").toInt(), usuarios);
    EXPECT_EQ(db::versaoAtual(b.db()), db::versaoConhecida());
}

TEST_P(Banco, EsquemaMaisNovoQueOProgramaERecusado)
{
    BancoTeste b(GetParam());
    // A single row one above the highest known version is enough to make the schema count as
    // newer.
    db::exec(b.db(), "INSERT INTO SCHEMA_VERSAO (VERSAO) VALUES (?)", {db::versaoConhecida() + 1});
    try {
        db::atualizaBanco(b.db(), b.opcoes());
        // FAIL() records the failure and returns from the test; by default it throws nothing, so
        // the catch below sees only what atualizaBanco threw.
        FAIL() << "a newer schema must be refused";
    } catch (const db::DbError& e) {
        EXPECT_TRUE(e.message().contains("mais nova")) << e.what();
    }
}

TEST_P(Banco, LoginConfereSenhaComValoresLigados)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    // The row gets the same code and role as the seeded one, so the expectations below hold on
    // both backends.
    if (b.config().isServer()) // the server's seed has no built-in login: the check itself is the same
        db::exec(d, "INSERT INTO USUARIO (LOGIN_USUARIO, SENHA_USUARIO, COD_USUARIO, CARGO_USUARIO) VALUES (?, ?, '1', 'A')",
                 {"Vortiga", auth::hashSenha("Pz7Hv2c", 1000)});
    const auth::Usuario ok = auth::loginLocal(d, "Vortiga", "Pz7Hv2c");
    EXPECT_TRUE(ok.ok);
    EXPECT_EQ(ok.cargo, "A");
    EXPECT_EQ(ok.cod, "1");
    // The refused pairs cover a password and a login that differ only in case, an empty password,
    // an unknown login, and SQL text given as a value. The last two must be compared as plain text
    // and match no row.
    const struct { const char* usuario; const char* senha; } recusados[] = {
        {"Vortiga", "PZ7HV2C"}, {"Vortiga", ""}, {"vortiga", "Pz7Hv2c"}, {"Ninguem", "x"},
        {"' OR '1'='1", "' OR '1'='1"}, {"Vortiga' --", "qualquer"},
    };
    for (const auto& r : recusados) {
        const auth::Usuario u = auth::loginLocal(d, r.usuario, r.senha);
        EXPECT_FALSE(u.ok) << r.usuario << " / " << r.senha;
        // A refusal comes back as a result with a text to show the user, not as an exception.
        EXPECT_FALSE(u.mensagem.isEmpty());
    }
    // Setting a password replaces the old one: the new one must work and the one used above must
    // stop working.
    auth::defineSenha(d, "Vortiga", "NOVA");
    EXPECT_TRUE(auth::loginLocal(d, "Vortiga", "NOVA").ok);
    EXPECT_FALSE(auth::loginLocal(d, "Vortiga", "Pz7Hv2c").ok);
}

TEST_P(Banco, LoginDoServidorEOUsuarioDoBanco)
{
    // The check comes before BancoTeste is built, so a skipped run creates no database.
    if (GetParam() != "postgres")
        GTEST_SKIP() << "the embedded database has no database users";
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    // loginServidor takes no name or password: the identity is the one the connection already has,
    // which this query reads for the comparison.
    const QString usuario = db::scalar(d, "SELECT CURRENT_USER").toString();
    // The user who created the schema is registered by the seed.
    const auth::Usuario criador = auth::loginServidor(d);
    EXPECT_TRUE(criador.ok);
    EXPECT_EQ(criador.login, usuario);
    EXPECT_EQ(criador.cargo, "A");
    // An empty table shows that being a database user is not enough; the login also needs a row in
    // USUARIO.
    db::exec(d, "DELETE FROM USUARIO");
    EXPECT_FALSE(auth::loginServidor(d).ok) << "a database user without a USUARIO row";
    // The name is stored in upper case on purpose: a role "joao" has to find the row "JOAO". This
    // differs from loginLocal, which refuses "vortiga" when the row says "Vortiga".
    db::exec(d, "INSERT INTO USUARIO (LOGIN_USUARIO, COD_USUARIO, CARGO_USUARIO, DEPTO_USUARIO) VALUES (?, '12', 'C', 'FIL')",
             {usuario.toUpper()});
    const auth::Usuario u = auth::loginServidor(d);
    EXPECT_TRUE(u.ok);
    EXPECT_EQ(u.cod, "12");
    EXPECT_EQ(u.cargo, "C");
    EXPECT_EQ(u.depto, "FIL");
}

TEST_P(Banco, DireitosPorTag)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    // Tag 0 is included because it is an ordinary tag and must not be taken for "no tag".
    db::exec(d, "UPDATE PERMISSAO SET TIPO_PERMISSAO = 'F' WHERE LOGIN_USUARIO = ? AND ORDEM_TAG IN (0, 92)", {b.login()});
    const QHash<int, bool> direitos = auth::direitos(d, b.login());
    // The default of true makes a missing tag fail the test: a denied right must be in the map as
    // false. For tag 54 the default is false, so there the right must be present and granted.
    EXPECT_FALSE(direitos.value(0, true));
    EXPECT_FALSE(direitos.value(92, true));
    EXPECT_TRUE(direitos.value(54));
    // An unknown login gives an empty map, so a lookup without a default reads as denied.
    EXPECT_TRUE(auth::direitos(d, "Outro").isEmpty());
}

TEST_P(Banco, Traduz)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    db::exec(d, "INSERT INTO DICIONARIO (DIC_PORTUGUES, DIC_ESPANHOL, DIC_INGLES) VALUES (?, ?, ?)", {"Texto de teste", "Texto ES", ""});
    Dicionario::carrega(d); // the translations are read from memory, loaded at start and after an update
    // Language 0 gives back the Portuguese text, 1 reads the Spanish column and 2 the English one.
    // Any other number, up to the 255 a quint8 can hold, and any text not in the dictionary give
    // the text unchanged.
    const struct { const char* texto; int idioma; const char* esperado; } casos[] = {
        {"&Seleção", 0, "&Seleção"}, {"&Seleção", 1, "&Selección"}, {"&Seleção", 2, "&Selection"},
        {"&Seleção", 3, "&Seleção"}, {"&Seleção", 255, "&Seleção"},
        {"Sem tradução", 2, "Sem tradução"},
        {"Texto de teste", 1, "Texto ES"}, {"Texto de teste", 2, ""}, // an empty English column gives an empty text
        {"D'AGUA", 2, "D'AGUA"},                     // an apostrophe is just a character
    };
    for (const auto& c : casos)
        EXPECT_EQ(Traduz(d, QString::fromUtf8(c.texto), static_cast<quint8>(c.idioma)), QString::fromUtf8(c.esperado))
            << c.texto << " " << c.idioma;
}

TEST_P(Banco, TipoCampoPeloEsquema)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    // Lower-case names must find the column too. "N" is the answer for a numeric column; a text
    // column, an unknown column and an unknown table all give "C", and the apostrophe in the table
    // name must not break the lookup.
    EXPECT_EQ(Tipo_Campo(d, "instalacao", "idioma"), "N");
    EXPECT_EQ(Tipo_Campo(d, "INSTALACAO", "NOME_FANTASIA"), "C");
    EXPECT_EQ(Tipo_Campo(d, "INSTALACAO", "NAO_EXISTE"), "C");
    EXPECT_EQ(Tipo_Campo(d, "X'Y", "Z"), "C");
}

TEST_P(Banco, ConfiguracaoGravaIdiomaEPadrao)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    // The last argument comes from a read made just before the save. Every save in this test reads
    // again, since the save before it has changed the row.
    EXPECT_EQ(gravaConfiguracao(d, 2, "US", leInstalacaoLida(d).lido), ResultadoConfiguracao::Gravada);
    Instalacao inst = carregaInstalacao(d, "WQB");
    EXPECT_EQ(inst.idioma, 2);
    EXPECT_EQ(inst.padraoUnitario, "US");
    // The name matches none of the four seeded standards and is still stored: the save does not
    // check that the standard exists. The apostrophe must come back as it was written.
    EXPECT_EQ(gravaConfiguracao(d, 1, "Nome's com apóstrofo", leInstalacaoLida(d).lido), ResultadoConfiguracao::Gravada);
    EXPECT_EQ(carregaInstalacao(d, "WQB").padraoUnitario, "Nome's com apóstrofo");
    // A user's installation row that does not exist falls back to the maker's.
    EXPECT_EQ(carregaInstalacao(d, "FILIAL").nomeFantasia, "WQB");
    // With no row at all, saving reports SemInstalacao instead of throwing or inserting a row, and
    // loading gives existe false with language 0.
    db::exec(d, "DELETE FROM INSTALACAO");
    EXPECT_EQ(gravaConfiguracao(d, 1, "SI", leInstalacaoLida(d).lido), ResultadoConfiguracao::SemInstalacao);
    EXPECT_FALSE(carregaInstalacao(d, "WQB").existe);
    EXPECT_EQ(carregaInstalacao(d, "WQB").idioma, 0);
}

TEST_P(Banco, ConfiguracaoGravaALinhaQueASessaoLe)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    db::exec(d, "INSERT INTO INSTALACAO (NOME_FANTASIA, IDIOMA, PADRAO_UNITARIO) VALUES ('FILIAL', 0, 'SI')");
    const struct {
        const char* sessao; // the installation name of the session
        const char* linha;  // the row it reads and the save writes
    } casos[] = {{"FILIAL", "FILIAL"}, {"WQB", "WQB"}, {"OUTRA", "WQB"}, {"", "WQB"}};
    int idioma = 0;
    for (const auto& c : casos) {
        // The cases write 1, 2, 0 and 1, and each time this differs from what the target row
        // holds: WQB, for example, goes from 0 to 2, then to 0, then to 1. A save that wrote
        // nothing could not pass.
        idioma = (idioma + 1) % 3;
        SCOPED_TRACE(c.sessao);
        EXPECT_EQ(linhaInstalacao(d, c.sessao), c.linha);
        const QString antes = db::scalar(d, "SELECT PADRAO_UNITARIO FROM INSTALACAO WHERE NOME_FANTASIA <> ?", {c.linha}).toString();
        ASSERT_EQ(gravaConfiguracao(d, idioma, "US", leInstalacaoLida(d, c.sessao).lido), ResultadoConfiguracao::Gravada);
        const Instalacao lida = carregaInstalacao(d, c.sessao);
        EXPECT_EQ(lida.nomeFantasia, c.linha);
        EXPECT_EQ(lida.idioma, idioma);
        EXPECT_EQ(lida.padraoUnitario, "US");
        EXPECT_EQ(db::scalar(d, "SELECT PADRAO_UNITARIO FROM INSTALACAO WHERE NOME_FANTASIA <> ?", {c.linha}).toString(), antes)
            << "the other row is left alone";
        // Back to SI, so that US is a real change in the next case. Three cases share the WQB row,
        // and without this the second would leave the value that the third expects.
        db::exec(d, "UPDATE INSTALACAO SET PADRAO_UNITARIO = 'SI'");
    }
    // Only the maker's row missing: a session of the branch still writes its own row.
    db::exec(d, "DELETE FROM INSTALACAO WHERE NOME_FANTASIA = 'WQB'");
    // There is no row to fall back to now, so the name of the row is empty and the save for that
    // session reports SemInstalacao.
    EXPECT_EQ(linhaInstalacao(d, "OUTRA"), "");
    EXPECT_EQ(gravaConfiguracao(d, 1, "US", leInstalacaoLida(d, "OUTRA").lido), ResultadoConfiguracao::SemInstalacao);
    EXPECT_EQ(gravaConfiguracao(d, 1, "US", leInstalacaoLida(d, "FILIAL").lido), ResultadoConfiguracao::Gravada);
}

TEST_P(Banco, ConfiguracaoRecusadaNaoGravaNada)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    // Joins both saved columns into one text, such as "US/2", so one comparison catches a change
    // in either. It queries the database on every call, so it shows the stored state and not a
    // copy.
    auto linha = [&d] {
        return db::scalar(d, "SELECT PADRAO_UNITARIO FROM INSTALACAO WHERE NOME_FANTASIA = 'WQB'").toString() + "/" +
               db::scalar(d, "SELECT IDIOMA FROM INSTALACAO WHERE NOME_FANTASIA = 'WQB'").toString();
    };
    const QString antes = linha();
    // A name of blanks counts as empty. The language 2 is valid by itself, but the whole save is
    // refused, so it must not be written either.
    for (const char* vazio : {"", "   "}) {
        EXPECT_EQ(gravaConfiguracao(d, 2, vazio, leInstalacaoLida(d).lido), ResultadoConfiguracao::PadraoVazio);
        EXPECT_EQ(linha(), antes);
    }
    // The database refuses the write: the error reaches the caller and the row is unchanged.
    if (db::isServer(d)) {
        db::exec(d, "CREATE FUNCTION recusa_instalacao() RETURNS trigger AS $$ BEGIN "
                    "RAISE EXCEPTION 'instalação somente leitura'; END $$ LANGUAGE plpgsql");
        db::exec(d, "CREATE TRIGGER recusa_instalacao BEFORE UPDATE ON INSTALACAO FOR EACH ROW "
                    "EXECUTE FUNCTION recusa_instalacao()");
    } else {
        db::exec(d, "CREATE TRIGGER RECUSA_INSTALACAO BEFORE UPDATE ON INSTALACAO "
                    "BEGIN SELECT RAISE(ABORT, 'instalação somente leitura'); END");
    }
    try {
        gravaConfiguracao(d, 2, "US", leInstalacaoLida(d).lido);
        FAIL() << "the save should fail";
    } catch (const db::DbError& e) {
        EXPECT_TRUE(teste::recusaDoGatilho(e, QString::fromUtf8("instalação somente leitura"))) << e.message().toStdString() << " / " << e.detalhe().toStdString();
    }
    EXPECT_EQ(linha(), antes);
}

TEST_P(Banco, TransacaoDesfazSemCommit)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    {
        // The transaction ends with the block, without a commit, so its destructor has to bring
        // back all the deleted users.
        db::Transaction t(d);
        db::exec(d, "DELETE FROM USUARIO");
    }
    EXPECT_EQ(db::scalar(d, "SELECT COUNT(*) FROM USUARIO").toInt(), 6); // the built-in login and five demo logins
    // A failed statement throws; it does not come back as an empty result that a caller could take
    // for "no rows".
    EXPECT_THROW(db::exec(d, "SELECT * FROM TABELA_QUE_NAO_EXISTE"), db::DbError);
}

TEST_P(Banco, TransacaoNaoSeAninha)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    {
        db::Transaction t(d);
        EXPECT_TRUE(db::emTransacao(d));
        db::exec(d, "DELETE FROM PADROES_UNITARIOS");
        // A constructor that throws leaves no object behind, so no destructor of the refused
        // transaction runs. The constructor itself must therefore leave the open transaction
        // untouched, whether or not a lock is asked for.
        EXPECT_THROW(db::Transaction dentro(d), db::DbError);
        EXPECT_THROW(db::Transaction dentro(d, db::Bloqueio::Esquema), db::DbError);
        // The refused one neither committed nor ended the open one: its rollback undoes the delete.
        EXPECT_TRUE(db::emTransacao(d));
        EXPECT_EQ(db::scalar(d, "SELECT COUNT(*) FROM PADROES_UNITARIOS").toInt(), 0);
    }
    // The block ended without a commit, so the flag is cleared and the four seeded standards are
    // back.
    EXPECT_FALSE(db::emTransacao(d));
    EXPECT_EQ(db::scalar(d, "SELECT COUNT(*) FROM PADROES_UNITARIOS").toInt(), 4);
    // One after the other is fine, with or without a lock.
    {
        db::Transaction t(d, db::Bloqueio::ProjetoLogin);
        db::exec(d, "DELETE FROM PADROES_UNITARIOS WHERE NOME_PADRAO_UNITARIO = 'US'");
        t.commit();
    }
    // A third transaction, now without a lock, sees the committed delete: four standards less US
    // leaves three. It only reads, so it can end without a commit.
    db::Transaction t(d);
    EXPECT_EQ(db::scalar(d, "SELECT COUNT(*) FROM PADROES_UNITARIOS").toInt(), 3);
}

TEST_P(Banco, DicionarioLidoDaMemoria)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    EXPECT_EQ(Traduz(d, "&Seleção", 2), "&Selection");
    // Loaded at start: translating reads no row any more.
    db::exec(d, "DELETE FROM DICIONARIO");
    EXPECT_EQ(Traduz(d, "&Seleção", 2), "&Selection");
    EXPECT_EQ(Traduz(d, "&Seleção", 1), "&Selección");
    // A start after an upgrade of the program updates the rows and reads them again.
    db::exec(d, "UPDATE SCHEMA_VERSAO SET DICIONARIO = '' WHERE VERSAO = 0");
    db::atualizaBanco(d, b.opcoes());
    EXPECT_GT(db::scalar(d, "SELECT COUNT(*) FROM DICIONARIO").toInt(), 100);
    // Changing the table directly does not reach the loaded dictionary: the old text stays until
    // carrega reads the rows again.
    db::exec(d, "UPDATE DICIONARIO SET DIC_INGLES = 'Changed' WHERE DIC_PORTUGUES = ?", {"&Seleção"});
    EXPECT_EQ(Traduz(d, "&Seleção", 2), "&Selection");
    Dicionario::carrega(d);
    EXPECT_EQ(Traduz(d, "&Seleção", 2), "Changed");
    EXPECT_EQ(Dicionario::daConexao(d)->tamanho(), db::scalar(d, "SELECT COUNT(*) FROM DICIONARIO").toInt());
}

// Two clients start together on one database: each opens its own connection from its own thread.
static std::vector<db::ResultadoAbertura> abreJuntos(const BancoTeste& b, int clientes)
{
    // Sized before the threads start. Each thread writes only its own element, so no lock is
    // needed and the vector must not grow meanwhile.
    std::vector<db::ResultadoAbertura> r(static_cast<size_t>(clientes));
    // Nobody passes the latch until all the clients have arrived, so the openings overlap instead
    // of running one after the other.
    std::latch largada(clientes);
    std::vector<std::thread> fios;
    for (int i = 0; i < clientes; ++i)
        fios.emplace_back([&, i] {
            db::AliasConfig cfg = b.config();
            // Qt keeps connections by name, and a connection may be used only in the thread that
            // created it. So each client needs an alias of its own and closes it before its thread
            // ends.
            cfg.alias = QStringLiteral("abertura_%1").arg(i);
            largada.arrive_and_wait();
            r[static_cast<size_t>(i)] = db::abreBanco(cfg, b.opcoes());
            db::closeAlias(cfg.alias);
        });
    // The threads hold references to r, largada, b and this function's arguments, so all of them
    // must finish before the return.
    for (std::thread& f : fios)
        f.join();
    return r;
}

TEST_P(Banco, DoisClientesCriamOEsquemaJuntos)
{
    // The false leaves the database without a schema, so the clients themselves have to create it.
    BancoTeste b(GetParam(), false);
    const std::vector<db::ResultadoAbertura> r = abreJuntos(b, 2);
    for (const db::ResultadoAbertura& a : r)
        EXPECT_TRUE(a.ok) << a.mensagem.toStdString();
    const QSqlDatabase d = b.db();
    EXPECT_EQ(db::versaoAtual(d), db::versaoConhecida());
    // Versions 0 up to the known one leave one row each: a known version of 3 would give 4 rows.
    EXPECT_EQ(db::scalar(d, "SELECT COUNT(*) FROM SCHEMA_VERSAO WHERE VERSAO >= 0").toInt(), db::versaoConhecida() + 1);
    EXPECT_EQ(db::scalar(d, "SELECT COUNT(*) FROM USUARIO").toInt(), 6) << "the seed (the built-in login and five demo logins) is written once";
    // The maker's row and the demo division's letterhead, each once.
    EXPECT_EQ(db::scalar(d, "SELECT COUNT(*) FROM INSTALACAO WHERE NOME_FANTASIA = 'WQB'").toInt(), 1);
    EXPECT_EQ(db::scalar(d, "SELECT COUNT(*) FROM INSTALACAO WHERE NOME_FANTASIA = 'SE'").toInt(), 1);
    EXPECT_EQ(db::scalar(d, "SELECT COUNT(*) FROM INSTALACAO").toInt(), 2);
    EXPECT_GT(db::scalar(d, "SELECT COUNT(*) FROM DICIONARIO").toInt(), 100);
    // Which client wins is left open; at least one must report that it created the database.
    EXPECT_TRUE(r[0].criado || r[1].criado);
}

TEST_P(Banco, DoisClientesAtualizamODicionarioJuntos)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    const int linhas = db::scalar(d, "SELECT COUNT(*) FROM DICIONARIO").toInt();
    // As after an upgrade of the program: the dictionary's rows are new (every client inserts the
    // same ones) or out of date.
    db::exec(d, "UPDATE SCHEMA_VERSAO SET DICIONARIO = 'antigo' WHERE VERSAO = 0");
    // Leaves only the texts that start with C. The clients must insert the deleted rows again and,
    // after the next statement, update the remaining ones, so both ways of writing run at the same
    // time.
    db::exec(d, "DELETE FROM DICIONARIO WHERE DIC_PORTUGUES NOT LIKE 'C%'");
    db::exec(d, "UPDATE DICIONARIO SET DIC_INGLES = 'old'");
    const std::vector<db::ResultadoAbertura> r = abreJuntos(b, 3);
    for (const db::ResultadoAbertura& a : r) {
        EXPECT_TRUE(a.ok) << a.mensagem.toStdString();
        EXPECT_FALSE(a.criado);
    }
    // The same count as before means that no row is missing and none was inserted twice.
    EXPECT_EQ(db::scalar(d, "SELECT COUNT(*) FROM DICIONARIO").toInt(), linhas);
    EXPECT_EQ(db::scalar(d, "SELECT COUNT(*) FROM DICIONARIO WHERE DIC_INGLES = 'old'").toInt(), 0);
    EXPECT_NE(db::scalar(d, "SELECT DICIONARIO FROM SCHEMA_VERSAO WHERE VERSAO = 0").toString(), "antigo");
}

// The backend name becomes the end of the test name, as in Backends/Banco.Traduz/sqlite, so it may
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Backends, Banco, ::testing::ValuesIn(teste::backends()),
                         [](const auto& info) { return info.param; });

namespace {
// Every stored right of a login, "program=letter", one a line, in program order.
std::string direitosGuardados(const QSqlDatabase& d, const QString& login)
{
    QStringList l;
    // Reads the rows themselves and not auth::direitos, which is keyed by command tag and would
    // not show programs without a command. The fixed order makes the texts of two databases
    // comparable.
    QSqlQuery q = db::exec(d, "SELECT NOME_PROGRAMA, TIPO_PERMISSAO FROM PERMISSAO WHERE LOGIN_USUARIO = ? "
                              "ORDER BY NOME_PROGRAMA", {login});
    while (q.next())
        l << q.value(0).toString() + QLatin1Char('=') + q.value(1).toString();
    return l.join(QLatin1Char('\n')).toStdString();
}
} // namespace

// On a new embedded database, the built-in login named like a user of the demo takes that user's
// stored name, code, role and every one of his rights (those no menu command carries too), keeping
// the password the settings give it; only a new name gets every right.
TEST(LoginEmbutido, NomeDeUsuarioDaDemoTomaOCargoGuardado)
{
    BancoTeste demo("sqlite");
    const auto daDemo = direitosGuardados(demo.db(), QStringLiteral("renata"));
    // Two empty lists would compare as equal further down, so the demo user must hold some right.
    ASSERT_FALSE(daDemo.empty());
    const struct {
        const char* login;
        const char* cargo;
        const char* codigo;
        bool todosOsDireitos;
    } casos[] = {
        {"renata", "G", "10", false},
        {"novato", "A", "1", true},
    };
    const Comando* administracao = comando(QStringLiteral("Permisses1"));
    ASSERT_NE(administracao, nullptr);
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.login);
        // A database without a schema for each case, so that atualizaBanco seeds it with the login
        // set in the options below.
        BancoTeste b("sqlite", false);
        db::OpcoesCarga o = b.opcoes();
        o.usuario = QString::fromUtf8(caso.login);
        o.senha = QStringLiteral("Segredo9");
        db::atualizaBanco(b.db(), o);
        const auth::Usuario u = auth::loginLocal(b.db(), o.usuario, o.senha);
        ASSERT_TRUE(u.ok) << u.mensagem.toStdString();
        EXPECT_EQ(u.cargo, caso.cargo);
        EXPECT_EQ(u.cod, caso.codigo);
        const QHash<int, bool> direitos = auth::direitos(b.db(), u.login);
        // This command separates the two cases: the demo user does not hold its right, while a new
        // name does.
        EXPECT_EQ(direitos.value(administracao->tag), caso.todosOsDireitos);
        // The built-in login and the demo user must end up as one row, not two with the same name.
        EXPECT_EQ(db::scalar(b.db(), "SELECT COUNT(*) FROM USUARIO WHERE LOGIN_USUARIO = ?", {o.usuario}).toInt(), 1);
        if (caso.todosOsDireitos) {
            // Every right means one 'T' row for each row in PROGRAMAS, including programs that no
            // menu command carries.
            EXPECT_EQ(db::scalar(b.db(), "SELECT COUNT(*) FROM PERMISSAO WHERE LOGIN_USUARIO = ? AND TIPO_PERMISSAO = 'T'",
                                 {o.usuario})
                          .toInt(),
                      db::scalar(b.db(), "SELECT COUNT(*) FROM PROGRAMAS").toInt());
        } else {
            EXPECT_EQ(direitosGuardados(b.db(), o.usuario), daDemo);
        }
    }
}

// The embedded database's write lock is waited for as long as another client holds it, well past
// the connection's busy time (here 100 ms), as the server's advisory lock is.
TEST(BloqueioEmbutido, EsperaOOutroClienteAlemDoTempoDeEspera)
{
    BancoTeste b("sqlite", false);
    const QString arquivo = b.config().file;
    // Opens a separate connection to the same file. The busy time must be set before open() to
    // take effect.
    auto conecta = [&](const QString& nome) {
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nome);
        d.setDatabaseName(arquivo);
        d.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=100"));
        d.open();
        return d;
    };
    // Counts this thread and the other one. The other arrives only once it holds the lock, so this
    // thread cannot ask for the lock first.
    std::latch preso(2);
    std::thread outro([&] {
        {
            QSqlDatabase d = conecta(QStringLiteral("bloqueio_outro"));
            db::Transaction t(d, db::Bloqueio::Esquema);
            db::exec(d, QStringLiteral("CREATE TABLE ESPERA_TESTE (N INTEGER)"));
            preso.arrive_and_wait();
            // Fifteen times the busy time, so a wait that relied on SQLite's timeout alone would
            // give up long before the commit.
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            db::exec(d, QStringLiteral("INSERT INTO ESPERA_TESTE (N) VALUES (1)"));
            t.commit();
        }
        // The inner block has already destroyed the connection object; Qt wants no copy in use
        // when a connection is removed.
        QSqlDatabase::removeDatabase(QStringLiteral("bloqueio_outro"));
    });
    preso.arrive_and_wait();
    {
        QSqlDatabase d = conecta(QStringLiteral("bloqueio_este"));
        QElapsedTimer relogio;
        relogio.start();
        try {
            db::Transaction t(d, db::Bloqueio::Esquema);
            // The limit is below the 1500 ms of the other thread's sleep because the clock here
            // may start a little after that sleep does.
            EXPECT_GE(relogio.elapsed(), 1000);
            // The other client's work is complete when the lock is ours.
            EXPECT_EQ(db::scalar(d, QStringLiteral("SELECT COUNT(*) FROM ESPERA_TESTE")).toInt(), 1);
            t.commit();
        } catch (const db::DbError& e) {
            // The error is recorded and not passed on, so the join below is still reached;
            // destroying a running std::thread would end the whole program.
            ADD_FAILURE() << e.what();
        }
    }
    outro.join();
    QSqlDatabase::removeDatabase(QStringLiteral("bloqueio_este"));
}

TEST(Abertura, ArquivoDanificadoDaMensagemClara)
{
    QTemporaryDir dir;
    const QString arquivo = dir.filePath("vortiga.db");
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The file exists and has content, but lacks the SQLite header, so it cannot be read as a
    // database. abreBanco has to report this in its result instead of throwing.
    f.write(QByteArray(8192, 'x'));
    f.close();
    db::AliasConfig cfg;
    cfg.alias = "teste_danificado";
    cfg.file = arquivo;
    db::OpcoesCarga o = demo::opcoesCarga();
    o.pastaDados = dir.path();
    const db::ResultadoAbertura r = db::abreBanco(cfg, o);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.mensagem.contains("danificado")) << r.mensagem.toStdString();
    db::closeAlias(cfg.alias);
}

TEST(Abertura, ServidorInacessivelDaMensagemClara)
{
    db::AliasConfig cfg;
    cfg.alias = "teste_servidor";
    cfg.driver = "QPSQL";
    cfg.host = "127.0.0.1";
    cfg.port = 1; // nothing listens there
    cfg.database = "vortiga";
    cfg.user = "ninguem";
    const db::ResultadoAbertura r = db::abreBanco(cfg, {});
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.mensagem.contains("127.0.0.1:1")) << r.mensagem.toStdString();
    db::closeAlias(cfg.alias);
}

TEST(Abertura, BancoNovoECriadoUmaVez)
{
    QTemporaryDir dir;
    db::AliasConfig cfg;
    cfg.alias = "teste_novo";
    // The folder "sub" does not exist yet, so opening has to create it as well as the file.
    cfg.file = dir.filePath("sub/vortiga.db");
    db::OpcoesCarga o = demo::opcoesCarga();
    o.pastaDados = dir.path();
    db::ResultadoAbertura r = db::abreBanco(cfg, o);
    ASSERT_TRUE(r.ok) << r.mensagem.toStdString();
    EXPECT_TRUE(r.criado);
    EXPECT_EQ(db::scalar(db::database(cfg.alias), "PRAGMA journal_mode").toString(), "wal");
    // SQLite keeps WAL mode in the file, but foreign key checking belongs to the connection and is
    // normally off, so it has to be switched on at every opening.
    EXPECT_EQ(db::scalar(db::database(cfg.alias), "PRAGMA foreign_keys").toInt(), 1);
    // The same alias is opened again without being closed first; this must work and find the
    // database already made.
    r = db::abreBanco(cfg, o);
    ASSERT_TRUE(r.ok);
    EXPECT_FALSE(r.criado);
    db::closeAlias(cfg.alias);
}

TEST(Alias, ArquivoDeAliasApontaParaServidorSemSenha)
{
    QTemporaryDir dir;
    const QString arquivo = dir.filePath("aliases.ini");
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[vortiga]\ndriver=postgresql\nhost=db.local\nport=5433\ndatabase=vendas\nuser=joao\npassword=segredo\n");
    f.close();
    const db::AliasConfig cfg = db::readAlias("vortiga", arquivo);
    EXPECT_TRUE(cfg.isServer());
    EXPECT_EQ(cfg.host, "db.local");
    EXPECT_EQ(cfg.port, 5433);
    EXPECT_EQ(cfg.database, "vendas");
    EXPECT_EQ(cfg.user, "joao");
    // The file has no section for this alias, so it falls back to a local database file named
    // after the alias.
    const db::AliasConfig padrao = db::readAlias("desenhos", arquivo);
    EXPECT_FALSE(padrao.isServer());
    EXPECT_TRUE(padrao.file.endsWith("desenhos.db"));
}

// The administrators' setting lists several logins in double quotes: unquoted, the ";" starts a
// comment of the ini file and only the first login counts (as the README says). The program's own
// save writes the quotes.
TEST(ConfiguracaoLocal, AdministradoresEntreAspas)
{
    QTemporaryDir dir;
    const struct {
        const char* linha;
        QStringList logins;
    } casos[] = {
        {"administradores=\"LUMICOR;VORTIGA;maria\"\n", {"LUMICOR", "VORTIGA", "MARIA"}},
        {"administradores=LUMICOR;VORTIGA;maria\n", {"LUMICOR"}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.linha);
        const QString arquivo = dir.filePath("vortiga.ini");
        QFile f(arquivo);
        // Both cases use the same file name; Truncate keeps the longer first line from leaving its
        // end behind the second.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray("[utilitarios]\n") + caso.linha);
        f.close();
        // The parsed logins come out in upper case: "maria" in the file is expected as "MARIA".
        // The setting itself keeps its spelling, as the round trip below shows.
        EXPECT_EQ(troca::administradores(carregaConfiguracaoLocal(arquivo).administradores), caso.logins);
    }
    ConfiguracaoLocal c;
    c.administradores = QStringLiteral("LUMICOR;VORTIGA;maria");
    gravaConfiguracaoLocal(c, dir.filePath("gravado.ini"));
    EXPECT_EQ(carregaConfiguracaoLocal(dir.filePath("gravado.ini")).administradores, c.administradores);
}

TEST(ConfiguracaoLocal, ArquivoLegivelSoPeloDono)
{
    // All the rights of group and others. A file's permissions masked with this must come out
    // empty, whatever the owner's own rights are.
    const QFileDevice::Permissions outros = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                            QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    QTemporaryDir dir;
    ConfiguracaoLocal c;
    c.mostraLogin = QStringLiteral("S");

    // A new file, in a folder that does not exist yet.
    const QString novo = dir.filePath("config/vortiga.ini");
    gravaConfiguracaoLocal(c, novo);
    EXPECT_EQ(QFile::permissions(novo) & outros, QFileDevice::Permissions());
    EXPECT_TRUE(QFile::permissions(novo) & QFileDevice::ReadOwner);
    EXPECT_TRUE(QFile::permissions(novo) & QFileDevice::WriteOwner);
    EXPECT_EQ(carregaConfiguracaoLocal(novo).mostraLogin, "S");
    // The test does not set this field, so the value read back is the default.
    EXPECT_EQ(carregaConfiguracaoLocal(novo).senhaPadrao, "Pz7Hv2c");

    // A file that was there before, readable by everybody.
    const QString antigo = dir.filePath("antigo.ini");
    QFile f(antigo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[login]\nusuario=Outro\n");
    f.close();
    // The file starts out readable by group and others, so the save must narrow the rights of an
    // existing file and not only set them on a new one.
    ASSERT_TRUE(QFile::setPermissions(antigo, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                                  QFileDevice::ReadOther));
    c.usuarioPadrao = QStringLiteral("Vortiga");
    gravaConfiguracaoLocal(c, antigo);
    EXPECT_EQ(QFile::permissions(antigo) & outros, QFileDevice::Permissions());
    EXPECT_EQ(carregaConfiguracaoLocal(antigo).usuarioPadrao, "Vortiga");
}
