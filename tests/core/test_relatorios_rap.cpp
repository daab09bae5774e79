// The hit-rate reports per coordinator (RAP-I), per division (RAP-D) and by pump model (RAP-M):
// the typed prefixes, the summary of totals, shares and hit rate, the month subtotals, the one
// query of each report on SQLite and PostgreSQL, and the laid-out pages in three languages.
#include "db/Sql.h"
#include "reports/RapD.h"
#include "reports/RapI.h"
#include "reports/RapM.h"
#include "support/BancoTeste.h"
#include "support/TesteBanco.h"
#include "translation/Dicionario.h"

#include <QDate>
#include <gtest/gtest.h>

using namespace vortiga;
using namespace vortiga::gerencial;
using teste::BancoTeste;

namespace {

// Dereferences the parsed result without a check, so the text must be a number that deTexto can
// read. Both "57001.5" and "500,5" pass through here, so a decimal point and a decimal comma are
// both accepted.
Decimal dec(const char* t)
{
    return *Decimal::deTexto(QString::fromLatin1(t));
}

// Amounts come in the order total, won, lost, cancelled, open. Nothing checks that the parts add
// up to the total, so the caller has to keep them consistent. The version is fixed at "0", and
// rows that share a number would differ in nothing else that identifies them.
PropostaRap proposta(const char* numero, const char* status, const char* classe, const char* total,
                     const char* ganho = "0", const char* perdido = "0", const char* cancelado = "0",
                     const char* aberto = "0", const char* moeda = "R$")
{
    PropostaRap p;
    p.numero = QString::fromLatin1(numero);
    p.versao = QStringLiteral("0");
    p.status = QString::fromLatin1(status);
    p.classe = QString::fromLatin1(classe);
    p.moeda = QString::fromLatin1(moeda);
    p.total = dec(total);
    p.ganho = dec(ganho);
    p.perdido = dec(perdido);
    p.cancelado = dec(cancelado);
    p.aberto = dec(aberto);
    return p;
}

// The five outcomes of the worked summary: T 1100, X 700, hit rate 150 = 21,4 %, lost 450 = 64,3 %.
std::vector<PropostaRap> cincoDesfechos()
{
    // T is 100 + 200 + 300 + 400 + 100 = 1100, and X takes off the 400 cancelled. The hit amount
    // joins the full win of 100 and the partial win of 50; the lost amount joins 150 of the
    // partial win and 300 of the lost proposal. All five numbers share the prefix 811, so they
    // form a single month.
    return {proposta("811ZZ00001", "GT", "C", "100", "100"),
            proposta("811ZZ00002", "GP", "C", "200", "50", "150"),
            proposta("811ZZ00003", "PE", "P", "300", "0", "300"),
            proposta("811ZZ00004", "CA", "E", "400", "0", "0", "400"),
            proposta("811ZZ00005", "EM", "R", "100", "0", "0", "0", "100")};
}

// Flattens one summary row to its displayed texts, so that a whole row can be compared at once and
// a blank cell shows up as an empty string.
QStringList textos(const std::array<CelulaRap, 6>& linha)
{
    QStringList l;
    for (const CelulaRap& c : linha)
        l << c.texto;
    return l;
}

// The date is fixed, so results do not depend on the day of the run. The language index is 0 for
// Portuguese, 1 for Spanish and 2 for English, and it selects the number format and the printed
// labels.
ContextoRelatorio contexto(quint8 idioma = 0)
{
    ContextoRelatorio c;
    c.autor = {QStringLiteral("teste"), QStringLiteral("A"), QString()};
    c.moedaPadrao = QStringLiteral("R$");
    c.hoje = QDate(2026, 12, 13);
    c.idioma = idioma;
    return c;
}

} // namespace

