// Sales versus proposals per division, segment and coordinator: the month figures, hit rates,
// average, objective and rating; the unit and factor texts per language; the year's proposals
// read once (division, segment, coordinator, DATA_CONSULTA within the year, role rule); the
// laid-out pages (Letter landscape, month captions, "Página  1  de  2.").
#include "db/Sql.h"
#include "reports/Apvp.h"
#include "reports/ApvpD.h"
#include "reports/ApvpI.h"
#include "reports/ApvpS.h"
#include "support/BancoTeste.h"
#include "support/TesteBanco.h"

#include <gtest/gtest.h>

using namespace vortiga;
using namespace vortiga::gerencial;

namespace {

// Fixed so that nothing here depends on the clock; the page test expects it printed as 13/12/2024.
const QDate kHoje(2024, 12, 13);

// Builds a proposal in memory with version "0" and its total copied into the one outcome amount
// that matches the status. The result of deDouble is dereferenced directly, so total must be a
// number it accepts. No consultation date is set, so content built from these proposals gets its
// month from the number alone.
PropostaLida proposta(const QString& numero, const QString& classe, const QString& status, double total,
                      const QString& moeda = QStringLiteral("R$"))
{
    PropostaLida p;
    p.numero = numero;
    p.versao = QStringLiteral("0");
    p.classe = classe;
    p.status = status;
    p.moeda = moeda;
    p.valorTotal = *Decimal::deDouble(total);
    // The outcome comes from desfecho, the same classification the reports' code offers, so a
    // status outside the four outcomes leaves all four amounts at their defaults and counts
    // through valorTotal alone.
    switch (desfecho(status)) {
    case Desfecho::Ganho: p.valorGanho = p.valorTotal; break;
    case Desfecho::Perdido: p.valorPerdido = p.valorTotal; break;
    case Desfecho::Cancelado: p.valorCancelado = p.valorTotal; break;
    case Desfecho::Aberto: p.valorAberto = p.valorTotal; break;
    default: break;
    }
    return p;
}

// n proposals of class "C", status "EM", in month `mes` of 2024.
std::vector<PropostaLida> propostasDoMes(int mes, int n, std::vector<PropostaLida> l = {})
{
    // The sequence part is taken from the size of the list, so passing an earlier list in l keeps
    // the numbers unique: after four March proposals, the first June one is 406ZZ00005. The
    // leading 4 is the year digit of 2024 and the next two digits are the month.
    for (int i = 0; i < n; ++i)
        l.push_back(proposta(QStringLiteral("4%1ZZ%2").arg(mes, 2, 10, QLatin1Char('0')).arg(l.size() + 1, 5, 10,
                                                                                              QLatin1Char('0')),
                             QStringLiteral("C"), QStringLiteral("EM"), 1000000));
    return l;
}

// Default heading for the content tests: division ZZ, year 2024, amounts in R$, Portuguese.
// Language 0 is Portuguese, 1 Spanish and 2 English in all the loops below.
CabecalhoApvp cabecalho(MembroApvp m = MembroApvp::Divisao, quint8 idioma = 0)
{
    CabecalhoApvp c;
    c.membro = m;
    c.chave = QStringLiteral("ZZ");
    c.ano = 2024;
    c.moeda = QStringLiteral("R$");
    c.hoje = kHoje;
    c.idioma = idioma;
    return c;
}

// Stands in for the user's dialog by giving the same answer to each question pedeFatores asks. The
// default currency is fixed at R$, and escolhida is the currency of the report. An empty currency
// list asks nothing and gives no factors.
Fatores fatores(const QStringList& moedas, const QString& escolhida, const QString& resposta = QStringLiteral("2"))
{
    return pedeFatores(moedas, escolhida, QStringLiteral("R$"),
                       [&](const PerguntaFator&) { return std::optional<QString>(resposta); });
}

// Flattens a month into one string so that a single comparison covers it. The pairs run all,
// purchase, won, lost, cancelled, open, each as count then value, and the two hit rates close the
// line: fourteen fields in all.
QString figuras(const MesApvp& m)
{
    QStringList l;
    for (const FiguraApvp& f : m.pares)
        l << f.textoQtd << f.textoValor;
    l << m.aproveitamentoQtd << m.aproveitamentoValor;
    return l.join(QLatin1Char('|'));
}

} // namespace

