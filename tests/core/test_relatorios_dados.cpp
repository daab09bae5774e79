// The demo rows of the management reports in a new database: months of proposals in both
// divisions, every status with its split, the four classes, four currencies, clients of the three
// segment groups, the yearly objectives in every rating band with one key missing, and the sales
// plans of two coordinators with one month missing and one of zeros. On SQLite and PostgreSQL.
#include "db/Sql.h"
#include "demo/CargaDemo.h"
#include "proposals/Status.h"
#include "reports/Gerencial.h"
#include "session/Relogio.h"
#include "support/BancoTeste.h"
#include "support/Dados.h"
#include "support/TesteBanco.h"

#include <QDate>
#include <QElapsedTimer>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

using namespace vortiga;
using teste::BancoTeste;

namespace {

// Each test body runs once per value of teste::backends() and reads through the inherited banco.
// The bodies query without loading anything first, so the demo rows have to be in the database
// before a body starts. Only the last test deletes them and writes them again.
class DemoRelatoriosDados : public teste::TesteComBanco {};

// The three-character prefix of a month.
QString prefixoDe(const QDate& d)
{
    // Last digit of the year, then the month padded to two digits: March 2026 gives "603". With a
    // single year digit the same prefix comes back every ten years, which is why several checks
    // below also look at full dates.
    return QString::number(d.year() % 10) + QStringLiteral("%1").arg(d.month(), 2, 10, QLatin1Char('0'));
}

} // namespace