TEST(RelatoriosRap, ResumoDosCincoDesfechos)
{
    const ListagemRap l = listagemRap(cincoDesfechos(), Fatores(), 0);
    const auto& c = l.resumo.celulas;
    // Columns are total, won, partly won, lost, cancelled and open. Rows come in pairs of amounts
    // and shares: 0 and 1 over the full 1100, 2 and 3 over the 700 left without the cancelled
    // amount, 4 and 5 for the hit rate on the same 700. Shares keep three significant digits, so
    // 100/1100 is "9,09" while 450/1100 is "40,9".
    const struct {
        int linha;
        QStringList esperado;
    } casos[] = {
        {0, {"1.100,00", "100,00", "50,00", "450,00", "400,00", "100,00"}},
        {1, {"100", "9,09", "4,55", "40,9", "36,4", "9,09"}},
        {2, {"700,00", "100,00", "50,00", "450,00", "", "100,00"}},
        {3, {"100", "14,3", "7,14", "64,3", "", "14,3"}},
        {4, {"700,00", "150,00", "", "450,00", "", ""}},
        {5, {"100", "21,4", "", "64,3", "", ""}},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(textos(c[std::size_t(caso.linha)]), caso.esperado) << ResumoRap::rotulos()[std::size_t(caso.linha)].toStdString()
                                                                    << " row " << caso.linha;
    // The cells also carry the number behind the text. These checks make sure that rounding for
    // display does not reach the stored value.
    EXPECT_DOUBLE_EQ(c[0][0].numero, 1100);
    EXPECT_DOUBLE_EQ(c[2][0].numero, 700);
    EXPECT_DOUBLE_EQ(c[4][1].numero, 150);
    // 100 * 150 / 700 reduces to 150/7, about 21.43, where the displayed text stops at 21,4.
    EXPECT_NEAR(c[5][1].numero, 150.0 / 7.0, 1e-9);
    EXPECT_NEAR(c[5][3].numero, 4500.0 / 70.0, 1e-9);
    // A column without meaning in a row is marked blank, which is different from an amount of
    // zero: in the hit row the partial win is already counted in the 150.
    EXPECT_TRUE(c[4][2].vazia);
    EXPECT_EQ(ResumoRap::rotulos()[4], "Aproveitamento =>");
}

TEST(RelatoriosRap, LinhasDeCadaDesfecho)
{
    const ListagemRap l = listagemRap(cincoDesfechos(), Fatores(), 0);
    ASSERT_EQ(l.linhas.size(), 6u); // five proposals and the month's subtotals
    // Columns are total, won, partly won, lost, cancelled and open. The won amount goes to the
    // second column for status GT and to the third for GP, so the two kinds of win never share a
    // column in these rows.
    const struct {
        int i;
        QStringList valores;
    } casos[] = {
        {0, {"100,00", "100,00", "0,00", "0,00", "0,00", "0,00"}},   // GT: "Ganhas"
        {1, {"200,00", "0,00", "50,00", "150,00", "0,00", "0,00"}},  // GP: "G. Parcial"
        {2, {"300,00", "0,00", "0,00", "300,00", "0,00", "0,00"}},
        {3, {"400,00", "0,00", "0,00", "0,00", "400,00", "0,00"}},
        {4, {"100,00", "0,00", "0,00", "0,00", "0,00", "100,00"}},
    };
    for (const auto& caso : casos) {
        EXPECT_EQ(l.linhas[std::size_t(caso.i)].tipo, TipoLinhaRap::Proposta);
        EXPECT_EQ(textosValoresRap(l.linhas[std::size_t(caso.i)].valores, 0), caso.valores) << caso.i;
    }
    // The subtotal row closes the listing and holds one set of six amounts per class, in the order
    // C, P, E, R. Class C gathers two proposals here: 100 + 200 = 300 in total, with 100 won, 50
    // partly won and 150 lost.
    const LinhaRap& s = l.linhas.back();
    ASSERT_EQ(s.tipo, TipoLinhaRap::Subtotal);
    EXPECT_EQ(textosValoresRap(s.subtotais[0], 0), (QStringList{"300,00", "100,00", "50,00", "150,00", "0,00", "0,00"}));
    EXPECT_EQ(textosValoresRap(s.subtotais[1], 0), (QStringList{"300,00", "0,00", "0,00", "300,00", "0,00", "0,00"}));
    EXPECT_EQ(textosValoresRap(s.subtotais[2], 0), (QStringList{"400,00", "0,00", "0,00", "0,00", "400,00", "0,00"}));
    EXPECT_EQ(textosValoresRap(s.subtotais[3], 0), (QStringList{"100,00", "0,00", "0,00", "0,00", "0,00", "100,00"}));
}

TEST(RelatoriosRap, SubtotalAoFimDeCadaMes)
{
    // The numbers are already sorted by month, 811 before 812, and the listing places a subtotal
    // where the prefix changes and another after the last row. The class X row checks a class that
    // has no subtotal of its own.
    const std::vector<PropostaRap> p = {proposta("811ZZ00001", "GT", "C", "100", "100"),
                                        proposta("811ZZ00002", "EM", "C", "10", "0", "0", "0", "10"),
                                        proposta("812ZZ00001", "PE", "P", "30", "0", "30"),
                                        proposta("812ZZ00002", "EM", "X", "5", "0", "0", "0", "5")};
    const ListagemRap l = listagemRap(p, Fatores(), 0);
    ASSERT_EQ(l.linhas.size(), 6u);
    // Short local names keep the expected sequence readable as a pattern: two proposals and a
    // subtotal, twice.
    const TipoLinhaRap P = TipoLinhaRap::Proposta, S = TipoLinhaRap::Subtotal;
    const TipoLinhaRap esperado[] = {P, P, S, P, P, S};
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(l.linhas[i].tipo, esperado[i]) << i;
    // Each subtotal holds its month only; a class outside C, P, E, R adds to the totals alone.
    EXPECT_EQ(textosValoresRap(l.linhas[2].subtotais[0], 0).front(), "110,00");
    // Index 1 is class P, which has no proposal in month 811. Its 30 belongs to 812 and must not
    // appear early.
    EXPECT_EQ(textosValoresRap(l.linhas[2].subtotais[1], 0).front(), "0,00");
    // The 110 of class C from month 811 must not carry over, so the accumulators have to restart
    // after each subtotal.
    EXPECT_EQ(textosValoresRap(l.linhas[5].subtotais[0], 0).front(), "0,00");
    EXPECT_EQ(textosValoresRap(l.linhas[5].subtotais[1], 0).front(), "30,00");
    // The grand total is 100 + 10 + 30 + 5. The 5 of class X counts here although no subtotal
    // shows it.
    EXPECT_EQ(l.resumo.celulas[0][0].texto, "145,00");
}

TEST(RelatoriosRap, TudoCanceladoDaZeroNasPercentagensDeBaixo)
{
    // With the whole 80 cancelled, the base without cancelled amounts is 80 - 80 = 0. The shares
    // below would divide by zero, so they must come out as "0", while the first column of each
    // share row still reads "100".
    const ListagemRap l = listagemRap({proposta("811ZZ00001", "CA", "C", "80", "0", "0", "80")}, Fatores(), 0);
    const auto& c = l.resumo.celulas;
    EXPECT_EQ(textos(c[1]), (QStringList{"100", "0", "0", "0", "100", "0"}));
    EXPECT_EQ(textos(c[2]), (QStringList{"0,00", "0,00", "0,00", "0,00", "", "0,00"}));
    EXPECT_EQ(textos(c[3]), (QStringList{"100", "0", "0", "0", "", "0"}));
    EXPECT_EQ(textos(c[5]), (QStringList{"100", "0", "", "0", "", ""}));
}

TEST(RelatoriosRap, ValoresConvertidosPeloFatorDaMoeda)
{
    // One US$ is worth 5 R$, the currency the amounts are converted to. The factor is kept both as
    // typed text, for printing, and as a decimal, for the arithmetic.
    const Fatores f(QStringLiteral("R$"), {{SlotFator::Usd, QStringLiteral("US$"), QStringLiteral("5"), Decimal(5)}});
    const ListagemRap l = listagemRap({proposta("811ZZ00001", "GP", "C", "100", "40", "60", "0", "0", "US$"),
                                       proposta("811ZZ00002", "GT", "C", "10", "10")},
                                      f, 0);
    // Each column is converted: 100 becomes 500, the partial win of 40 becomes 200 and the loss of
    // 60 becomes 300.
    EXPECT_EQ(textosValoresRap(l.linhas[0].valores, 0),
              (QStringList{"500,00", "0,00", "200,00", "300,00", "0,00", "0,00"}));
    // The converted 500 is added to 10 already in R$, which no factor touches. Adding the raw
    // amounts would give 110.
    EXPECT_EQ(l.resumo.celulas[0][0].texto, "510,00");
}

// The report laid out in each print language writes its amounts and shares in that language's
// number format, in the listing, the subtotals and the summary.
TEST(RelatoriosRap, NumerosNoFormatoDaLinguaDaImpressao)
{
    // The amounts need both a thousands and a decimal separator for the formats to differ visibly.
    // The total is 57001.5 + 1000 = 58001.5, and the won share is 57001.5 / 58001.5, about 98.3 %.
    const std::vector<PropostaRap> p = {proposta("811ZZ00001", "GT", "C", "57001.5", "57001.5"),
                                        proposta("811ZZ00002", "EM", "C", "1000", "0", "0", "0", "1000")};
    EntradasRapI e;
    e.prefixoInicial = QStringLiteral("811");
    e.prefixoFinal = QStringLiteral("811");
    const struct {
        quint8 idioma;
        const char *valor, *total, *percentual;
    } casos[] = {{0, "57.001,50", "58.001,50", "98,3"}, {1, "57.001,50", "58.001,50", "98,3"},
                 {2, "57,001.50", "58,001.50", "98.3"}};
    // The same rows are laid out once per language. Portuguese and Spanish share a format and
    // English swaps the two separators, so a language index lost on the way to the page shows up
    // in the third case.
    for (const auto& caso : casos) {
        SCOPED_TRACE(int(caso.idioma));
        const ConteudoRap c = conteudoRapI(e, QStringLiteral("Ana Souza"), p, Fatores(), contexto(caso.idioma));
        relatorio::Relatorio r = layoutRap(c, true);
        const relatorio::Documento doc = relatorio::monta(r);
        ASSERT_FALSE(doc.vazio());
        // Texts of all pages are pooled, because the listing and the summary need not fall on the
        // same page.
        QStringList t;
        for (const relatorio::Pagina& pg : doc.paginas)
            t << pg.textos();
        EXPECT_TRUE(t.contains(QString::fromLatin1(caso.valor))) << t.join("|").toStdString();
        // Looking for the right format is not enough, since the amount is printed in several
        // places. The other format must be absent from the whole document, which catches a single
        // cell formatted without the language.
        const char* outro = caso.idioma == 2 ? "57.001,50" : "57,001.50";
        EXPECT_FALSE(t.contains(QString::fromLatin1(outro))) << t.join("|").toStdString();
        EXPECT_TRUE(t.contains(QString::fromLatin1(caso.total))) << t.join("|").toStdString();
        EXPECT_TRUE(t.contains(QString::fromLatin1(caso.percentual))) << t.join("|").toStdString();
    }
}

TEST(RelatoriosRap, PrefixosDigitados)
{
    // A prefix is three digits, one for the year and two for the month. The pair 912 to 001 is
    // accepted because the year digit wraps from 9 to 0, so the end may be smaller than the start.
    // Month 13 is refused in the start prefix, but 813 passes as an end.
    const struct {
        const char *inicial, *final;
        bool aceito;
    } casos[] = {{"811", "902", true}, {"912", "001", true}, {"811", "813", true}, {"8a1", "902", false},
                 {"81", "902", false}, {"8111", "902", false}, {"813", "902", false}, {"811", "90", false},
                 {"811", "9x2", false}, {"811", "", false}};
    // An empty reason means the pair is accepted, so the test compares emptiness and not the
    // wording of the refusal.
    for (const auto& c : casos)
        EXPECT_EQ(motivoPrefixosRap(QString::fromLatin1(c.inicial), QString::fromLatin1(c.final)).isEmpty(), c.aceito)
            << c.inicial << " " << c.final;
    EXPECT_EQ(referenciaRap(QStringLiteral("811"), QStringLiteral("902")), "811 a 902");
}

TEST(RelatoriosRap, PadroesDaDivisao911a002)
{
    // The range is expanded month by month: after 912 the month returns to 01 and the year digit
    // goes from 9 to 0, giving 911, 912, 001 and 002. The division code is then added to each
    // prefix, before the wildcard.
    EntradasRapD e;
    e.divisao = QStringLiteral("ZZ");
    e.prefixoInicial = QStringLiteral("911");
    e.prefixoFinal = QStringLiteral("002");
    EXPECT_EQ(padroesRapD(e), (QStringList{"911ZZ%", "912ZZ%", "001ZZ%", "002ZZ%"}));
    // Never an alternative of the division code alone.
    e.prefixoFinal = QStringLiteral("910");
    // From 911 to 910 the expansion passes 911 and 912 and then 001 to 010, which makes 2 + 10 =
    // 12 patterns.
    const QStringList doze = padroesRapD(e);
    EXPECT_EQ(doze.size(), 12);
    // Three digits, two letters of division and the wildcard make six characters. A pattern with
    // an empty prefix would be shorter and would match numbers that begin with the division code.
    for (const QString& p : doze)
        EXPECT_EQ(p.size(), 6) << p.toStdString();
    // An underscore in the division code is a LIKE wildcard, so it is escaped with "!" and matches
    // only itself.
    e.divisao = QStringLiteral("Z_");
    EXPECT_EQ(padroesRapD(e).front(), "911Z!_%");
}

TEST(RelatoriosRap, TitulosECodigos)
{
    // The class adds a letter to the report code, E for Estatistica and R for Concorrencia, and
    // Geral adds none. Titles are compared literally, with their accents and the spacing around
    // the slash, and RAP-I and RAP-D word them differently.
    EXPECT_EQ(codigoRapI(Classe::Geral), "RAP-I");
    EXPECT_EQ(codigoRapI(Classe::Estatistica), "RAP-IE");
    EXPECT_EQ(tituloRapI(Classe::Geral), "Aproveitamento de Propostas - Individual");
    EXPECT_EQ(tituloRapI(Classe::Concorrencia), "Aproveitamento de Propostas - Individual/Concorrência");
    EXPECT_EQ(codigoRapD(Classe::Concorrencia), "RAP-DR");
    EXPECT_EQ(tituloRapD(Classe::Concorrencia), "Aproveitamento de Propostas - por Divisão / Concorrencia");
    EXPECT_EQ(tituloRapD(Classe::Estatistica), "Aproveitamento de Propostas - por Divisão / Estimativa");
    EXPECT_EQ(cabecalhoTipoRapM(Classe::Estatistica), "(Propostas para ESTATÍSTICA)");
    EXPECT_EQ(cabecalhoTipoRapM(Classe::Geral), "");
}

TEST(RelatoriosRap, ColcheteDoRapISempreCom37Brancos)
{
    EntradasRapI e;
    e.prefixoInicial = QStringLiteral("811");
    e.prefixoFinal = QStringLiteral("902");
    e.moeda = QStringLiteral("R$");
    // With no factors the bracket is still built, with 37 blanks held open for a factor text. An
    // empty proposal list is valid input here.
    const ConteudoRap c = conteudoRapI(e, QStringLiteral("Ana Souza"), {}, Fatores(), contexto());
    EXPECT_EQ(c.colchete, QStringLiteral("(Fator de Conversão:") + QString(37, u' ') + QStringLiteral(")"));
    EXPECT_EQ(c.textoFator, "");
    EXPECT_EQ(c.referencia, "811 a 902");
    // The caption before the blanks follows the print language, but the reserved width stays at
    // 37.
    const ConteudoRap en = conteudoRapI(e, QString(), {}, Fatores(), contexto(2));
    EXPECT_EQ(en.colchete, QStringLiteral("(Convertion Factor:") + QString(37, u' ') + QStringLiteral(")"));
    // RAP-D with default inputs, where no currency has been chosen, has no bracket at all.
    EntradasRapD d;
    const ConteudoRap cd = conteudoRapD(d, {}, Fatores(), contexto());
    EXPECT_EQ(cd.colchete, "");
}

TEST(RelatoriosRap, FatorEscritoSobreOsBrancos)
{
    const QString aberto = QStringLiteral("(Fator de Conversão:") + QString(37, u' ') + QStringLiteral(")");
    // An empty factor text leaves the bracket exactly as it came.
    EXPECT_EQ(colcheteComFatorRap(aberto, QString(), 0), aberto);
    // The factor text overwrites blanks and does not push the closing bracket. One leading blank
    // and the 11 characters of "de US$ => 5" use 12 of the 37, so 25 remain and the width is
    // unchanged.
    EXPECT_EQ(colcheteComFatorRap(aberto, QStringLiteral("de US$ => 5"), 0),
              QStringLiteral("(Fator de Conversão: de US$ => 5") + QString(25, u' ') + QStringLiteral(")"));
    // This text has 29 characters, more than the 25 blanks of the bracket below. The bracket then
    // grows so that nothing is cut, and one blank is kept before the closing sign.
    const QString longo = QStringLiteral("from FPK => 2 / from US$ => 2");
    EXPECT_EQ(colcheteComFatorRap(QStringLiteral("(Convertion Factor:") + QString(25, u' ') + QStringLiteral(")"), longo, 2),
              QStringLiteral("(Convertion Factor: ") + longo + QStringLiteral(" )"));
    // Without a bracket there is nothing to write on, and the result stays empty.
    EXPECT_EQ(colcheteComFatorRap(QString(), QString(), 0), QString());
}

TEST(RelatoriosRap, ModeloTotalPorMoeda)
{
    // Fills OBS9 and OBS10 on each line, even for a plain model, so the checks below can tell when
    // they are used and when they must be ignored. The model is read as UTF-8 because one of them
    // carries an accent.
    auto linha = [](const char* numero, const char* modelo, const char* valor, const char* moeda) {
        LinhaModeloRapM m;
        m.numero = QString::fromLatin1(numero);
        m.versao = QStringLiteral("0");
        m.item = QStringLiteral("1");
        m.modelo = QString::fromUtf8(modelo);
        m.obs9 = QStringLiteral("ABC 1 + ABC 2");
        m.obs10 = QStringLiteral("32-160 / 40-200");
        m.valor = dec(valor);
        m.moeda = QString::fromLatin1(moeda);
        return m;
    };
    EntradasRapM e;
    e.prefixoInicial = QStringLiteral("811");
    e.prefixoFinal = QStringLiteral("812");
    // Amounts in different currencies are not added together: R$ gets 1000 + 500.5 = 1500.50 from
    // the first and third lines, and US$ keeps its 20. The totals are expected in the order in
    // which the currencies first occur.
    const ConteudoRapM c = conteudoRapM(e,
                                        {linha("811ZZ00001", "ABC", "1000", "R$"), linha("811ZZ00002", "ABC", "20", "US$"),
                                         linha("812ZZ00001", "VÁRIOS MODELOS", "500,5", "R$")},
                                        contexto());
    ASSERT_EQ(c.totais.size(), 2u);
    EXPECT_EQ(c.totais[0].moeda, "R$");
    EXPECT_EQ(c.totais[0].texto, "1.500,50");
    EXPECT_EQ(c.totais[1].moeda, "US$");
    EXPECT_EQ(c.totais[1].texto, "20,00");
    // For the model text "VÁRIOS MODELOS" the report shows the list of models from OBS9 and the
    // sizes from OBS10. The first line also has OBS9 filled, but it keeps its own model.
    EXPECT_EQ(c.linhas[2].modelo, "ABC 1 + ABC 2");
    EXPECT_EQ(c.linhas[2].tamanho, "32-160 / 40-200");
    EXPECT_EQ(c.linhas[0].modelo, "ABC");

    const relatorio::Documento d = documentoRapM(c, nullptr);
    ASSERT_EQ(d.paginas.size(), 1u);
    const QStringList t = d.paginas[0].textos();
    // The label is repeated once per currency total.
    EXPECT_EQ(t.count(QStringLiteral("Total =>")), 2);
    EXPECT_TRUE(t.contains(QStringLiteral("1.500,50")));
    EXPECT_TRUE(t.contains(QStringLiteral("Aproveitamento de Propostas - Por Modelo")));
    EXPECT_TRUE(d.paginas[0].paisagem);
    EXPECT_EQ(d.paginas[0].papel, relatorio::Papel::A4);
    EXPECT_EQ(d.paginas[0].texto(QStringLiteral("pagina")), "1");
}

// ---------------------------------------------------------------------------------------------
// On the databases.

namespace {

// Inserts one proposal through bound values. The project name and the date are fixed, and the date
// does not follow the month in the number, so date checks expect 5 November 2018 for any row. The
// estimator code is the coordinator code followed by "1".
void insereProposta(const QSqlDatabase& d, const char* numero, const char* versao, const char* status,
                    const char* classe, const char* coordenador, const char* cliente, double total, double ganho = 0,
                    double perdido = 0, double cancelado = 0, double aberto = 0, const char* moeda = "R$")
{
    db::exec(d,
             "INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, STATUS, CLASSE_PROPOSTA, COD_COORDENADOR, "
             "COD_ORCAMENTISTA, NOME_FANTASIA, NOME_PROJETO, DATA_PROPOSTA, MOEDA, VALOR_TOTAL_PROPOSTA, VALOR_GANHO, "
             "VALOR_PERDIDO, VALOR_CANCELADO, VALOR_ABERTO) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
             {QString::fromLatin1(numero), QString::fromLatin1(versao), QString::fromLatin1(status),
              QString::fromLatin1(classe), QString::fromLatin1(coordenador), QString::fromLatin1(coordenador) + "1",
              QString::fromLatin1(cliente), QStringLiteral("Adutora Norte"), QDate(2018, 11, 5), QString::fromLatin1(moeda),
              total, ganho, perdido, cancelado, aberto});
}

// Inserts one proposal line with a fixed quantity of 2. No proposal row has to exist for the
// number, which the model report test uses to check lines without a parent.
void insereLinha(const QSqlDatabase& d, const char* numero, const char* versao, int linha, const char* modelo,
                 const char* tamanho, double valor, const char* obs9 = "", const char* obs10 = "")
{
    db::exec(d,
             "INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, MODELO, TAMANHO, OBS9, OBS10, "
             "QTD_BOMBAS, VALOR_UNITARIO) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
             {QString::fromLatin1(numero), QString::fromLatin1(versao), linha, QString::fromUtf8(modelo),
              QString::fromLatin1(tamanho), QString::fromLatin1(obs9), QString::fromLatin1(obs10), 2, valor});
}

// Reduces the rows to "number/version" keys in the order read, so one comparison checks both which
// rows came back and their sorting.
QStringList numeros(const std::vector<PropostaRap>& l)
{
    QStringList n;
    for (const PropostaRap& p : l)
        n << p.numero + "/" + p.versao;
    return n;
}

} // namespace

// Runs each database test on the backend given as its parameter. The expected lists hold each
// inserted row once, so the tests need a database without rows left by earlier ones. The member is
// created in its deferred form and opened only in SetUp, after the backend is known to be
// available.
class RelatoriosRapBanco : public teste::TesteBanco {
protected:
    void SetUp() override
    {
        // Returns before opening anything when the backend is not available, so no insert runs on
        // a closed connection.
        if (!bancoDisponivel())
            return;
        banco.abre(GetParam());
        const QSqlDatabase d = banco.db();
        db::exec(d, "INSERT INTO CLIENTES (NOME_FANTASIA, SEGMENTO_MERCADO) VALUES ('ZZ AGUAS', 'SAN')");
        db::exec(d, "INSERT INTO CLIENTES (NOME_FANTASIA, SEGMENTO_MERCADO) VALUES ('ZZ USINA', 'ENE')");
        // Coordinator 9901 of division ZZ, months 811 to 902, and rows that must stay out.
        insereProposta(d, "811ZZ00001", "0", "GT", "C", "9901", "ZZ AGUAS", 100, 100);
        // The same number has two versions with different classes, C and P. They must appear as
        // separate rows in RAP-I, and they also serve the class filter of the model report.
        insereProposta(d, "811ZZ00002", "0", "GP", "C", "9901", "ZZ USINA", 200, 50, 150);
        insereProposta(d, "811ZZ00002", "1", "PE", "P", "9901", "ZZ USINA", 300, 0, 300);
        insereProposta(d, "812ZZ00001", "0", "CA", "E", "9901", "ZZ AGUAS", 400, 0, 0, 400);
        insereProposta(d, "902ZZ00001", "0", "EM", "R", "9901", "ZZ AGUAS", 100, 0, 0, 0, 100);
        // This row is inside the range and of the right coordinator, so only its status DE keeps
        // it out. The amount 999 marks rows that would visibly spoil a total if they were read.
        insereProposta(d, "901ZZ00009", "0", "DE", "C", "9901", "ZZ AGUAS", 999);
        // Differs from the expected rows by its coordinator alone.
        insereProposta(d, "811ZZ00003", "0", "GT", "C", "9902", "ZZ AGUAS", 999, 999);
        // The months 903 and 810 lie just beyond the two ends of the range and catch a limit that
        // is off by one.
        insereProposta(d, "903ZZ00001", "0", "EM", "C", "9901", "ZZ AGUAS", 999, 0, 0, 0, 999);
        insereProposta(d, "810ZZ00001", "0", "EM", "C", "9901", "ZZ AGUAS", 999, 0, 0, 0, 999);
    }
    BancoTeste banco{BancoTeste::Adiado{}};
};

TEST_P(RelatoriosRapBanco, RapIUmaConsultaPorCoordenador)
{
    EntradasRapI e;
    e.divisao = QStringLiteral("ZZ");
    e.moeda = QStringLiteral("R$");
    e.prefixoInicial = QStringLiteral("811");
    e.prefixoFinal = QStringLiteral("902");
    const auto l = leRapI(banco.db(), e, QStringLiteral("9901"), contexto());
    // Rows come sorted by number and then by version, which the month subtotals rely on to keep
    // each month together.
    EXPECT_EQ(numeros(l), (QStringList{"811ZZ00001/0", "811ZZ00002/0", "811ZZ00002/1", "812ZZ00001/0", "902ZZ00001/0"}));
    ASSERT_EQ(l.size(), 5u);
    // The segment is not a column of the inserted proposals. It comes from the client row with the
    // same name.
    EXPECT_EQ(l[0].segmento, "SAN");
    EXPECT_EQ(l[1].segmento, "ENE");
    EXPECT_EQ(l[0].data, "05/11/2018");
    EXPECT_EQ(l[0].projeto, "Adutora Norte");
    // The worked summary on the rows read.
    const ConteudoRap c = conteudoRapI(e, QStringLiteral("Ana Souza"), l, Fatores(), contexto());
    EXPECT_EQ(c.listagem.resumo.celulas[0][0].texto, "1.100,00");
    EXPECT_EQ(c.listagem.resumo.celulas[4][0].texto, "700,00");
    EXPECT_EQ(c.listagem.resumo.celulas[5][1].texto, "21,4");
    EXPECT_EQ(c.listagem.resumo.celulas[5][3].texto, "64,3");

    // Each case sets the three filters afresh, so none leaks into the next. The last one types
    // "S%", which must be compared literally: as a wildcard it would match the segment SAN and
    // return rows.
    const struct {
        bool aberto;
        Classe classe;
        const char* segmento;
        QStringList esperado;
    } casos[] = {
        {true, Classe::Geral, "", {"902ZZ00001/0"}},
        {false, Classe::Compra, "", {"811ZZ00001/0", "811ZZ00002/0"}},
        {false, Classe::Geral, "ENE", {"811ZZ00002/0", "811ZZ00002/1"}},
        {false, Classe::Geral, "S%", {}},
    };
    for (const auto& caso : casos) {
        e.somenteAberto = caso.aberto;
        e.classe = caso.classe;
        e.segmento = QString::fromLatin1(caso.segmento);
        EXPECT_EQ(numeros(leRapI(banco.db(), e, QStringLiteral("9901"), contexto())), caso.esperado) << caso.segmento;
    }
    // A user who reaches no coordinator reads nothing.
    ContextoRelatorio outro = contexto();
    outro.autor = {QStringLiteral("x"), QStringLiteral("C"), QStringLiteral("98")};
    // Clears the filters left by the last case, which alone would give an empty result. What
    // remains empty after this comes from the user's reach and not from the segment.
    e = {};
    e.prefixoInicial = QStringLiteral("811");
    e.prefixoFinal = QStringLiteral("902");
    EXPECT_TRUE(leRapI(banco.db(), e, QStringLiteral("9901"), outro).empty());
}

TEST_P(RelatoriosRapBanco, RapDSoPrefixosNaoVazios)
{
    const QSqlDatabase d = banco.db();
    // Numbers beginning with the division code, which an empty prefix used to match.
    insereProposta(d, "ZZ12300001", "0", "EM", "C", "9901", "ZZ AGUAS", 999, 0, 0, 0, 999);
    // Rows at both ends of a range that passes from year digit 9 to 0. A plain comparison between
    // "911" and "002" would find nothing, so the query needs the expanded prefixes.
    insereProposta(d, "911ZZ00001", "0", "GT", "C", "9903", "ZZ AGUAS", 10, 10);
    insereProposta(d, "001ZZ00001", "0", "EM", "P", "9903", "ZZ USINA", 20, 0, 0, 0, 20);
    insereProposta(d, "002ZZ00001", "0", "PE", "P", "9903", "ZZ USINA", 30, 0, 30);
    // Month 003 is just past the end, and the next row has the right month but another division,
    // so either one appearing points to the part of the pattern that failed.
    insereProposta(d, "003ZZ00001", "0", "PE", "P", "9903", "ZZ USINA", 999, 0, 999);
    insereProposta(d, "911YY00001", "0", "PE", "P", "9903", "ZZ USINA", 999, 0, 999);
    EntradasRapD e;
    e.divisao = QStringLiteral("ZZ");
    e.moeda = QStringLiteral("R$");
    e.prefixoInicial = QStringLiteral("911");
    e.prefixoFinal = QStringLiteral("002");
    const auto l = leRapD(d, e, contexto());
    // Sorting follows the number as text, so 001 and 002 come before 911 although the range starts
    // at 911.
    EXPECT_EQ(numeros(l), (QStringList{"001ZZ00001/0", "002ZZ00001/0", "911ZZ00001/0"}));
    e.classe = Classe::Projeto;
    EXPECT_EQ(numeros(leRapD(d, e, contexto())), (QStringList{"001ZZ00001/0", "002ZZ00001/0"}));
}

TEST_P(RelatoriosRapBanco, RapMModeloDigitadoComCuringas)
{
    const QSqlDatabase d = banco.db();
    // The model really contains a percent sign. Its neighbour ABXC would match "AB%" only if the
    // typed sign were taken as a wildcard.
    insereLinha(d, "811ZZ00001", "0", 1, "AB%C", "32-160", 1000);
    insereLinha(d, "811ZZ00001", "0", 2, "ABXC", "40-200", 2000);
    // The OBS9 text begins with "AB_D" and has "AB%C" further on. It tells a match at the
    // beginning of the text from a match anywhere in it.
    insereLinha(d, "811ZZ00002", "0", 1, "VÁRIOS MODELOS", "", 300, "AB_D + AB%C", "50-250 / 32-160");
    insereLinha(d, "811ZZ00002", "1", 1, "AB%C", "32-160", 50);
    insereLinha(d, "812ZZ00001", "0", 1, "AB%C", "32-160", 70);
    insereLinha(d, "811ZZ09999", "0", 1, "AB%C", "32-160", 7); // no proposal row
    insereLinha(d, "903ZZ00001", "0", 1, "AB%C", "32-160", 999);
    // Moves one proposal to another currency so that the totals have to be split.
    db::exec(d, "UPDATE PROPOSTA SET MOEDA = 'US$' WHERE NUM_PROPOSTA = '812ZZ00001'");
    EntradasRapM e;
    e.prefixoInicial = QStringLiteral("811");
    e.prefixoFinal = QStringLiteral("812");
    e.modelo = QStringLiteral("AB%");
    const auto l = leRapM(d, e, contexto());
    QStringList chaves;
    for (const LinhaModeloRapM& m : l)
        chaves << m.numero + "/" + m.versao + "/" + m.item;
    // Neither ABXC nor the line of several models is here: the first lacks a literal "AB%", and
    // the OBS9 of the second does not begin with it. The line without a proposal stays in the
    // result.
    EXPECT_EQ(chaves, (QStringList{"811ZZ00001/0/1", "811ZZ00002/1/1", "811ZZ09999/0/1", "812ZZ00001/0/1"}));
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[0].cliente, "ZZ AGUAS");
    // Status GT belongs to version 0 of its number, and the PE below to version 1 of the next.
    // Proposal data is therefore joined on number and version, not on the number alone.
    EXPECT_EQ(l[0].status, "GT");
    EXPECT_EQ(l[1].status, "PE");
    // A line without a proposal has an empty client and is not dropped.
    EXPECT_EQ(l[2].cliente, "");
    EXPECT_EQ(l[0].quantidade, "2");

    // The underscore is also literal. As a one-character wildcard it would bring in ABXC and the
    // AB%C lines.
    e.modelo = QStringLiteral("AB_");
    const auto sublinhado = leRapM(d, e, contexto());
    ASSERT_EQ(sublinhado.size(), 1u); // the OBS9 of the line of several models
    EXPECT_EQ(sublinhado[0].modelo, "VÁRIOS MODELOS");
    const ConteudoRapM c = conteudoRapM(e, sublinhado, contexto());
    EXPECT_EQ(c.linhas[0].modelo, "AB_D + AB%C");
    EXPECT_EQ(c.linhas[0].tamanho, "50-250 / 32-160");

    // Without a model filter, the six lines within the months 811 and 812 come back, and the one
    // of 903 stays out.
    e.modelo.clear();
    const ConteudoRapM todos = conteudoRapM(e, leRapM(d, e, contexto()), contexto());
    EXPECT_EQ(todos.linhas.size(), 6u);
    ASSERT_EQ(todos.totais.size(), 3u); // R$, none (line without proposal), US$
    EXPECT_EQ(todos.totais[0].moeda, "R$");
    // 1000 + 2000 + 300 + 50 = 3350. The quantity of 2 on each line does not multiply the value.
    EXPECT_EQ(todos.totais[0].texto, "3.350,00");
    EXPECT_EQ(todos.totais[2].moeda, "US$");
    EXPECT_EQ(todos.totais[2].texto, "70,00");

    // Only version 1 of 811ZZ00002 is of class P, yet the lines of both its versions are returned,
    // which makes two.
    e.classe = Classe::Projeto; // any version of the number of that class
    EXPECT_EQ(leRapM(d, e, contexto()).size(), 2u);
}