TEST(RelatoriosApvp, FigurasDoMesEmMilhoes)
{
    // Classes P and E enter the first pair only, as purchase means class C. The US$ proposal has
    // no factor here, so its 1 000 000 is added as it stands: 8 099 567 in total, printed 8,10.
    const std::vector<PropostaLida> l = {
        proposta("403ZZ00001", "C", "GT", 2000000),
        proposta("403ZZ00002", "C", "GP", 1234567),
        proposta("403ZZ00003", "C", "PE", 500000),
        proposta("403ZZ00004", "C", "CA", 250000),
        proposta("403ZZ00005", "C", "RE", 100000),
        proposta("403ZZ00006", "C", "EM", 15000),
        proposta("403ZZ00007", "P", "GT", 3000000),
        proposta("403ZZ00008", "E", "PE", 1000000, "US$"),
    };
    const ConteudoApvp c = conteudoApvp(l, fatores({}, "R$"), cabecalho(), 0);
    ASSERT_EQ(c.meses.size(), 1u);
    const MesApvp& m = c.meses.front();
    // The month comes from the second and third characters of the number, "03" in 403ZZ00001.
    EXPECT_EQ(m.mes, 3);
    EXPECT_EQ(m.legenda, QStringLiteral("Mês => Março"));
    // all 8 / 8,10; purchase 6 / 4,10; won 2 / 3,23; lost 1 / 0,50; cancelled 1 / 0,25; open 2 / 0,12
    // (0,115 printed to two decimals); hit rate 2 / (6 - 1) = 40 and 3,23 / (4,10 - 0,25) = 83,9 -> "84".
    EXPECT_EQ(figuras(m), QStringLiteral("8|8,10|6|4,10|2|3,23|1|0,50|1|0,25|2|0,12|40|84"));
    EXPECT_EQ(c.totais[kApvpGanho].textoValor, "3,23");
    // The total of the rates keeps one decimal place where there is one and drops it for a whole
    // figure, hence "40" here and "83,9" below; the month's own line prints whole numbers.
    EXPECT_EQ(c.aproveitamentoQtd, "40");
    // The value rate is worked out from the amounts already rounded to hundredths of a million:
    // 3,23 / 3,85 gives 83,9. The full amounts, 3 234 567 / 3 849 567, would give 84,0, so
    // rounding later would change the printed figure.
    EXPECT_EQ(c.aproveitamentoValor, "83,9");
}

TEST(RelatoriosApvp, ValoresConvertidosPeloFatorDaMoeda)
{
    const std::vector<PropostaLida> l = {
        proposta("405ZZ00001", "C", "GT", 1000000, "US$"),
        proposta("405ZZ00002", "C", "GT", 1000000, "FPK"),
        proposta("405ZZ00003", "C", "GT", 1000000, "R$"),
    };
    // Report in R$ (the default): US$ and FPK asked, both answered 2,5.
    const Fatores f = fatores(moedasApvp(l), "R$", "2,5");
    // Two foreign millions at 2,5 and one million in R$ at face value: 2,5 + 2,5 + 1 = 6,00. The
    // factor text below names FPK before US$ although the US$ proposal comes first in the list.
    const ConteudoApvp c = conteudoApvp(l, f, cabecalho(), 0);
    EXPECT_EQ(c.meses.front().pares[kApvpTodas].textoValor, "6,00");
    EXPECT_EQ(c.textoFator, "de FPK => 2,5 / de US$ => 2,5");
    EXPECT_EQ(c.colchete, QStringLiteral("(Fator de Conversão:") + QString(25, u' ') + ")");
    EXPECT_EQ(c.unidade, "Milhões de R$");
}

TEST(RelatoriosApvp, MesTodoCanceladoDaAproveitamentoZero)
{
    // Both purchase proposals are cancelled, so the divisors are 2 - 2 and 0,40 - 0,40. A zero
    // divisor must print "0" instead of dividing. The won class P proposal does not count as a
    // purchase and so cannot lift the rate.
    const std::vector<PropostaLida> l = {
        proposta("402ZZ00001", "C", "CA", 100000),
        proposta("402ZZ00002", "C", "CA", 300000),
        proposta("402ZZ00003", "P", "GT", 300000),
    };
    const ConteudoApvp c = conteudoApvp(l, fatores({}, "R$"), cabecalho(), 0);
    ASSERT_EQ(c.meses.size(), 1u);
    EXPECT_EQ(c.meses[0].aproveitamentoQtd, "0");
    EXPECT_EQ(c.meses[0].aproveitamentoValor, "0");
    EXPECT_EQ(c.aproveitamentoQtd, "0");
    EXPECT_EQ(c.aproveitamentoValor, "0");
    // A month without purchase proposals: "0" counts and "0,00" values in the purchase pairs.
    const ConteudoApvp p = conteudoApvp({proposta("404ZZ00001", "P", "EM", 100000)}, fatores({}, "R$"), cabecalho(), 0);
    // The proposal is open (EM), yet the open pair reads 0|0,00: the outcome pairs, like the hit
    // rates, count purchase proposals and leave class P to the first pair.
    EXPECT_EQ(figuras(p.meses[0]), QStringLiteral("1|0,10|0|0,00|0|0,00|0|0,00|0|0,00|0|0,00|0|0"));
}

