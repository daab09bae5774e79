// The sales divisions of each year: the year from 2000 on, code and name required and upper-cased,
// an empty or "0" counter saved as 1, update or insert by the stored row, two years apart, the
// manager proposed as the person in charge, and the counter that may not go back to a number a
// proposal of that division and year already has.
#include "cadastros/Equipe.h"
#include "db/Sql.h"
#include "support/BancoTeste.h"
#include "support/Dados.h"
#include "support/TesteBanco.h"

#include <QDate>
#include <gtest/gtest.h>

using namespace vortiga;
using cadastros::CampoDivisao;
using cadastros::EntradaDivisao;
using cadastros::ResultadoDivisao;
using teste::BancoTeste;
using S = ResultadoDivisao::Situacao;

namespace {

class Divisoes : public teste::TesteBanco {
protected:
    BancoTeste banco{BancoTeste::Adiado{}};

    void SetUp() override
    {
        if (!bancoDisponivel())
            return;
        banco.abre(GetParam());
    }

    QSqlDatabase d() const { return banco.db(); }

    void proposta(const char* numero)
    {
        db::exec(d(), "INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, STATUS) VALUES (?, '0', 'RE')",
                 {QString::fromUtf8(numero)});
    }

    // Saved from a reading of that year and division taken just before, as the form does.
    ResultadoDivisao grava(const EntradaDivisao& e)
    {
        return cadastros::gravaDivisao(d(), e, cadastros::leDivisaoLida(d(), e.ano.toInt(), e.codigo).lido);
    }

    static EntradaDivisao entrada(const char* ano, const char* codigo, const char* nome, const char* contador)
    {
        return {QString::fromUtf8(ano), QString::fromUtf8(codigo), QString::fromUtf8(nome), QString::fromUtf8(contador),
                QStringLiteral("Ana Teste"), QStringLiteral("Gerente"), QStringLiteral("ana@teste.example")};
    }
};

TEST_P(Divisoes, ConferenciasEContador)
{
    if (!bancoDisponivel())
        return;
    struct Caso {
        EntradaDivisao e;
        S situacao;
        std::optional<CampoDivisao> campo;
        int contador; // stored when saved
        const char* mensagem;
    };
    const Caso casos[] = {
        {entrada("1999", "XA", "NORTE", "5"), S::AnoInvalido, CampoDivisao::Ano, 0, "Ano deve ser > 1999."},
        {entrada("", "XA", "NORTE", "5"), S::AnoInvalido, CampoDivisao::Ano, 0, "Ano deve ser > 1999."},
        {entrada("20a5", "XA", "NORTE", "5"), S::AnoInvalido, CampoDivisao::Ano, 0, "Ano deve ser > 1999."},
        {entrada("2005", "", "NORTE", "5"), S::CampoVazio, CampoDivisao::Codigo, 0,
         "O campo \"Sigla da Divisão\" é obrigatório."},
        {entrada("2005", "XA", " ", "5"), S::CampoVazio, CampoDivisao::Nome, 0,
         "O campo \"Descrição da Divisão\" é obrigatório."},
        {entrada("2005", "XA", "NORTE", "1x"), S::ContadorInvalido, CampoDivisao::Contador, 0,
         "O valor de \"Num. de proposta inicial\" não é um número: \"1x\"."},
        // A thousands point is never a decimal mark: "1.5" is refused by name, never read as 15.
        {entrada("2005", "XA", "NORTE", "1.5"), S::ContadorInvalido, CampoDivisao::Contador, 0,
         "O valor de \"Num. de proposta inicial\" não foi lido: em \"1.5\", o ponto separa os milhares (1.200) e "
         "a vírgula os decimais (1,5)."},
        {entrada("2005", "XA", "NORTE", "1,5"), S::ContadorInvalido, CampoDivisao::Contador, 0,
         "\"Num. de proposta inicial\" aceita só números inteiros: \"1,5\" não foi lido."},
        {entrada("2000", "XA", "NORTE", ""), S::Gravada, std::nullopt, 1, ""},
        {entrada("2005", "XB", "NORTE", ""), S::Gravada, std::nullopt, 1, ""},
        {entrada("2005", "XC", "NORTE", "0"), S::Gravada, std::nullopt, 1, ""},
        {entrada("2005", "XD", "NORTE", "17"), S::Gravada, std::nullopt, 17, ""},
        {entrada("2005", "XE", "NORTE", "1.500"), S::Gravada, std::nullopt, 1500, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.e.ano.toStdString() + " " + c.e.codigo.toStdString() + " " + c.e.contador.toStdString());
        const int antes = teste::conta(d(), "SELECT COUNT(*) FROM DIV_VENDAS");
        const ResultadoDivisao r = grava(c.e);
        EXPECT_EQ(r.situacao, c.situacao);
        EXPECT_EQ(r.campo, c.campo);
        EXPECT_EQ(r.mensagem().texto(), QString::fromUtf8(c.mensagem));
        if (c.situacao != S::Gravada) {
            EXPECT_EQ(teste::conta(d(), "SELECT COUNT(*) FROM DIV_VENDAS"), antes);
            continue;
        }
        EXPECT_TRUE(r.inserida);
        EXPECT_EQ(teste::conta(d(),
                               "SELECT COUNT(*) FROM DIV_VENDAS WHERE ANO = ? AND COD_DIV_VENDAS = ? AND "
                               "INICIO_NUM_PROPOSTA = 1 AND ULTIMO_NUM_PROPOSTA = ?",
                               {c.e.ano.toInt(), c.e.codigo, c.contador}),
                  1);
    }
}

// Code and name upper-cased; the same code in two years: two rows, two counters; an update writes
// the typed counter over the running one and keeps the first number.
TEST_P(Divisoes, DoisAnosIndependentes)
{
    if (!bancoDisponivel())
        return;
    ASSERT_EQ(grava(entrada("2031", "xy", "divisão x", "50")).situacao, S::Gravada);
    ASSERT_EQ(grava(entrada("2032", "XY", "DIVISÃO X", "3")).situacao, S::Gravada);
    const auto a = cadastros::leDivisao(d(), 2031, QStringLiteral("XY"));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->codigo, "XY");
    EXPECT_EQ(a->nome, "DIVISÃO X");
    EXPECT_EQ(a->contador, 50);
    EXPECT_EQ(a->gerente, "Ana Teste");

