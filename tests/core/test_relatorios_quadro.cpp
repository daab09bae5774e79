// What the management reports share: number prefixes, year digits, formats, the rating, the
// conversion factors and their heading texts, the default currency and the year list.
#include "db/Sql.h"
#include "reports/Contexto.h"
#include "reports/Fatores.h"
#include "reports/Gerencial.h"
#include "session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/TesteBanco.h"

#include <gtest/gtest.h>

#include <deque>

using namespace vortiga;
using namespace vortiga::gerencial;

namespace {

// One case for listaPrefixos: the first and last prefix of the period and the list expected
// between them, both ends included.
struct CasoPrefixos {
    const char* inicial;
    const char* final;
    QStringList esperada;
};

QStringList dozeDesde811()
{
    // Twelve consecutive months from 811, passing from 812 to 901. This is the full length the
    // list can reach, and the result expected whenever the last prefix isn't met within it.
    return {"811", "812", "901", "902", "903", "904", "905", "906", "907", "908", "909", "910"};
}

} // namespace

TEST(RelatoriosQuadro, ListaDePrefixos)
{
    // The list grows month by month until it meets the last prefix, and after 912 comes 001, as
    // the year digit wraps round. A last prefix that is never met isn't an error: 911 is the
    // thirteenth month from 811, so the list ends at 910.
    const CasoPrefixos casos[] = {
        {"811", "902", {"811", "812", "901", "902"}},
        {"912", "001", {"912", "001"}},
        {"305", "305", {"305"}},
        {"811", "810", dozeDesde811()},  // earlier than the first: never met
        {"811", "911", dozeDesde811()},  // more than eleven months later
        {"811", "9x2", dozeDesde811()},  // of another form
        {"811", "", dozeDesde811()},
    };
    for (const CasoPrefixos& c : casos) {
        const auto l = listaPrefixos(QString::fromLatin1(c.inicial), QString::fromLatin1(c.final));
        ASSERT_TRUE(l) << c.inicial << " " << c.final;
        EXPECT_EQ(*l, c.esperada) << c.inicial << " -> " << c.final;
    }
    // The first prefix is treated more strictly than the last. Anything but three digits with a
    // month from 01 to 12 gives no list at all, so the wrong length, a letter, month 13, month 00
    // and a leading blank are all refused.
    for (const char* ruim : {"", "81", "8111", "8a1", "813", "800", " 81"})
        EXPECT_FALSE(listaPrefixos(QString::fromLatin1(ruim), QStringLiteral("812"))) << ruim;
}

TEST(RelatoriosQuadro, PrefixoAnterior)
{
    // Going back crosses the year and, at digit 0, the decade: "503" less 3 passes 501 and lands
    // on "412", while "101" less 13 goes twelve months to "001" and one more to "912".
    const struct {
        const char* prefixo;
        int n;
        const char* esperado;
    } casos[] = {{"503", 0, "503"}, {"503", 2, "501"}, {"503", 3, "412"}, {"503", 11, "404"},
                 {"001", 1, "912"}, {"012", 11, "001"}, {"101", 13, "912"}};
    for (const auto& c : casos)
        EXPECT_EQ(prefixoAnterior(QString::fromLatin1(c.prefixo), c.n), QString::fromLatin1(c.esperado))
            << c.prefixo << " - " << c.n;
    // A letter in the month and a month of 13 both yield no prefix, even though the year digit is
    // fine.
    EXPECT_FALSE(prefixoAnterior(QStringLiteral("5x3"), 1));
    EXPECT_FALSE(prefixoAnterior(QStringLiteral("513"), 1));
}