TEST(RelatoriosApvp, MediaMensalPeloUltimoMes)
{
    // March and June: the average is the count over 6.
    std::vector<PropostaLida> l = propostasDoMes(3, 4);
    l = propostasDoMes(6, 8, l);
    // Months without proposals get no group but still count in the average, which divides by the
    // number of the last month: 12 / 6 = 2, not 12 over the two groups shown. The objective of 24
    // is divided by 12 months and also gives 2.
    const ConteudoApvp c = conteudoApvp(l, fatores({}, "R$"), cabecalho(), 24);
    ASSERT_EQ(c.meses.size(), 2u);
    EXPECT_EQ(c.meses[0].legenda, "Mês => Março");
    EXPECT_EQ(c.meses[1].legenda, "Mês => Junho");
    EXPECT_EQ(c.ultimoMes, 6);
    EXPECT_DOUBLE_EQ(c.mediaMensal, 2.0);
    EXPECT_EQ(c.textoMedia, "2");
    EXPECT_EQ(c.textoObjetivoAnual, "24");
    EXPECT_EQ(c.textoObjetivoMensal, "2");
    EXPECT_EQ(c.avaliacao, "Ótimo"); // 2 a month against 2 a month: 100
    EXPECT_EQ(c.totais[kApvpTodas].textoQtd, "12");
}

TEST(RelatoriosApvp, AvaliacaoNosLimites)
{
    // Objective 12 a year (1 a month); proposals up to October.
    const struct {
        // Number of proposals, all in October, so the monthly average is this number over 10.
        // Against an objective of 1 a month, 6 proposals make 60 per cent, 7 and 8 make 70 and 80,
        // 9 makes 90 and 10 makes 100.
        int propostas;
        const char* pt;
        const char* es;
        const char* en;
    } casos[] = {
        {6, "Insatisfatório", "Não Bom", "Not Good"},
        {7, "Regular", "Regular", "Regular"},
        {8, "Regular", "Regular", "Regular"},
        {9, "Bom", "Bom", "Good"},
        {10, "Ótimo", "Mui Bom", "Very Good"},
        {30, "Ótimo", "Mui Bom", "Very Good"},
    };
    for (const auto& k : casos) {
        const std::vector<PropostaLida> l = propostasDoMes(10, k.propostas);
        const char* esperados[] = {k.pt, k.es, k.en};
        // The language doubles as the index into esperados, so the order pt, es, en there has to
        // follow the language codes 0, 1, 2.
        for (quint8 idioma = 0; idioma < 3; ++idioma) {
            const ConteudoApvp c = conteudoApvp(l, fatores({}, "R$"), cabecalho(MembroApvp::Divisao, idioma), 12);
            // The cast to int matters in the failure message: a quint8 streamed as it is would
            // print as a character, not as a number.
            EXPECT_EQ(c.avaliacao, QString::fromUtf8(esperados[idioma])) << k.propostas << " " << int(idioma);
        }
        // The per-coordinator report answers in Portuguese whatever language is asked.
        const ConteudoApvp i = conteudoApvp(l, fatores({}, "R$"), cabecalho(MembroApvp::Individual, 2), 12);
        EXPECT_EQ(i.avaliacao, QString::fromUtf8(k.pt));
    }
    // The decision's examples: 120 a year with 2 a month is 20; 12 a year with 20 a month is 2000.
    EXPECT_EQ(conteudoApvp(propostasDoMes(12, 24), fatores({}, "R$"), cabecalho(), 120).avaliacao, "Insatisfatório");
    EXPECT_EQ(conteudoApvp(propostasDoMes(12, 240), fatores({}, "R$"), cabecalho(), 12).avaliacao, "Ótimo");
}