TEST_P(DemoRelatoriosDados, TrezeMesesNasDuasDivisoes)
{
    const QSqlDatabase d = banco.db();
    const QDate hoje = relogio::hoje();
    // Anchored on day 1, so addMonths changes only the month and the year and never has to shorten
    // the day, as it would going from the 31st to a month of 30 days.
    const QDate mes(hoje.year(), hoje.month(), 1);
    // Counting from 0 to 12 covers thirteen months, so the current month appears together with the
    // same month a year earlier: from December 2026 the prefixes run from "612" back to "512".
    for (const char* div : {"SE", "NE"})
        for (int atras = 0; atras < 13; ++atras) {
            const QDate m = mes.addMonths(-atras);
            const QString prefixo = prefixoDe(m) + QLatin1String(div);
            SCOPED_TRACE(prefixo.toStdString());
            // Declined proposals don't count towards the three, and this count takes in the
            // month's proposals whatever their comment text. The date check that follows is
            // limited to rows carrying the demo comment.
            EXPECT_GE(teste::conta(d, "SELECT COUNT(*) FROM PROPOSTA WHERE NUM_PROPOSTA LIKE ? AND STATUS <> 'DE'",
                                   {prefixo + QLatin1Char('%')}),
                      3);
            // The enquiry date lies in the number's month, never after today.
            QSqlQuery q = db::exec(d, "SELECT DATA_CONSULTA FROM PROPOSTA WHERE NUM_PROPOSTA LIKE ? AND "
                                      "COMENTARIOS_PROPOSTA LIKE ?",
                                   {prefixo + QLatin1Char('%'), QStringLiteral("%relatórios gerenciais%")});
            while (q.next()) {
                const QDate c = q.value(0).toDate();
                // The number holds only the last digit of the year, so the full year is compared:
                // a "612" proposal dated December 2016 would match the prefix and still fail here.
                EXPECT_EQ(c.year(), m.year());
                EXPECT_EQ(c.month(), m.month());
                EXPECT_LE(c, hoje);
            }
        }
    // Both divisions' coordinators and estimators.
    EXPECT_GT(teste::conta(d, "SELECT COUNT(*) FROM PROPOSTA WHERE NUM_PROPOSTA LIKE '___NE%' AND COD_COORDENADOR = '111' "
                              "AND COD_ORCAMENTISTA = '1111'"),
              24);
    for (const char* c : {"101", "102"})
        EXPECT_GT(teste::conta(d, "SELECT COUNT(*) FROM PROPOSTA WHERE NUM_PROPOSTA LIKE '___SE%' AND COD_COORDENADOR = ?",
                               {QString::fromLatin1(c)}),
                  24)
            << c;
    // Some 200 to 400 rows, numbers unique.
    const int n = teste::conta(d, "SELECT COUNT(*) FROM PROPOSTA WHERE COMENTARIOS_PROPOSTA LIKE ?",
                               {QStringLiteral("%relatórios gerenciais%")});
    // A range rather than an exact total, with both ends included, so demo rows can be added or
    // dropped without touching this test as long as the sum stays within it.
    EXPECT_GE(n, 200);
    EXPECT_LE(n, 400);
    // The inner SELECT collects the numbers used by demo rows, and the outer one groups all
    // proposals bearing those numbers, marked or not. A second version of a demo number, or a
    // clash with another proposal, therefore counts as a duplicate.
    EXPECT_EQ(teste::conta(d, "SELECT COUNT(*) FROM (SELECT NUM_PROPOSTA FROM PROPOSTA WHERE NUM_PROPOSTA IN (SELECT "
                              "NUM_PROPOSTA FROM PROPOSTA WHERE COMENTARIOS_PROPOSTA LIKE ?) GROUP BY NUM_PROPOSTA "
                              "HAVING COUNT(*) > 1) X",
                           {QStringLiteral("%relatórios gerenciais%")}),
              0);
    // Since each demo number occurs on one row only, a demo proposal with version '1' stands by
    // itself, without a version '0' row under the same number.
    EXPECT_GT(teste::conta(d, "SELECT COUNT(*) FROM PROPOSTA WHERE VERSAO_PROPOSTA = '1' AND COMENTARIOS_PROPOSTA LIKE ?",
                           {QStringLiteral("%relatórios gerenciais%")}),
              0);
    // This year's counters are past the numbers taken.
    for (const char* div : {"SE", "NE"}) {
        // The comparison below is strict, so the counter may not even equal a number in use: with
        // "612SE00007" present it has to be 8 or more.
        const int contador = db::scalar(d, "SELECT ULTIMO_NUM_PROPOSTA FROM DIV_VENDAS WHERE ANO = ? AND COD_DIV_VENDAS = ?",
                                        {hoje.year(), QString::fromLatin1(div)})
                                 .toInt();
        QSqlQuery q = db::exec(d, "SELECT NUM_PROPOSTA FROM PROPOSTA WHERE NUM_PROPOSTA LIKE ?",
                               {QString::number(hoje.year() % 10) + QStringLiteral("__") + QLatin1String(div) + "%"});
        while (q.next()) {
            const QString num = q.value(0).toString();
            // The year digit also matches proposals of earlier decades. A month still to come this
            // year gives them away: on 15 March 2026, "607SE00001" becomes 01/07/2026, which is
            // later than today, so it is not held against this year's counter. The current month
            // becomes 01/03/2026 and is checked.
            if (QDate::fromString(QStringLiteral("01/") + num.mid(1, 2) + QLatin1Char('/') + QString::number(hoje.year()),
                                  QStringLiteral("dd/MM/yyyy")) > hoje)
                continue; // ten years ago
            EXPECT_LT(num.mid(5).toInt(), contador) << num.toStdString();
        }
    }
}

