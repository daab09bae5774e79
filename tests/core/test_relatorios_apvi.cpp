// APV-I: a coordinator's sales against the monthly sales plan.
#include "db/Sql.h"
#include "reports/Apvi.h"
#include "support/BancoTeste.h"
#include "support/Insercao.h"
#include "support/TesteBanco.h"

#include <gtest/gtest.h>

#include <deque>

using namespace vortiga;
using namespace vortiga::gerencial;

namespace {

// A fixed "today" keeps the printed issue date, 13/12/2026, the same on whatever day the tests
// run.
const QDate kHoje(2026, 12, 13);

// Builds a proposal as if it had been read from the database, with class "C" fixed. Amounts are in
// whole currency units, while the report prints thousands. In the number, the first digit is the
// last digit of the year, the next two are the month and the two letters are the division:
// "603ZZ00001" is March 2026, division ZZ.
PropostaLida proposta(const QString& numero, const QString& status, const QString& moeda, double total, double ganho,
                      double cancelado, double bombasGanhas, const QString& segmento = {})
{
    PropostaLida p;
    p.numero = numero;
    p.status = status;
    p.classe = QStringLiteral("C");
    p.moeda = moeda;
    p.segmento = segmento;
    // Decimal::deDouble gives a result that has to be dereferenced, so these helpers are meant for
    // plain literals that convert.
    p.valorTotal = *Decimal::deDouble(total);
    p.valorGanho = *Decimal::deDouble(ganho);
    p.valorCancelado = *Decimal::deDouble(cancelado);
    p.qtdGanho = bombasGanhas;
    return p;
}

// The braces fill PlanoMesApvi by position, so the parameter order here has to follow the order of
// its fields. The value is already in thousands, unlike the proposal amounts.
PlanoMesApvi plano(double valor, double bombas, double visitasPrev, double visitasReal, double rendimento)
{
    return {valor, bombas, visitasPrev, visitasReal, rendimento};
}

// Report inputs by position: division, report currency, year, coordinator code. The currency is
// the only one the tests vary through this helper.
EntradasApvi entradas(const QString& moeda = QStringLiteral("US$"))
{
    return {QStringLiteral("ZZ"), moeda, 2026, QStringLiteral("ZZ1")};
}

// March: 500,000 won of 500,000, 7 pumps against a plan of 400 and 10 pumps; May: total 1,000,
// cancelled 200, won 400 against a yield of 40; July: an open proposal and no plan.
DadosApvi dadosExemplo()
{
    DadosApvi d;
    d.nomeCoordenador = QStringLiteral("Ana Souza");
    // Listed in ascending number order, the same order the database test expects from leApvi.
    // Segment "B" occurs twice on purpose, to show that it is printed once.
    d.propostas = {
        proposta("603ZZ00001", "GT", "US$", 500000, 500000, 0, 7, "A"),
        proposta("605ZZ00002", "GP", "US$", 600, 400, 0, 1, "B"),
        proposta("605ZZ00003", "CA", "US$", 400, 0, 200, 0, "B"),
        proposta("607ZZ00004", "EM", "US$", 1000, 0, 0, 0, "C"),
    };
    // The plan is keyed by month number. July gets no entry, so its line has to cope with a
    // missing plan.
    d.plano[3] = plano(400, 10, 8, 6, 80);
    d.plano[5] = plano(1, 0, 4, 4, 40);
    d.plano[11] = plano(50, 5, 5, 5, 50); // planned, but no proposal: no line
    return d;
}

// Item names repeat once per printed month line, so this collects the texts under one name in page
// order: index 0 is March, 1 is May and 2 is July in the sample data.
std::vector<QString> textosDe(const relatorio::Pagina& p, const QString& nome)
{
    std::vector<QString> l;
    for (const auto& it : p.itens)
        if (it.nome == nome)
            l.push_back(it.texto);
    return l;
}

} // namespace