TEST(RelatoriosApvp, SemObjetivoEMesZero)
{
    // Thirty proposals in May average 6 a month, a result that would earn the best rating against
    // a small objective. It shows that an objective of 0 is handled before any percentage is
    // taken.
    const std::vector<PropostaLida> l = propostasDoMes(5, 30);
    // Without an objective there is nothing to rate against: the rating says so.
    const char* semObjetivo[] = {"Sem objetivo", "Sin objetivo", "No objective"};
    for (quint8 idioma = 0; idioma < 3; ++idioma) {
        const ConteudoApvp c = conteudoApvp(l, fatores({}, "R$"), cabecalho(MembroApvp::Segmento, idioma), 0);
        EXPECT_EQ(c.textoObjetivoAnual, "0");
        EXPECT_EQ(c.textoObjetivoMensal, "0");
        EXPECT_EQ(c.avaliacao, QString::fromUtf8(semObjetivo[idioma]));
    }
    // The per-coordinator report answers in Portuguese.
    EXPECT_EQ(conteudoApvp(l, fatores({}, "R$"), cabecalho(MembroApvp::Individual, 2), 0).avaliacao, "Sem objetivo");
    // Month "00": its own group ("Inválido"), the average 0 and the lowest rating.
    std::vector<PropostaLida> zero = {proposta("400ZZ00001", "C", "GT", 1000), proposta("400ZZ00002", "C", "GT", 1000)};
    // With 0 as the last month the average has no divisor, so it is fixed at 0. Against an
    // objective of 1 a year that is 0 per cent, which still gets a rating because an objective
    // exists.
    const ConteudoApvp z = conteudoApvp(zero, fatores({}, "R$"), cabecalho(), 1);
    ASSERT_EQ(z.meses.size(), 1u);
    EXPECT_EQ(z.meses[0].legenda, "Mês => Inválido");
    EXPECT_EQ(z.mediaMensal, 0.0);
    EXPECT_EQ(z.textoMedia, "0");
    EXPECT_EQ(z.avaliacao, "Insatisfatório");
    // A month that is not two digits belongs to no group.
    const ConteudoApvp x = conteudoApvp({proposta("4X1ZZ00001", "C", "GT", 1000)}, fatores({}, "R$"), cabecalho(), 1);
    // In 4X1ZZ00001 the month characters are "X1". The proposal is dropped from the content
    // altogether, unlike "00", which is two digits and keeps a group of its own.
    EXPECT_TRUE(x.vazio());
}

TEST(RelatoriosApvp, TextosDeUnidadeEFatorPorIdioma)
{
    const std::vector<PropostaLida> l = {proposta("401ZZ00001", "C", "GT", 1000, "FPK"),
                                         proposta("401ZZ00002", "C", "GT", 1000, "R$")};
    // Holds the factors of both FPK and R$. R$ needs one here because the report is in US$, while
    // US$ itself, the currency of the report, is not asked.
    const Fatores soFpk = fatores(moedasApvp(l), "US$", "3");
    // Report in US$ with the default R$: FPK then R$ asked.
    EXPECT_EQ(soFpk.entradas().size(), 2u);
    const struct {
        // The kind of report decides which texts follow the language. The division translates the
        // unit, the factor text and the bracket; the segment translates the last two and keeps the
        // unit in Portuguese; the individual report keeps all three in Portuguese.
        MembroApvp membro;
        quint8 idioma;
        const char* unidade;
        const char* fator;
        const char* colchete;
    } casos[] = {
        {MembroApvp::Divisao, 0, "Milhões de US$", "de FPK => 3 / de R$ => 3", "(Fator de Conversão:"},
        {MembroApvp::Divisao, 1, "Milhõnes de US$", "de FPK => 3 / de R$ => 3", "(Factor de Conversion:"},
        {MembroApvp::Divisao, 2, "Millions of US$", "from FPK => 3 / from R$ => 3", "(Convertion Factor:"},
        {MembroApvp::Segmento, 1, "Milhões de US$", "de FPK => 3 / de R$ => 3", "(Factor de Conversion:"},
        {MembroApvp::Segmento, 2, "Milhões de US$", "from FPK => 3 / from R$ => 3", "(Convertion Factor:"},
        {MembroApvp::Individual, 2, "Milhões de US$", "de FPK => 3 / de R$ => 3", "(Fator de Conversão:"},
    };
    for (const auto& k : casos) {
        // The heading starts in R$, so its currency is changed to match the one the factors were
        // asked for; the unit text takes the currency from the heading.
        CabecalhoApvp cab = cabecalho(k.membro, k.idioma);
        cab.moeda = QStringLiteral("US$");
        const ConteudoApvp c = conteudoApvp(l, soFpk, cab, 0);
        EXPECT_EQ(c.unidade, QString::fromUtf8(k.unidade)) << int(k.membro) << int(k.idioma);
        EXPECT_EQ(c.textoFator, QString::fromUtf8(k.fator)) << int(k.membro) << int(k.idioma);
        // The blank gap does not follow the length of the factor text. It is 37 here for both "de"
        // and the longer "from", 25 for FPK with US$ in the earlier test, and 12 for FPK alone
        // below.
        EXPECT_EQ(c.colchete, QString::fromUtf8(k.colchete) + QString(37, u' ') + ")") << int(k.idioma);
    }
    // Without an FPK factor the unit stays Portuguese; only FPK asked: the English bracket of the
    // per-division report reads "Factor".
    const std::vector<PropostaLida> usd = {proposta("401ZZ00001", "C", "GT", 1000, "US$")};
    // Language 2 alone does not translate the unit: with US$ as the one currency asked, the
    // division report still prints "Milhões", while the cases above, which include FPK, print
    // "Millions".
    EXPECT_EQ(conteudoApvp(usd, fatores(moedasApvp(usd), "R$"), cabecalho(MembroApvp::Divisao, 2), 0).unidade,
              "Milhões de R$");
    const std::vector<PropostaLida> fpk = {proposta("401ZZ00001", "C", "GT", 1000, "FPK")};
    const ConteudoApvp d = conteudoApvp(fpk, fatores(moedasApvp(fpk), "R$"), cabecalho(MembroApvp::Divisao, 2), 0);
    EXPECT_EQ(d.colchete, QStringLiteral("(Convertion Factor:") + QString(12, u' ') + ")");
    const ConteudoApvp s = conteudoApvp(fpk, fatores(moedasApvp(fpk), "R$"), cabecalho(MembroApvp::Segmento, 2), 0);
    EXPECT_EQ(s.colchete, QStringLiteral("(Convertion Factor:") + QString(12, u' ') + ")");
    // Nothing asked: both texts empty.
    const ConteudoApvp n = conteudoApvp(fpk, fatores(moedasApvp(fpk), "FPK"), cabecalho(), 0);
    // The one proposal is in FPK, the currency chosen for the report, so there is no factor to
    // ask, and the bracket disappears along with the text it would enclose.
    EXPECT_EQ(n.textoFator, "");
    EXPECT_EQ(n.colchete, "");
    // Month captions in English.
    EXPECT_EQ(conteudoApvp(fpk, Fatores(), cabecalho(MembroApvp::Divisao, 2), 0).meses[0].legenda,
              "Month => January");
    // Spanish month captions are the Portuguese ones, "Mês => Janeiro", so languages 0 and 1 share
    // the same expected text here and in the page test.
    EXPECT_EQ(conteudoApvp(fpk, Fatores(), cabecalho(MembroApvp::Divisao, 1), 0).meses[0].legenda,
              "Mês => Janeiro");
}

