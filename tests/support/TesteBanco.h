#pragma once
// Base of the GoogleTest suites that run on every backend (parameter "sqlite" or "postgres").
// A test whose backend cannot be used in this run is skipped with the reason, or fails when
// PostgreSQL is required (VORTIGA_TEST_PG_REQUIRED=1).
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

// Test names end in the backend: "Suite.Teste/sqlite", "Suite.Teste/postgres".
inline std::string nomeBanco(const ::testing::TestParamInfo<std::string>& info)
{
    return info.param;
}

} // namespace vortiga::teste