TEST(RelatoriosApvi, MesesContraOPlano)
{
    // No conversion factors, a plan factor of 1 and language 0 (Portuguese), so the figures come
    // straight from the sample data.
    const ConteudoApvi c = conteudoApvi(entradas(), dadosExemplo(), Fatores(), Decimal(1), 0, kHoje);
    // The proposals decide which months get a line: 3, 5 and 7. The assertion stops the test here
    // if the count differs, because the code below indexes the vector.
    ASSERT_EQ(c.meses.size(), 3u);

    // The twelve texts are four groups of planned, real and percentage: value, pumps, visits,
    // yield. The real yield is won / (total - cancelled): May gives 400 / (1000 - 200) = 50%,
    // which is 125% of the planned 40. A planned figure of zero prints 0%, as for May's pumps,
    // where 1 was sold against 0 planned.
    const struct {
        int mes;
        const char* legenda;
        std::array<const char*, 12> textos;
        // The colour follows the value percentage alone: May is red for its 40% of value although
        // its yield reached 125%.
        quint32 cor;
    } casos[] = {
        {3, "Mês => Março", {"400,00", "500,00", "125", "10", "7", "70", "8", "6", "75", "80", "100", "125"}, kCorApviAzul},
        {5, "Mês => Maio", {"1,00", "0,40", "40", "0", "1", "0", "4", "4", "100", "40", "50", "125"}, kCorApviVermelho},
        {7, "Mês => Julho", {"0,00", "0,00", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}, kCorApviVermelho},
    };
    for (std::size_t i = 0; i < 3; ++i) {
        const LinhaApvi& l = c.meses[i];
        EXPECT_EQ(l.mes, casos[i].mes);
        EXPECT_EQ(l.legenda, QString::fromUtf8(casos[i].legenda));
        for (std::size_t col = 0; col < 12; ++col)
            EXPECT_EQ(l.textos[col], QString::fromUtf8(casos[i].textos[col])) << "month " << l.mes << " column " << col;
        EXPECT_EQ(l.corValorPct, casos[i].cor) << l.mes;
    }
    // The numeric fields are checked beside the texts because the texts are rounded to whole
    // percentages.
    EXPECT_DOUBLE_EQ(c.meses[0].valorPct, 125.0);
    EXPECT_DOUBLE_EQ(c.meses[0].bombasPct, 70.0);
    EXPECT_DOUBLE_EQ(c.meses[1].rendReal, 50.0);
    EXPECT_DOUBLE_EQ(c.meses[1].rendPct, 125.0);
    // July still gets its line, with zeros, and this flag tells a month without a plan from one
    // planned as zero.
    EXPECT_FALSE(c.meses[2].temPlano);

    // The year line: the year's real against planned; planned yield the mean of the months printed.
    const LinhaApvi& a = c.anual;
    // 400 + 1 + 0 over the printed months. November's planned 50 stays out because it has no line;
    // with it the sum would be 451.
    EXPECT_EQ(a.valorPrevisto, Decimal(401));
    EXPECT_EQ(a.valorReal, *Decimal::deTexto(QStringLiteral("500.4")));
    EXPECT_EQ(a.textos[0], QStringLiteral("401,00"));
    EXPECT_EQ(a.textos[1], QStringLiteral("500,40"));
    EXPECT_EQ(a.textos[2], QStringLiteral("125")); // 124,79
    EXPECT_EQ(a.corValorPct, kCorApviAzul);
    EXPECT_EQ(a.textos[3], QStringLiteral("10"));
    EXPECT_EQ(a.textos[4], QStringLiteral("8"));
    EXPECT_EQ(a.textos[5], QStringLiteral("80"));
    // Visits are summed over the printed months as well: 8 + 4 planned and 6 + 4 real, so 10 / 12
    // gives 83. November's 5 and 5 are not counted.
    EXPECT_EQ(a.textos[6], QStringLiteral("12"));
    EXPECT_EQ(a.textos[7], QStringLiteral("10"));
    EXPECT_EQ(a.textos[8], QStringLiteral("83"));
    // (80 + 40 + 0) / 3: July has no plan but still counts in the divisor. Dividing by the planned
    // months only would give 60.
    EXPECT_DOUBLE_EQ(a.rendPrevisto, 40.0);
    EXPECT_EQ(a.textos[9], QStringLiteral("40"));
    EXPECT_EQ(a.textos[10], QStringLiteral("100")); // 500.400 / 501.800
    // Taken from the unrounded yield: 99.72 / 40 = 249.3, printed 249. Using the printed 100 would
    // give 250.
    EXPECT_EQ(a.textos[11], QStringLiteral("249"));

    // Distinct segments in descending order.
    EXPECT_EQ(c.segmentos, QStringLiteral("C / B / A"));
    EXPECT_EQ(c.unidade, QStringLiteral("Milhares de US$"));
    EXPECT_EQ(c.coordenador, QStringLiteral("Ana Souza"));
    EXPECT_EQ(c.ano, QStringLiteral("2026"));
    EXPECT_EQ(c.dataEmissao, QStringLiteral("13/12/2026"));
    EXPECT_TRUE(c.fatorTexto.isEmpty());
    EXPECT_TRUE(c.fatorColchete.isEmpty());
}