TEST(RelatoriosQuadro, AnoDoDigito)
{
    const QDate hoje(2026, 12, 13);
    // The digit stands for the latest year ending in it that isn't after the given day. In 2026
    // the digit 7 means 2017, since 2027 is still to come, while in 2030 the digit 0 is already
    // 2030.
    EXPECT_EQ(anoDoDigito(u'6', hoje), 2026);
    EXPECT_EQ(anoDoDigito(u'0', hoje), 2020);
    EXPECT_EQ(anoDoDigito(u'7', hoje), 2017);
    EXPECT_EQ(anoDoDigito(u'9', hoje), 2019);
    EXPECT_EQ(anoDoDigito(u'9', QDate(2030, 1, 1)), 2029);
    EXPECT_EQ(anoDoDigito(u'0', QDate(2030, 1, 1)), 2030);
    EXPECT_FALSE(anoDoDigito(u'P', hoje));
}

TEST(RelatoriosQuadro, Formatos)
{
    // Each printout writes its numbers in its print language: Portuguese and Spanish with the
    // decimal comma and the thousands point, English with the decimal point and the thousands comma.
    const struct {
        quint8 idioma;
        const char *zero, *milhoes, *negativo, *grande, *inteiro, *pct21, *pct64;
    } casos[] = {
        {0, "0,00", "1.234.567,89", "-5,00", "12.345.678.901,50", "1.235", "21,4", "64,3"},
        {1, "0,00", "1.234.567,89", "-5,00", "12.345.678.901,50", "1.235", "21,4", "64,3"},
        {2, "0.00", "1,234,567.89", "-5.00", "12,345,678,901.50", "1,235", "21.4", "64.3"},
    };
    for (const auto& c : casos) {
        // The language is cast because a quint8 would be streamed as a character, and 0, 1 and 2
        // are not printable.
        SCOPED_TRACE(int(c.idioma));
        EXPECT_EQ(formataValor(Decimal(0), c.idioma), c.zero);
        EXPECT_EQ(formataValor(*Decimal::deTexto(QStringLiteral("1234567.891")), c.idioma), c.milhoes);
        EXPECT_EQ(formataValor(*Decimal::deTexto(QStringLiteral("-5")), c.idioma), c.negativo);
        // Nine digits and more before the point stay plain.
        EXPECT_EQ(formataValor(*Decimal::deTexto(QStringLiteral("12345678901.5")), c.idioma), c.grande);
        // A half goes up here, 1234.5 to 1235, whereas rounding to the even neighbour, as
        // arredondaPar does at the end of this test, would give 1234. The two can't be swapped
        // without changing printed figures.
        EXPECT_EQ(formataInteiro(1234.5, c.idioma), c.inteiro);
        EXPECT_EQ(formataInteiro(12, c.idioma), "12");
        // 150 of 700 is 21.43 percent and prints with one decimal as 21,4; 450 of 700 is 64.29 and
        // prints as 64,3. Whole percentages such as 100 and 0 lose the decimal altogether.
        EXPECT_EQ(formataPercentual(150.0 / 700.0 * 100, c.idioma), c.pct21);
        EXPECT_EQ(formataPercentual(450.0 / 700.0 * 100, c.idioma), c.pct64);
        EXPECT_EQ(formataPercentual(100, c.idioma), "100");
        EXPECT_EQ(formataPercentual(0, c.idioma), "0");
        // A share of a zero total must come out as 0 and not as infinity, so reports can print a
        // period without values.
        EXPECT_EQ(formataPercentual(percentual(5.0, 0.0), c.idioma), "0");
    }
    EXPECT_EQ(arredondaPar(2.5), 2);
    EXPECT_EQ(arredondaPar(3.5), 4);
    EXPECT_EQ(arredondaPar(2.4), 2);
}

