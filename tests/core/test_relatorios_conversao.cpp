// Money of the management reports: a stored value with more places than cents is converted into the
// report currency first and rounded to cents afterwards, on every report that converts.
#include "db/Sql.h"
#include "reports/AepD.h"
#include "reports/RapD.h"
#include "reports/RapS.h"
#include "support/BancoTeste.h"
#include "support/TesteBanco.h"

#include <QDate>
#include <gtest/gtest.h>

using namespace vortiga;
using namespace vortiga::gerencial;

namespace {

ContextoRelatorio contexto()
{
    ContextoRelatorio c;
    c.autor = {QStringLiteral("teste"), QStringLiteral("A"), QString()};
    c.moedaPadrao = QStringLiteral("R$");
    c.hoje = QDate(2026, 12, 13);
    return c;
}

Fatores fator(const QStringList& moedas, const char* resposta)
{
    return pedeFatores(moedas, QStringLiteral("R$"), QStringLiteral("R$"),
                       [resposta](const PerguntaFator&) { return std::optional<QString>(QString::fromLatin1(resposta)); });
}

} // namespace

TEST(RelatoriosConversao, ConverteEDepoisArredonda)
{
    const struct {
        double guardado;
        const char* fator;
        const char* impresso;
    } casos[] = {
        {1234567.891234567, "5", "6.172.839,46"},
        {0.333333, "3", "1,00"},
        {2.004, "2,5", "5,01"},
        {100.0, "5,2", "520,00"},
        {0.005, "1", "0,01"},
        {-7.125, "2", "-14,25"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.guardado) + " x " + c.fator);
        const Decimal v = valorGuardado(QVariant(c.guardado), QStringLiteral("PROPOSTA"),
                                        QStringLiteral("VALOR_TOTAL_PROPOSTA"), QStringLiteral("612ZZ00001 / 0"));
        const Fatores f = fator({QStringLiteral("US$")}, c.fator);
        EXPECT_EQ(formataValor(f.converte(v, QStringLiteral("US$")), 0), QString::fromLatin1(c.impresso));
    }
}

class RelatoriosConversao : public teste::TesteComBanco {
protected:
    void preenche() override
    {
        db::exec(d(),
                 "INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, STATUS, CLASSE_PROPOSTA, MOEDA, "
                 "VALOR_TOTAL_PROPOSTA, VALOR_GANHO, VALOR_PERDIDO, VALOR_CANCELADO, VALOR_ABERTO, DATA_CONSULTA, "
                 "DATA_PROPOSTA, COD_COORDENADOR, COD_ORCAMENTISTA, NOME_FANTASIA) "
                 "VALUES ('612ZZ00001', '0', 'GT', 'C', 'US$', ?, ?, 0, 0, 0, ?, ?, '9901', '99011', 'AGUAS DO VALE')",
                 {1234567.891234567, 1234567.891234567, QDate(2026, 12, 1), QDate(2026, 12, 2)});
    }
};

// The amount printed by each report for the stored 1 234 567,891234567 US$ at 5 R$ per US$.
TEST_P(RelatoriosConversao, CadaRelatorioImprimeOValorConvertidoArredondado)
{
    const ContextoRelatorio ctx = contexto();
    const QString esperado = QStringLiteral("6.172.839,46");

    EntradasRapD rd;
    rd.divisao = QStringLiteral("ZZ");
    rd.moeda = QStringLiteral("R$");
    rd.prefixoInicial = rd.prefixoFinal = QStringLiteral("612");
    const std::vector<PropostaRap> linhasD = leRapD(d(), rd, ctx);
    ASSERT_EQ(linhasD.size(), 1u);
    const ConteudoRap cd = conteudoRapD(rd, linhasD, fator({QStringLiteral("US$")}, "5"), ctx);
    EXPECT_EQ(textosValoresRap(cd.listagem.linhas.front().valores, 0).front(), esperado);

    EntradasAepD ad;
    ad.divisao = QStringLiteral("ZZ");
    ad.moeda = QStringLiteral("R$");
    ad.inicio = QDate(2026, 12, 1);
    ad.fim = QDate(2026, 12, 31);
    const DadosAepD dadosA = leAepD(d(), ad, ctx);
    ASSERT_EQ(dadosA.propostas.size(), 1u);
    const ConteudoAepD ca = conteudoAepD(ad, dadosA, fator({QStringLiteral("US$")}, "5"), ctx);
    EXPECT_EQ(formataValor(ca.valorTotal, 0), esperado);
    EXPECT_EQ(formataValor(ca.valorGanho, 0), esperado);

    EntradasRapS rs;
    rs.segmento = QStringLiteral("W-AP");
    rs.moeda = QStringLiteral("R$");
    rs.mes = 12;
    rs.ano = 2026;
    std::vector<LinhaLidaRapS> linhasS = leRapS(d(), rs, ctx);
    std::erase_if(linhasS, [](const LinhaLidaRapS& l) { return l.proposta.numero != QLatin1String("612ZZ00001"); });
    ASSERT_EQ(linhasS.size(), 1u);
    const ConteudoRapS cs = conteudoRapS(linhasS, fator({QStringLiteral("US$")}, "5"), rs, ctx.hoje, 0);
    EXPECT_EQ(cs.linhas.front().textos[0], esperado);
    EXPECT_EQ(cs.linhas.front().textos[1], esperado);
}

INSTANTIATE_TEST_SUITE_P(Bancos, RelatoriosConversao, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);
