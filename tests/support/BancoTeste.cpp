#include "support/BancoTeste.h"

#include "db/AcessoServidor.h"
#include "db/Migracoes.h"
#include "db/Sql.h"
#include "demo/CargaDemo.h"
#include "session/Relogio.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QtEndian>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace vortiga::teste {

namespace {

QString env(const char* nome, const char* padrao = "")
{
    const char* v = std::getenv(nome);
    return QString::fromLocal8Bit(v && *v ? v : padrao);
}

bool postgresDesligado()
{
    return env("VORTIGA_TEST_PG") == QLatin1String("0");
}

// A database name as an SQL identifier.
QString identificador(const QString& nome)
{
    return QLatin1Char('"') + QString(nome).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// ---------------------------------------------------------------------------------------------
// The templates: the migrated demo database is built once and copied for each test. With
// VORTIGA_TEST_MODELOS set (scripts/test sets it to a folder of its run) the test programs of the
// run share them: the first program that needs one builds it under a lock and the others copy it,
// one set for each date the programs' clocks were fixed at (the demo rows carry that date);
// otherwise each program builds its own, removed when it ends.

bool modelosPartilhados()
{
    return !env("VORTIGA_TEST_MODELOS").isEmpty();
}

// Folder of the templates: the run's folder for this program's date, or one of this process.
QString pastaModelos()
{
    static const QString pasta = [] {
        if (modelosPartilhados()) {
            const QString p = QDir(env("VORTIGA_TEST_MODELOS")).filePath(relogio::hoje().toString(Qt::ISODate));
            if (!QDir().mkpath(p))
                throw std::runtime_error("cannot make the templates' folder " + p.toStdString());
            return p;
        }
        static QTemporaryDir doProcesso;
        if (!doProcesso.isValid())
            throw std::runtime_error("no temporary folder for the test databases");
        return doProcesso.path();
    }();
    return pasta;
}

// Data folder the templates were migrated with; its contents are copied beside each database.
QString pastaDadosModelo()
{
    return QDir(pastaModelos()).filePath(QStringLiteral("dados"));
}

db::OpcoesCarga opcoesModelo()
{
    db::OpcoesCarga o = demo::opcoesCarga();
    o.pastaDados = pastaDadosModelo();
    return o;
}

// Copies the files and folders under `de` into `para`.
void copiaPasta(const QString& de, const QString& para)
{
    const QDir origem(de);
    QDirIterator it(de, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const QString destino = QDir(para).filePath(origem.relativeFilePath(info.filePath()));
        if (info.isDir())
            QDir().mkpath(destino);
        else if (!QFile::copy(info.filePath(), destino))
            throw std::runtime_error("cannot copy " + info.filePath().toStdString() + " to " + destino.toStdString());
    }
}

// The installation row keeps folders made inside the data folder of the template: they are moved
// to the folder of the test's database.
void mudaPastas(const QSqlDatabase& d, const QString& para)
{
    const QString de = pastaDadosModelo();
    struct Linha {
        QString nome, rtf, rtfEst;
    };
    std::vector<Linha> linhas;
    {
        QSqlQuery q = db::exec(d, QStringLiteral("SELECT NOME_FANTASIA, PASTA_RTF, PASTA_RTF_EST FROM INSTALACAO"));
        while (q.next())
            linhas.push_back({q.value(0).toString(), q.value(1).toString(), q.value(2).toString()});
    }
    const auto muda = [&](const QString& pasta) {
        return pasta.startsWith(de) ? para + pasta.mid(de.size()) : pasta;
    };
    for (const Linha& l : linhas)
        db::exec(d, QStringLiteral("UPDATE INSTALACAO SET PASTA_RTF = ?, PASTA_RTF_EST = ? WHERE NOME_FANTASIA = ?"),
                 {muda(l.rtf), muda(l.rtfEst), l.nome});
}

// Migrates the database of `cfg` with the template options; the connection is closed after.
void migraModelo(const db::AliasConfig& cfg, bool sqlite)
{
    const db::OpenResult r = db::openAlias(cfg);
    if (!r.ok)
        throw std::runtime_error(r.message.toStdString());
    try {
        db::atualizaBanco(db::database(cfg.alias), opcoesModelo());
        // The copies are whole without the journal beside them.
        if (sqlite)
            db::exec(db::database(cfg.alias), QStringLiteral("PRAGMA journal_mode = DELETE"));
    } catch (...) {
        db::closeAlias(cfg.alias);
        throw;
    }
    db::closeAlias(cfg.alias);
}

// The migrated SQLite template, built at its first use (by the first program of the run that needs
// it, under a lock, and moved into place whole).
QString arquivoModeloSqlite()
{
    static QString arquivo;
    if (!arquivo.isEmpty())
        return arquivo;
    const QString pronto = QDir(pastaModelos()).filePath(QStringLiteral("modelo.db"));
    QLockFile trava(pronto + QStringLiteral(".trava"));
    trava.setStaleLockTime(0); // only a lock whose program ended is stale
    if (!trava.lock())
        throw std::runtime_error("cannot lock the template database " + pronto.toStdString());
    if (!QFile::exists(pronto)) {
        db::AliasConfig cfg;
        cfg.alias = QStringLiteral("teste_modelo_sqlite");
        cfg.file = pronto + QStringLiteral(".novo");
        QFile::remove(cfg.file);
        migraModelo(cfg, true);
        if (!QFile::rename(cfg.file, pronto))
            throw std::runtime_error("cannot move the template database to " + pronto.toStdString());
    }
    arquivo = pronto;
    return arquivo;
}

// Name of the running test program, for the marker files.
QString programa()
{
    const QString exe = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    return exe.isEmpty() ? QStringLiteral("teste") : QFileInfo(exe).fileName();
}

// With VORTIGA_TEST_PG_MARCAS set, each database a test opened on the server is written to a
// file of that folder, so that scripts/test can tell that the PostgreSQL tests did run.
void marcaPostgres(const QString& banco)
{
    const QString pasta = env("VORTIGA_TEST_PG_MARCAS");
    if (pasta.isEmpty())
        return;
    QDir().mkpath(pasta);
    QFile f(QDir(pasta).filePath(QStringLiteral("%1.%2").arg(programa()).arg(QCoreApplication::applicationPid())));
    if (f.open(QIODevice::Append | QIODevice::Text))
        f.write((banco + QLatin1Char('\n')).toUtf8());
}

// ---------------------------------------------------------------------------------------------
// The PostgreSQL server of the tests. Test programs run side by side on one server: each process
// works in databases of its own, named after PGDATABASE and the process id.

class Servidor {
public:
    static Servidor& instancia()
    {
        static Servidor s;
        return s;
    }

    QString motivo() const { return motivo_; }

    // A new database under `alias`: a copy of the migrated template, or an empty one.
    db::AliasConfig novoBanco(const QString& alias, bool criar)
    {
        if (criar && modelo_.isEmpty())
            criaModelo();
        const QString nome = prefixo_ + QLatin1Char('_') + QString::number(++contador_);
        QString sql = QStringLiteral("CREATE DATABASE ") + identificador(nome);
        if (criar) {
            sql += QStringLiteral(" TEMPLATE ") + identificador(modelo_);
            // Copying the files at once is much faster than logging every block of so small a template.
            if (versao_ >= 150000)
                sql += QStringLiteral(" STRATEGY FILE_COPY");
        }
        apaga(nome);
        db::exec(admin(), sql);
        db::AliasConfig cfg = base_;
        cfg.alias = alias;
        cfg.database = nome;
        return cfg;
    }

    // The server ends the session of a connection just closed a moment after the client: a DROP
    // that still finds it sleeps a tenth of a second before looking again, on every test. Watched
    // end first (a few milliseconds at most); a session the test left open is ended by the DROP.
    void esperaSessoesTerminarem(const QString& nome)
    {
        for (int i = 0; i < 25; ++i) {
            if (db::scalar(admin(), QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE datname = ?"), {nome}).toInt() == 0)
                return;
            QThread::msleep(1);
        }
    }

    // Drops the database and the group role the schema's creation made for it (roles belong to the
    // whole server; a copy of the template has none of its own).
    void apaga(const QString& nome)
    {
        db::exec(admin(), QStringLiteral("DROP DATABASE IF EXISTS ") + identificador(nome) + QStringLiteral(" WITH (FORCE)"));
        db::exec(admin(), QStringLiteral("DROP ROLE IF EXISTS ") + identificador(db::nomeGrupoNovo(nome)));
    }

private:
    Servidor()
    {
        if (postgresDesligado()) {
            motivo_ = QStringLiteral("PostgreSQL tests switched off (VORTIGA_TEST_PG=0)");
            return;
        }
        if (env("PGHOST").isEmpty()) {
            motivo_ = QStringLiteral("PGHOST is not set (scripts/test starts a server for the tests)");
            return;
        }
        base_.alias = QStringLiteral("teste_servidor");
        base_.driver = QStringLiteral("QPSQL");
        base_.host = env("PGHOST", "127.0.0.1");
        base_.port = env("PGPORT", "5432").toInt();
        base_.user = env("PGUSER", "postgres");
        base_.database = env("PGDATABASE", "vortiga_test");
        const db::OpenResult r = db::openAlias(base_);
        if (!r.ok) {
            motivo_ = QStringLiteral("the server of the tests cannot be reached: ") + r.message;
            db::closeAlias(base_.alias);
            return;
        }
        versao_ = db::scalar(admin(), QStringLiteral("SHOW server_version_num")).toInt();
        prefixo_ = base_.database + QStringLiteral("_p") + QString::number(QCoreApplication::applicationPid());
    }

    QSqlDatabase admin() const { return db::database(base_.alias); }

    // Creates the template `nome` and migrates it; nothing of it is left when that fails.
    void migra(const QString& nome)
    {
        apaga(nome);
        db::exec(admin(), QStringLiteral("CREATE DATABASE ") + identificador(nome));
        db::AliasConfig cfg = base_;
        cfg.alias = QStringLiteral("teste_modelo_postgres");
        cfg.database = nome;
        try {
            migraModelo(cfg, false);
        } catch (...) {
            apaga(nome);
            throw;
        }
    }

    void criaModelo()
    {
        if (modelosPartilhados()) {
            // The run's template for this date: named after its folder, built whole under another
            // name by the first program that needs it (the others wait on the lock) and renamed.
            const QByteArray h = QCryptographicHash::hash(pastaModelos().toUtf8(), QCryptographicHash::Sha256);
            const QString nome = base_.database + QStringLiteral("_modelo_") + QString::fromLatin1(h.toHex().left(16));
            const qint64 chave = qint64(qFromBigEndian<quint64>(h.constData()) >> 1);
            // Each try answers at once (no statement waits on the server); bounded by ten minutes.
            QDeadlineTimer limite(10 * 60 * 1000);
            while (!db::scalar(admin(), QStringLiteral("SELECT pg_try_advisory_lock(?)"), {chave}).toBool()) {
                if (limite.hasExpired())
                    throw std::runtime_error("the test template " + nome.toStdString() + " was not built in ten minutes");
                QThread::msleep(50);
            }
            try {
                if (db::scalar(admin(), QStringLiteral("SELECT COUNT(*) FROM pg_database WHERE datname = ?"), {nome}).toInt() == 0) {
                    const QString novo = nome + QStringLiteral("_novo");
                    migra(novo);
                    db::exec(admin(), QStringLiteral("ALTER DATABASE %1 RENAME TO %2").arg(identificador(novo), identificador(nome)));
                }
            } catch (...) {
                db::exec(admin(), QStringLiteral("SELECT pg_advisory_unlock(?)"), {chave});
                throw;
            }
            db::exec(admin(), QStringLiteral("SELECT pg_advisory_unlock(?)"), {chave});
            modelo_ = nome;
            partilhado_ = true;
        } else {
            const QString nome = prefixo_ + QStringLiteral("_modelo");
            migra(nome);
            modelo_ = nome;
        }
        // Form tests: while the application still has the server's driver loaded.
        if (QCoreApplication::instance())
            qAddPostRoutine([] { instancia().encerra(); });
        else
            std::atexit([] { instancia().encerra(); });
    }

    // At the end of the program: the template goes, and the connection with it.
    void encerra()
    {
        try {
            if (!modelo_.isEmpty() && !partilhado_) // the run's template stays for its other programs
                apaga(modelo_);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "test template database not dropped: %s\n", e.what());
        }
        modelo_.clear();
        db::closeAlias(base_.alias);
    }

    db::AliasConfig base_;
    QString motivo_;
    QString prefixo_;
    QString modelo_;
    bool partilhado_ = false;
    int versao_ = 0;
    int contador_ = 0;
};

} // namespace

std::vector<std::string> backends()
{
    return {"sqlite", "postgres"};
}

QString motivoIndisponivel(const std::string& backend)
{
    if (backend == "sqlite")
        return {};
    if (backend == "postgres")
        return Servidor::instancia().motivo();
    return QStringLiteral("unknown test backend \"%1\"").arg(QString::fromStdString(backend));
}

bool postgresExigido()
{
    return env("VORTIGA_TEST_PG_REQUIRED") == QLatin1String("1") && !postgresDesligado();
}

Impedimento impedimento(const std::string& backend)
{
    const QString motivo = motivoIndisponivel(backend);
    if (motivo.isEmpty())
        return {};
    if (backend != "postgres")
        return {motivo, true};
    if (postgresExigido())
        return {QStringLiteral("PostgreSQL is required (VORTIGA_TEST_PG_REQUIRED=1) but cannot be used: ") + motivo, true};
    return {QStringLiteral("PostgreSQL not available: ") + motivo, false};
}

BancoTeste::BancoTeste(const std::string& backend, bool criar, const QString& alias) : alias_(alias)
{
    abre(backend, criar);
}

BancoTeste::BancoTeste(Adiado, const QString& alias) : alias_(alias)
{
}

void BancoTeste::abre(const std::string& backend, bool criar)
{
    fecha();
    const QString motivo = motivoIndisponivel(backend);
    if (!motivo.isEmpty())
        throw std::runtime_error(motivo.toStdString());
    if (!dir_.isValid())
        throw std::runtime_error("no temporary folder for the test database");
    if (backend == "postgres") {
        cfg_ = Servidor::instancia().novoBanco(alias_, criar);
    } else {
        cfg_ = db::AliasConfig{};
        cfg_.alias = alias_;
        cfg_.file = dir_.filePath(QStringLiteral("vortiga.db"));
        QFile::remove(cfg_.file);
        if (criar && !QFile::copy(arquivoModeloSqlite(), cfg_.file))
            throw std::runtime_error("cannot copy the template database to " + cfg_.file.toStdString());
    }
    aberto_ = true;
    const db::OpenResult r = db::openAlias(cfg_);
    if (!r.ok) {
        fecha();
        throw std::runtime_error(r.message.toStdString());
    }
    if (criar) {
        copiaPasta(pastaDadosModelo(), dir_.path());
        mudaPastas(db(), dir_.path());
    }
    if (cfg_.isServer())
        marcaPostgres(cfg_.database);
}

db::OpcoesCarga BancoTeste::opcoes() const
{
    db::OpcoesCarga o = demo::opcoesCarga();
    o.pastaDados = dir_.path();
    return o;
}

QString BancoTeste::login() const
{
    if (cfg_.isServer())
        return db::scalar(db(), QStringLiteral("SELECT CURRENT_USER")).toString();
    return opcoes().usuario;
}

void BancoTeste::reabre()
{
    const db::OpenResult r = db::openAlias(cfg_);
    if (!r.ok)
        throw std::runtime_error(r.message.toStdString());
}

void BancoTeste::fecha()
{
    if (!aberto_)
        return;
    aberto_ = false;
    db::closeAlias(alias_);
    if (cfg_.isServer()) {
        Servidor::instancia().esperaSessoesTerminarem(cfg_.database);
        Servidor::instancia().apaga(cfg_.database);
    }
}

BancoTeste::~BancoTeste()
{
    try {
        fecha();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "test database not dropped: %s\n", e.what());
    }
}

void criaAteVersao(BancoTeste& b, int ate)
{
    QSqlDatabase d = b.db();
    const db::OpcoesCarga o = b.opcoes();
    for (int v = 1; v <= ate; ++v) {
        db::Transaction t(d);
        if (v == 1) {
            db::exec(d, "CREATE TABLE SCHEMA_VERSAO (VERSAO INTEGER NOT NULL PRIMARY KEY, DICIONARIO VARCHAR(64))");
            db::exec(d, "INSERT INTO SCHEMA_VERSAO (VERSAO, DICIONARIO) VALUES (0, '')");
        }
        db::migracoes()[static_cast<size_t>(v - 1)](d, o);
        db::exec(d, "INSERT INTO SCHEMA_VERSAO (VERSAO) VALUES (?)", {v});
        t.commit();
    }
}

void recusa(const BancoTeste& b, const QString& tabela, const QString& operacao)
{
    const QSqlDatabase d = b.db();
    if (b.config().isServer()) {
        db::exec(d, "CREATE FUNCTION recusa_gravacao() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'gravacao recusada'; "
                    "END $$ LANGUAGE plpgsql");
        db::exec(d, QStringLiteral("CREATE TRIGGER recusa_gravacao BEFORE %1 ON %2 FOR EACH ROW EXECUTE FUNCTION "
                                   "recusa_gravacao()")
                        .arg(operacao, tabela));
    } else {
        db::exec(d, QStringLiteral("CREATE TRIGGER recusa_gravacao BEFORE %1 ON %2 BEGIN "
                                   "SELECT RAISE(ABORT, 'gravacao recusada'); END")
                        .arg(operacao, tabela));
    }
}

bool recusaDoGatilho(const db::DbError& e, const QString& gatilho)
{
    return e.detalhe().contains(gatilho) && !e.message().contains(gatilho) &&
           e.message().contains(QString::fromUtf8("O banco de dados recusou esta operação"));
}

void recusaAcessorio(const BancoTeste& b, const QString& chave)
{
    const QSqlDatabase d = b.db();
    if (b.config().isServer()) {
        db::exec(d, QStringLiteral("CREATE FUNCTION recusa_acessorio() RETURNS trigger AS $$ BEGIN "
                                   "IF NEW.ACESSORIO_PARA_BOMBA = '%1' THEN RAISE EXCEPTION 'linha recusada'; END IF; "
                                   "RETURN NEW; END $$ LANGUAGE plpgsql")
                        .arg(chave));
        db::exec(d, "CREATE TRIGGER recusa_acessorio BEFORE INSERT OR UPDATE ON ACESSORIO_LIN_PROPOSTA FOR EACH ROW "
                    "EXECUTE FUNCTION recusa_acessorio()");
    } else {
        for (const char* evento : {"INSERT", "UPDATE"})
            db::exec(d, QStringLiteral("CREATE TRIGGER recusa_acessorio_%1 BEFORE %1 ON ACESSORIO_LIN_PROPOSTA "
                                       "WHEN NEW.ACESSORIO_PARA_BOMBA = '%2' BEGIN SELECT RAISE(ABORT, 'linha recusada'); END")
                            .arg(QLatin1String(evento), chave));
    }
}

} // namespace vortiga::teste