TEST(RelatoriosApvp, PaginasEmTresIdiomas)
{
    std::vector<PropostaLida> l;
    // Two proposals in each month, 24 in all. Twelve month groups are what makes the report run on
    // to a second page.
    for (int mes = 1; mes <= 12; ++mes)
        l = propostasDoMes(mes, 2, l);
    const char* rodapes[] = {"Página  1  de  2.", "Pagina  1  de  2.", "Page  1  of  2."};
    const char* ultimos[] = {"Página  2  de  2.", "Pagina  2  de  2.", "Page  2  of  2."};
    const char* janeiro[] = {"Mês => Janeiro", "Mês => Janeiro", "Month => January"};
    for (quint8 idioma = 0; idioma < 3; ++idioma) {
        // relatorioApvp takes the content through a shared pointer to const, so the content is
        // built complete first and cannot be changed through the pointer afterwards.
        auto c = std::make_shared<const ConteudoApvp>(
            conteudoApvp(l, fatores({}, "R$"), cabecalho(MembroApvp::Divisao, idioma), 48));
        relatorio::Relatorio r = relatorioApvp(c, relatorio::Medidor());
        const relatorio::Documento doc = relatorio::monta(r);
        ASSERT_EQ(doc.paginas.size(), 2u) << int(idioma);
        const relatorio::Pagina& p1 = doc.paginas[0];
        EXPECT_TRUE(p1.paisagem);
        EXPECT_EQ(p1.papel, relatorio::Papel::Carta);
        EXPECT_EQ(p1.texto("QRLabel1"), "APV-PD");
        EXPECT_EQ(p1.texto("QRLabel2"), "Análise de Performance de Vendas x Propostas - por Divisão");
        // The first page already prints the total number of pages, so the footer text depends on
        // the layout of the whole document and not just on the page it stands on.
        EXPECT_EQ(p1.texto("QRLabel68"), QString::fromUtf8(rodapes[idioma]));
        EXPECT_EQ(doc.paginas[1].texto("QRLabel68"), QString::fromUtf8(ultimos[idioma]));
        const QStringList t = p1.textos();
        EXPECT_TRUE(t.contains(QString::fromUtf8(janeiro[idioma])));
        EXPECT_TRUE(t.contains("Propostas para Compra")); // column captions stay Portuguese
        EXPECT_TRUE(t.contains("Divisão:"));
        EXPECT_TRUE(t.contains("ZZ"));
        EXPECT_TRUE(t.contains("2024"));
        EXPECT_TRUE(t.contains("13/12/2024"));
        EXPECT_TRUE(t.contains("Milhões de R$"));
        // The second page repeats the page header and the column header, not the title part.
        const QStringList t2 = doc.paginas[1].textos();
        EXPECT_TRUE(t2.contains("Propostas (P+C)"));
        EXPECT_FALSE(t2.contains("Divisão:"));
        EXPECT_TRUE(t2.contains("Totais"));
        // The monthly average, 24 proposals over 12 months. The objective of 48 a year would be 4
        // a month, so the 2 cannot be mistaken for it.
        EXPECT_EQ(doc.paginas[1].texto("QRLabel70"), "2");
        EXPECT_EQ(doc.paginas[1].texto("QRLabel87"), "48");
        // Nothing runs off the page.
        for (const relatorio::Pagina& p : doc.paginas)
            for (const relatorio::ItemPosto& i : p.itens) {
                // Positions are in millimetres: Letter landscape is 279.4 by 215.9, and with 9.9
                // kept free an item must end by 269.5 across and 206 down. The item's name is
                // printed when it does not fit.
                EXPECT_LE(i.x + i.largura, 279.4 - 9.9) << i.nome.toStdString();
                EXPECT_LE(i.y + i.altura, 215.9 - 9.9) << i.nome.toStdString();
            }
    }
    // The per-coordinator report names the coordinator.
    CabecalhoApvp ci = cabecalho(MembroApvp::Individual, 2);
    ci.coordenador = QStringLiteral("Ana Souza");
    auto c = std::make_shared<const ConteudoApvp>(conteudoApvp(propostasDoMes(2, 1), Fatores(), ci, 0));
    relatorio::Relatorio r = relatorioApvp(c, relatorio::Medidor());
    const relatorio::Documento doc = relatorio::monta(r);
    ASSERT_EQ(doc.paginas.size(), 1u);
    EXPECT_EQ(doc.paginas[0].texto("tCoordenador"), "Ana Souza");
    EXPECT_EQ(doc.paginas[0].texto("QRLabel1"), "APV-PI");
    // The heading asks for language 2, but the per-coordinator report keeps its footer in
    // Portuguese as well as its rating.
    EXPECT_EQ(doc.paginas[0].texto("QRLabel68"), "Página  1  de  1.");
    EXPECT_EQ(doc.paginas[0].texto("QRLabel98"), "Sem objetivo"); // objective 0: nothing to rate against
    // An empty content lays out no page.
    auto vazio = std::make_shared<const ConteudoApvp>(conteudoApvp({}, Fatores(), cabecalho(), 0));
    relatorio::Relatorio rv = relatorioApvp(vazio, relatorio::Medidor());
    // With no month group the document has no pages at all, so a caller has to check vazio()
    // before it takes the first page.
    EXPECT_TRUE(relatorio::monta(rv).vazio());
}