TEST_P(DemoRelatoriosDados, CadaStatusComSuaDivisaoDeValoresEBombas)
{
    const QSqlDatabase d = banco.db();
    for (const char* div : {"SE", "NE"})
        for (const char* st : {"RE", "EM", "DE", "GT", "GP", "PE", "CA"}) {
            SCOPED_TRACE(std::string(div) + " " + st);
            // arg() replaces only %1 and leaves the last percent sign for LIKE, so "SE" yields
            // "___SE%". With two divisions and seven statuses, fourteen combinations each need at
            // least one demo row.
            EXPECT_GT(teste::conta(d, "SELECT COUNT(*) FROM PROPOSTA WHERE NUM_PROPOSTA LIKE ? AND STATUS = ? AND "
                                      "COMENTARIOS_PROPOSTA LIKE ?",
                                   {QStringLiteral("___%1%").arg(QLatin1String(div)), QString::fromLatin1(st),
                                    QStringLiteral("%relatórios gerenciais%")}),
                      0);
        }
    // The checks below read these columns by position: 4 to 8 are the total and its split in
    // money, 9 to 13 the same for pumps, and 14 the proposal date. Adding or moving a column here
    // means renumbering them.
    QSqlQuery q = db::exec(d, "SELECT NUM_PROPOSTA, VERSAO_PROPOSTA, STATUS, MOTIVO_PERDA_CANCELAMENTO, "
                              "VALOR_TOTAL_PROPOSTA, VALOR_ABERTO, VALOR_GANHO, VALOR_PERDIDO, VALOR_CANCELADO, "
                              "QTD_BOMBAS_PROPOSTA, QTD_BOMBAS_ABERTO, QTD_BOMBAS_GANHO, QTD_BOMBAS_PERDIDO, "
                              "QTD_BOMBAS_CANCELADO, DATA_PROPOSTA FROM PROPOSTA WHERE COMENTARIOS_PROPOSTA LIKE ?",
                           {QStringLiteral("%relatórios gerenciais%")});
    // The rows are copied out first because the loop below runs a further query for nearly every
    // proposal. That way the first result has been read to its end before the connection is used
    // again.
    std::vector<QSqlRecord> registros;
    while (q.next())
        registros.push_back(q.record());
    int vistas = 0;
    for (const QSqlRecord& r : registros) {
        ++vistas;
        const QString num = r.value(0).toString();
        SCOPED_TRACE(num.toStdString());
        const auto st = propostas::statusDoCodigo(r.value(2).toString());
        // The status is dereferenced from here on, so an unknown code has to stop the test at once
        // instead of only being noted.
        ASSERT_TRUE(st);
        // Amounts arrive as doubles and are turned into Decimal so they can be compared exactly. A
        // null column reads as 0.0, and a value that deDouble can't convert becomes zero.
        const auto dec = [&](int i) { return Decimal::deDouble(r.value(i).toDouble()).value_or(Decimal()); };
        const propostas::Valores v{dec(4), dec(5), dec(6), dec(7), dec(8)};
        const propostas::Bombas b{r.value(9).toLongLong(), r.value(10).toLongLong(), r.value(11).toLongLong(),
                                  r.value(12).toLongLong(), r.value(13).toLongLong()};
        // mostraValores must hand back the same figures it was given. The stored split is thus
        // already in the form that this function yields for the status, for money here and for
        // pumps on the next line.
        EXPECT_TRUE(propostas::mostraValores(*st, v) == v);
        EXPECT_TRUE(propostas::mostraValores(*st, b) == b);
        if (propostas::exigeMotivo(*st)) {
            // Only statuses for which exigeMotivo holds need a reason, and it must be one that
            // indiceMotivo finds for that very status, so a cancellation reason on a lost proposal
            // is no match unless it belongs to both.
            EXPECT_GE(propostas::indiceMotivo(*st, r.value(3).toString()), 0);
        }
        if (*st == propostas::Status::Declinada) {
            EXPECT_EQ(v.total, Decimal());
        } else {
            EXPECT_GT(v.total, Decimal());
            // The total is that of the basic pump lines.
            const double linhas =
                db::scalar(d, "SELECT SUM(QTD_BOMBAS * VALOR_UNIT_LIN_PROPOSTA) FROM LINHA_PROPOSTA WHERE "
                              "NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND TIPO_LINHA_PROPOSTA = 'B'",
                           {num, r.value(1)})
                    .toDouble();
            // The sum is worked out in floating point, hence a tolerance of half a cent instead of
            // equality: 3 pumps at 1500.25 must give 4500.75. A proposal without 'B' lines sums to
            // null, reads as 0 and fails, because its total is positive.
            EXPECT_NEAR(linhas, r.value(4).toDouble(), 0.005);
        }
        // A partial win needs something on both sides, in money and in pumps alike. With either
        // side at zero it would look just like a full win or a full loss.
        if (*st == propostas::Status::GanhaParcial) {
            EXPECT_GT(v.ganho, Decimal());
            EXPECT_GT(v.perdido, Decimal());
            EXPECT_GT(b.ganho, 0);
            EXPECT_GT(b.perdido, 0);
        }
        // The equality works in both directions: DATA_PROPOSTA must be null for registered and
        // declined proposals and filled in for the other statuses.
        const bool emitida = *st != propostas::Status::Registrada && *st != propostas::Status::Declinada;
        EXPECT_EQ(!r.value(14).isNull(), emitida);
    }
    // Without this count an empty result would skip the loop and let the whole test pass with
    // nothing checked.
    EXPECT_GT(vistas, 0);
}

