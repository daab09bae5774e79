// The database's failures as the user reads them: each kind told apart by its code (the embedded
// database's result code, the server's SQLSTATE) into one sentence in the interface's language,
// never the driver's text; a server connection that went comes back at the next action; two
// writers on one embedded file wait for each other; a database that cannot be written is said at
// start. On SQLite and PostgreSQL where the kind exists there.
#include "db/Abertura.h"
#include "db/Connection.h"
#include "db/Sonda.h"
#include "db/Vigia.h"
#include "db/Sql.h"
#include "support/BancoTeste.h"
#include "support/DiscoQueFalha.h"
#include "support/OutroServico.h"
#include "support/ServidorProprio.h"
#include "support/SistemaDeArquivos.h"
#include "support/TesteBanco.h"
#include "translation/Dicionario.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QLocalServer>
#include <QRegularExpression>
#include <QTcpServer>
#include <QSqlQuery>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <iostream>
#include <optional>
#include <thread>

#include <unistd.h>

using namespace vortiga;
using db::Falha;

namespace {

std::string texto(const QString& s)
{
    return s.toStdString();
}

// The failure `f` throws, or nothing when it throws none.
template <typename F>
std::optional<db::DbError> falhaDe(F&& f)
{
    try {
        f();
    } catch (const db::DbError& e) {
        return e;
    }
    return std::nullopt;
}

// Texts of the drivers that no sentence may carry.
const char* const kTextosDoDriver[] = {"database is locked", "disk is full", "readonly database", "Unable to",
                                       "Não foi possível obter a linha", "server closed", "terminating connection",
                                       "QPSQL", "QSQLITE", "FATAL", "ERROR:"};

void esperaSentenca(const db::DbError& e, Falha falha, const Mensagem& frase)
{
    EXPECT_EQ(e.falha(), falha) << texto(e.message()) << " / " << texto(e.detalhe());
    EXPECT_EQ(texto(e.message()), texto(frase.texto()));
    EXPECT_FALSE(e.message().trimmed().isEmpty());
    for (const char* t : kTextosDoDriver)
        EXPECT_FALSE(e.message().contains(QLatin1String(t), Qt::CaseInsensitive)) << t << ": " << texto(e.message());
}

} // namespace

// ---- The kind of a failure is its code's -------------------------------------------------------

TEST(FalhasBanco, CadaCodigoDizOTipoDaFalha)
{
    struct Caso {
        bool servidor;
        const char* codigo;
        Falha falha;
        int erroSistema = 0; // the system's code of a file operation the embedded database could not do
    };
    const Caso casos[] = {
        // The server's SQLSTATE: classes and codes.
        {true, "08006", Falha::ConexaoPerdida}, {true, "08003", Falha::ConexaoPerdida},
        {true, "08001", Falha::ConexaoPerdida}, {true, "57P01", Falha::ConexaoPerdida},
        {true, "57P02", Falha::ConexaoPerdida}, {true, "57P03", Falha::ConexaoPerdida},
        {true, "53100", Falha::DiscoCheio},     {true, "53200", Falha::SemRecursos},
        {true, "53300", Falha::SemRecursos},    {true, "25006", Falha::SomenteLeitura},
        {true, "42501", Falha::SemPrivilegio},  {true, "40001", Falha::Conflito},
        {true, "40P01", Falha::Conflito},       {true, "55P03", Falha::Ocupado},
        {true, "23505", Falha::Outra},          {true, "P0001", Falha::Outra},
        {true, "", Falha::Outra},
        // The embedded database's result codes, primary and extended.
        {false, "5", Falha::Ocupado},           {false, "517", Falha::Ocupado}, // BUSY_SNAPSHOT
        {false, "6", Falha::Ocupado},           {false, "13", Falha::DiscoCheio},
        {false, "8", Falha::SomenteLeitura},    {false, "1032", Falha::SomenteLeitura}, // READONLY_DBMOVED
        {false, "3", Falha::Arquivo},           {false, "10", Falha::Arquivo},
        {false, "3850", Falha::Arquivo},        {false, "14", Falha::Arquivo},
        {false, "11", Falha::Arquivo},          {false, "26", Falha::Arquivo},
        {false, "19", Falha::Outra},            {false, "1", Falha::Outra},
        {false, "", Falha::Outra},              {false, "08006", Falha::Outra},
        // A file operation the system refused, by the system's own code: a full disk, a file
        // system turned read-only or a file the login may not write; any other is a fault of the file.
        {false, "778", Falha::DiscoCheio, ENOSPC},     // IOERR_WRITE
        {false, "1034", Falha::DiscoCheio, EDQUOT},    // IOERR_FSYNC
        {false, "778", Falha::SomenteLeitura, EROFS},
        {false, "10", Falha::SomenteLeitura, EACCES},
        {false, "14", Falha::SomenteLeitura, EPERM},   // CANTOPEN
        {false, "778", Falha::Arquivo, EIO},
        {false, "14", Falha::Arquivo, ENOENT},
        {false, "13", Falha::DiscoCheio, EROFS},       // FULL is full whatever the last call was
        {false, "11", Falha::Arquivo, EROFS},          // CORRUPT: the system's code is not its
        {true, "42501", Falha::SemPrivilegio, EROFS},  // the server's code alone
    };
    for (const Caso& c : casos)
        EXPECT_EQ(db::falhaDoCodigo(c.servidor, QLatin1String(c.codigo), c.erroSistema), c.falha)
            << (c.servidor ? "server " : "embedded ") << c.codigo << " errno " << c.erroSistema;
}

