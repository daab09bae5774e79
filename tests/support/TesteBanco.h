#pragma once
// Base of the GoogleTest suites that run on every backend (parameter "sqlite" or "postgres").
// A test whose backend cannot be used in this run is skipped with the reason, or fails when
// PostgreSQL is required (VORTIGA_TEST_PG_REQUIRED=1).
#include "db/Connection.h"
#include "db/Sql.h"
#include "support/BancoTeste.h"

#include <gtest/gtest.h>
#include <string>

namespace vortiga::teste {

class TesteBanco : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override { bancoDisponivel(); }

    // True when the backend can be used; otherwise the test is skipped (or failed) and a fixture
    // that overrides SetUp() returns at once.
    bool bancoDisponivel()
    {
        const Impedimento i = impedimento(GetParam());
        if (i.vazio())
            return true;
        if (i.falha)
            falha(i.texto.toStdString());
        else
            pula(i.texto.toStdString());
        return false;
    }

private:
    static void pula(const std::string& motivo) { GTEST_SKIP() << motivo; }
    static void falha(const std::string& motivo) { GTEST_FAIL() << motivo; }
};

// A test on every backend with its own database, opened before the test when the backend can be
// used; preenche() then writes what the fixture needs.
class TesteComBanco : public TesteBanco {
protected:
    BancoTeste banco{BancoTeste::Adiado{}};

    void SetUp() override
    {
        if (!bancoDisponivel())
            return;
        banco.abre(GetParam());
        preenche();
    }
    virtual void preenche() {}
    QSqlDatabase d() const { return banco.db(); }
};

// While it lives, the server reads every table in the order its rows were written, not through an
// index (a plan the server may choose for any statement): what a statement returns in an order of
// its own then shows. Nothing on the embedded database.
class LeituraNaOrdemGravada {
public:
    explicit LeituraNaOrdemGravada(QSqlDatabase d) : d_(std::move(d))
    {
        if (db::isServer(d_))
            for (const char* p : kPlanos)
                db::exec(d_, QStringLiteral("SET %1 = off").arg(QLatin1String(p)));
    }
    ~LeituraNaOrdemGravada()
    {
        if (db::isServer(d_))
            for (const char* p : kPlanos)
                db::exec(d_, QStringLiteral("RESET %1").arg(QLatin1String(p)));
    }
    LeituraNaOrdemGravada(const LeituraNaOrdemGravada&) = delete;
    LeituraNaOrdemGravada& operator=(const LeituraNaOrdemGravada&) = delete;

private:
    static constexpr const char* kPlanos[] = {"enable_indexscan", "enable_indexonlyscan", "enable_bitmapscan"};
    QSqlDatabase d_;
};

// Test names end in the backend: "Suite.Teste/sqlite", "Suite.Teste/postgres".
inline std::string nomeBanco(const ::testing::TestParamInfo<std::string>& info)
{
    return info.param;
}

} // namespace vortiga::teste
