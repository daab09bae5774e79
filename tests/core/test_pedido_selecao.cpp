// The selection run as the duty-point form asks for it: typed values with a decimal comma in the
// units of the chosen standard, bad input refused with the field and a clear message, the
// defaults of the fields left empty and the catalogue speed of a typed "0" given back to the
// form, the first accepted size, and the checks of the number of associated pumps.
#include "db/Sql.h"
#include "hydraulics/PedidoSelecao.h"
#include "text/Texto.h"
#include "support/BancoTeste.h"
#include "support/Dados.h"
#include "support/TesteBanco.h"

#include <gtest/gtest.h>
#include <functional>
#include <optional>

using namespace vortiga;
using namespace vortiga::hidraulica;

namespace {

// A duty point that the demo catalogue's end-suction series meets, as the form holds it.
EntradaSelecao entradaDemo()
{
    // Returned by value, so a test can change one field of its copy and the other cases still
    // start from an input that is accepted.
    EntradaSelecao e = teste::pontoDeServico("WQB-ETA", "FF", "100", "50");
    e.profundidadePoco = "2000";
    return e;
}

// A completed run leaves its candidates in TEMPORAL, so comparing this count before and after
// shows whether a later call added or removed rows.
int candidatos(const QSqlDatabase& db) { return db::scalar(db, "SELECT COUNT(*) FROM TEMPORAL").toInt(); }

// The empty class gives these tests a suite name of their own; the database to open comes from
// GetParam(), so each TEST_P below runs once per entry of teste::backends().
class PedidoSelecaoBanco : public teste::TesteBanco {};

} // namespace

TEST_P(PedidoSelecaoBanco, ValoresDigitadosNasUnidadesDoPadrao)
{
    teste::BancoTeste banco(GetParam());
    const struct {
        const char* padrao;
        const char* vazao;
        const char* altura;
        // The expected values are in base units whatever the standard: the US row's 440,3 becomes
        // about 100.003 and its 164 becomes 49.9872.
        double vazaoBase; // m³/h
        double alturaBase; // m
    } casos[] = {
        {"SI", "100", "50", 100, 50},
        {"SI", "100,0", "50,5", 100, 50.5},
        {"SI", " 99,75 ", "48", 99.75, 48},
        {"US", "440,3", "164", 440.3 * 0.22712471, 164 * 0.3048},
    };
    for (const auto& c : casos) {
        EntradaSelecao e = entradaDemo();
        e.padraoUnitario = c.padrao;
        e.vazao = c.vazao;
        e.altura = c.altura;
        const SelecaoPedida p = pedeSelecao(banco.db(), e);
        // ASSERT ends the whole test at the first refused case, because the checks below read a
        // result that means something only after a successful run.
        ASSERT_TRUE(p.ok) << c.vazao << ": " << p.falha.texto().toStdString();
        EXPECT_EQ(p.campo, CampoSelecao::Nenhum);
        EXPECT_NEAR(p.resultado.Vazao_Servico, c.vazaoBase, 1e-6) << c.padrao << " " << c.vazao;
        EXPECT_NEAR(p.resultado.Altura_Servico, c.alturaBase, 1e-6) << c.padrao << " " << c.altura;
        // What goes on with the line is what was typed.
        EXPECT_EQ(p.entrada.vazao, c.vazao);
        // The text is compared as typed, not as a number: "50,5" must keep its comma even though
        // the run used 50.5.
        EXPECT_EQ(p.entrada.altura, c.altura);
    }
}