// Whether a server's address takes a connection is told by the socket's own error: nothing
// listening (refused), a host name that does not exist, or something listening (a refusal then is
// the server's, of the login). Each reads its sentence at start, with host, port and the alias file,
// in the three languages, never the driver's text.
// An alias without a host connects where the client library does: to the host or socket folder
// PGHOST names (else its own socket folder), not to a TCP port on this machine. What tells a server
// not running from a login it refused looks there too.
TEST(FalhasBanco, SemHostProcuraOServidorOndeABibliotecaSeConecta)
{
    QTcpServer tcp; // something on this machine's TCP port, where no server of the alias runs
    ASSERT_TRUE(tcp.listen(QHostAddress::LocalHost));
    const int porta = tcp.serverPort();
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QByteArray antes = qgetenv("PGHOST");
    const bool tinha = qEnvironmentVariableIsSet("PGHOST");
    const auto volta = qScopeGuard([&] {
        if (tinha)
            qputenv("PGHOST", antes);
        else
            qunsetenv("PGHOST");
    });
    qputenv("PGHOST", pasta.path().toUtf8());
    EXPECT_EQ(db::alcancaServidor(QString(), porta, 300), db::Alcance::Recusada);
    QLocalServer socket; // the server's socket file in that folder, taken but never answered
    ASSERT_TRUE(socket.listen(pasta.filePath(QStringLiteral(".s.PGSQL.%1").arg(porta))));
    EXPECT_EQ(db::alcancaServidor(QString(), porta, 300), db::Alcance::Calada);
}

// How a server's address answers is told by the socket's own error and by the first byte that
// comes back to the client library's first request: nothing listening (refused), a host name that
// does not exist, something that takes the connection and never answers (a server stopped or hung),
// or another service (a web server's "HTTP/1.0 400"). Each reads its sentence at start, with host,
// port and the alias file, in the three languages, never the driver's text.
TEST(FalhasBanco, ServidorQueNaoRespondeAoIniciarDizPorQue)
{
    QTcpServer escuta; // takes connections (the system does) and never answers
    ASSERT_TRUE(escuta.listen(QHostAddress::LocalHost));
    const int calada = escuta.serverPort();
    QTcpServer fechada;
    ASSERT_TRUE(fechada.listen(QHostAddress::LocalHost));
    const int semNinguem = fechada.serverPort();
    fechada.close();
    teste::OutroServico web;
    ASSERT_GT(web.porta(), 0);
    EXPECT_EQ(db::alcancaServidor(QStringLiteral("127.0.0.1"), calada, 300), db::Alcance::Calada);
    EXPECT_EQ(db::alcancaServidor(QStringLiteral("127.0.0.1"), semNinguem, 300), db::Alcance::Recusada);
    EXPECT_EQ(db::alcancaServidor(QStringLiteral("127.0.0.1"), web.porta(), 2000), db::Alcance::NaoEServidor);
    EXPECT_EQ(db::alcancaServidor(QStringLiteral("vortiga-servidor-que-nao-ha.invalid"), 5432),
              db::Alcance::EnderecoDesconhecido);
    // A server's socket folder without the server's socket file.
    EXPECT_EQ(db::alcancaServidor(QDir::tempPath(), semNinguem, 300), db::Alcance::Recusada);

    db::AliasConfig c;
    c.driver = QStringLiteral("QPSQL");
    c.host = QStringLiteral("10.1.2.3");
    c.port = 5524;
    c.database = QStringLiteral("vortiga");
    c.user = QStringLiteral("maria");
    const auto dic = Dicionario::doPrograma();
    QStringList vistas;
    for (const db::Alcance a : {db::Alcance::Aceita, db::Alcance::NaoEServidor, db::Alcance::Calada,
                                db::Alcance::Recusada, db::Alcance::EnderecoDesconhecido, db::Alcance::SemRota,
                                db::Alcance::SemResposta, db::Alcance::Outra}) {
        const Mensagem m = db::fraseConexaoRecusada(c, a);
        for (const quint8 idioma : {quint8(0), quint8(1), quint8(2)}) {
            const QString t = m.texto([&](const QString& x) { return dic->traduz(x, idioma); });
            EXPECT_TRUE(t.contains(QStringLiteral("10.1.2.3:5524"))) << texto(t);
            EXPECT_TRUE(t.contains(db::aliasFile())) << texto(t);
            EXPECT_FALSE(t.contains(QRegularExpression(QStringLiteral("%\\d")))) << texto(t);
            if (idioma != 0) {
                EXPECT_NE(texto(t), texto(m.texto())) << "not translated (" << int(idioma) << "): " << texto(t);
            }
            vistas << t;
        }
    }
    vistas.removeDuplicates();
    EXPECT_EQ(vistas.size(), 24); // each reason its own words in each language
    // Another service is not a refused login, nor a server that does not answer.
    const QString outro = db::fraseConexaoRecusada(c, db::Alcance::NaoEServidor).texto();
    EXPECT_TRUE(outro.contains(QStringLiteral("Nenhum servidor de banco de dados responde em 10.1.2.3:5524"))) << texto(outro);
    EXPECT_TRUE(outro.contains(QStringLiteral("porta"))) << texto(outro);
    const QString calado = db::fraseConexaoRecusada(c, db::Alcance::Calada).texto();
    EXPECT_TRUE(calado.contains(QStringLiteral("10.1.2.3:5524 aceitou a conexão, mas não respondeu a tempo"))) << texto(calado);
    // Something that takes the connection and never answers may be another program on that host and
    // port (a web server that waits for a request of its own): said, in each language, with where the
    // port is set.
    const Mensagem semResposta = db::fraseConexaoRecusada(c, db::Alcance::Calada);
    const char* const outroPrograma[] = {"outro programa ocupa esse endereço e porta", "otro programa ocupa esa dirección y puerto",
                                         "another program holds that host and port"};
    for (const quint8 idioma : {quint8(0), quint8(1), quint8(2)}) {
        const QString t = semResposta.texto([&](const QString& x) { return dic->traduz(x, idioma); });
        EXPECT_TRUE(t.contains(QString::fromUtf8(outroPrograma[idioma]))) << texto(t);
        EXPECT_TRUE(t.contains(QStringLiteral("port")) && t.contains(db::aliasFile())) << texto(t);
    }
}