// The colour is chosen from the rounded percentage, so it agrees with the number the reader sees.
// 69.4 prints as 69 and is red, while 69.5 prints as 70 and is yellow; likewise 99.4 is still
// green and 99.5, printed as 100, is blue.
TEST(RelatoriosApvi, CoresDoPercentualComoImpresso)
{
    const struct {
        double pct;
        quint32 cor;
    } casos[] = {{0, kCorApviVermelho},   {69.4, kCorApviVermelho}, {69.5, kCorApviAmarelo}, {70, kCorApviAmarelo},
                 {89.6, kCorApviVerde},   {90, kCorApviVerde},      {99.4, kCorApviVerde},   {99.5, kCorApviAzul},
                 {100, kCorApviAzul},     {125, kCorApviAzul}};
    for (const auto& c : casos)
        EXPECT_EQ(corPercentualApvi(c.pct), c.cor) << c.pct;
}

TEST(RelatoriosApvi, TodasCanceladasEMesInvalido)
{
    DadosApvi d;
    // The second number has month "00", which no calendar month matches. Such a proposal must
    // still appear, under its own "Invalid" line.
    d.propostas = {proposta("604ZZ00001", "CA", "US$", 300, 0, 300, 0), proposta("600ZZ00002", "EM", "US$", 10, 0, 0, 0)};
    std::sort(d.propostas.begin(), d.propostas.end(),
              [](const PropostaLida& a, const PropostaLida& b) { return a.numero < b.numero; });
    // Zero planned visits against 3 real ones, to reach the division by zero in the visits
    // percentage.
    d.plano[4] = plano(10, 2, 0, 3, 30);
    const ConteudoApvi c = conteudoApvi(entradas(), d, Fatores(), Decimal(1), 2, kHoje);
    ASSERT_EQ(c.meses.size(), 2u);
    EXPECT_EQ(c.meses[0].legenda, QStringLiteral("Month => Invalid"));
    EXPECT_EQ(c.meses[1].legenda, QStringLiteral("Month => April"));
    EXPECT_EQ(c.meses[1].textos[8], QStringLiteral("0"));  // no visits planned
    // Total 300 less cancelled 300 leaves 0 to divide by, and the yield is then 0, as is its
    // percentage of the planned 30.
    EXPECT_EQ(c.meses[1].textos[10], QStringLiteral("0")); // all cancelled
    EXPECT_EQ(c.meses[1].textos[11], QStringLiteral("0"));
    // Neither proposal has a segment, and an empty one leaves no stray separator in the list.
    EXPECT_TRUE(c.segmentos.isEmpty());
}

TEST(RelatoriosApvi, ConversaoEFatorDoPlano)
{
    // Proposals in FPK at 2; planned values (thousands of US$) at the US$ factor 3.
    DadosApvi d;
    // Two separate conversions meet in this report in R$: 100,000 FPK x 2 = 200,000, printed
    // 200,00 in thousands, and the planned 100 x 3 = 300,00. 200 / 300 gives 67%, hence red.
    d.propostas = {proposta("603ZZ00001", "GT", "FPK", 100000, 100000, 0, 1)};
    d.plano[3] = plano(100, 1, 1, 1, 100);
    // Fatores takes the default currency and the factors already entered; an entry holds its slot,
    // currency, the text as typed and the numeric value.
    const Fatores f(QStringLiteral("R$"),
                    {{SlotFator::Fpk, QStringLiteral("FPK"), QStringLiteral("2"), Decimal(2)}});
    const ConteudoApvi c = conteudoApvi(entradas(QStringLiteral("R$")), d, f, Decimal(3), 0, kHoje);
    ASSERT_EQ(c.meses.size(), 1u);
    EXPECT_EQ(c.meses[0].textos[0], QStringLiteral("300,00"));
    EXPECT_EQ(c.meses[0].textos[1], QStringLiteral("200,00"));
    EXPECT_EQ(c.meses[0].textos[2], QStringLiteral("67"));
    EXPECT_EQ(c.meses[0].corValorPct, kCorApviVermelho);
    EXPECT_EQ(c.unidade, QStringLiteral("Milhares de R$"));
    EXPECT_EQ(c.fatorTexto, QStringLiteral("de FPK => 2"));
}