// ---- On the databases ------------------------------------------------------------------------

class RelatoriosApvpBanco : public teste::TesteBanco {
protected:
    // Stays null when the backend of this run is not available, and each test returns early on
    // that, so it passes without checking anything. It is declared before d so that the connection
    // handle is destroyed first.
    std::unique_ptr<teste::BancoTeste> banco;
    QSqlDatabase d;

    void SetUp() override
    {
        if (!bancoDisponivel())
            return;
        banco = std::make_unique<teste::BancoTeste>(GetParam());
        d = banco->db();
        // The tests compare whole lists of numbers and exact objectives, so rows already present
        // in the database have to go before the known ones are inserted.
        db::exec(d, QStringLiteral("DELETE FROM PROPOSTA"));
        db::exec(d, QStringLiteral("DELETE FROM OBJETIVO_VENDAS"));
        // Two clients in segment ZZ1 and one in ZZ2. SEM CADASTRO, the client of 406ZZ00006, is
        // left out on purpose, to show what happens to a proposal without a known segment.
        for (const auto& [cliente, segmento] :
             {std::pair{"APVP UM", "ZZ1"}, std::pair{"APVP DOIS", "ZZ1"}, std::pair{"APVP TRES", "ZZ2"}})
            db::exec(d, QStringLiteral("INSERT INTO CLIENTES (NOME_FANTASIA, SEGMENTO_MERCADO) VALUES (?, ?)"),
                     {QString::fromLatin1(cliente), QString::fromLatin1(segmento)});
        insere("403ZZ00001", "C", "GT", "9901", "APVP UM", QDate(2024, 3, 2), 2000000);
        insere("403ZZ00002", "P", "EM", "9901", "APVP UM", QDate(2024, 3, 3), 1000000);
        insere("403ZZ00003", "C", "DE", "9901", "APVP UM", QDate(2024, 3, 4), 1000000);  // declined
        insere("406ZZ00004", "C", "CA", "9902", "APVP DOIS", QDate(2024, 6, 1), 500000);
        insere("406ZZ00005", "C", "PE", "9901", "APVP TRES", QDate(2024, 6, 1), 300000);
        insere("406ZZ00006", "C", "RE", "9901", "SEM CADASTRO", QDate(2024, 6, 2), 100000);
        insere("406YY00007", "C", "GT", "9901", "APVP UM", QDate(2024, 6, 2), 700000);   // other division
        // The number starts with 4, just like those of 2024, because one digit cannot tell the
        // decade. What keeps this proposal out of the 2024 report, and puts it in the 2014 one, is
        // DATA_CONSULTA.
        insere("406ZZ00008", "C", "GT", "9901", "APVP UM", QDate(2014, 6, 2), 900000);   // ten years before
        insere("506ZZ00009", "C", "GT", "9901", "APVP UM", QDate(2025, 6, 2), 900000);   // next year
        db::exec(d, QStringLiteral("INSERT INTO OBJETIVO_VENDAS (ANO, TIPO, CLASSE, QTD_PROPOSTAS) VALUES "
                                   "(2024, 'D', 'ZZ', 120), (2024, 'S', 'ZZ1', 24), (2024, 'I', '9901', 12), "
                                   "(2024, 'I', '9902', NULL)"));
    }