TEST(RelatoriosQuadro, Avaliacao)
{
    // The index d is the monthly average times 12, as a percentage of the yearly objective: 7 a
    // month against 120 gives 84 / 120 = 70. A d of 70 already rates "Regular" while 69, from an
    // average of 6.9, doesn't. Objectives of zero or less never reach the division and get a text
    // of their own.
    const struct {
        double objetivo, media;
        const char *pt, *es, *en;
    } casos[] = {
        {120, 2, "Insatisfatório", "Não Bom", "Not Good"}, // d = 20
        {12, 20, "Ótimo", "Mui Bom", "Very Good"},        // d = 2000
        {120, 7, "Regular", "Regular", "Regular"},        // d = 70
        {120, 9, "Bom", "Bom", "Good"},                   // d = 90
        {120, 10, "Ótimo", "Mui Bom", "Very Good"},       // d = 100
        {120, 6.9, "Insatisfatório", "Não Bom", "Not Good"},
        {0, 20, "Sem objetivo", "Sin objetivo", "No objective"}, // no objective: nothing to rate against
        {-5, 20, "Sem objetivo", "Sin objetivo", "No objective"},
        {0, 0, "Sem objetivo", "Sin objetivo", "No objective"},
        {120, 0, "Insatisfatório", "Não Bom", "Not Good"}, // month "00": average 0
    };
    for (const auto& c : casos) {
        EXPECT_EQ(avaliacao(c.objetivo, c.media, 0), QString::fromUtf8(c.pt)) << c.objetivo << " " << c.media;
        EXPECT_EQ(avaliacao(c.objetivo, c.media, 1), QString::fromUtf8(c.es));
        EXPECT_EQ(avaliacao(c.objetivo, c.media, 2), QString::fromUtf8(c.en));
    }
    EXPECT_DOUBLE_EQ(indiceAvaliacao(120, 2), 20);
    EXPECT_DOUBLE_EQ(indiceAvaliacao(12, 20), 2000);
    EXPECT_EQ(avaliacao(120, 10, 3), "");
}

TEST(RelatoriosQuadro, LegendasERodape)
{
    // Spanish shares the Portuguese month caption, and a month outside 1 to 12 gives the word for
    // invalid instead of failing. The page text keeps two blanks on each side of its numbers, so
    // comparisons with it must too.
    EXPECT_EQ(legendaMes(3, 0), "Mês => Março");
    EXPECT_EQ(legendaMes(3, 1), "Mês => Março");
    EXPECT_EQ(legendaMes(3, 2), "Month => March");
    EXPECT_EQ(legendaMes(0, 0), "Mês => Inválido");
    EXPECT_EQ(legendaMes(13, 2), "Month => Invalid");
    EXPECT_EQ(textoPagina(1, 3, 0), "Página  1  de  3.");
    EXPECT_EQ(textoPagina(1, 3, 1), "Pagina  1  de  3.");
    EXPECT_EQ(textoPagina(1, 3, 2), "Page  1  of  3.");
    // The default currency comes first, followed by US$ and FPK, and it isn't repeated when it is
    // US$ itself.
    EXPECT_EQ(moedasOferecidas(QStringLiteral("R$")), (QStringList{"R$", "US$", "FPK"}));
    EXPECT_EQ(moedasOferecidas(QStringLiteral("US$")), (QStringList{"US$", "FPK"}));
    EXPECT_EQ(letraClasse(Classe::Estatistica), "E");
    EXPECT_EQ(letraClasse(Classe::Geral), "");
    EXPECT_EQ(desfecho(QStringLiteral("GP")), Desfecho::Ganho);
    EXPECT_EQ(desfecho(QStringLiteral("EM")), Desfecho::Aberto);
    EXPECT_EQ(desfecho(QStringLiteral("DE")), Desfecho::Declinado);
}

namespace {

// Answers the questions from a list; records the prompts.
struct Respostas {
    std::deque<std::optional<QString>> fila;
    QStringList perguntas;
    Perguntador perguntador()
    {
        // The returned function keeps a pointer to this object, so the Respostas has to stay alive
        // and in place for as long as the questions are being asked.
        return [this](const PerguntaFator& p) -> std::optional<QString> {
            perguntas << p.mensagem.texto();
            // Once the list runs out every further question is answered with "1", a valid factor,
            // so a test need only queue the answers it cares about. A nullopt in the queue plays
            // the part of a cancelled question.
            if (fila.empty())
                return QStringLiteral("1");
            auto r = fila.front();
            fila.pop_front();
            return r;
        };
    }
};

} // namespace