TEST_P(PedidoSelecaoBanco, EntradaRuimDizOCampoEPorQueSemTocarOsCandidatos)
{
    teste::BancoTeste banco(GetParam());
    // A good run comes first so that the table holds rows. With an empty table, the equal counts
    // at the end would prove nothing about the refused runs.
    ASSERT_TRUE(pedeSelecao(banco.db(), entradaDemo()).ok);
    const int antes = candidatos(banco.db());
    ASSERT_GT(antes, 0);
    // Two kinds of refusal are mixed here. "dez" and "1.234,5" cannot be read as numbers at all,
    // while "0,0", "3500,5" and "-3500" are readable but break the field's rule: above zero,
    // whole, not negative.
    const struct {
        std::function<void(EntradaSelecao&)> ajuste;
        CampoSelecao campo;
        const char* mensagem;
    } casos[] = {
        {[](EntradaSelecao& e) { e.modelo = ""; }, CampoSelecao::Modelo, "Escolha o modelo da bomba."},
        {[](EntradaSelecao& e) { e.vazao = " "; }, CampoSelecao::Vazao, "É obrigatório a informação da Vazão."},
        {[](EntradaSelecao& e) { e.vazao = "1.234,5"; }, CampoSelecao::Vazao,
         "O valor de \"Vazão\" não é um número: \"1.234,5\"."},
        {[](EntradaSelecao& e) { e.altura = "0,0"; }, CampoSelecao::Altura, "A altura manométrica deve ser maior que zero."},
        {[](EntradaSelecao& e) { e.npshDisponivel = "dez"; }, CampoSelecao::NpshDisponivel,
         "O valor de \"NPSH disponível\" não é um número: \"dez\"."},
        {[](EntradaSelecao& e) { e.densidade = "abc"; }, CampoSelecao::Densidade,
         "O valor de \"Densidade\" não é um número: \"abc\"."},
        {[](EntradaSelecao& e) { e.combMatl = ""; }, CampoSelecao::CombMatl,
         "É obrigatório a informação da Combinação de Materiais."},
        {[](EntradaSelecao& e) { e.rotacao = "3500,5"; }, CampoSelecao::Rotacao,
         "A rotação deve ser um número inteiro de rpm: \"3500,5\"."},
        {[](EntradaSelecao& e) { e.rotacao = "-3500"; }, CampoSelecao::Rotacao,
         "A rotação deve ser um número positivo de rpm (0 toma a rotação do catálogo): \"-3500\"."},
        {[](EntradaSelecao& e) { e.profundidadePoco = "fundo"; }, CampoSelecao::ProfundidadePoco,
         "A profundidade do poço deve ser um número inteiro de mm: \"fundo\"."},
        {[](EntradaSelecao& e) { e.padraoUnitario = "NENHUM"; }, CampoSelecao::PadraoUnitario,
         "O padrão unitário \"NENHUM\" não está cadastrado."},
    };
    for (const auto& c : casos) {
        // A fresh input for each case keeps one case's bad field from being reported in place of
        // the next one's.
        EntradaSelecao e = entradaDemo();
        c.ajuste(e);
        const SelecaoPedida p = pedeSelecao(banco.db(), e);
        EXPECT_FALSE(p.ok) << c.mensagem;
        EXPECT_EQ(p.campo, c.campo) << c.mensagem;
        EXPECT_EQ(p.falha.texto().toStdString(), c.mensagem);
        // These members are optionals, so the test is whether they hold a value: a refused run
        // must hand no defaults back to the form.
        EXPECT_FALSE(p.mostrar.rotacao || p.mostrar.profundidadePoco || p.mostrar.npshDisponivel) << c.mensagem;
        EXPECT_EQ(p.candidato, -1) << c.mensagem;
    }
    // Checked once after the loop, so the count covers all the refused runs together.
    EXPECT_EQ(candidatos(banco.db()), antes);
}

