#include "support/BancoTeste.h"

#include "db/Sql.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <cstdlib>
#include <stdexcept>

namespace vortiga::teste {

std::vector<std::string> backends()
{
    std::vector<std::string> b{"sqlite"};
    const char* host = std::getenv("PGHOST");
    const char* off = std::getenv("VORTIGA_TEST_PG");
    if (host && *host && !(off && std::string(off) == "0"))
        b.push_back("postgres");
    return b;
}

static QString env(const char* nome, const char* padrao)
{
    const char* v = std::getenv(nome);
    return QString::fromLocal8Bit(v && *v ? v : padrao);
}

// Test programs run side by side on one server: each process works in a database of its own,
// created (afresh) from the configured one the first time the process needs it.
static QString bancoDoProcesso(const db::AliasConfig& base)
{
    static QString nome;
    if (!nome.isEmpty())
        return nome;
    const QString proprio = base.database + QStringLiteral("_p") + QString::number(QCoreApplication::applicationPid());
    db::AliasConfig cfg = base;
    cfg.alias = QStringLiteral("teste_criacao");
    const db::OpenResult r = db::openAlias(cfg);
    if (!r.ok)
        throw std::runtime_error(r.message.toStdString());
    {
        const QSqlDatabase d = QSqlDatabase::database(cfg.alias);
        db::exec(d, QStringLiteral("DROP DATABASE IF EXISTS ") + proprio + QStringLiteral(" WITH (FORCE)"));
        db::exec(d, QStringLiteral("CREATE DATABASE ") + proprio);
    }
    db::closeAlias(cfg.alias);
    nome = proprio;
    return nome;
}

BancoTeste::BancoTeste(const std::string& backend, bool criar, const QString& alias) : alias_(alias)
{
    cfg_.alias = alias;
    if (backend == "postgres") {
        cfg_.driver = QStringLiteral("QPSQL");
        cfg_.host = env("PGHOST", "127.0.0.1");
        cfg_.port = env("PGPORT", "5432").toInt();
        cfg_.user = env("PGUSER", "postgres");
        cfg_.database = env("PGDATABASE", "vortiga_test");
        cfg_.database = bancoDoProcesso(cfg_);
    } else {
        cfg_.file = dir_.filePath(QStringLiteral("vortiga.db"));
    }
    const db::OpenResult r = db::openAlias(cfg_);
    if (!r.ok)
        throw std::runtime_error(r.message.toStdString());
    if (cfg_.isServer()) {
        db::exec(db(), QStringLiteral("DROP SCHEMA IF EXISTS public CASCADE"));
        db::exec(db(), QStringLiteral("CREATE SCHEMA public"));
    }
    if (criar)
        db::atualizaBanco(db(), opcoes());
}

db::OpcoesCarga BancoTeste::opcoes() const
{
    db::OpcoesCarga o;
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

BancoTeste::~BancoTeste()
{
    db::closeAlias(alias_);
}

} // namespace vortiga::teste