TEST(RelatoriosQuadro, UmaPerguntaPorMoedaQueAparece)
{
    Respostas r;
    r.fila = {QStringLiteral("5,2"), QStringLiteral("3")};
    // The second argument is the currency to convert to and the third the default one. Repeated
    // currencies lead to one question each, and R$, being the target, to none; its factor is
    // simply 1.
    const Fatores f = pedeFatores({"R$", "US$", "R$", "US$", "FPK", "R$"}, QStringLiteral("R$"), QStringLiteral("R$"),
                                  r.perguntador());
    EXPECT_EQ(r.perguntas, (QStringList{"Digite o Fator de Conversão de US$ para R$.",
                                        "Digite o Fator de Conversão de FPK para R$."}));
    EXPECT_EQ(f.fator(QStringLiteral("R$")), Decimal(1));
    EXPECT_EQ(f.fator(QStringLiteral("US$")), *Decimal::deTexto(QStringLiteral("5.2")));
    EXPECT_EQ(f.fator(QStringLiteral("FPK")), Decimal(3));
    // The entries are printed with FPK before US$, although US$ was asked first, so the order of
    // the text doesn't follow that of the questions.
    EXPECT_EQ(f.texto(0), "de FPK => 3 / de US$ => 5,2");
    EXPECT_EQ(f.colchete(0), QStringLiteral("(Fator de Conversão:") + QString(25, u' ') + QStringLiteral(")"));
    // Converting multiplies by the factor of the source currency: 100 US$ at 5.2 make 520.
    EXPECT_EQ(f.converte(Decimal(100), QStringLiteral("US$")), Decimal(520));
}

TEST(RelatoriosQuadro, MoedaPadraoDolarPerguntadaComoPadrao)
{
    Respostas r;
    // Here US$ is both a currency with a place of its own and the default. It must be asked once
    // only and be stored in the Padrao slot. Nothing was queued, so the answer is the "1" that
    // Respostas falls back on.
    const Fatores f = pedeFatores({"US$", "R$"}, QStringLiteral("R$"), QStringLiteral("US$"), r.perguntador());
    ASSERT_EQ(r.perguntas.size(), 1);
    EXPECT_EQ(r.perguntas.front(), "Digite o Fator de Conversão de US$ para R$.");
    ASSERT_EQ(f.entradas().size(), 1u);
    EXPECT_EQ(f.entradas().front().slot, SlotFator::Padrao);
    EXPECT_EQ(f.texto(0), "de US$ => 1");
    EXPECT_EQ(f.brancosColchete(), 37);
}

TEST(RelatoriosQuadro, CancelarDaUmNegativoPerguntaDeNovo)
{
    Respostas r;
    // The first answer goes to FPK and the other three to US$: a cancelled question settles the
    // factor at 1 without asking again, while "-2" and "abc" are refused until "0,5" is accepted.
    // That makes four questions in all.
    r.fila = {std::nullopt, QStringLiteral("-2"), QStringLiteral("abc"), QStringLiteral("0,5")};
    const Fatores f = pedeFatores({"FPK", "US$"}, QStringLiteral("R$"), QStringLiteral("R$"), r.perguntador());
    EXPECT_EQ(r.perguntas.size(), 4);
    EXPECT_EQ(f.fator(QStringLiteral("FPK")), Decimal(1));
    EXPECT_EQ(f.fator(QStringLiteral("US$")), *Decimal::deTexto(QStringLiteral("0.5")));
    EXPECT_EQ(f.texto(0), "de FPK => 1 / de US$ => 0,5");
    EXPECT_EQ(f.texto(2), "from FPK => 1 / from US$ => 0.5"); // the factor as typed, with the English decimal point
}