// The fields left empty run at their defaults, which the form then shows; a speed of "0" runs at
// the catalogue speed, which is shown and goes on with the line.
TEST_P(PedidoSelecaoBanco, ValoresUsadosVoltamAoFormulario)
{
    teste::BancoTeste banco(GetParam());
    using Texto = std::optional<QString>;
    const struct {
        const char* rotacao;
        const char* profundidade;
        const char* npsh;
        // An empty optional means the form keeps what was typed; a value is the text it must show
        // instead.
        Texto mostraRotacao; // "catalogo": the catalogue speed
        Texto mostraProfundidade;
        Texto mostraNpsh;
        const char* rotacaoSegue; // entrada.rotacao after the run ("catalogo" as above)
        const char* npshSegue;
        // A viscosity never typed is water's in the unit chosen: shown and saved as 1 cSt, or as
        // 31 SSU, never 0 and never 1 SSU.
        const char* viscosidade = "";
        // These initialisers let a row stop early. The third row ends at "10", so it runs with an
        // empty viscosity and no SSU, and expects "1" both shown and carried on.
        Texto mostraViscosidade = QString("1");
        const char* viscosidadeSegue = "1";
        bool ssu = false;
    } casos[] = {
        {"", "", "", QString("1750"), QString("2000"), QString("10"), "", "10", "", QString("31"), "31", true},
        {"", "", "", QString("1750"), QString("2000"), QString("10"), "", "10", "1", std::nullopt, "1", true},
        {"", "", "", QString("1750"), QString("2000"), QString("10"), "", "10"},
        {"  ", "", " ", QString("1750"), QString("2000"), QString("10"), "  ", "10", " "},
        {"3500", "1500", "8,5", std::nullopt, std::nullopt, std::nullopt, "3500", "8,5", "1", std::nullopt, "1"},
        {"0", "2000", "10", QString("catalogo"), std::nullopt, std::nullopt, "catalogo", "10", "0,8", std::nullopt, "0,8"},
    };
    for (const auto& c : casos) {
        EntradaSelecao e = entradaDemo();
        e.rotacao = c.rotacao;
        e.profundidadePoco = c.profundidade;
        e.npshDisponivel = c.npsh;
        e.viscosidade = c.viscosidade;
        e.viscosidadeSSU = c.ssu;
        const SelecaoPedida p = pedeSelecao(banco.db(), e);
        ASSERT_TRUE(p.ok) << c.rotacao << ": " << p.falha.texto().toStdString();
        // The catalogue speed is taken from the run's own result instead of being written into the
        // table. The "0" case therefore checks that the speed shown, the speed carried on and the
        // speed used are the same.
        const QString catalogo = QString::number(p.resultado.Rotacao_Digitada);
        // Swaps the "catalogo" marker for the real speed. The optional is tested before it is
        // read, so an empty one passes through unchanged.
        auto esperado = [&](const Texto& t) -> Texto {
            return t && *t == "catalogo" ? Texto(catalogo) : t;
        };
        EXPECT_EQ(p.mostrar.rotacao, esperado(c.mostraRotacao)) << "speed typed \"" << c.rotacao << "\"";
        EXPECT_EQ(p.mostrar.profundidadePoco, c.mostraProfundidade) << c.profundidade;
        EXPECT_EQ(p.mostrar.npshDisponivel, c.mostraNpsh) << c.npsh;
        // An empty speed is treated differently from an empty NPSH. The form is shown 1750, but
        // the entry keeps the blank as typed, even "  ", and only a typed "0" is replaced. An
        // empty NPSH is replaced by "10" in the entry as well.
        EXPECT_EQ(p.entrada.rotacao, QString(c.rotacaoSegue) == "catalogo" ? catalogo : QString(c.rotacaoSegue));
        EXPECT_EQ(p.entrada.npshDisponivel, c.npshSegue);
        EXPECT_EQ(p.mostrar.viscosidade, c.mostraViscosidade) << c.viscosidade;
        EXPECT_EQ(p.entrada.viscosidade, c.viscosidadeSegue);
        // The text carried on must read back as the number the run used, so "0,8" has to match
        // 0.8. The -1 makes the check fail if that text cannot be read, since no case expects a
        // negative viscosity.
        EXPECT_EQ(p.resultado.viscosidade, lerNumero(QString(c.viscosidadeSegue)).value_or(-1));
        EXPECT_EQ(p.entrada.profundidadePoco, c.profundidade) << "an empty well depth stays empty";
        // Without these checks, a run that returned 0 as the catalogue speed would still pass,
        // because the expected text comes from the same result.
        if (QString(c.rotacao) == "0") {
            EXPECT_TRUE(p.resultado.rotacaoDoCatalogo);
            EXPECT_GT(p.resultado.Rotacao_Digitada, 0);
        }
    }
}