TEST_P(RelatoriosRapBanco, PaginasNasTresLinguas)
{
    const QSqlDatabase d = banco.db();
    // Enough rows for two pages.
    for (int i = 0; i < 25; ++i)
        insereProposta(d, qPrintable(QStringLiteral("902ZZ1%1").arg(i, 4, 10, QLatin1Char('0'))), "0", "EM", "C", "9901",
                       "ZZ AGUAS", 10, 0, 0, 0, 10, i % 2 ? "US$" : "R$");
    EntradasRapI e;
    e.divisao = QStringLiteral("ZZ");
    e.moeda = QStringLiteral("R$");
    e.prefixoInicial = QStringLiteral("811");
    e.prefixoFinal = QStringLiteral("902");
    const auto l = leRapI(d, e, QStringLiteral("9901"), contexto());
    // Half of the added rows are in US$, so a factor is needed to bring the listing to R$ and its
    // text must reach the bracket on the page.
    const Fatores f(QStringLiteral("R$"), {{SlotFator::Usd, QStringLiteral("US$"), QStringLiteral("5"), Decimal(5)}});
    const struct {
        quint8 idioma;
        const char *aproveitamento, *fator;
    } casos[] = {{0, "Aproveitamento =>", "de US$ => 5"},
                 {1, "Aprovechamiento =>", "de US$ => 5"},
                 {2, "Hit Rate =>", "from US$ => 5"}};
    for (const auto& caso : casos) {
        const ConteudoRap c = conteudoRapI(e, QStringLiteral("Ana Souza"), l, f, contexto(caso.idioma));
        const relatorio::Documento doc = documentoRapI(d, c, nullptr);
        // The five rows of the fixture that qualify and the 25 added here make 30 proposals over
        // three months, enough to pass one page and still fit in two.
        ASSERT_EQ(doc.paginas.size(), 2u) << int(caso.idioma);
        const relatorio::Pagina& p1 = doc.paginas[0];
        EXPECT_TRUE(p1.paisagem);
        EXPECT_EQ(p1.papel, relatorio::Papel::A4);
        EXPECT_EQ(p1.texto(QStringLiteral("QRLabel75")), "RAP-I");
        // The title is expected in Portuguese in all three languages, while the hit-rate label and
        // the factor caption change with the language.
        EXPECT_EQ(p1.texto(QStringLiteral("qrlTitulo")), "Aproveitamento de Propostas - Individual");
        EXPECT_EQ(p1.texto(QStringLiteral("coordenador")), "Ana Souza");
        EXPECT_EQ(p1.texto(QStringLiteral("referencia")), "811 a 902");
        EXPECT_TRUE(p1.texto(QStringLiteral("rotFator")).contains(QString::fromLatin1(caso.fator)));
        // The closing bracket must still end the text after the factor has been written over the
        // blanks.
        EXPECT_TRUE(p1.texto(QStringLiteral("rotFator")).endsWith(QStringLiteral(")")));
        EXPECT_EQ(p1.texto(QStringLiteral("pagina")), "1");
        EXPECT_EQ(doc.paginas[1].texto(QStringLiteral("pagina")), "2");
        // The summary and the last subtotals follow the listing, so they are looked for on the
        // second page.
        const QStringList t2 = doc.paginas[1].textos();
        EXPECT_TRUE(t2.contains(QString::fromLatin1(caso.aproveitamento))) << t2.join("|").toStdString();
        EXPECT_TRUE(t2.contains(QStringLiteral("Sub-Total : Propostas para Compra (C)")));
        // Every text stays on the paper.
        for (const relatorio::Pagina& p : doc.paginas)
            for (const relatorio::ItemPosto& it : p.itens) {
                // A4 in landscape is 297 by 210 millimetres. The extra 0.01 absorbs floating-point
                // error in the sum of position and size.
                EXPECT_LE(it.x + it.largura, 297.01) << it.nome.toStdString();
                EXPECT_LE(it.y + it.altura, 210.01) << it.nome.toStdString();
            }
    }
    // RAP-D on the same rows: no coordinator and no segment column.
    EntradasRapD ed;
    ed.divisao = QStringLiteral("ZZ");
    ed.moeda = QStringLiteral("R$");
    ed.prefixoInicial = QStringLiteral("811");
    ed.prefixoFinal = QStringLiteral("902");
    const ConteudoRap cd = conteudoRapD(ed, leRapD(d, ed, contexto()), f, contexto());
    const relatorio::Documento doc = documentoRapD(d, cd, nullptr);
    ASSERT_FALSE(doc.vazio());
    // A missing item is reported as a null pointer, which separates a column left out of the
    // layout from one printed empty.
    EXPECT_EQ(doc.paginas[0].procura(QStringLiteral("coordenador")), nullptr);
    EXPECT_EQ(doc.paginas[0].procura(QStringLiteral("cab_segmento")), nullptr);
    EXPECT_EQ(doc.paginas[0].texto(QStringLiteral("QRLabel75")), "RAP-D");
    const QString fator = QStringLiteral("de US$ => 5");
    // RAP-D reserves 25 blanks where RAP-I reserves 37. One goes before the factor text and 11 are
    // taken by the text itself, so 25 - 1 - 11 = 13 remain before the closing bracket.
    EXPECT_EQ(doc.paginas[0].texto(QStringLiteral("rotFator")),
              QStringLiteral("(Fator de Conversão: ") + fator + QString(25 - 1 - fator.size(), u' ') + QStringLiteral(")"));
}