// Checks the factor text and the bracket around it. The entries print in the order FPK, US$,
// default currency, whatever order they were given in, and language 2 turns the typed decimal
// comma into a point.
TEST(RelatoriosApvi, ColchetesDoFatorPorIdioma)
{
    const EntradaFator fpk{SlotFator::Fpk, QStringLiteral("FPK"), QStringLiteral("2,5"), *Decimal::deTexto("2.5")};
    const EntradaFator usd{SlotFator::Usd, QStringLiteral("US$"), QStringLiteral("5"), Decimal(5)};
    const EntradaFator pad{SlotFator::Padrao, QStringLiteral("R$"), QStringLiteral("0,2"), *Decimal::deTexto("0.2")};
    // The bracket is a caption, a run of blanks where the factor text is laid over it, and the
    // closing parenthesis; n is the number of blanks.
    const auto b = [](int n) { return QString(n, QLatin1Char(' ')) + QLatin1Char(')'); };
    const struct {
        std::vector<EntradaFator> entradas;
        // The gap depends on which factors are present and on the language: 12 blanks for FPK
        // alone, 35 for US$ alone in language 0 but 25 in 1 and 2, and 37 in the cases with
        // several factors. With no factor both strings are empty.
        quint8 idioma;
        QString texto, colchete;
    } casos[] = {
        {{fpk}, 0, "de FPK => 2,5", "(Fator de Conversão:" + b(12)},
        {{fpk}, 1, "de FPK => 2,5", "(Factor de Conversion:" + b(12)},
        {{fpk}, 2, "from FPK => 2.5", "(Convertion Factor:" + b(12)},
        {{usd}, 0, "de US$ => 5", "(Fator de Conversão:" + b(35)},
        {{usd}, 1, "de US$ => 5", "(Factor de Conversion:" + b(25)},
        {{usd}, 2, "from US$ => 5", "(Convertion Factor:" + b(25)},
        {{fpk, pad}, 0, "de FPK => 2,5 / de R$ => 0,2", "(Fator de Conversão:" + b(37)},
        {{pad, usd, fpk}, 2, "from FPK => 2.5 / from US$ => 5 / from R$ => 0.2", "(Convertion Factor:" + b(37)},
        {{}, 0, "", ""},
    };
    for (const auto& c : casos) {
        // No proposals are needed, since the factor line is built from the factors alone.
        const ConteudoApvi r =
            conteudoApvi(entradas(QStringLiteral("XX")), DadosApvi{}, Fatores(QStringLiteral("R$"), c.entradas), Decimal(1),
                         c.idioma, kHoje);
        EXPECT_EQ(r.fatorTexto, c.texto);
        EXPECT_EQ(r.fatorColchete, c.colchete) << c.texto.toStdString() << " " << int(c.idioma);
    }
}

TEST(RelatoriosApvi, FatorDoPlano)
{
    // Scripted answers for the prompt, used up from the front, where nullopt stands for Cancel.
    // The questions asked are recorded in perguntas.
    std::deque<std::optional<QString>> respostas;
    QStringList perguntas;
    // Captures both lists by reference, so answers queued later are seen. An answer must be queued
    // for each expected question, because front() needs a non-empty deque.
    const Perguntador pergunta = [&](const PerguntaFator& p) {
        perguntas << p.mensagem.texto();
        auto r = respostas.front();
        respostas.pop_front();
        return r;
    };
    // Report in US$: no question.
    EXPECT_EQ(fatorPlanoApvi(Fatores(), QStringLiteral("US$"), pergunta), Decimal(1));
    EXPECT_TRUE(perguntas.isEmpty());
    // US$ already asked in the run (its own slot, or as the default currency): that factor.
    EXPECT_EQ(fatorPlanoApvi(Fatores(QStringLiteral("R$"), {{SlotFator::Usd, "US$", "4", Decimal(4)}}),
                             QStringLiteral("R$"), pergunta),
              Decimal(4));
    // Here US$ is the default currency, so its factor sits in the Padrao slot rather than in Usd
    // and has to be found there too.
    EXPECT_EQ(fatorPlanoApvi(Fatores(QStringLiteral("US$"), {{SlotFator::Padrao, "US$", "6", Decimal(6)}}),
                             QStringLiteral("R$"), pergunta),
              Decimal(6));
    EXPECT_TRUE(perguntas.isEmpty());
    // Otherwise one question, repeated until a number of at least 0; Cancel gives 1.
    respostas = {QStringLiteral("x"), QStringLiteral("-1"), QStringLiteral("3")};
    // A known factor for FPK does not help: the plan is in US$, so the US$ factor is what has to
    // be asked for.
    EXPECT_EQ(fatorPlanoApvi(Fatores(QStringLiteral("R$"), {{SlotFator::Fpk, "FPK", "2", Decimal(2)}}),
                             QStringLiteral("FPK"), pergunta),
              Decimal(3));
    // The same message three times, once per answer. The list was still empty before this call, so
    // it also shows that the earlier calls asked nothing.
    EXPECT_EQ(perguntas, QStringList(3, QStringLiteral("Digite o Fator de Conversão de US$ para FPK.")));
    respostas = {std::nullopt};
    EXPECT_EQ(fatorPlanoApvi(Fatores(), QStringLiteral("R$"), pergunta), Decimal(1));
}