    // Stores a proposal in R$ with valor as its total and in at most one outcome column: GT or GP
    // won, PE lost, CA cancelled, RE or EM open. Another status, such as DE, leaves all four at 0.
    // The estimator code is always 9909, so the role checks below turn on the coordinator.
    void insere(const char* numero, const char* classe, const char* status, const char* coordenador,
                const char* cliente, const QDate& consulta, double valor)
    {
        const QString st = QString::fromLatin1(status);
        db::exec(d,
                 QStringLiteral("INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, CLASSE_PROPOSTA, STATUS, "
                                "COD_COORDENADOR, COD_ORCAMENTISTA, NOME_FANTASIA, DATA_CONSULTA, MOEDA, "
                                "VALOR_TOTAL_PROPOSTA, VALOR_GANHO, VALOR_PERDIDO, VALOR_CANCELADO, VALOR_ABERTO) "
                                "VALUES (?, '0', ?, ?, ?, ?, ?, ?, 'R$', ?, ?, ?, ?, ?)"),
                 {QString::fromLatin1(numero), QString::fromLatin1(classe), st, QString::fromLatin1(coordenador),
                  QStringLiteral("9909"), QString::fromLatin1(cliente), consulta,
                  valor, (st == "GT" || st == "GP") ? valor : 0.0, st == "PE" ? valor : 0.0,
                  st == "CA" ? valor : 0.0, (st == "RE" || st == "EM") ? valor : 0.0});
    }

    // By default the user has role A and no code, and reads the proposals of all coordinators.
    // Role C with a code narrows the reading to that coordinator.
    static ContextoRelatorio contexto(const QString& cargo = QStringLiteral("A"), const QString& codigo = {})
    {
        ContextoRelatorio c;
        c.autor = propostas::Autor{QStringLiteral("teste"), cargo, codigo};
        c.moedaPadrao = QStringLiteral("R$");
        c.hoje = kHoje;
        return c;
    }

    static QStringList numeros(const std::vector<PropostaLida>& l)
    {
        QStringList n;
        for (const PropostaLida& p : l)
            n << p.numero;
        return n;
    }
};