TEST_P(DemoRelatoriosDados, ClassesMoedasESegmentos)
{
    const QSqlDatabase d = banco.db();
    const QString demo = QStringLiteral("%relatórios gerenciais%");
    for (const char* div : {"SE", "NE"}) {
        const QString p = QStringLiteral("___%1%").arg(QLatin1String(div));
        for (const char* c : {"C", "P", "E", "R"})
            EXPECT_GT(teste::conta(d, "SELECT COUNT(*) FROM PROPOSTA WHERE NUM_PROPOSTA LIKE ? AND CLASSE_PROPOSTA = ? "
                                      "AND COMENTARIOS_PROPOSTA LIKE ?",
                                   {p, QString::fromLatin1(c), demo}),
                      0)
                << div << " " << c;
        for (const char* m : {"R$", "US$", "FPK", "EUR"})
            EXPECT_GT(teste::conta(d, "SELECT COUNT(*) FROM PROPOSTA WHERE NUM_PROPOSTA LIKE ? AND MOEDA = ? "
                                      "AND COMENTARIOS_PROPOSTA LIKE ?",
                                   {p, QString::fromUtf8(m), demo}),
                      0)
                << div << " " << m;
        // Purchase proposals won, lost, cancelled and open.
        for (const char* st : {"GT", "GP", "PE", "CA", "EM"})
            EXPECT_GT(teste::conta(d, "SELECT COUNT(*) FROM PROPOSTA WHERE NUM_PROPOSTA LIKE ? AND CLASSE_PROPOSTA = 'C' "
                                      "AND STATUS = ? AND COMENTARIOS_PROPOSTA LIKE ?",
                                   {p, QString::fromLatin1(st), demo}),
                      0)
                << div << " C " << st;
        // Clients of the three segment groups, every client known with its contact.
        for (const char* g : {"W-%", "E-%", "O-%"})
            EXPECT_GT(teste::conta(d, "SELECT COUNT(*) FROM PROPOSTA P JOIN CLIENTES C ON C.NOME_FANTASIA = "
                                      "P.NOME_FANTASIA WHERE P.NUM_PROPOSTA LIKE ? AND C.SEGMENTO_MERCADO LIKE ? "
                                      "AND P.COMENTARIOS_PROPOSTA LIKE ?",
                                   {p, QString::fromLatin1(g), demo}),
                      0)
                << div << " " << g;
    }
    // Name, contact and department must all match one CONTATO row. A null contact or department on
    // the proposal equals nothing in SQL, so such a row is counted as lacking its contact.
    EXPECT_EQ(teste::conta(d, "SELECT COUNT(*) FROM PROPOSTA P WHERE COMENTARIOS_PROPOSTA LIKE ? AND NOT EXISTS "
                              "(SELECT 1 FROM CONTATO C WHERE C.NOME_FANTASIA = P.NOME_FANTASIA AND C.CONTATO = P.CONTATO "
                              "AND C.DEPTO = P.DEPTO)",
                           {demo}),
              0);
    // Several pump models among the lines.
    EXPECT_GE(teste::conta(d, "SELECT COUNT(DISTINCT MODELO) FROM LINHA_PROPOSTA L JOIN PROPOSTA P ON P.NUM_PROPOSTA = "
                              "L.NUM_PROPOSTA AND P.VERSAO_PROPOSTA = L.VERSAO_PROPOSTA WHERE P.COMENTARIOS_PROPOSTA LIKE ?",
                           {demo}),
              2);
    // The segment list of the reports reaches the three groups.
    const QStringList segmentos = gerencial::listaSegmentos(d);
    // startsWith is tested without the LIKE wildcard used above, and one segment per group is
    // enough.
    for (const char* g : {"W-", "E-", "O-"})
        EXPECT_TRUE(std::any_of(segmentos.begin(), segmentos.end(),
                                [g](const QString& s) { return s.startsWith(QLatin1String(g)); }))
            << g;
}

