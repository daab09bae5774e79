#pragma once
// A second connection to a test database, as a second user's program holds one on the same file or
// server: what one saves, the other's forms read earlier.
#include "db/Connection.h"
#include "support/BancoTeste.h"

#include <QSqlDatabase>
#include <QString>
#include <stdexcept>

namespace vortiga::teste {

class OutraConexao {
public:
    explicit OutraConexao(const BancoTeste& b, QString alias = QStringLiteral("outra_conexao")) : alias_(std::move(alias))
    {
        db::AliasConfig c = b.config();
        c.alias = alias_;
        const db::OpenResult r = db::openAlias(c);
        if (!r.ok)
            throw std::runtime_error(r.message.toStdString());
    }
    ~OutraConexao() { db::closeAlias(alias_); }
    OutraConexao(const OutraConexao&) = delete;
    OutraConexao& operator=(const OutraConexao&) = delete;

    QSqlDatabase db() const { return db::database(alias_); }

private:
    QString alias_;
};

} // namespace vortiga::teste
