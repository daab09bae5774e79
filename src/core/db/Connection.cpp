#include "db/Connection.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>

namespace vortiga::db {

QString dataDir()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(dir);
    return dir;
}

QString configDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

QString aliasFile()
{
    return QDir(configDir()).filePath(QStringLiteral("aliases.ini"));
}

AliasConfig readAlias(const QString& alias, const QString& file)
{
    AliasConfig cfg;
    cfg.alias = alias;
    cfg.file = QDir(dataDir()).filePath(alias + QStringLiteral(".db"));
    if (!QFileInfo::exists(file))
        return cfg;
    QSettings s(file, QSettings::IniFormat);
    s.beginGroup(alias);
    const QString driver = s.value(QStringLiteral("driver")).toString().trimmed().toUpper();
    if (driver == QLatin1String("QPSQL") || driver == QLatin1String("POSTGRESQL") || driver == QLatin1String("PSQL"))
        cfg.driver = QStringLiteral("QPSQL");
    if (s.contains(QStringLiteral("file")))
        cfg.file = s.value(QStringLiteral("file")).toString();
    cfg.host = s.value(QStringLiteral("host"), QStringLiteral("localhost")).toString();
    cfg.port = s.value(QStringLiteral("port"), 5432).toInt();
    cfg.database = s.value(QStringLiteral("database"), alias).toString();
    cfg.user = s.value(QStringLiteral("user")).toString();
    s.endGroup();
    return cfg;
}

static OpenResult openSqlite(const AliasConfig& cfg)
{
    OpenResult r;
    QDir().mkpath(QFileInfo(cfg.file).absolutePath());
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), cfg.alias);
    db.setDatabaseName(cfg.file);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!db.open()) {
        r.message = QStringLiteral("Não foi possível abrir o banco de dados \"%1\": %2")
                        .arg(cfg.file, db.lastError().text());
        return r;
    }
    QSqlQuery q(db);
    // A damaged or foreign file opens, but fails at the first read.
    if (!q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
        r.message = QStringLiteral("O arquivo \"%1\" não é um banco de dados válido ou está danificado: %2")
                        .arg(cfg.file, q.lastError().text());
        db.close();
        return r;
    }
    q.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    q.exec(QStringLiteral("PRAGMA journal_mode = WAL"));
    r.ok = true;
    return r;
}

static OpenResult openServer(const AliasConfig& cfg, const QString& password)
{
    OpenResult r;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), cfg.alias);
    if (!db.isValid()) {
        r.message = QStringLiteral("O driver do servidor de banco de dados não está instalado.");
        return r;
    }
    db.setHostName(cfg.host);
    db.setPort(cfg.port);
    db.setDatabaseName(cfg.database);
    db.setUserName(cfg.user);
    if (!password.isEmpty())
        db.setPassword(password);
    db.setConnectOptions(QStringLiteral("connect_timeout=5"));
    if (!db.open()) {
        const QString err = db.lastError().text();
        r.needsPassword = password.isEmpty() && err.contains(QLatin1String("password"), Qt::CaseInsensitive);
        r.message = QStringLiteral("Não foi possível conectar ao servidor %1:%2 (banco \"%3\"): %4")
                        .arg(cfg.host).arg(cfg.port).arg(cfg.database, err.trimmed());
        return r;
    }
    QSqlQuery q(db);
    q.exec(QStringLiteral("SET client_min_messages TO WARNING"));
    r.ok = true;
    return r;
}

OpenResult openAlias(const AliasConfig& cfg, const QString& password)
{
    closeAlias(cfg.alias);
    return cfg.isServer() ? openServer(cfg, password) : openSqlite(cfg);
}

void closeAlias(const QString& alias)
{
    if (!QSqlDatabase::contains(alias))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(alias, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(alias);
}

QSqlDatabase database(const QString& alias)
{
    return QSqlDatabase::database(alias, false);
}

bool isServer(const QSqlDatabase& db)
{
    return db.driverName() == QLatin1String("QPSQL");
}

namespace {
QString acrescentaACada(const QString& colunas, const QString& sufixo)
{
    QStringList l = colunas.split(QLatin1Char(','));
    for (QString& c : l)
        c = c.trimmed() + sufixo;
    return l.join(QStringLiteral(", "));
}
} // namespace

QString ordemBytes(const QSqlDatabase& db, const QString& colunas)
{
    return isServer(db) ? acrescentaACada(colunas, QStringLiteral(" COLLATE \"C\" NULLS FIRST")) : colunas;
}

QString ordemNulosPrimeiro(const QSqlDatabase& db, const QString& colunas)
{
    return isServer(db) ? acrescentaACada(colunas, QStringLiteral(" NULLS FIRST")) : colunas;
}

QString tipoBanco(const QSqlDatabase& db)
{
    return isServer(db) ? QStringLiteral("Oracle") : QStringLiteral("Access");
}

} // namespace vortiga::db
