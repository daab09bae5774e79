// The proposal generator: versions with rows in all fifteen proposal tables, the split of value
// and pumps of each status, well-formed unique numbers far from the registered ones, the spread
// over months, divisions, coordinators, segments, classes, statuses and currencies, a second run
// beside the first, and the same rows for the same seed. On SQLite and PostgreSQL.
#include "db/Sql.h"
#include "proposals/GeradorPropostas.h"
#include "proposals/Status.h"
#include "proposals/Tabelas.h"
#include "support/BancoTeste.h"
#include "support/Dados.h"
#include "support/TesteBanco.h"

#include <QDate>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>

#include <vector>

using namespace vortiga;
using namespace vortiga::propostas;
using teste::BancoTeste;

namespace {

// The tests here fill a database through geraPropostas with fixed options, then read the rows back
// by SQL and check them against the status rules, the number format or a second database. What
// ties writing to reading is the comment text of PROPOSTA: generated versions are found by this
// LIKE pattern, so the proposals already in the database stay out of their counts. The other
// tables carry no such mark, so their queries join or select through PROPOSTA. The suite runs once
// for each backend.
const QString kGeradas = QStringLiteral("Proposta gerada%");

class GeradorPropostasBanco : public teste::TesteComBanco {};

// The order by number matters: the same-seed test pairs the rows of two databases by index, and
// without ORDER BY each server may return them in its own order.
std::vector<QSqlRecord> geradas(const QSqlDatabase& d)
{
    std::vector<QSqlRecord> l;
    QSqlQuery q = db::exec(d, "SELECT * FROM PROPOSTA WHERE COMENTARIOS_PROPOSTA LIKE ? ORDER BY NUM_PROPOSTA", {kGeradas});
    while (q.next())
        l.push_back(q.record());
    return l;
}

// A null column gives an empty text, and trimming keeps padding from the database out of the
// comparisons.
QString texto(const QSqlRecord& r, const char* coluna)
{
    return r.value(QLatin1String(coluna)).toString().trimmed();
}

} // namespace

TEST_P(GeradorPropostasBanco, DuzentasPropostasEmTodasAsQuinzeTabelas)
{
    const QSqlDatabase d = banco.db();
    OpcoesGerador o;
    o.quantas = 200;
    o.semente = 7;
    const ResumoGerador r = geraPropostas(d, o);
    EXPECT_EQ(r.propostas, 200);
    // One row per proposal in each of the fifteen tables would make exactly 3000; the strict
    // comparison asks for more, so some tables must hold several rows for a version.
    EXPECT_GT(r.linhas, 200 * 15);
    EXPECT_EQ(r.divisoes, (QStringList{"SE", "NE"}));
    EXPECT_TRUE(r.coordenadores.contains("101") && r.coordenadores.contains("102") && r.coordenadores.contains("111"));
    for (const QString& t : tabelasProposta()) {
        SCOPED_TRACE(t.toStdString());
        // DISTINCT counts a version once however many rows it has in the table, so 200 means that
        // no generated version is absent from it. The table name goes in through arg because a
        // name cannot be a bound value.
        EXPECT_EQ(teste::conta(d,
                               QStringLiteral("SELECT COUNT(*) FROM (SELECT DISTINCT T.NUM_PROPOSTA, T.VERSAO_PROPOSTA "
                                              "FROM %1 T JOIN PROPOSTA P ON P.NUM_PROPOSTA = T.NUM_PROPOSTA AND "
                                              "P.VERSAO_PROPOSTA = T.VERSAO_PROPOSTA WHERE P.COMENTARIOS_PROPOSTA LIKE ?) X")
                                   .arg(t),
                               {kGeradas}),
                  200);
    }
}