TEST_P(RelatoriosApvpBanco, DivisaoDoAno)
{
    if (!banco)
        return;
    const EntradasApvpD e{QStringLiteral("ZZ"), 2024, QStringLiteral("R$")};
    const auto l = leApvpD(d, e, contexto());
    // Missing from the list are the declined proposal (DE), the one of division YY, and the two
    // whose consultation date falls in 2014 and 2025.
    EXPECT_EQ(numeros(l), (QStringList{"403ZZ00001", "403ZZ00002", "406ZZ00004", "406ZZ00005", "406ZZ00006"}));
    EXPECT_EQ(objetivoApvpD(d, e), 120);
    const ConteudoApvp c = conteudoApvpD(l, Fatores(), e, contexto(), objetivoApvpD(d, e));
    ASSERT_EQ(c.meses.size(), 2u);
    EXPECT_EQ(figuras(c.meses[0]), "2|3,00|1|2,00|1|2,00|0|0,00|0|0,00|0|0,00|100|100");
    // June holds 0,50 cancelled, 0,30 lost and 0,10 open. Nothing was won, so the rates are 0 / (3
    // - 1) and 0 / (0,90 - 0,50), both 0.
    EXPECT_EQ(figuras(c.meses[1]), "3|0,90|3|0,90|0|0,00|1|0,30|1|0,50|1|0,10|0|0");
    EXPECT_EQ(c.textoMedia, "1");               // 5 / 6
    EXPECT_EQ(c.textoObjetivoMensal, "10");
    EXPECT_EQ(c.avaliacao, "Insatisfatório");   // 0,83 against 10 a month
    EXPECT_EQ(c.aproveitamentoQtd, "33,3");     // 1 / (4 - 1)
    EXPECT_EQ(c.aproveitamentoValor, "83,3");   // 2,00 / (2,90 - 0,50)
    // Another year's digit; a user whose code reaches no coordinator.
    EXPECT_TRUE(leApvpD(d, {QStringLiteral("ZZ"), 2014, QStringLiteral("R$")}, contexto()).size() == 1);
    EXPECT_TRUE(leApvpD(d, e, contexto(QStringLiteral("C"), QStringLiteral("98"))).empty());
    // Coordinator 9902 has a single proposal in the division, 406ZZ00004.
    EXPECT_EQ(leApvpD(d, e, contexto(QStringLiteral("C"), QStringLiteral("9902"))).size(), 1u);
    // A division code with LIKE characters matches itself only.
    EXPECT_TRUE(leApvpD(d, {QStringLiteral("Z_"), 2024, QStringLiteral("R$")}, contexto()).empty());
}

TEST_P(RelatoriosApvpBanco, SegmentoDoAno)
{
    if (!banco)
        return;
    const EntradasApvpS e{QStringLiteral("ZZ1"), 2024, QStringLiteral("R$")};
    const auto l = leApvpS(d, e, contexto());
    // Every division of the year, the clients of the segment only; a client missing from CLIENTES
    // counts nowhere.
    EXPECT_EQ(numeros(l), (QStringList{"403ZZ00001", "403ZZ00002", "406YY00007", "406ZZ00004"}));
    EXPECT_EQ(objetivoApvpS(d, e), 24);
    const ConteudoApvp c = conteudoApvpS(l, Fatores(), e, contexto(), 24);
    EXPECT_EQ(c.rotuloChave, "Segmento de Mercado:");
    EXPECT_EQ(c.chave, "ZZ1");
    EXPECT_EQ(c.codigo, "APV-PS");
    EXPECT_EQ(objetivoApvpS(d, {QStringLiteral("ZZ2"), 2024, QStringLiteral("R$")}), 0);
}

TEST_P(RelatoriosApvpBanco, CoordenadorDaDivisao)
{
    if (!banco)
        return;
    const EntradasApvpI e{QStringLiteral("ZZ"), QStringLiteral("9901"), 2024, QStringLiteral("R$")};
    const auto l = leApvpI(d, e, contexto());
    // 406YY00007 belongs to the same coordinator but to another division, so it is left out: the
    // report needs both the division and the coordinator to match.
    EXPECT_EQ(numeros(l), (QStringList{"403ZZ00001", "403ZZ00002", "406ZZ00005", "406ZZ00006"}));
    EXPECT_EQ(objetivoApvpI(d, e), 12);
    const EntradasApvpI outro{QStringLiteral("ZZ"), QStringLiteral("9902"), 2024, QStringLiteral("R$")};
    EXPECT_EQ(objetivoApvpI(d, outro), 0); // an empty objective reads as 0
    const ConteudoApvp c = conteudoApvpI(leApvpI(d, outro, contexto()), Fatores(), outro, contexto(), 0, {});
    // An empty coordinator name becomes a single space in the content, so code that tests for a
    // missing name cannot rely on isEmpty().
    EXPECT_EQ(c.coordenador, " ");
    EXPECT_EQ(c.textoObjetivoAnual, "0");
    EXPECT_EQ(c.avaliacao, "Sem objetivo"); // nothing to rate against
    // Laid out with the dictionary of the connection.
    auto p = std::make_shared<const ConteudoApvp>(
        conteudoApvpI(l, Fatores(), e, contexto(), 12, QStringLiteral("Fulano de Tal")));
    const relatorio::Documento doc = documentoApvp(d, p, nullptr);
    ASSERT_EQ(doc.paginas.size(), 1u);
    EXPECT_EQ(doc.paginas[0].texto("tCoordenador"), "Fulano de Tal");
    EXPECT_EQ(doc.paginas[0].texto("QRLabel68"), "Página  1  de  1.");
}

// Runs each TEST_P once per backend in the list, with nomeBanco giving the name shown for each
// run.
INSTANTIATE_TEST_SUITE_P(Bancos, RelatoriosApvpBanco, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);