// A factor is read as every typed number is, in the interface's format: "1.200" is twelve hundred
// (printed "1200"), never 1,2; an answer that does not read ("1.200,5" in English, "1e3") is asked
// again with its refusal and the text as typed, never silently replaced by "1".
TEST(RelatoriosFatores, FatorLidoPeloLeitorDosNumeros)
{
    // recusas is the number of answers turned down before one is read. With the Portuguese
    // interface "1.5" is refused, as a point must separate thousands, so that case needs three
    // answers; in English "1,200" is twelve hundred.
    const struct {
        quint8 interface;
        std::vector<const char*> respostas;
        const char* fator;     // as read
        const char* impresso;  // the factor text of a Portuguese and an English page
        const char* impressoEn;
        int recusas;
    } casos[] = {
        {0, {"1.200"}, "1200", "de US$ => 1200", "from US$ => 1200", 0},
        {0, {"1.200,5"}, "1200.5", "de US$ => 1200,5", "from US$ => 1200.5", 0},
        {0, {"1e3", "1.5", "1,5"}, "1.5", "de US$ => 1,5", "from US$ => 1.5", 2},
        {2, {"1.200,5", "1,200.5"}, "1200.5", "de US$ => 1200,5", "from US$ => 1200.5", 1},
        {2, {"1,200"}, "1200", "de US$ => 1200", "from US$ => 1200", 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.respostas.front()) + " " + std::to_string(c.interface));
        // The typed number is read according to the session's language, which is global state. It
        // is set back to 0 straight after the questions so that later tests don't inherit English
        // reading.
        sessao().Idioma_Sistema = c.interface;
        size_t n = 0;
        QStringList recusas, digitados;
        const Fatores f = pedeFatores({"US$"}, QStringLiteral("R$"), QStringLiteral("R$"), [&](const PerguntaFator& p) {
            // The refusal is empty the first time a currency is asked and filled in when the
            // question is repeated, together with the text that was typed.
            if (!p.recusa.vazia()) {
                recusas << p.recusa.texto();
                digitados << p.digitado;
            }
            // Running out of answers cancels the question, so an answer refused by mistake ends in
            // a failed expectation and not in an endless loop.
            return n < c.respostas.size() ? std::optional<QString>(QString::fromLatin1(c.respostas[n++])) : std::nullopt;
        });
        sessao().Idioma_Sistema = 0;
        EXPECT_EQ(f.fator(QStringLiteral("US$")), *Decimal::deTexto(QString::fromLatin1(c.fator)));
        EXPECT_EQ(recusas.size(), c.recusas);
        for (int i = 0; i < digitados.size(); ++i) {
            // Refused answers come before the accepted one, so the refusal at position i belongs
            // to the answer at position i.
            EXPECT_EQ(digitados[i], QString::fromLatin1(c.respostas[size_t(i)]));
            EXPECT_TRUE(recusas[i].contains(QStringLiteral("\"Fator de Conversão\""))) << recusas[i].toStdString();
        }
        // The printed text follows the language passed to texto and not the interface: a factor
        // typed in English as "1,200.5" prints as 1200,5 on a Portuguese page.
        EXPECT_EQ(f.texto(0), QString::fromLatin1(c.impresso));
        EXPECT_EQ(f.texto(2), QString::fromLatin1(c.impressoEn));
    }
}