TEST_P(DemoRelatoriosDados, ObjetivosEmTodasAsFaixasComUmaChaveFaltando)
{
    const QSqlDatabase d = banco.db();
    const QDate hoje = relogio::hoje();
    const int ano = hoje.year();
    // Proposals (declined left out) of the year and key, and the month of the latest number.
    const auto media = [&](int a, const QString& condicao, const QVariantList& valores) {
        // The bound values follow the order of the question marks: number pattern, first and last
        // day of the year, then the key for the appended condition. For 2026 the pattern is "6%",
        // which also fits 2016, so the two dates are what pin the year.
        QVariantList v{QString::number(a % 10) + QLatin1Char('%'), QDate(a, 1, 1), QDate(a, 12, 31)};
        v += valores;
        QSqlQuery q = db::exec(d,
                               QStringLiteral("SELECT P.NUM_PROPOSTA FROM PROPOSTA P LEFT JOIN CLIENTES C ON "
                                              "C.NOME_FANTASIA = P.NOME_FANTASIA WHERE P.NUM_PROPOSTA LIKE ? AND "
                                              "P.STATUS <> 'DE' AND P.DATA_CONSULTA >= ? AND P.DATA_CONSULTA <= ? AND ") +
                                   condicao,
                               v);
        int n = 0, mes = 0;
        while (q.next()) {
            ++n;
            mes = std::max(mes, q.value(0).toString().mid(1, 2).toInt());
        }
        // The average runs over the months up to the latest number, not over twelve: 36 proposals
        // with the newest numbered "609..." give 36 / 9 = 4 a month. With no proposals mes stays
        // 0, and the result is 0 instead of a division by zero.
        return mes ? double(n) / mes : 0.0;
    };
    const auto objetivo = [&](int a, const char* tipo, const QString& chave) {
        return db::first(d, "SELECT QTD_PROPOSTAS FROM OBJETIVO_VENDAS WHERE ANO = ? AND TIPO = ? AND CLASSE = ?",
                         {a, QString::fromLatin1(tipo), chave});
    };
    const auto avaliacao = [&](int a, const char* tipo, const QString& chave, const QString& condicao) {
        const auto r = objetivo(a, tipo, chave);
        // A missing row gets its own text in parentheses, distinct from the "Sem objetivo" that
        // gerencial::avaliacao returns for an objective of zero, so the table below can tell an
        // absent key from a zero one.
        if (!r)
            return QStringLiteral("(sem objetivo)");
        return gerencial::avaliacao(r->value(0).toDouble(), media(a, condicao, {chave}), 0);
    };
    // Each condition holds exactly one question mark, filled with the key that avaliacao passes to
    // media. SUBSTR counts from 1, so position 4 is where the division starts, after the
    // three-character prefix.
    const QString porDivisao = QStringLiteral("SUBSTR(P.NUM_PROPOSTA, 4, 2) = ?");
    const QString porCoordenador = QStringLiteral("P.COD_COORDENADOR = ?");
    const QString porSegmento = QStringLiteral("C.SEGMENTO_MERCADO = ?");
    struct Caso {
        int ano;
        const char *tipo, *chave, *condicao, *esperado;
    };
    // The four division rows alone cover the four ratings. Coordinator 111 has an objective last
    // year and none this year, which is the key left out on purpose; filling it in would remove
    // the case of a report line without an objective.
    const Caso casos[] = {
        {ano, "D", "SE", "D", "Ótimo"},          {ano, "D", "NE", "D", "Regular"},
        {ano - 1, "D", "SE", "D", "Bom"},        {ano - 1, "D", "NE", "D", "Insatisfatório"},
        {ano, "I", "101", "I", "Bom"},           {ano, "I", "102", "I", "Insatisfatório"},
        {ano, "I", "111", "I", "(sem objetivo)"}, {ano - 1, "I", "111", "I", "Ótimo"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.ano).arg(QLatin1String(c.tipo), QLatin1String(c.chave)).toStdString());
        const QString cond = c.condicao[0] == 'D' ? porDivisao : porCoordenador;
        EXPECT_EQ(avaliacao(c.ano, c.tipo, QString::fromLatin1(c.chave), cond), QString::fromUtf8(c.esperado));
    }
    // Segments: every segment with proposals this year has its objective, and their ratings differ.
    QSet<QString> textos;
    QStringList chaves;
    {
        QSqlQuery q = db::exec(d, "SELECT CLASSE FROM OBJETIVO_VENDAS WHERE ANO = ? AND TIPO = 'S'", {ano});
        while (q.next())
            chaves << q.value(0).toString();
    }
    const int segmentos = static_cast<int>(chaves.size());
    for (const QString& s : chaves)
        textos.insert(avaliacao(ano, "S", s, porSegmento));
    EXPECT_GE(segmentos, 4);
    // A set keeps each rating once, so at least three different ratings have to occur among the
    // four or more segments.
    EXPECT_GE(textos.size(), 3);
    EXPECT_FALSE(textos.contains(QStringLiteral("(sem objetivo)")));
    // Every year and type present.
    for (const char* tipo : {"D", "I", "S"})
        for (int a : {ano - 1, ano})
            EXPECT_GT(teste::conta(d, "SELECT COUNT(*) FROM OBJETIVO_VENDAS WHERE ANO = ? AND TIPO = ?",
                                   {a, QString::fromLatin1(tipo)}),
                      0)
                << tipo << a;
}