TEST_P(GeradorPropostasBanco, DivisaoDeValoresEBombasDeCadaStatus)
{
    const QSqlDatabase d = banco.db();
    OpcoesGerador o;
    o.quantas = 200;
    o.semente = 11;
    o.todasAsTabelas = false;
    geraPropostas(d, o);
    // The basic pump lines of each version, read once.
    QHash<QString, std::pair<double, qint64>> somas;
    {
        // A version with 2 pumps at 100 and 3 at 50 sums to 350 and 5 pumps. Lines of another
        // type, or with data sheet 'P', stay out, and so does a null TIPO_DATASHEET, as <> is not
        // true for null.
        QSqlQuery q = db::exec(d, "SELECT L.NUM_PROPOSTA, L.VERSAO_PROPOSTA, SUM(L.QTD_BOMBAS * L.VALOR_UNIT_LIN_PROPOSTA), "
                                  "SUM(L.QTD_BOMBAS) FROM LINHA_PROPOSTA L JOIN PROPOSTA P ON P.NUM_PROPOSTA = L.NUM_PROPOSTA "
                                  "AND P.VERSAO_PROPOSTA = L.VERSAO_PROPOSTA WHERE P.COMENTARIOS_PROPOSTA LIKE ? AND "
                                  "L.TIPO_LINHA_PROPOSTA = 'B' AND L.TIPO_DATASHEET <> 'P' "
                                  "GROUP BY L.NUM_PROPOSTA, L.VERSAO_PROPOSTA",
                               {kGeradas});
        while (q.next())
            somas.insert(q.value(0).toString() + q.value(1).toString(),
                         {q.value(2).toDouble(), q.value(3).toLongLong()});
    }
    const auto l = geradas(d);
    ASSERT_EQ(l.size(), 200u);
    QSet<QString> status;
    for (const QSqlRecord& r : l) {
        const QString num = texto(r, "NUM_PROPOSTA");
        SCOPED_TRACE(num.toStdString());
        const auto st = statusDoCodigo(texto(r, "STATUS"));
        // It must stop the test here, since st is dereferenced from now on.
        ASSERT_TRUE(st);
        status.insert(texto(r, "STATUS"));
        // A null amount reads as 0.0, and a number that Decimal cannot take becomes zero.
        const auto dec = [&](const char* c) {
            return Decimal::deDouble(r.value(QLatin1String(c)).toDouble()).value_or(Decimal());
        };
        const auto n = [&](const char* c) { return r.value(QLatin1String(c)).toLongLong(); };
        // The values are given by position: total, open, won, lost, cancelled. A column out of
        // place would still compile and be checked under the wrong heading.
        const Valores v{dec("VALOR_TOTAL_PROPOSTA"), dec("VALOR_ABERTO"), dec("VALOR_GANHO"), dec("VALOR_PERDIDO"),
                        dec("VALOR_CANCELADO")};
        const Bombas b{n("QTD_BOMBAS_PROPOSTA"), n("QTD_BOMBAS_ABERTO"), n("QTD_BOMBAS_GANHO"), n("QTD_BOMBAS_PERDIDO"),
                       n("QTD_BOMBAS_CANCELADO")};
        // The stored split must come back unchanged from the status rule, so an amount held where
        // the status shows none fails here.
        EXPECT_TRUE(mostraValores(*st, v) == v);
        EXPECT_TRUE(mostraValores(*st, b) == b);
        if (exigeMotivo(*st)) {
            EXPECT_GE(indiceMotivo(*st, texto(r, "MOTIVO_PERDA_CANCELAMENTO")), 0);
        }
        // The key is number followed by version, as in the insertion above. A version without
        // basic pump lines is not in the hash and gives zero for both sums, which then fails the
        // pump check unless it was declined.
        const auto soma = somas.value(num + texto(r, "VERSAO_PROPOSTA"));
        if (*st == Status::Declinada) {
            EXPECT_EQ(v.total, Decimal());
            EXPECT_EQ(b.total, 0);
        } else {
            // The sum is made in floating point, so half a cent of difference is accepted.
            EXPECT_NEAR(soma.first, r.value("VALOR_TOTAL_PROPOSTA").toDouble(), 0.005);
            EXPECT_EQ(soma.second, b.total);
            EXPECT_GT(b.total, 0);
        }
        if (*st == Status::GanhaParcial) {
            EXPECT_GT(v.ganho, Decimal());
            EXPECT_GT(v.perdido, Decimal());
            EXPECT_GT(b.ganho, 0);
            EXPECT_GT(b.perdido, 0);
        }
        // Equality works both ways: a declined or registered proposal must have no date, and one
        // of any other status must have it.
        EXPECT_EQ(r.value("DATA_PROPOSTA").isNull(),
                  *st == Status::Declinada || *st == Status::Registrada);
    }
    // This depends on the seed and on the quantity: a smaller run might miss a status.
    EXPECT_EQ(status.size(), 7);
    // Only PROPOSTA and LINHA_PROPOSTA were asked for.
    EXPECT_EQ(teste::conta(d, "SELECT COUNT(*) FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA IN (SELECT NUM_PROPOSTA FROM "
                              "PROPOSTA WHERE COMENTARIOS_PROPOSTA LIKE ?)",
                           {kGeradas}),
              0);
}