TEST(RelatoriosQuadro, TextosEColchetesDosFatores)
{
    // Every question is answered "2", with R$ as the target and WQB$ as the default. The blanks in
    // the bracket depend on which currencies occur: 12 for FPK alone, 25 for US$, and 37 once the
    // default or another currency such as EUR joins in.
    const struct {
        QStringList moedas;
        const char* texto;
        int brancos;
    } casos[] = {
        {{}, "", 0},
        {{"R$"}, "", 0},                                   // the chosen currency: never asked
        {{"US$"}, "de US$ => 2", 25},
        {{"FPK"}, "de FPK => 2", 12},
        {{"WQB$", "FPK"}, "de FPK => 2 / de WQB$ => 2", 37},
        {{"EUR", "US$"}, "de US$ => 2 / de EUR => 2", 37}, // another currency after the slots
    };
    for (const auto& c : casos) {
        const Fatores f = pedeFatores(c.moedas, QStringLiteral("R$"), QStringLiteral("WQB$"),
                                      [](const PerguntaFator&) { return std::optional<QString>(QStringLiteral("2")); });
        EXPECT_EQ(f.texto(0), QString::fromUtf8(c.texto)) << c.moedas.join(',').toStdString();
        EXPECT_EQ(f.brancosColchete(), c.brancos) << c.moedas.join(',').toStdString();
        EXPECT_EQ(f.colchete(1).isEmpty(), c.brancos == 0);
    }
    const Fatores eur = pedeFatores({"EUR", "US$"}, QStringLiteral("R$"), QStringLiteral("WQB$"),
                                    [](const PerguntaFator&) { return std::optional<QString>(QStringLiteral("2")); });
    EXPECT_EQ(eur.entradas().front().moeda, "US$"); // asked first: the slots come first
    EXPECT_EQ(eur.colchete(2), QStringLiteral("(Convertion Factor:") + QString(37, u' ') + QStringLiteral(")"));
    // The factor line in one language: its bracket and every entry, FPK's too.
    const Fatores tres = pedeFatores({"FPK", "US$", "WQB$"}, QStringLiteral("R$"), QStringLiteral("WQB$"),
                                     [](const PerguntaFator&) { return std::optional<QString>(QStringLiteral("2")); });
    const struct {
        quint8 idioma;
        const char* linha;
    } linhas[] = {{0, "(Fator de Conversão: de FPK => 2 / de US$ => 2 / de WQB$ => 2"},
                  {1, "(Factor de Conversion: de FPK => 2 / de US$ => 2 / de WQB$ => 2"},
                  {2, "(Convertion Factor: from FPK => 2 / from US$ => 2 / from WQB$ => 2"}};
    // The opening and the entries are joined by a single blank, and neither brings the closing
    // parenthesis; whoever prints the line has to add it.
    for (const auto& l : linhas)
        EXPECT_EQ(Fatores::aberturaColchete(l.idioma) + QLatin1Char(' ') + tres.texto(l.idioma), QString::fromUtf8(l.linha))
            << int(l.idioma);
    EXPECT_FALSE(leFator(QStringLiteral("-0,1")));
    EXPECT_FALSE(leFator(QStringLiteral("")));
    EXPECT_FALSE(leFator(QStringLiteral("nan")));
    // Zero is an accepted factor, unlike a negative one, and blanks around the number are ignored.
    EXPECT_EQ(leFator(QStringLiteral(" 0 ")), Decimal(0));
}

class RelatoriosQuadroBanco : public teste::TesteBanco {};

TEST_P(RelatoriosQuadroBanco, MoedaPadraoDaInstalacaoEmUsoEListaDeAnos)
{
    // Without the backend the test returns early and passes with nothing checked. This has to come
    // before BancoTeste is created for that backend.
    if (!bancoDisponivel())
        return;
    const teste::BancoTeste banco(GetParam());
    const QSqlDatabase d = banco.db();
    // Both names are cleared first, so each has exactly the row inserted here, with a currency
    // that differs from the other's.
    db::exec(d, QStringLiteral("DELETE FROM INSTALACAO WHERE NOME_FANTASIA IN ('FILIAL X', 'WQB')"));
    db::exec(d, QStringLiteral("INSERT INTO INSTALACAO (NOME_FANTASIA, MOEDA_PADRAO) VALUES ('WQB', 'R$')"));
    db::exec(d, QStringLiteral("INSERT INTO INSTALACAO (NOME_FANTASIA, MOEDA_PADRAO) VALUES ('FILIAL X', 'US$')"));
    EXPECT_EQ(moedaPadrao(d, QStringLiteral("FILIAL X")), "US$");
    EXPECT_EQ(moedaPadrao(d, QStringLiteral("OUTRA")), "R$");

    // The year list is drawn from the proposal numbers, so other proposals have to go before the
    // five known ones are added.
    db::exec(d, QStringLiteral("DELETE FROM PROPOSTA"));
    for (const char* n : {"612AB00001", "701AB00001", "905AB00001", "612AB00002", "PROJETISTA"})
        db::exec(d, QStringLiteral("INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA) VALUES (?, 0)"),
                 {QString::fromLatin1(n)});
    // The years come without repeats and newest first: digit 6 gives 2026 once for two proposals,
    // 9 gives 2019 and 7 gives 2017. "PROJETISTA" doesn't start with a digit and adds no year.
    EXPECT_EQ(listaAnos(d, QDate(2026, 12, 13)), (QStringList{"2026", "2019", "2017"}));
}