TEST(RelatoriosApvi, LayoutEmTresIdiomas)
{
    // Language 1 shares the month caption and the number format with language 0 and differs here
    // only in the footer. Language 2 changes all three.
    const struct {
        quint8 idioma;
        const char* mes;
        const char* rodape;
        std::vector<QString> fig01; // in the number format of the print language
    } casos[] = {{0, "Mês => Março", "Página  1  de  1.", {"500,00", "0,40", "0,00"}},
                 {1, "Mês => Março", "Pagina  1  de  1.", {"500,00", "0,40", "0,00"}},
                 {2, "Month => March", "Page  1  of  1.", {"500.00", "0.40", "0.00"}}};
    for (const auto& caso : casos) {
        const ConteudoApvi c = conteudoApvi(entradas(), dadosExemplo(), Fatores(), Decimal(1), caso.idioma, kHoje);
        relatorio::Relatorio r = layoutApvi(c);
        const relatorio::Documento doc = relatorio::monta(r);
        ASSERT_EQ(doc.paginas.size(), 1u);
        const relatorio::Pagina& p = doc.paginas[0];
        // Landscape letter paper is 279.4 mm wide; the width check at the end of the loop allows
        // items up to 10 mm from the right edge, with 0.01 for floating-point error.
        EXPECT_TRUE(p.paisagem);
        EXPECT_EQ(p.papel, relatorio::Papel::Carta);
        EXPECT_EQ(p.texto("codigo"), QStringLiteral("APV-I"));
        EXPECT_EQ(p.texto("titulo"), QStringLiteral("Análise de Performance de Vendas - Individual"));
        EXPECT_EQ(p.texto("QRLabel26"), QStringLiteral("ZZ"));
        EXPECT_EQ(p.texto("QRLabel30"), QStringLiteral("Ana Souza"));
        EXPECT_EQ(p.texto("QRLabel28"), QStringLiteral("2026"));
        EXPECT_EQ(p.texto("QRLabel29"), QStringLiteral("13/12/2026"));
        EXPECT_EQ(p.texto("QRLabel105"), QStringLiteral("C / B / A"));
        EXPECT_EQ(p.texto("QRLabel31"), QStringLiteral("Milhares de US$"));
        // The month lines share their item names, and the lookup by name gives the first one,
        // March.
        EXPECT_EQ(p.texto("QRLabel3"), QString::fromUtf8(caso.mes));
        EXPECT_EQ(p.texto("QRLabel68"), QString::fromUtf8(caso.rodape));
        // Column captions stay Portuguese in every language.
        const QStringList t = p.textos();
        for (const char* fixo : {"Pedidos", "Valor", "Quantidade", "Número de Visitas", "Rendimento das Propostas",
                                 "Previsto", "Real", "%", "Divisão:", "Coordenador:", "Segmentos Atendidos:"})
            EXPECT_TRUE(t.contains(QString::fromUtf8(fixo))) << fixo;
        EXPECT_EQ(textosDe(p, "fig01"), caso.fig01);
        // The percentage of pumps: 70 for March, then 0 for May and July, where no pumps were
        // planned.
        EXPECT_EQ(textosDe(p, "fig05"), (std::vector<QString>{"70", "0", "0"}));
        const relatorio::ItemPosto* pct = p.procura("fig02");
        ASSERT_TRUE(pct);
        EXPECT_EQ(pct->texto, QStringLiteral("125"));
        EXPECT_EQ(pct->cor, kCorApviAzul);
        // Opaque black: only the value percentage is coloured. March's 70 here would be yellow
        // under the colour rule.
        EXPECT_EQ(p.procura("fig05")->cor, 0xFF000000u);
        EXPECT_EQ(p.texto("ano02"), QStringLiteral("125"));
        EXPECT_EQ(p.procura("ano02")->cor, kCorApviAzul);
        // Nothing runs off the page.
        for (const auto& it : p.itens)
            EXPECT_LE(it.x + it.largura, 279.4 - 10 + 0.01) << it.nome.toStdString();
    }
}