TEST_P(GeradorPropostasBanco, NumerosBemFormadosUnicosESegundaRodada)
{
    const QSqlDatabase d = banco.db();
    const QDate hoje(2026, 3, 17);
    OpcoesGerador o;
    o.quantas = 200;
    o.semente = 3;
    o.hoje = hoje;
    // The current month counts as one of the thirty: from March 2026 back to October 2023, hence
    // the lower bound on the enquiry date and the four years expected below.
    o.meses = 30;
    o.todasAsTabelas = false;
    const int antes = teste::conta(d, "SELECT COUNT(*) FROM PROPOSTA");
    geraPropostas(d, o);
    // Only the seed changes, so the second run draws over the same months and divisions and has to
    // avoid the numbers the first one left.
    o.semente = 4;
    geraPropostas(d, o);
    EXPECT_EQ(teste::conta(d, "SELECT COUNT(*) FROM PROPOSTA"), antes + 400);

    // For example, 603SE50012 splits into year digit 6, month 03, division SE and sequence 50012.
    // One digit is enough for the year because the window is shorter than ten years.
    const QRegularExpression forma(QStringLiteral("^(\\d)(0[1-9]|1[0-2])(SE|NE)(\\d{5,6})$"));
    const auto l = geradas(d);
    ASSERT_EQ(l.size(), 400u);
    QSet<QString> numeros, anos, divisoes, coordenadores, classes, moedas, clientes;
    for (const QSqlRecord& r : l) {
        const QString num = texto(r, "NUM_PROPOSTA");
        SCOPED_TRACE(num.toStdString());
        const auto m = forma.match(num);
        ASSERT_TRUE(m.hasMatch());
        EXPECT_GE(m.captured(4).toInt(), 50000);
        EXPECT_FALSE(numeros.contains(num));
        numeros.insert(num);
        // The enquiry date lies in the number's month, within the months asked for, not after today.
        const QDate c = r.value("DATA_CONSULTA").toDate();
        EXPECT_EQ(c.year() % 10, m.captured(1).toInt());
        EXPECT_EQ(c.month(), m.captured(2).toInt());
        EXPECT_LE(c, hoje);
        EXPECT_GE(c, QDate(2023, 10, 1));
        anos.insert(QString::number(c.year()));
        divisoes.insert(m.captured(3));
        coordenadores.insert(texto(r, "COD_COORDENADOR"));
        classes.insert(texto(r, "CLASSE_PROPOSTA"));
        moedas.insert(texto(r, "MOEDA"));
        clientes.insert(texto(r, "NOME_FANTASIA"));
        // The coordinator and the estimator belong to the number's division.
        EXPECT_EQ(texto(r, "COD_COORDENADOR") == "111", m.captured(3) == "NE");
        EXPECT_EQ(texto(r, "COD_ORCAMENTISTA") == "1111", m.captured(3) == "NE");
    }
    EXPECT_EQ(anos.size(), 4);
    EXPECT_EQ(divisoes.size(), 2);
    EXPECT_EQ(coordenadores.size(), 3);
    EXPECT_EQ(classes, (QSet<QString>{"C", "P", "E", "R"}));
    EXPECT_EQ(moedas, (QSet<QString>{"R$", "US$", "FPK", "EUR"}));
    // Clients of the three segment groups.
    for (const char* g : {"W-%", "E-%", "O-%"})
        EXPECT_GT(teste::conta(d, "SELECT COUNT(*) FROM PROPOSTA P JOIN CLIENTES C ON C.NOME_FANTASIA = P.NOME_FANTASIA "
                                  "WHERE P.COMENTARIOS_PROPOSTA LIKE ? AND C.SEGMENTO_MERCADO LIKE ?",
                               {kGeradas, QString::fromLatin1(g)}),
                  0)
            << g;
    // The registered proposals are untouched by the counters of the generated ones.
    EXPECT_EQ(teste::conta(d, "SELECT COUNT(*) FROM PROPOSTA WHERE COMENTARIOS_PROPOSTA NOT LIKE ? OR "
                              "COMENTARIOS_PROPOSTA IS NULL",
                           {kGeradas}),
              antes);
}

TEST_P(GeradorPropostasBanco, MesmaSementeMesmasPropostas)
{
    // The other database is always SQLite: on the server this compares the two kinds.
    BancoTeste outro("sqlite", true, QStringLiteral("gerador_outro"));
    OpcoesGerador o;
    o.quantas = 50;
    o.semente = 21;
    // A fixed day keeps the result independent of when the test runs.
    o.hoje = QDate(2025, 8, 2);
    geraPropostas(banco.db(), o);
    geraPropostas(outro.db(), o);
    const auto a = geradas(banco.db()), b = geradas(outro.db());
    // Stops before the loop, which indexes both lists by the size of the first.
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i)
        for (const char* c : {"NUM_PROPOSTA", "VERSAO_PROPOSTA", "STATUS", "CLASSE_PROPOSTA", "MOEDA", "COD_COORDENADOR",
                              "NOME_FANTASIA", "VALOR_TOTAL_PROPOSTA", "VALOR_GANHO", "DATA_CONSULTA"})
            EXPECT_EQ(texto(a[i], c), texto(b[i], c)) << c;
}

// Run by hand (--gtest_also_run_disabled_tests) to see how long the benchmark's rows take.
TEST_P(GeradorPropostasBanco, DISABLED_CemMilPropostas)
{
    QElapsedTimer t;
    t.start();
    // The seed, the date and the tables keep their defaults; only the quantity is set.
    OpcoesGerador o;
    o.quantas = 100000;
    const ResumoGerador r = geraPropostas(banco.db(), o);
    std::printf("%d propostas, %d linhas em %lld ms\n", r.propostas, r.linhas, static_cast<long long>(t.elapsed()));
    EXPECT_EQ(r.propostas, 100000);
}

// Without this instantiation the parameterised tests above would have no backend to run on.
INSTANTIATE_TEST_SUITE_P(Bancos, GeradorPropostasBanco, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);