TEST_P(RelatoriosQuadroBanco, PropostasLidasPelaRegraDoPapel)
{
    if (!bancoDisponivel())
        return;
    const teste::BancoTeste banco(GetParam());
    const QSqlDatabase d = banco.db();
    db::exec(d, QStringLiteral("INSERT INTO CLIENTES (NOME_FANTASIA, SEGMENTO_MERCADO) VALUES ('CLIENTE ZZ', 'W-AP')"));
    // The two proposals differ in coordinator and estimator, so a role that sees only its own must
    // find exactly one of them.
    const struct {
        const char *numero, *coordenador, *orcamentista, *status;
        double valor;
    } linhas[] = {{"612ZZ00001", "101", "1011", "GT", 1500.25}, {"612ZZ00002", "102", "1021", "EM", 0}};
    for (const auto& l : linhas)
        db::exec(d,
                 QStringLiteral("INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, COD_COORDENADOR, COD_ORCAMENTISTA, "
                                "STATUS, VALOR_GANHO, NOME_FANTASIA, DATA_CONSULTA, DATA_PROPOSTA, MOEDA) VALUES (?, '0', "
                                "?, ?, ?, ?, 'CLIENTE ZZ', ?, ?, 'US$')"),
                 {QString::fromLatin1(l.numero), QString::fromLatin1(l.coordenador), QString::fromLatin1(l.orcamentista),
                  QString::fromLatin1(l.status), l.valor, QDate(2026, 12, 1), QDate(2026, 12, 5)});
    auto le = [&](const char* cargo, const char* codigo) {
        QString sql = QStringLiteral("SELECT ") + colunasPropostaLida() + QStringLiteral(" FROM ") + fromPropostaLida() +
                      QStringLiteral(" WHERE P.NUM_PROPOSTA LIKE '612ZZ%'");
        QVariantList valores;
        // acrescentaAcesso extends both the SQL text and the bound values. It needs the WHERE
        // already in place, and the ORDER BY can only be added afterwards.
        acrescentaAcesso(sql, valores, propostas::Autor{QStringLiteral("x"), QString::fromLatin1(cargo), QString::fromLatin1(codigo)});
        return lePropostas(d, sql + QStringLiteral(" ORDER BY P.NUM_PROPOSTA"), valores);
    };
    const std::vector<PropostaLida> todas = le("A", "");
    // The size is asserted because the rows are indexed next; with fewer than two, todas[0] could
    // lie outside the vector.
    ASSERT_EQ(todas.size(), 2u);
    EXPECT_EQ(todas[0].segmento, "W-AP");
    EXPECT_EQ(todas[0].valorGanho, *Decimal::deTexto(QStringLiteral("1500.25")));
    // Dates are expected as ISO text, year first, whichever database they were read from.
    EXPECT_EQ(todas[0].dataConsulta, "2026-12-01");
    EXPECT_EQ(todas[0].dataEmissao, "2026-12-05");
    EXPECT_EQ(todas[0].moeda, "US$");
    // Coordinator 101 and estimator 1021 each see the one proposal bearing their code, while role
    // "S" with code "1" sees none. Role "A" above was given both.
    EXPECT_EQ(le("C", "101").size(), 1u);
    EXPECT_EQ(le("O", "1021").size(), 1u);
    EXPECT_EQ(le("S", "1").size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Bancos, RelatoriosQuadroBanco, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);