// Enough month lines to overflow one page, to see what the second page repeats: the column
// captions and the report code, but not the division from the opening header.
TEST(RelatoriosApvi, VariasPaginasRepetemOCabecalhoDeColunas)
{
    ConteudoApvi c = conteudoApvi(entradas(), dadosExemplo(), Fatores(), Decimal(1), 0, kHoje);
    // Copied out first, because vector::assign must not be given a reference to an element of the
    // vector it replaces.
    const LinhaApvi l = c.meses[0];
    c.meses.assign(25, l);
    relatorio::Relatorio r = layoutApvi(c);
    const relatorio::Documento doc = relatorio::monta(r);
    ASSERT_EQ(doc.paginas.size(), 2u);
    EXPECT_EQ(doc.paginas[0].texto("QRLabel68"), QStringLiteral("Página  1  de  2."));
    EXPECT_EQ(doc.paginas[1].texto("QRLabel68"), QStringLiteral("Página  2  de  2."));
    // The division is printed on the first page only; looking up an item that is not on the page
    // gives an empty string.
    EXPECT_EQ(doc.paginas[1].texto("QRLabel26"), QString());
    EXPECT_TRUE(doc.paginas[1].textos().contains(QStringLiteral("Previsto")));
    EXPECT_EQ(doc.paginas[1].texto("codigo"), QStringLiteral("APV-I"));
}

TEST(RelatoriosApvi, SegmentosEmDuasLinhasEFatoresLongos)
{
    // Starts from ordinary content and then overwrites three texts, so layoutApvi alone has to
    // deal with the excess length.
    ConteudoApvi c = conteudoApvi(entradas(), dadosExemplo(), Fatores(), Decimal(1), 0, kHoje);
    QStringList muitos;
    for (int i = 40; i > 0; --i)
        muitos << QStringLiteral("SEGMENTO%1").arg(i);
    // Forty segments cannot fit in the space for them: the list keeps its start, ends in " ..."
    // and has at most one line break, which means two lines.
    c.segmentos = muitos.join(QStringLiteral(" / "));
    c.fatorTexto = QStringLiteral("de FPK => 12,3456 / de US$ => 5,4321 / de R$ => 0,1234 / de EUR => 6,789");
    c.fatorColchete = QStringLiteral("(Fator de Conversão:") + QString(37, QLatin1Char(' ')) + QLatin1Char(')');
    relatorio::Relatorio r = layoutApvi(c);
    const relatorio::Documento doc = relatorio::monta(r);
    ASSERT_EQ(doc.paginas.size(), 1u);
    const relatorio::Pagina& p = doc.paginas[0];
    const QString seg = p.texto("QRLabel105");
    EXPECT_TRUE(seg.startsWith(QStringLiteral("SEGMENTO40 / SEGMENTO39")));
    EXPECT_TRUE(seg.endsWith(QStringLiteral(" ..."))) << seg.toStdString();
    EXPECT_LE(seg.count(QLatin1Char('\n')), 1);
    // Unlike the segments, the factor text must come through whole, as a cut factor would mislead
    // the reader.
    EXPECT_EQ(p.texto("QRLabel32"), c.fatorTexto);
    // The bracket widened to hold its text; the closing parenthesis after it, on the page.
    const relatorio::ItemPosto* colchete = p.procura("QRLabel8");
    const relatorio::ItemPosto* texto = p.procura("QRLabel32");
    ASSERT_TRUE(colchete && texto);
    EXPECT_TRUE(colchete->texto.startsWith(QStringLiteral("(Fator de Conversão:")));
    // Compares right edges: the bracket has to reach at least as far as the factor text laid
    // inside it.
    EXPECT_GE(colchete->x + colchete->largura, texto->x + texto->largura);
    EXPECT_LE(colchete->x + colchete->largura, 279.4 - 10 + 0.01);
}

// Parameterised by database backend, so the same reading test runs against the different SQL
// dialects.
class RelatoriosApviBanco : public teste::TesteBanco {};