    const ResultadoDivisao r = grava(entrada("2032", "XY", "OUTRA", "8"));
    ASSERT_EQ(r.situacao, S::Gravada);
    EXPECT_FALSE(r.inserida);
    EXPECT_EQ(cadastros::leDivisao(d(), 2032, QStringLiteral("XY"))->contador, 8);
    EXPECT_EQ(cadastros::leDivisao(d(), 2032, QStringLiteral("XY"))->nome, "OUTRA");
    EXPECT_EQ(cadastros::leDivisao(d(), 2031, QStringLiteral("XY"))->contador, 50);
    EXPECT_EQ(cadastros::leDivisao(d(), 2031, QStringLiteral("XY"))->nome, "DIVISÃO X");

    EXPECT_TRUE(cadastros::excluiDivisao(d(), 2031, QStringLiteral("XY"),
                                         cadastros::leDivisaoLida(d(), 2031, QStringLiteral("XY")).lido));
    EXPECT_FALSE(cadastros::leDivisao(d(), 2031, QStringLiteral("XY")));
    EXPECT_TRUE(cadastros::leDivisao(d(), 2032, QStringLiteral("XY")));
    EXPECT_FALSE(cadastros::excluiDivisao(d(), 2031, QStringLiteral("XY"),
                                          cadastros::leDivisaoLida(d(), 2031, QStringLiteral("XY")).lido));
}

// The counter used: numbers of the year's digit, a month, the division and at least five digits.
TEST_P(Divisoes, ContadorJaUsadoRecusado)
{
    if (!bancoDisponivel())
        return;
    for (const char* n : {"101XY00007", "112XY00041", "101XYZ00099", "201XY00500", "113XY00900", "100XY00800",
                          "101XY0001", "1O1XY00700", "101xy00600", "PROJETISTA"})
        proposta(n);
    EXPECT_EQ(cadastros::maiorContadorUsado(d(), 2031, QStringLiteral("XY")), 41);
    EXPECT_EQ(cadastros::maiorContadorUsado(d(), 2031, QStringLiteral("XYZ")), 99);
    EXPECT_EQ(cadastros::maiorContadorUsado(d(), 2032, QStringLiteral("XY")), 500);
    EXPECT_EQ(cadastros::maiorContadorUsado(d(), 2033, QStringLiteral("XY")), 0);
    // The number keeps one digit of the year: ten years on, the same numbers would come again.
    EXPECT_EQ(cadastros::maiorContadorUsado(d(), 2041, QStringLiteral("XY")), 41);

    for (const char* contador : {"1", "", "0", "41"}) {
        const ResultadoDivisao r = grava(entrada("2031", "XY", "X", contador));
        EXPECT_EQ(r.situacao, S::ContadorUsado) << contador;
        EXPECT_EQ(r.campo, CampoDivisao::Contador);
        EXPECT_EQ(r.minimo, 42);
        EXPECT_EQ(r.mensagem().texto(),
                  QStringLiteral("Esta divisão já tem propostas numeradas até 41 neste ano: o número de proposta "
                                 "inicial deve ser 42 ou maior."));
    }
    EXPECT_FALSE(cadastros::leDivisao(d(), 2031, QStringLiteral("XY")));
    ASSERT_EQ(grava(entrada("2031", "XY", "X", "42")).situacao, S::Gravada);
    // An existing row may not be set back either; the other year is free.
    EXPECT_EQ(grava(entrada("2031", "XY", "X", "30")).situacao, S::ContadorUsado);
    EXPECT_EQ(cadastros::leDivisao(d(), 2031, QStringLiteral("XY"))->contador, 42);
    EXPECT_EQ(grava(entrada("2033", "XY", "X", "")).situacao, S::Gravada);
    EXPECT_EQ(grava(entrada("2032", "XY", "X", "500")).situacao, S::ContadorUsado);
    EXPECT_EQ(grava(entrada("2032", "XY", "X", "501")).situacao, S::Gravada);
}

TEST_P(Divisoes, GerentePropostoComoResponsavel)
{
    if (!bancoDisponivel())
        return;
    const auto g = cadastros::gerenteDaDivisao(d(), QStringLiteral("se"));
    ASSERT_TRUE(g);
    EXPECT_EQ(g->gerente, "Renata Albuquerque");
    EXPECT_EQ(g->cargo, "Gerente de Vendas");
    EXPECT_EQ(g->email, "renata@wqb.example");
    EXPECT_FALSE(cadastros::gerenteDaDivisao(d(), QStringLiteral("QQ")));
}

INSTANTIATE_TEST_SUITE_P(Bancos, Divisoes, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);

} // namespace