// RAP-I under a Spanish or English interface and print language: each factor question is asked in
// the interface language (its pattern has its rows; the currencies stay), and the factors typed
// print on the page with the page's decimal separator, whatever separator they were typed with.
TEST_P(RelatoriosRapBanco, PerguntaEFatoresNaLinguaDoUsuarioEDaPagina)
{
    const QSqlDatabase d = banco.db();
    // One row in each foreign currency, next to the R$ rows of the fixture, so that two factors
    // have to be asked for.
    insereProposta(d, "902ZZ10001", "0", "EM", "C", "9901", "ZZ AGUAS", 10, 0, 0, 0, 10, "US$");
    insereProposta(d, "902ZZ10002", "0", "EM", "C", "9901", "ZZ AGUAS", 10, 0, 0, 0, 10, "FPK");
    EntradasRapI e;
    e.divisao = QStringLiteral("ZZ");
    e.moeda = QStringLiteral("R$");
    e.prefixoInicial = QStringLiteral("811");
    e.prefixoFinal = QStringLiteral("902");
    const auto l = leRapI(d, e, QStringLiteral("9901"), contexto());
    // The list keeps repeated currencies and includes R$, the target. The expected questions show
    // one question per foreign currency and none for R$.
    QStringList moedas;
    for (const PropostaRap& p : l)
        moedas << p.moeda;
    const auto dic = Dicionario::daConexao(d);
    // Questions follow the order of the rows, US$ before FPK, while the printed factors put FPK
    // first. The printed separator follows the page language, so the same factor reads 2,5 or 2.5.
    const struct {
        quint8 idioma;
        QStringList perguntas;
        const char* fatores;
    } casos[] = {
        {0,
         {QStringLiteral("Digite o Fator de Conversão de US$ para R$."),
          QStringLiteral("Digite o Fator de Conversão de FPK para R$.")},
         "de FPK => 2,5 / de US$ => 5,5"},
        {1,
         {QStringLiteral("Ingrese el Factor de Conversión de US$ a R$."),
          QStringLiteral("Ingrese el Factor de Conversión de FPK a R$.")},
         "de FPK => 2,5 / de US$ => 5,5"},
        {2,
         {QStringLiteral("Enter the Conversion Factor from US$ to R$."),
          QStringLiteral("Enter the Conversion Factor from FPK to R$.")},
         "from FPK => 2.5 / from US$ => 5.5"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(int(caso.idioma));
        // Gives the question a translator tied to this case's language. The dictionary and the
        // case are captured by reference, which holds because the lambda is used only within the
        // loop body.
        const auto traduz = [&dic, &caso](const QString& t) { return dic->traduz(t, caso.idioma); };
        QStringList perguntas;
        // Typed in the interface's format (Portuguese): FPK first with a decimal point, which the
        // reader refuses, naming why, and asks again with the text as typed.
        QStringList recusas;
        // The callback is called again for the same currency when an answer is refused. US$ is
        // answered at once with "5,5"; FPK first gets "2.5", comes back with the refusal and the
        // text as typed, and is then answered with "2,5".
        const Fatores f = pedeFatores(moedas, e.moeda, QStringLiteral("R$"), [&](const PerguntaFator& p) {
            // A repeated call is handled first and returns early, so the question is recorded once
            // per currency and not again on the second attempt.
            if (!p.recusa.vazia()) {
                recusas << p.digitado + QStringLiteral(": ") + p.recusa.texto();
                // Both returns name the optional type, because a lambda without a declared return
                // type needs them to agree.
                return std::optional<QString>(QStringLiteral("2,5"));
            }
            perguntas << p.mensagem.texto(traduz);
            return std::optional<QString>(p.moeda == QLatin1String("US$") ? QStringLiteral("5,5") : QStringLiteral("2.5"));
        });
        EXPECT_EQ(perguntas, caso.perguntas);
        // Exactly one refusal is expected, the one for FPK. Its text is read without the
        // translator and stays in Portuguese in the three cases.
        EXPECT_EQ(recusas, QStringList{QStringLiteral("2.5: O valor de \"Fator de Conversão\" não foi lido: em \"2.5\", o "
                                                      "ponto separa os milhares (1.200) e a vírgula os decimais (1,5).")});
        const ConteudoRap c = conteudoRapI(e, QStringLiteral("Ana Souza"), l, f, contexto(caso.idioma));
        const relatorio::Documento doc = documentoRapI(d, c, nullptr);
        ASSERT_FALSE(doc.vazio());
        // The bracket is read from the laid-out page and not from the content, so the check covers
        // the path from the typed text to the printed one.
        const QString fator = doc.paginas[0].texto(QStringLiteral("rotFator"));
        EXPECT_TRUE(fator.contains(QString::fromLatin1(caso.fatores))) << fator.toStdString();
    }
}

// Repeats the whole fixture for each backend in the list, with the backend's name in the test name
// so that a failure shows which database it came from.
INSTANTIATE_TEST_SUITE_P(Bancos, RelatoriosRapBanco, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);