TEST_P(DemoRelatoriosDados, PlanoDeDoisCoordenadoresComMesFaltandoEMesDeZeros)
{
    const QSqlDatabase d = banco.db();
    const int ano = relogio::hoje().year();
    QStringList coordenadores;
    QSqlQuery q = db::exec(d, "SELECT DISTINCT COD_COORDENADOR FROM PLANO_VENDAS ORDER BY 1");
    while (q.next())
        coordenadores << q.value(0).toString();
    // The query sorts the codes, so the lists can be compared whole: a third coordinator with a
    // plan fails just as a missing one does.
    EXPECT_EQ(coordenadores, (QStringList{"101", "102"}));
    // Both coordinators have class "C" proposals won in the plan's years.
    for (const QString& c : coordenadores)
        EXPECT_GT(teste::conta(d, "SELECT COUNT(*) FROM PROPOSTA WHERE COD_COORDENADOR = ? AND CLASSE_PROPOSTA = 'C' "
                                  "AND STATUS IN ('GT', 'GP')",
                               {c}),
                  0);
    // Two coordinators by twelve months make 24 rows, as last year has; this year is one short
    // because coordinator 101 has no March.
    EXPECT_EQ(teste::conta(d, "SELECT COUNT(*) FROM PLANO_VENDAS WHERE ANO = ?", {ano}), 23);
    EXPECT_EQ(teste::conta(d, "SELECT COUNT(*) FROM PLANO_VENDAS WHERE ANO = ?", {ano - 1}), 24);
    EXPECT_EQ(teste::conta(d, "SELECT COUNT(*) FROM PLANO_VENDAS WHERE ANO = ? AND COD_COORDENADOR = '101' AND MES = 3",
                           {ano}),
              0);
    const auto zeros = db::first(d, "SELECT * FROM PLANO_VENDAS WHERE ANO = ? AND COD_COORDENADOR = '102' AND MES = 2", {ano});
    ASSERT_TRUE(zeros);
    for (const char* c : {"VALOR_PEDIDOS_PREV", "QTD_BOMBAS_PREV", "QTD_VISITAS_PREV", "QTD_VISITAS_REAL", "REND_PROP_PREV"})
        EXPECT_EQ(zeros->value(QLatin1String(c)).toDouble(), 0.0) << c;
    // Of the 23 + 24 = 47 rows, all but the February row of zeros have these four forecasts above
    // zero, which leaves 46.
    EXPECT_EQ(teste::conta(d, "SELECT COUNT(*) FROM PLANO_VENDAS WHERE VALOR_PEDIDOS_PREV > 0 AND QTD_BOMBAS_PREV > 0 "
                              "AND QTD_VISITAS_PREV > 0 AND REND_PROP_PREV > 0"),
              46);
}