TEST_P(PedidoSelecaoBanco, CandidatoEOPrimeiroAceito)
{
    teste::BancoTeste banco(GetParam());
    const SelecaoPedida p = pedeSelecao(banco.db(), entradaDemo());
    ASSERT_TRUE(p.ok);
    const auto aceitos = p.resultado.aceitos();
    ASSERT_FALSE(aceitos.empty());
    // Must hold before the cast below: -1 turned into size_t would index far outside the rows.
    ASSERT_GE(p.candidato, 0);
    // Addresses are compared, not contents. The accepted list points into resultado.linhas, so
    // this proves that the index names that very row and not another with equal values.
    EXPECT_EQ(&p.resultado.linhas[static_cast<size_t>(p.candidato)], aceitos.front());

    // A duty point above every size: the run is made, no size is offered.
    EntradaSelecao alto = entradaDemo();
    // Only the head changes, so the lack of an accepted size comes from the 5000 alone. It is not
    // a failure: ok stays true, and callers must look at candidato for -1 before using it as an
    // index.
    alto.altura = "5000";
    const SelecaoPedida nenhum = pedeSelecao(banco.db(), alto);
    ASSERT_TRUE(nenhum.ok);
    EXPECT_TRUE(nenhum.resultado.aceitos().empty());
    EXPECT_EQ(nenhum.candidato, -1);
}

// Creates the actual runs of the TEST_P cases above, one set per database; nomeBanco supplies the
// name shown for each.
INSTANTIATE_TEST_SUITE_P(Bancos, PedidoSelecaoBanco, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);

TEST(PedidoSelecao, ChecagemDasBombasAssociadas)
{
    // With 3 pumps, 2 and 3 associated pass while 1 and 4 are refused, so the range runs from 2 to
    // the quantity, both ends included. A blank associated field passes before the quantity is
    // looked at, which is why "  " with "x" is no failure.
    const struct {
        const char* associadas;
        const char* quantidade;
        FalhaAssociacao falha;
        const char* mensagem;
    } casos[] = {
        {"", "3", FalhaAssociacao::Nenhuma, ""},
        {"  ", "x", FalhaAssociacao::Nenhuma, ""},
        {"2", "3", FalhaAssociacao::Nenhuma, ""},
        {"3", "3", FalhaAssociacao::Nenhuma, ""},
        {"4", "3", FalhaAssociacao::NumeroInvalido, "Número de bombas associadas inválido."},
        {"1", "3", FalhaAssociacao::NumeroInvalido, "Número de bombas associadas inválido."},
        {"2,5", "3", FalhaAssociacao::AssociadasNaoInteiro, "\"2,5\" não é um número inteiro válido."},
        {"2", "", FalhaAssociacao::QuantidadeNaoInteiro, "\"\" não é um número inteiro válido."},
        {"2", "três", FalhaAssociacao::QuantidadeNaoInteiro, "\"três\" não é um número inteiro válido."},
    };
    for (const auto& c : casos) {
        const FalhaAssociacao f = checaAssociacao(QString::fromUtf8(c.associadas), QString::fromUtf8(c.quantidade));
        EXPECT_EQ(f, c.falha) << c.associadas << " / " << c.quantidade;
        // The message quotes the text at fault, and the caller has to supply it: the quantity when
        // that is what failed, otherwise the associated number. For "2" and "três" it must quote
        // "três".
        const QString errado = f == FalhaAssociacao::QuantidadeNaoInteiro ? QString::fromUtf8(c.quantidade)
                                                                          : QString::fromUtf8(c.associadas);
        // With no failure the message is empty, even though a text is passed in.
        EXPECT_EQ(mensagemAssociacao(f, errado).texto().toStdString(), c.mensagem);
    }
}

TEST(PedidoSelecao, CampoPeloNome)
{
    EXPECT_EQ(campoSelecao("vazao"), CampoSelecao::Vazao);
    EXPECT_EQ(campoSelecao("profundidadePoco"), CampoSelecao::ProfundidadePoco);
    EXPECT_EQ(campoSelecao("combMatl"), CampoSelecao::CombMatl);
    // An empty name and an unknown one both give Nenhum, the same value a successful run reports,
    // so it cannot be used to tell a misspelt field name from no field.
    EXPECT_EQ(campoSelecao(""), CampoSelecao::Nenhum);
    EXPECT_EQ(campoSelecao("outro"), CampoSelecao::Nenhum);
}
