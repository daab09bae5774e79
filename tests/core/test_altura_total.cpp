// The total head of the formula and typed-points methods: a formula typed now, six points typed
// now, and the head stored for a line (on SQLite and PostgreSQL).
#include "db/Sql.h"
#include "hydraulics/AlturaTotal.h"
#include "proposals/Alteracao.h"
#include "support/TesteBanco.h"

#include <gtest/gtest.h>

using namespace vortiga;
using namespace vortiga::hidraulica;
using teste::BancoTeste;

TEST(AlturaTotal, FormulaNaVazaoDeServico)
{
    const ResultadoFormula r = calculaFormula("10+0,001*q*q", 36);
    ASSERT_TRUE(r.ok());
    EXPECT_NEAR(*r.amt, 11.296, 1e-12);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(r.curva[i].vazao, 9 * i);
        EXPECT_NEAR(r.curva[i].altura, 10 + 0.001 * 81 * i * i, 1e-5);
    }
    // Without a value: at the duty flow, at a point of the curve, or not a formula at all.
    const struct { const char* formula; double q; const char* modelo; } casos[] = {
        {"10 + 100/(q-36)", 36, "A fórmula não tem valor para q = %1: divisão por zero."},
        {"10 + 100/(q-18)", 36, "A fórmula não tem valor para q = %1: divisão por zero."},
        {"10+*q", 36, "Fórmula inválida: falta um valor na posição %1."},
    };
    for (const auto& c : casos) {
        const ResultadoFormula e = calculaFormula(QString::fromUtf8(c.formula), c.q);
        EXPECT_FALSE(e.ok()) << c.formula;
        EXPECT_EQ(e.erro.modelo, QString::fromUtf8(c.modelo)) << c.formula;
    }
}

TEST(AlturaTotal, PontosDigitados)
{
    const std::array<QString, 6> vazoes{"0", "38", "76", "114", "150", "190"};
    const std::array<QString, 6> alturas{"20", "21,5", "24", "29", "35.75", "44"};
    const PontosDigitados p = lePontosDigitados(vazoes, alturas);
    ASSERT_TRUE(p.curva);
    EXPECT_EQ((*p.curva)[4].vazao, 150);
    EXPECT_EQ((*p.curva)[4].altura, 35.75);
    EXPECT_EQ((*p.curva)[1].altura, 21.5);
    EXPECT_EQ((*p.curva)[5].indice, 5);
    // The first field that cannot be read, flow before head.
    const struct { int ponto; const char* vazao; const char* altura; CampoDigitado campo; } casos[] = {
        {0, "", "20", CampoDigitado::Vazao},      {2, "7,5", "1", CampoDigitado::Vazao},
        {3, "-1", "1", CampoDigitado::Vazao},     {1, "38", "", CampoDigitado::Altura},
        {5, "190", "x", CampoDigitado::Altura},   {4, "150", "nan", CampoDigitado::Altura},
        {2, "", "", CampoDigitado::Vazao},
    };
    for (const auto& c : casos) {
        std::array<QString, 6> q = vazoes, h = alturas;
        q[static_cast<size_t>(c.ponto)] = c.vazao;
        h[static_cast<size_t>(c.ponto)] = c.altura;
        const PontosDigitados r = lePontosDigitados(q, h);
        EXPECT_FALSE(r.curva) << c.ponto << " " << c.vazao << " " << c.altura;
        EXPECT_EQ(r.ponto, c.ponto);
        EXPECT_EQ(r.falha, c.campo);
    }
}

class AlturaTotalBanco : public teste::TesteBanco {};

TEST_P(AlturaTotalBanco, AlturaGravadaDaLinha)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    const ChaveLinha chave{"409SE00001", "0", 1};
    const propostas::Autor kAdmin{QStringLiteral("Vortiga"), QStringLiteral("A"), QStringLiteral("1")};
    db::exec(d, "INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, STATUS, COD_COORDENADOR) VALUES (?, ?, 'RE', '1')",
             {chave.numero, chave.versao});
    for (int m : {int(MetodoFormula), int(MetodoCoordenadas), int(MetodoTabela), int(MetodoHazenWilliams)})
        EXPECT_FALSE(amtGravada(d, chave, m, 36).has_value()) << "nothing stored, method " << m;

    // F: the stored formula at the duty flow given, whatever the flow it was stored at.
    gravaFormula(d, kAdmin, chave, "10+0,001*q*q", calculaFormula("10+0,001*q*q", 36).curva);
    EXPECT_NEAR(*amtGravada(d, chave, MetodoFormula, 36), 11.296, 1e-12);
    EXPECT_NEAR(*amtGravada(d, chave, MetodoFormula, 100), 20, 1e-12);
    // C: the fifth stored point, whatever the flow.
    const std::array<QString, 6> q{"0", "38", "76", "114", "150", "190"}, h{"20", "21,5", "24", "29", "35,75", "44"};
    gravaCurva(d, kAdmin, chave, *lePontosDigitados(q, h).curva);
    EXPECT_EQ(amtGravada(d, chave, MetodoCoordenadas, 36), 35.75);
    EXPECT_EQ(amtGravada(d, chave, MetodoCoordenadas, 0), 35.75);
    // The component methods compute their head from the components, never from these rows.
    EXPECT_FALSE(amtGravada(d, chave, MetodoTabela, 36).has_value());
    EXPECT_FALSE(amtGravada(d, chave, MetodoHazenWilliams, 36).has_value());
    // A stored formula without a value at the flow, or fewer than five points: nothing.
    gravaFormula(d, kAdmin, chave, "10/(q-36)", calculaFormula("10", 36).curva);
    EXPECT_FALSE(amtGravada(d, chave, MetodoFormula, 36).has_value());
    db::exec(d, "DELETE FROM CURVA_PERDA_CARGA WHERE I_PERDA >= 4");
    EXPECT_FALSE(amtGravada(d, chave, MetodoCoordenadas, 36).has_value());
}

INSTANTIATE_TEST_SUITE_P(Bancos, AlturaTotalBanco, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);