TEST_P(DemoRelatoriosDados, RefeitaDaMesmaFormaEDepressa)
{
    // The reports' demo rows written again on the database without them: as many rows of each
    // kind, in a fraction of a second on either database.
    const QSqlDatabase d = banco.db();
    const QVariantList demo{QStringLiteral("%relatórios gerenciais%")};
    // All four queries take the same single value. In the last two the comment pattern is compared
    // with a type or a coordinator code, which it never equals, so those simply count the rows of
    // their table.
    const char* const contagens[] = {
        "SELECT COUNT(*) FROM PROPOSTA WHERE COMENTARIOS_PROPOSTA LIKE ?",
        ("SELECT COUNT(*) FROM LINHA_PROPOSTA L WHERE EXISTS (SELECT 1 FROM PROPOSTA P WHERE P.NUM_PROPOSTA = "
         "L.NUM_PROPOSTA AND P.VERSAO_PROPOSTA = L.VERSAO_PROPOSTA AND P.COMENTARIOS_PROPOSTA LIKE ?)"),
        "SELECT COUNT(*) FROM OBJETIVO_VENDAS WHERE TIPO <> ?",
        "SELECT COUNT(*) FROM PLANO_VENDAS WHERE COD_COORDENADOR <> ?",
    };
    std::vector<int> antes;
    for (const char* c : contagens)
        antes.push_back(teste::conta(d, QString::fromLatin1(c), demo));
    // The lines must go before the proposals, since they are found through the proposals' comment.
    // Once those rows were deleted the subquery would return nothing and the lines would stay
    // behind.
    db::exec(d, "DELETE FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA IN (SELECT NUM_PROPOSTA FROM PROPOSTA WHERE "
                "COMENTARIOS_PROPOSTA LIKE ?)",
             demo);
    db::exec(d, "DELETE FROM PROPOSTA WHERE COMENTARIOS_PROPOSTA LIKE ?", demo);
    db::exec(d, "DELETE FROM OBJETIVO_VENDAS");
    db::exec(d, "DELETE FROM PLANO_VENDAS");
    QElapsedTimer t;
    t.start();
    {
        // The three loads share one transaction, and the commit happens inside the block, so the
        // measured time includes it.
        db::Transaction tr(d);
        demo::relatoriosDemoPropostas(d);
        demo::relatoriosDemoObjetivos(d);
        demo::relatoriosDemoPlano(d);
        tr.commit();
    }
    const qint64 ms = t.elapsed();
    std::printf("demo rows of the reports written in %lld ms\n", static_cast<long long>(ms));
    for (std::size_t i = 0; i < std::size(contagens); ++i)
        EXPECT_EQ(teste::conta(d, QString::fromLatin1(contagens[i]), demo), antes[i]) << contagens[i];
    // The ceiling of 20 seconds leaves ample room for a slow machine and catches only a gross
    // slowdown; the printed figure shows the real time.
    EXPECT_LT(ms, 20000);
}

INSTANTIATE_TEST_SUITE_P(Bancos, DemoRelatoriosDados, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);