// A connection the server refused reads, by the server's SQLSTATE, what was refused and where each
// thing is set: the password typed at start or kept in the password file, the rest in the alias
// file, which is never said to hold the password. The questions of the password say why they are
// asked. In the three languages, each its own words.
TEST(FalhasBanco, RecusaDoLoginDizOndeCadaCoisaSeDefine)
{
    db::AliasConfig c;
    c.driver = QStringLiteral("QPSQL");
    c.host = QStringLiteral("10.1.2.3");
    c.port = 5524;
    c.database = QStringLiteral("vortiga");
    c.user = QStringLiteral("maria");
    const auto dic = Dicionario::doPrograma();
    struct Caso {
        Mensagem m;
        bool nomeiaSenha; // names where the password is set
        bool nomeiaAliases;
    };
    const Caso casos[] = {
        {db::fraseLoginRecusado(c, QStringLiteral("28P01")), true, true},
        {db::fraseLoginRecusado(c, QStringLiteral("28P01"), true), true, true},
        {db::fraseLoginRecusado(c, QStringLiteral("3D000")), false, true},
        {db::fraseLoginRecusado(c, QStringLiteral("28000")), false, true},
        {db::fraseSemSenha(c), true, true},
        {db::perguntaSenha(c, db::MotivoSenha::Pedida), false, false},
        {db::perguntaSenha(c, db::MotivoSenha::DigitadaRecusada), false, false},
        {db::perguntaSenha(c, db::MotivoSenha::GuardadaRecusada), true, false},
    };
    QStringList vistas;
    for (const Caso& k : casos) {
        for (const quint8 idioma : {quint8(0), quint8(1), quint8(2)}) {
            const QString t = k.m.texto([&](const QString& x) { return dic->traduz(x, idioma); });
            SCOPED_TRACE(texto(t));
            EXPECT_TRUE(t.contains(QStringLiteral("10.1.2.3:5524")));
            EXPECT_EQ(t.contains(db::arquivoSenhas()), k.nomeiaSenha);
            EXPECT_EQ(t.contains(db::aliasFile()), k.nomeiaAliases);
            EXPECT_FALSE(t.contains(QRegularExpression(QStringLiteral("%\\d"))));
            if (idioma != 0) {
                EXPECT_NE(texto(t), texto(k.m.texto())) << "not translated (" << int(idioma) << ")";
            }
            vistas << t;
        }
    }
    vistas.removeDuplicates();
    EXPECT_EQ(vistas.size(), 24);
    // The alias file is never said to hold the password.
    for (const Caso& k : casos)
        EXPECT_FALSE(k.m.texto().contains(QStringLiteral("a senha e o nome do banco no arquivo"))) << texto(k.m.texto());
    EXPECT_TRUE(db::fraseLoginRecusado(c, QStringLiteral("28000")).texto().contains(QStringLiteral("código 28000")));
    EXPECT_TRUE(db::perguntaSenha(c, db::MotivoSenha::DigitadaRecusada).texto().contains(QStringLiteral("recusou a senha digitada")));
    EXPECT_TRUE(db::perguntaSenha(c, db::MotivoSenha::GuardadaRecusada).texto().contains(QStringLiteral("recusou a senha")));
}