TEST_P(RelatoriosApviBanco, LeituraDaDivisaoDoAnoEDoCoordenador)
{
    // A backend that is not available ends the test here, before a connection is tried.
    if (!bancoDisponivel())
        return;
    const teste::BancoTeste banco(GetParam());
    const QSqlDatabase d = banco.db();
    // Emptied first, so the exact lists and counts below depend only on the rows this test
    // inserts.
    db::exec(d, QStringLiteral("DELETE FROM PROPOSTA"));
    db::exec(d, QStringLiteral("DELETE FROM PLANO_VENDAS"));
    teste::insere(d, "COORDENADOR", {{"COD_COORDENADOR", "ZZ1"}, {"NOME", "Ana"}, {"SOBRENOME", "Souza"},
                                     {"COORDEN_ORCAMEN", "C"}, {"COD_DIV_VENDAS", "ZZ"}});
    // A second coordinator in the same division, so the division alone cannot keep the two apart.
    teste::insere(d, "COORDENADOR", {{"COD_COORDENADOR", "ZZ2"}, {"NOME", "Rui"}, {"SOBRENOME", "Lima"},
                                     {"COORDEN_ORCAMEN", "C"}, {"COD_DIV_VENDAS", "ZZ"}});
    // Proposal rows carry no segment; it comes from the client with the same NOME_FANTASIA. A
    // proposal for APVI-B therefore ends up in segment "B".
    for (const char* s : {"A", "B", "C"})
        teste::insere(d, "CLIENTES", {{"NOME_FANTASIA", QStringLiteral("APVI-%1").arg(s)}, {"SEGMENTO_MERCADO", s}});
    int n = 0;
    // Inserts one proposal; the shared counter n gives each row its own version number.
    const auto prop = [&](const QString& num, const QString& coord, const QString& classe, const QString& status,
                          const QString& cliente, const QDate& data, double total, double ganho, double cancelado,
                          int bombas) {
        teste::insere(d, "PROPOSTA",
                      {{"NUM_PROPOSTA", num}, {"VERSAO_PROPOSTA", ++n}, {"COD_COORDENADOR", coord},
                       {"CLASSE_PROPOSTA", classe}, {"STATUS", status}, {"MOEDA", "US$"}, {"NOME_FANTASIA", cliente},
                       {"DATA_CONSULTA", data}, {"VALOR_TOTAL_PROPOSTA", total}, {"VALOR_GANHO", ganho},
                       {"VALOR_CANCELADO", cancelado}, {"QTD_BOMBAS_GANHO", bombas}});
    };
    // The same March date serves the May and July proposals too, which shows that the month of a
    // line comes from the proposal number and not from this date.
    const QDate em2026(2026, 3, 2);
    // These four repeat dadosExemplo and are the ones to be read. Each row after them breaks one
    // condition of the selection, so a lost condition shows up as one extra number.
    prop("603ZZ00001", "ZZ1", "C", "GT", "APVI-A", em2026, 500000, 500000, 0, 7);
    prop("605ZZ00002", "ZZ1", "C", "GP", "APVI-B", em2026, 600, 400, 0, 1);
    prop("605ZZ00003", "ZZ1", "C", "CA", "APVI-B", em2026, 400, 0, 200, 0);
    prop("607ZZ00004", "ZZ1", "C", "EM", "APVI-C", em2026, 1000, 0, 0, 0);
    prop("608ZZ00005", "ZZ1", "C", "DE", "APVI-C", em2026, 1000, 0, 0, 0);       // declined
    prop("609ZZ00006", "ZZ1", "P", "GT", "APVI-C", em2026, 1000, 1000, 0, 1);    // project
    prop("609ZZ00007", "ZZ2", "C", "GT", "APVI-C", em2026, 1000, 1000, 0, 1);    // other coordinator
    prop("609ZY00008", "ZZ1", "C", "GT", "APVI-C", em2026, 1000, 1000, 0, 1);    // other division
    // Its number also starts with 6, the digit for both 2016 and 2026, so only the consultation
    // date can rule it out. The next row is the reverse: a 2026 date with the digit of another
    // year.
    prop("609ZZ00009", "ZZ1", "C", "GT", "APVI-C", QDate(2016, 9, 1), 1, 1, 0, 1); // ten years before
    prop("509ZZ00010", "ZZ1", "C", "GT", "APVI-C", em2026, 1, 1, 0, 1);          // other year digit
    const auto planoRow = [&](const QString& coord, int mes, QVariant valor, int bombas, int vp, int vr, int rend) {
        teste::insere(d, "PLANO_VENDAS", {{"COD_COORDENADOR", coord}, {"ANO", 2026}, {"MES", mes},
                                          {"VALOR_PEDIDOS_PREV", valor}, {"QTD_BOMBAS_PREV", bombas},
                                          {"QTD_VISITAS_PREV", vp}, {"QTD_VISITAS_REAL", vr}, {"REND_PROP_PREV", rend}});
    };
    planoRow("ZZ1", 3, 400.0, 10, 8, 6, 80);
    planoRow("ZZ1", 5, 1.0, 0, 4, 4, 40);
    planoRow("ZZ1", 11, 50.0, 5, 5, 5, 50);
    // The same year and month as a row of ZZ1: without the coordinator condition, its 999 could
    // take the place of the 400.
    planoRow("ZZ2", 3, 999.0, 1, 1, 1, 1);
    // July of another year. If the year were ignored, July would gain a plan and the count below
    // would be 4.
    teste::insere(d, "PLANO_VENDAS", {{"COD_COORDENADOR", "ZZ1"}, {"ANO", 2025}, {"MES", 7},
                                      {"VALOR_PEDIDOS_PREV", 77.0}});

    ContextoRelatorio ctx;
    // With role "A" the restriction on role "C", tested at the end, does not apply, so the result
    // shows the plain selection.
    ctx.autor.cargo = QStringLiteral("A");
    ctx.hoje = kHoje;
    const DadosApvi dados = leApvi(d, entradas(), ctx);
    QStringList numeros;
    for (const auto& p : dados.propostas)
        numeros << p.numero;
    EXPECT_EQ(numeros, (QStringList{"603ZZ00001", "605ZZ00002", "605ZZ00003", "607ZZ00004"}));
    EXPECT_EQ(dados.nomeCoordenador, QStringLiteral("Ana Souza"));
    // November is read although it has no proposal; it is conteudoApvi that leaves it out, giving
    // three lines for months 3, 5 and 7.
    ASSERT_EQ(dados.plano.size(), 3u);
    EXPECT_EQ(dados.plano.at(3).valorPedidos, 400.0);
    EXPECT_EQ(dados.plano.at(3).rendimento, 80.0);

    // The figures match those of the in-memory test, so reading and calculation are shown to fit
    // together.
    const ConteudoApvi c = conteudoApvi(entradas(), dados, Fatores(), Decimal(1), 0, kHoje);
    ASSERT_EQ(c.meses.size(), 3u);
    EXPECT_EQ(c.meses[0].textos[0], QStringLiteral("400,00"));
    EXPECT_EQ(c.meses[0].textos[1], QStringLiteral("500,00"));
    EXPECT_EQ(c.meses[0].textos[2], QStringLiteral("125"));
    EXPECT_EQ(c.meses[0].textos[5], QStringLiteral("70"));
    EXPECT_EQ(c.meses[1].textos[10], QStringLiteral("50"));
    EXPECT_EQ(c.meses[1].textos[11], QStringLiteral("125"));
    EXPECT_EQ(c.segmentos, QStringLiteral("C / B / A"));

    const relatorio::Documento doc = documentoApvi(d, c, nullptr);
    ASSERT_EQ(doc.paginas.size(), 1u);
    EXPECT_EQ(doc.paginas[0].texto("QRLabel68"), QStringLiteral("Página  1  de  1."));

    // A coordinator unknown as "C": a single blank; no proposal: an empty report.
    const DadosApvi outro = leApvi(d, {QStringLiteral("ZZ"), QStringLiteral("US$"), 2026, QStringLiteral("XX9")}, ctx);
    EXPECT_EQ(outro.nomeCoordenador, QStringLiteral(" "));
    EXPECT_TRUE(outro.propostas.empty());
    EXPECT_TRUE(documentoApvi(d, conteudoApvi(entradas(), outro, Fatores(), Decimal(1), 0, kHoje), nullptr).vazio());

    // The role rule: a coordinator of role "C" whose code does not begin the proposal's sees nothing.
    ContextoRelatorio restrito = ctx;
    restrito.autor.cargo = QStringLiteral("C");
    restrito.autor.codigo = QStringLiteral("ZZ2");
    EXPECT_TRUE(leApvi(d, entradas(), restrito).propostas.empty());
}

// Creates one instance per backend, with nomeBanco supplying the readable suffix in the test name.
INSTANTIATE_TEST_SUITE_P(Bancos, RelatoriosApviBanco, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);