// The server's refusal is read by its SQLSTATE alone, as the client library writes it in its
// SQLSTATE-only form, whatever it puts around it.
TEST(FalhasBanco, CodigoDaRecusaDoServidor)
{
    const struct {
        const char* erro;
        const char* codigo;
    } casos[] = {
        {"connection to server at \"127.0.0.1\", port 54321 failed: FATAL:  28P01\n", "28P01"},
        {"connection to server at \"db\" (10.0.0.1), port 5432 failed: FATAL:  3D000\npassword retrieved from file "
         "\"/home/maria/.pgpass\"\n", "3D000"},
        {"conexão com servidor em \"127.0.0.1\", porta 54321 falhou: FATAL:  28000\n", "28000"},
        {"connection to server at \"127.0.0.1\", port 54321 failed: received invalid response to SSL negotiation: H\n", ""},
        {"connection to server at \"127.0.0.1\", port 54321 failed: timeout expired\n", ""},
        {"fe_sendauth: no password supplied\n", ""},
        {"", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(texto(db::sqlstateDoErro(QString::fromUtf8(c.erro))), c.codigo) << c.erro;
}

class FalhasBanco : public teste::TesteComBanco {
protected:
    void preenche() override
    {
        db::exec(d(), "CREATE TABLE NOTAS_TESTE (N INTEGER, T VARCHAR(4000))");
        db::exec(d(), "INSERT INTO NOTAS_TESTE (N, T) VALUES (1, 'primeira')");
    }
    bool servidor() const { return db::isServer(d()); }
};

// Every kind has its sentence, in the three languages of the interface, saying what happened and
// what to do; none is empty and none keeps a value unfilled.
TEST_P(FalhasBanco, CadaTipoTemSuaFraseNasTresLinguas)
{
    const auto dic = Dicionario::le(d());
    const Falha tipos[] = {Falha::ConexaoPerdida, Falha::Ocupado,       Falha::Conflito,      Falha::DiscoCheio,
                           Falha::SemRecursos,    Falha::SomenteLeitura, Falha::SemPrivilegio, Falha::Arquivo,
                           Falha::Outra};
    QStringList vistas;
    for (const Falha f : tipos) {
        for (const bool semVolta : {false, true}) {
            for (const QString& codigo : {QString(), QStringLiteral("XX123")}) {
                const Mensagem m = db::fraseFalha(d(), f, codigo, semVolta);
                for (const quint8 idioma : {quint8(0), quint8(1), quint8(2)}) {
                    const QString t = m.texto([&](const QString& s) { return dic->traduz(s, idioma); });
                    EXPECT_FALSE(t.trimmed().isEmpty()) << int(f);
                    EXPECT_FALSE(t.contains(QRegularExpression(QStringLiteral("%\\d")))) << texto(t);
                    if (idioma != 0 && f != Falha::SemPrivilegio) {
                        EXPECT_NE(texto(t), texto(m.texto())) << "not translated (" << int(idioma) << "): " << texto(t);
                    }
                }
                if (f == Falha::Outra && !codigo.isEmpty()) {
                    EXPECT_TRUE(m.texto().contains(codigo)) << texto(m.texto());
                }
                vistas << m.texto();
            }
        }
    }
    // The kinds read apart: a lost connection, a busy database, a full disk … each its own words.
    QStringList distintas = vistas;
    distintas.removeDuplicates();
    EXPECT_GE(distintas.size(), 10);
}

// A statement the database refuses (a trigger here) reads the sentence with its code, never the
// driver's text; where and what the database said go to the detail only.
TEST_P(FalhasBanco, RecusaQualquerLeSuaFraseSemOTextoDoDriver)
{
    teste::recusa(banco, QStringLiteral("NOTAS_TESTE"), QStringLiteral("UPDATE"));
    const auto e = falhaDe([&] { db::exec(d(), "UPDATE NOTAS_TESTE SET T = T"); });
    ASSERT_TRUE(e);
    esperaSentenca(*e, Falha::Outra, db::fraseFalha(d(), Falha::Outra, e->codigo()));
    EXPECT_FALSE(e->codigo().isEmpty());
    EXPECT_FALSE(e->message().contains(QLatin1String("gravacao recusada")));
    EXPECT_TRUE(e->detalhe().contains(QLatin1String("gravacao recusada"))) << texto(e->detalhe());
}

// A full disk: on the embedded database a file that may not grow (its page limit), on the server
// the code a full disk gives (injected: no small full file system here). Nothing is written.
TEST_P(FalhasBanco, DiscoCheioDizQueNadaFoiGravado)
{
    const int antes = db::scalar(d(), "SELECT count(*) FROM NOTAS_TESTE").toInt();
    if (servidor()) {
        db::exec(d(), "CREATE FUNCTION disco_cheio() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION USING "
                      "ERRCODE = 'disk_full', MESSAGE = 'could not extend file: No space left on device'; END $$ "
                      "LANGUAGE plpgsql");
        db::exec(d(), "CREATE TRIGGER disco_cheio BEFORE INSERT ON NOTAS_TESTE FOR EACH ROW EXECUTE FUNCTION "
                      "disco_cheio()");
    } else {
        const int paginas = db::scalar(d(), "PRAGMA page_count").toInt();
        db::exec(d(), QStringLiteral("PRAGMA max_page_count = %1").arg(paginas));
    }
    const auto e = falhaDe([&] {
        db::Transaction t(d());
        const QString longo(3000, QLatin1Char('x'));
        for (int i = 0; i < 400; ++i)
            db::exec(d(), "INSERT INTO NOTAS_TESTE (N, T) VALUES (?, ?)", {i, longo});
        t.commit();
    });
    if (!servidor())
        db::exec(d(), "PRAGMA max_page_count = 1073741823");
    ASSERT_TRUE(e);
    esperaSentenca(*e, Falha::DiscoCheio, db::fraseFalha(d(), Falha::DiscoCheio));
    EXPECT_EQ(db::scalar(d(), "SELECT count(*) FROM NOTAS_TESTE").toInt(), antes);
}

// A save whose failure meets the commit, where everything it wrote reaches the files: a full disk
// reads the sentence of a full disk (free space) and a file system that turned read-only the
// sentence of a database that may only be read, by their codes; nothing of the save is written and
// the next one, once the disk takes writes again, goes through. On the embedded database its files
// refuse the commit's writes as the system does (DiscoQueFalha); on the server a check deferred
// to the commit fails with the code the server gives such a failure.
TEST_P(FalhasBanco, FalhaNoCommitLeSuaFrase)
{
    struct Caso {
        Falha falha;
        int erroSistema;      // what the embedded database's files meet
        const char* sqlstate; // what the server meets
    };
    const Caso casos[] = {{Falha::DiscoCheio, ENOSPC, "disk_full"}, {Falha::SomenteLeitura, EROFS, "read_only_sql_transaction"}};
    std::optional<teste::DiscoQueFalha> disco;
    QSqlDatabase l = d();
    const QString alias = QStringLiteral("disco_que_falha");
    if (!servidor()) {
        db::exec(d(), "PRAGMA wal_checkpoint(TRUNCATE)");
        disco.emplace();
        db::AliasConfig c = banco.config();
        c.alias = alias;
        const db::OpenResult r = disco->abre(c);
        ASSERT_TRUE(r.ok) << texto(r.message);
        l = db::database(alias);
    }
    for (const Caso& c : casos) {
        SCOPED_TRACE(int(c.falha));
        const int antes = db::scalar(l, "SELECT count(*) FROM NOTAS_TESTE").toInt();
        if (servidor()) {
            db::exec(d(), QStringLiteral("CREATE OR REPLACE FUNCTION falha_no_commit() RETURNS trigger AS $$ BEGIN "
                                         "RAISE EXCEPTION USING ERRCODE = '%1', MESSAGE = 'could not write'; END $$ "
                                         "LANGUAGE plpgsql")
                              .arg(QLatin1String(c.sqlstate)));
            db::exec(d(), "DROP TRIGGER IF EXISTS falha_no_commit ON NOTAS_TESTE");
            db::exec(d(), "CREATE CONSTRAINT TRIGGER falha_no_commit AFTER INSERT ON NOTAS_TESTE DEFERRABLE INITIALLY "
                          "DEFERRED FOR EACH ROW EXECUTE FUNCTION falha_no_commit()");
        }
        bool chegouAoCommit = false;
        const auto e = falhaDe([&] {
            db::Transaction t(l);
            db::exec(l, "INSERT INTO NOTAS_TESTE (N, T) VALUES (2, 'nao gravada')");
            db::exec(l, "UPDATE NOTAS_TESTE SET T = 'alterada' WHERE N = 1");
            if (disco)
                disco->recusaEscritas(c.erroSistema);
            chegouAoCommit = true;
            t.commit();
        });
        if (disco)
            disco->recusaEscritas(0);
        if (servidor())
            db::exec(d(), "DROP TRIGGER falha_no_commit ON NOTAS_TESTE");
        EXPECT_TRUE(chegouAoCommit);
        ASSERT_TRUE(e);
        esperaSentenca(*e, c.falha, db::fraseFalha(l, c.falha));
        EXPECT_EQ(db::scalar(l, "SELECT count(*) FROM NOTAS_TESTE").toInt(), antes);
        EXPECT_EQ(texto(db::scalar(l, "SELECT T FROM NOTAS_TESTE WHERE N = 1").toString()), "primeira");
        // The disk takes writes again: the next save goes through on the same connection.
        {
            db::Transaction t(l);
            db::exec(l, "INSERT INTO NOTAS_TESTE (N, T) VALUES (3, 'gravada')");
            t.commit();
        }
        EXPECT_EQ(db::scalar(l, "SELECT count(*) FROM NOTAS_TESTE").toInt(), antes + 1);
    }
    if (disco)
        db::closeAlias(alias);
}

// A database that may only be read: said at start, and a save reads the sentence of it (on the
// embedded database a read-only copy of the file, on the server a database that takes reads only).
TEST_P(FalhasBanco, BancoSoDeLeituraDitoAoIniciarEAoGravar)
{
    db::AliasConfig c = banco.config();
    c.alias = QStringLiteral("somente_leitura");
    QString copia;
    if (servidor()) {
        db::exec(d(), QStringLiteral("ALTER DATABASE \"%1\" SET default_transaction_read_only = on").arg(c.database));
    } else {
        db::exec(d(), "PRAGMA wal_checkpoint(TRUNCATE)");
        copia = banco.pasta() + QStringLiteral("/somente_leitura.db");
        ASSERT_TRUE(QFile::copy(c.file, copia));
        QFile::setPermissions(copia, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        c.file = copia;
        // The superuser writes any file: the copy is opened as a file this login cannot write.
        c.somenteLeitura = geteuid() == 0;
    }
    const db::ResultadoAbertura r = db::abreBanco(c, banco.opcoes());
    ASSERT_TRUE(r.ok) << texto(r.mensagem);
    ASSERT_TRUE(r.aviso) << "nothing said at start";
    EXPECT_TRUE(r.aviso->texto().contains(QString::fromUtf8("nada poderá ser gravado"))) << texto(r.aviso->texto());
    const QSqlDatabase l = db::database(c.alias);
    EXPECT_GT(db::scalar(l, "SELECT count(*) FROM PROPOSTA").toInt(), 0) << "reads still work";
    const auto e = falhaDe([&] {
        db::Transaction t(l);
        db::exec(l, "UPDATE NOTAS_TESTE SET T = T");
        t.commit();
    });
    const Mensagem frase = db::fraseFalha(l, Falha::SomenteLeitura);
    db::closeAlias(c.alias);
    if (servidor())
        db::exec(d(), QStringLiteral("ALTER DATABASE \"%1\" RESET default_transaction_read_only").arg(c.database));
    ASSERT_TRUE(e);
    esperaSentenca(*e, Falha::SomenteLeitura, frase);
    // The writable database opens without a word.
    db::AliasConfig g = banco.config();
    g.alias = QStringLiteral("gravavel");
    const db::ResultadoAbertura w = db::abreBanco(g, banco.opcoes());
    EXPECT_TRUE(w.ok);
    EXPECT_FALSE(w.aviso);
    db::closeAlias(g.alias);
}

// Two writers at once: the second transaction, begun while the first holds the write lock, waits
// for it and both are written, also when the second read before it wrote (the embedded database's
// transaction takes its write lock when it begins).
TEST_P(FalhasBanco, DoisGravandoAoMesmoTempoAmbosGravam)
{
    const QStringList numeros = [&] {
        QStringList l;
        QSqlQuery q = db::exec(d(), "SELECT DISTINCT NUM_PROPOSTA FROM PROPOSTA ORDER BY NUM_PROPOSTA");
        while (q.next() && l.size() < 2)
            l << q.value(0).toString();
        return l;
    }();
    ASSERT_EQ(numeros.size(), 2);
    std::atomic<int> fase{0};
    std::string falhaOutro;
    std::thread outro([&] {
        const QString alias = QStringLiteral("segundo_escritor");
        {
            db::AliasConfig c = banco.config();
            c.alias = alias;
            const db::OpenResult r = db::openAlias(c);
            if (!r.ok) {
                falhaOutro = texto(r.message);
                fase = 1;
                return;
            }
            const QSqlDatabase o = db::database(alias);
            try {
                db::Transaction t(o);
                db::exec(o, "UPDATE PROPOSTA SET NOME_PROJETO = 'Gravado pelo outro' WHERE NUM_PROPOSTA = ?",
                         {numeros[1]});
                fase = 1;
                std::this_thread::sleep_for(std::chrono::milliseconds(400));
                t.commit();
            } catch (const db::DbError& e) {
                falhaOutro = texto(e.message() + QStringLiteral(" / ") + e.detalhe());
                fase = 1;
            }
        }
        db::closeAlias(alias);
    });
    while (fase == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const auto e = falhaDe([&] {
        db::Transaction t(d());
        db::exec(d(), "SELECT count(*) FROM PROPOSTA WHERE NUM_PROPOSTA = ?", {numeros[0]});
        db::exec(d(), "UPDATE PROPOSTA SET NOME_PROJETO = 'Gravado por este' WHERE NUM_PROPOSTA = ?", {numeros[0]});
        t.commit();
    });
    outro.join();
    EXPECT_EQ(falhaOutro, "");
    EXPECT_FALSE(e) << (e ? texto(e->message() + QStringLiteral(" / ") + e->detalhe()) : std::string());
    EXPECT_EQ(texto(db::scalar(d(), "SELECT MIN(NOME_PROJETO) FROM PROPOSTA WHERE NUM_PROPOSTA = ?", {numeros[0]})
                        .toString()),
              "Gravado por este");
    EXPECT_EQ(texto(db::scalar(d(), "SELECT MIN(NOME_PROJETO) FROM PROPOSTA WHERE NUM_PROPOSTA = ?", {numeros[1]})
                        .toString()),
              "Gravado pelo outro");
}

// Only a save that still cannot get the embedded database after the wait is refused, with the
// sentence of a busy database; nothing of it is written.
TEST_P(FalhasBanco, OcupadoDepoisDaEsperaLeSuaFrase)
{
    if (servidor())
        GTEST_SKIP() << "a server's writers of different rows do not wait for each other";
    std::atomic<int> fase{0};
    std::thread outro([&] {
        const QString alias = QStringLiteral("escritor_demorado");
        {
            db::AliasConfig c = banco.config();
            c.alias = alias;
            if (db::openAlias(c).ok) {
                const QSqlDatabase o = db::database(alias);
                QSqlQuery q(o);
                q.exec(QStringLiteral("BEGIN IMMEDIATE"));
                fase = 1;
                while (fase != 2)
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                q.exec(QStringLiteral("ROLLBACK"));
            }
            fase = 3;
        }
        db::closeAlias(alias);
    });
    while (fase == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    db::exec(d(), "PRAGMA busy_timeout = 300");
    const auto inicio = std::chrono::steady_clock::now();
    const auto e = falhaDe([&] {
        db::Transaction t(d());
        db::exec(d(), "UPDATE NOTAS_TESTE SET T = 'Nao gravado'");
        t.commit();
    });
    const auto esperou = std::chrono::steady_clock::now() - inicio;
    fase = 2;
    outro.join();
    db::exec(d(), "PRAGMA busy_timeout = 5000");
    ASSERT_TRUE(e);
    esperaSentenca(*e, Falha::Ocupado, db::fraseFalha(d(), Falha::Ocupado));
    EXPECT_GE(esperou, std::chrono::milliseconds(250)) << "the configured wait was not waited";
    EXPECT_EQ(db::scalar(d(), "SELECT count(*) FROM NOTAS_TESTE WHERE T = 'Nao gravado'").toInt(), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, FalhasBanco, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);

// ---- The embedded database on a file system of its own ----------------------------------------

// The embedded database's file on a small file system of the test's own, where this machine lets
// one be mounted: filled up under a save, its commit reads the sentence of a full disk (free space
// in the file's folder); turned read-only by the system under a save (a fault of an ext4 file
// system mounted errors=remount-ro), its commit reads the sentence of a database that may only be
// read. Nothing of the save is written. Where no file system can be mounted, FalhaNoCommitLeSuaFrase
// refuses the same writes through SQLite's own file layer.
TEST(FalhasBancoEmbutido, DiscoDeVerdadeCheioOuSoDeLeituraNoCommit)
{
    struct Caso {
        teste::SistemaDeArquivos::Tipo tipo;
        Falha falha;
    };
    const Caso casos[] = {{teste::SistemaDeArquivos::Tipo::Memoria, Falha::DiscoCheio},
                          {teste::SistemaDeArquivos::Tipo::Ext4, Falha::SomenteLeitura}};
    QStringList semDisco;
    for (const Caso& c : casos) {
        SCOPED_TRACE(int(c.falha));
        teste::SistemaDeArquivos disco(c.tipo, 4096);
        if (!disco.motivo().isEmpty()) {
            semDisco << disco.motivo();
            continue;
        }
        db::AliasConfig cfg;
        cfg.alias = QStringLiteral("disco_pequeno");
        cfg.file = disco.pasta() + QStringLiteral("/vortiga.db");
        {
            const db::OpenResult r = db::openAlias(cfg);
            ASSERT_TRUE(r.ok) << texto(r.message);
            const QSqlDatabase l = db::database(cfg.alias);
            db::exec(l, "CREATE TABLE NOTAS_TESTE (N INTEGER, T VARCHAR(4000))");
            db::exec(l, "INSERT INTO NOTAS_TESTE (N, T) VALUES (1, 'primeira')");
            // The journal emptied, so that the commit must take new room on the disk.
            db::exec(l, "PRAGMA wal_checkpoint(TRUNCATE)");
            bool preparado = true;
            const auto e = falhaDe([&] {
                db::Transaction t(l);
                db::exec(l, "INSERT INTO NOTAS_TESTE (N, T) VALUES (2, ?)", {QString(3000, QLatin1Char('x'))});
                db::exec(l, "UPDATE NOTAS_TESTE SET T = 'alterada' WHERE N = 1");
                preparado = c.falha == Falha::DiscoCheio ? disco.enche() : disco.tornaSomenteLeitura();
                t.commit();
            });
            if (!preparado) {
                db::closeAlias(cfg.alias);
                semDisco << QStringLiteral("the file system could not be %1 here")
                                .arg(c.falha == Falha::DiscoCheio ? QStringLiteral("filled") : QStringLiteral("turned read-only"));
                continue;
            }
            ASSERT_TRUE(e) << "the commit went through";
            esperaSentenca(*e, c.falha, db::fraseFalha(l, c.falha));
            if (c.falha == Falha::DiscoCheio) {
                EXPECT_TRUE(e->message().contains(cfg.file)) << texto(e->message());
                disco.esvazia();
            }
            EXPECT_EQ(db::scalar(l, "SELECT count(*) FROM NOTAS_TESTE").toInt(), 1);
            EXPECT_EQ(texto(db::scalar(l, "SELECT T FROM NOTAS_TESTE WHERE N = 1").toString()), "primeira");
            if (c.falha == Falha::DiscoCheio) {
                db::Transaction t(l);
                db::exec(l, "INSERT INTO NOTAS_TESTE (N, T) VALUES (3, 'gravada')");
                t.commit();
            }
        }
        db::closeAlias(cfg.alias);
    }
    if (semDisco.size() == 2)
        GTEST_SKIP() << texto(semDisco.join(QStringLiteral("; ")));
    if (!semDisco.isEmpty())
        std::cout << "[ SKIPPED  ] in part: " << texto(semDisco.join(QStringLiteral("; "))) << '\n';
}

// ---- A server that goes and comes back ---------------------------------------------------------

// The tests of a server that goes, stops or asks for a password share one server of their own.
class ServidorQueVolta : public teste::TesteBanco {
protected:
    static teste::ServidorProprio& servidor()
    {
        if (!servidor_)
            servidor_ = std::make_unique<teste::ServidorProprio>();
        return *servidor_;
    }
    static void TearDownTestSuite() { servidor_.reset(); }

private:
    static inline std::unique_ptr<teste::ServidorProprio> servidor_;
};

// A server of the test's own, stopped and started again under an open session: while it is away
// every action reads that the connection could not be made again (never an empty text, never the
// driver's), and the next action after it is back works on a connection opened again with the
// session's login and settings; a transaction the server dropped is said lost and nothing of it
// stays.
TEST_P(ServidorQueVolta, AProximaAcaoReconecta)
{
    teste::ServidorProprio& s = servidor();
    ASSERT_EQ(texto(s.motivo()), "");
    ASSERT_TRUE(s.sql(QStringLiteral("CREATE DATABASE vortiga_volta"))) << texto(s.saida());
    const db::AliasConfig c = s.config(QStringLiteral("servidor_volta"), QStringLiteral("vortiga_volta"));
    const db::OpenResult aberto = db::openAlias(c);
    ASSERT_TRUE(aberto.ok) << texto(aberto.message);
    const QSqlDatabase l = db::database(c.alias);
    db::exec(l, "CREATE TABLE NOTAS (N INTEGER)");
    db::exec(l, "INSERT INTO NOTAS (N) VALUES (1)");
    auto sessaoMantida = [&] {
        EXPECT_EQ(texto(db::scalar(l, "SHOW client_min_messages").toString()), "warning");
        EXPECT_EQ(texto(db::scalar(l, "SELECT current_user").toString()), "postgres");
    };
    sessaoMantida();

    // Away: reads and saves say so, each time, in the sentence that names a restart.
    ASSERT_TRUE(s.para()) << texto(s.saida());
    const Mensagem fora = db::fraseFalha(l, Falha::ConexaoPerdida, {}, true);
    for (int vez = 0; vez < 2; ++vez) {
        const auto leitura = falhaDe([&] { db::scalar(l, "SELECT count(*) FROM NOTAS"); });
        ASSERT_TRUE(leitura);
        esperaSentenca(*leitura, Falha::ConexaoPerdida, fora);
        const auto gravacao = falhaDe([&] {
            db::Transaction t(l);
            db::exec(l, "INSERT INTO NOTAS (N) VALUES (2)");
            t.commit();
        });
        ASSERT_TRUE(gravacao);
        esperaSentenca(*gravacao, Falha::ConexaoPerdida, fora);
    }

    // Back: the next save and read work, on the session's login and settings.
    ASSERT_TRUE(s.inicia()) << texto(s.saida());
    {
        db::Transaction t(l);
        db::exec(l, "INSERT INTO NOTAS (N) VALUES (3)");
        t.commit();
    }
    EXPECT_EQ(db::scalar(l, "SELECT count(*) FROM NOTAS").toInt(), 2);
    sessaoMantida();

    // Gone and back between two actions, unnoticed: the save begins on a connection opened again.
    ASSERT_TRUE(s.para());
    ASSERT_TRUE(s.inicia());
    {
        db::Transaction t(l);
        db::exec(l, "INSERT INTO NOTAS (N) VALUES (4)");
        t.commit();
    }
    ASSERT_TRUE(s.para());
    ASSERT_TRUE(s.inicia());
    EXPECT_EQ(db::scalar(l, "SELECT count(*) FROM NOTAS").toInt(), 3) << "a read after an unnoticed restart";
    sessaoMantida();

    // Gone in the middle of a save: that save is lost and said so; the next one works.
    {
        const auto e = falhaDe([&] {
            db::Transaction t(l);
            db::exec(l, "INSERT INTO NOTAS (N) VALUES (5)");
            EXPECT_TRUE(s.para());
            EXPECT_TRUE(s.inicia());
            db::exec(l, "INSERT INTO NOTAS (N) VALUES (6)");
            t.commit();
        });
        ASSERT_TRUE(e);
        esperaSentenca(*e, Falha::ConexaoPerdida, db::fraseFalha(l, Falha::ConexaoPerdida));
    }
    {
        db::Transaction t(l);
        db::exec(l, "INSERT INTO NOTAS (N) VALUES (7)");
        t.commit();
    }
    EXPECT_EQ(db::scalar(l, "SELECT count(*) FROM NOTAS WHERE N IN (5, 6)").toInt(), 0);
    EXPECT_EQ(db::scalar(l, "SELECT count(*) FROM NOTAS").toInt(), 4);
    sessaoMantida();
    db::closeAlias(c.alias);
}

// How a server answers a connection attempt of the program's own, told by protocol facts: a
// database server at its address; a password asked for, refused when typed or kept in the password
// file (SQLSTATE 28P01, the password file's sent by the client library); a database it does not
// have (3D000).
//
// Its processes stopped under an open session (SIGSTOP: the connection stays, nothing answers), no
// statement waits longer than the program's bound: a save waiting for its commit ends with the
// sentence that its confirmation was lost (the server, once it goes on, may write it: all of it or
// nothing); the next action, the server still stopped, says at once that the connection could not
// be made again. Once the server goes on, the next action works on a
// connection opened again, and a statement that runs long on a server that answers is not cut.
TEST_P(ServidorQueVolta, ServidorParadoNaoPrendeAAcao)
{
    teste::ServidorProprio& s = servidor();
    ASSERT_EQ(texto(s.motivo()), "");
    ASSERT_TRUE(s.sql(QStringLiteral("CREATE DATABASE vortiga_parado"))) << texto(s.saida());
    ASSERT_TRUE(s.exigeSenha(QStringLiteral("maria_sonda"), QStringLiteral("senha-certa"))) << texto(s.saida());
    QTemporaryDir pasta;
    const QString senhas = pasta.filePath(QStringLiteral("pgpass"));
    const QByteArray antes = qgetenv("PGPASSFILE");
    const bool tinha = qEnvironmentVariableIsSet("PGPASSFILE");
    const auto volta = qScopeGuard([&] {
        if (tinha)
            qputenv("PGPASSFILE", antes);
        else
            qunsetenv("PGPASSFILE");
    });
    qputenv("PGPASSFILE", senhas.toUtf8()); // no password file yet
    db::EnderecoServidor e;
    e.host = QStringLiteral("127.0.0.1");
    e.port = s.config({}, {}).port;
    e.database = QStringLiteral("vortiga_parado");
    e.user = QStringLiteral("maria_sonda");
    using Estado = db::RespostaServidor::Estado;
    EXPECT_EQ(db::alcancaServidor(e.host, e.port), db::Alcance::Aceita);
    EXPECT_EQ(db::tentaConexao(e).estado, Estado::PedeSenha);
    e.password = QStringLiteral("senha-errada");
    db::RespostaServidor r = db::tentaConexao(e);
    EXPECT_EQ(r.estado, Estado::Recusa);
    EXPECT_EQ(texto(r.codigo), "28P01");
    EXPECT_TRUE(r.senhaUsada);
    e.password = QStringLiteral("senha-certa");
    EXPECT_EQ(db::tentaConexao(e).estado, Estado::Aceita);
    e.database = QStringLiteral("vortiga_que_nao_ha");
    r = db::tentaConexao(e);
    EXPECT_EQ(r.estado, Estado::Recusa);
    EXPECT_EQ(texto(r.codigo), "3D000");
    // A stale password in the password file: sent by the client library, refused.
    {
        QFile f(senhas);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("127.0.0.1:%1:*:maria_sonda:senha-velha\n").arg(e.port).toUtf8());
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    e.database = QStringLiteral("vortiga_parado");
    e.password.clear();
    r = db::tentaConexao(e);
    EXPECT_EQ(r.estado, Estado::Recusa);
    EXPECT_EQ(texto(r.codigo), "28P01");
    EXPECT_TRUE(r.senhaUsada);

    const db::AliasConfig c = s.config(QStringLiteral("servidor_parado"), QStringLiteral("vortiga_parado"));
    const db::OpenResult aberto = db::openAlias(c);
    ASSERT_TRUE(aberto.ok) << texto(aberto.message);
    const QSqlDatabase l = db::database(c.alias);
    const auto fecha = qScopeGuard([&] {
        s.retoma();
        db::closeAlias(c.alias);
    });
    db::exec(l, "CREATE TABLE NOTAS (N INTEGER, T VARCHAR(40))");
    db::exec(l, "INSERT INTO NOTAS (N, T) VALUES (1, 'primeira')");
    const auto limite = std::chrono::milliseconds(db::kEsperaMaxima + 2500);
    const auto ms = [](auto d) { return std::chrono::duration_cast<std::chrono::milliseconds>(d).count(); };

    // The commit of a save meets the stopped server.
    auto inicio = std::chrono::steady_clock::now();
    const auto confirmacao = falhaDe([&] {
        db::Transaction t(l);
        db::exec(l, "INSERT INTO NOTAS (N, T) VALUES (2, 'inteira ou nada')");
        db::exec(l, "UPDATE NOTAS SET T = 'alterada' WHERE N = 1");
        EXPECT_TRUE(s.suspende());
        inicio = std::chrono::steady_clock::now();
        t.commit();
    });
    auto esperou = std::chrono::steady_clock::now() - inicio;
    ASSERT_TRUE(confirmacao) << "the commit went through on a stopped server";
    esperaSentenca(*confirmacao, Falha::ConexaoPerdida, db::fraseConfirmacaoPerdida());
    EXPECT_LT(esperou, limite) << "waited " << ms(esperou) << " ms";

    // The next action, the server just found stopped: the connection is not made again, said at
    // once (the server is not asked twice in a row).
    inicio = std::chrono::steady_clock::now();
    const auto leitura = falhaDe([&] { db::scalar(l, "SELECT count(*) FROM NOTAS"); });
    esperou = std::chrono::steady_clock::now() - inicio;
    ASSERT_TRUE(leitura);
    esperaSentenca(*leitura, Falha::ConexaoPerdida, db::fraseFalha(l, Falha::ConexaoPerdida, {}, true));
    EXPECT_LT(esperou, std::chrono::milliseconds(1000)) << "waited " << ms(esperou) << " ms";

    // The server goes on: a statement that runs long on it is not cut (the watch asks, the server
    // answers), on a connection of its own, while the pause after the server was found stopped
    // passes; then the next action works on the connection opened again; the save is there whole
    // or not at all.
    ASSERT_TRUE(s.retoma());
    {
        db::AliasConfig outra = c;
        outra.alias = QStringLiteral("servidor_parado_longa");
        ASSERT_TRUE(db::openAlias(outra).ok);
        EXPECT_EQ(db::scalar(db::database(outra.alias), "SELECT count(*) FROM pg_sleep(?)",
                             {double(db::kEsperaOcupado + db::kIntervaloVigia + 500) / 1000})
                      .toInt(),
                  1);
        db::closeAlias(outra.alias);
    }
    const int n = db::scalar(l, "SELECT count(*) FROM NOTAS").toInt();
    const QString t1 = db::scalar(l, "SELECT T FROM NOTAS WHERE N = 1").toString();
    EXPECT_TRUE((n == 1 && t1 == QLatin1String("primeira")) || (n == 2 && t1 == QLatin1String("alterada")))
        << n << " rows, the first reading " << texto(t1);
    {
        db::Transaction t(l);
        db::exec(l, "INSERT INTO NOTAS (N, T) VALUES (3, 'gravada')");
        t.commit();
    }
    EXPECT_EQ(db::scalar(l, "SELECT count(*) FROM NOTAS WHERE N = 3").toInt(), 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, ServidorQueVolta, ::testing::Values(std::string("postgres")), teste::nomeBanco);
