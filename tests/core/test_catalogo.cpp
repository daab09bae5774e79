// The demo catalogue of a new database and the large generated catalogue: physical
// consistency of the stored curves and completeness of the tables the selection reads.
#include "demo/CatalogoDemo.h"
#include "db/Sql.h"
#include "support/BancoTeste.h"
#include "support/TesteBanco.h"

#include <QHash>
#include <QSqlError>
#include <QMap>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <cmath>
#include <memory>
#include <numbers>
#include <optional>

using namespace vortiga;
using teste::BancoTeste;

namespace {

// ---------------------------------------------------------------------------------------------
// Reading the curves

struct Curva {
    QString modelo, tamanho;
    int rotacao = 0, freq = 0, dInt = 0, dExt = 0;
    // pontos, q and y run in parallel: index i of the three comes from the same table row. Code
    // that walks one of them by the size of another relies on this.
    QVector<int> pontos;
    QVector<double> q, y;

    // The separator keeps model and size apart, since model names contain spaces and hyphens
    // themselves, as in TORVEGOLT FENDRIX with size names such as 32-160.
    QString chaveTamanho() const { return modelo + QLatin1Char('|') + tamanho; }
    QString chaveRotacao() const { return QStringLiteral("%1|%2|%3").arg(chaveTamanho()).arg(rotacao).arg(freq); }
    // Identifies one curve and joins the head, efficiency and NPSH curves of the same impeller.
    // The outer diameter comes from a different column in each table, so a curve finds its partner
    // only if these columns hold the same whole number.
    QString chave() const { return QStringLiteral("%1|%2|%3").arg(chaveRotacao()).arg(dInt).arg(dExt); }
    std::string nome() const { return chave().toStdString(); }
    // Index of the highest y, the first one on a tie. Callers use it as a subscript at once, so
    // the curve must have a point; leCurvas guarantees that, as it creates a curve only when it
    // has a row to put in it.
    int picoIndice() const { return int(std::max_element(y.begin(), y.end()) - y.begin()); }
};

// The three detail tables differ in their own name and in the names of three columns. Holding
// these names as data lets leCurvas read them with one query text.
struct Tabela {
    const char* tabela;
    const char* externo;
    const char* colQ;
    const char* colY;
};
constexpr Tabela kAltura{"CURVA_BOMBA_DETALHE", "DIAM_ROTOR_EXTERNO_CUR_BOM", "CURVA_BOMBA_Q", "CURVA_BOMBA_H"};
constexpr Tabela kRendimento{"CURVA_RENDIMENTO_DETALHE", "DIAM_ROTOR_EXTERNO_CUR_REN", "CURVA_RENDIMENTO_Q",
                             "CURVA_RENDIMENTO_H"};
constexpr Tabela kNpsh{"CURVA_NPSH_DETALHE", "DIAM_ROTOR_EXTERNO_CUR_NPS", "CURVA_NPSH_Q", "CURVA_NPSH_H"};

// The curves of a detail table, each with its points in PONTO order; `modelos` is a LIKE pattern.
QVector<Curva> leCurvas(const QSqlDatabase& d, const Tabela& t, const QString& modelos = QStringLiteral("%"))
{
    // Table and column names cannot be bound as parameters, so they are put into the text; only
    // the LIKE pattern is bound. The sort order matters twice: it keeps the rows of one curve
    // together and puts its points in PONTO order.
    QSqlQuery q = db::exec(d,
                           QStringLiteral("SELECT MODELO, TAMANHO, ROTACAO, FREQ, DIAM_ROTOR_INTERNO, %1, PONTO, %2, %3 "
                                          "FROM %4 WHERE MODELO LIKE ? ORDER BY MODELO, TAMANHO, ROTACAO, FREQ, "
                                          "DIAM_ROTOR_INTERNO, %1, PONTO")
                               .arg(QLatin1String(t.externo), QLatin1String(t.colQ), QLatin1String(t.colY),
                                    QLatin1String(t.tabela)),
                           {modelos});
    QVector<Curva> curvas;
    while (q.next()) {
        Curva c;
        c.modelo = q.value(0).toString();
        c.tamanho = q.value(1).toString();
        c.rotacao = q.value(2).toInt();
        c.freq = q.value(3).toInt();
        c.dInt = q.value(4).toInt();
        c.dExt = q.value(5).toInt();
        // A new curve starts when the key differs from that of the last one. Comparing with the
        // last alone is enough because the rows are sorted; unsorted rows would split one curve
        // into several with the same key.
        if (curvas.isEmpty() || curvas.last().chave() != c.chave())
            curvas.append(c);
        // Taken after the append, which may move the elements, so the reference is good for this
        // row's three additions.
        Curva& atual = curvas.last();
        atual.pontos.append(q.value(6).toInt());
        atual.q.append(q.value(7).toDouble());
        atual.y.append(q.value(8).toDouble());
    }
    return curvas;
}

// Linear interpolation within the curve's flow range.
std::optional<double> valorEm(const Curva& c, double q)
{
    // There is no extrapolation: a flow outside the curve has no value, and callers read that as
    // the pump not reaching this flow. Both ends belong to the range.
    if (c.q.isEmpty() || q < c.q.first() || q > c.q.last())
        return std::nullopt;
    // Takes the first segment whose upper end reaches q. Between the points (100, 60) and (120,
    // 50), q = 105 gives 60 + (-10) * 5 / 20 = 57.5. The flows must rise strictly, as
    // verificaPontos demands, or the divisor could be zero.
    for (int i = 1; i < c.q.size(); ++i)
        if (q <= c.q[i])
            return c.y[i - 1] + (c.y[i] - c.y[i - 1]) * (q - c.q[i - 1]) / (c.q[i] - c.q[i - 1]);
    // Reached by a curve of a single point, where the loop has no segment to look at and q equals
    // that point's flow.
    return c.y.last();
}

// Curves grouped by a key function, in stored order.
template <typename F>
QMap<QString, QVector<const Curva*>> agrupa(const QVector<Curva>& curvas, F chave)
{
    // The groups hold pointers into curvas, so that vector must outlive them and stay unchanged. A
    // group comes into being with its first curve and so has at least one element, which lets
    // callers dereference the result of max_element without a check.
    QMap<QString, QVector<const Curva*>> grupos;
    for (const Curva& c : curvas)
        grupos[chave(c)].append(&c);
    return grupos;
}

// Values rounded to 0.01 agree with the exact law within 2 % plus two roundings.
bool confere(double medido, double esperado) { return std::abs(medido - esperado) <= 0.02 * std::abs(esperado) + 0.011; }

// Shows the first 12 failures and an ellipsis if there are more, so that one systematic error in
// hundreds of curves does not flood the test log.
QString lista(const QStringList& falhas)
{
    return falhas.mid(0, 12).join(QLatin1Char('\n')) + (falhas.size() > 12 ? QStringLiteral("\n…") : QString());
}
// The argument appears twice. When a check call is passed and fails, it runs again to build the
// message, so the checks must have no side effects and give the same list each time.
#define SEM_FALHAS(falhas) EXPECT_TRUE((falhas).isEmpty()) << lista(falhas).toStdString()

// ---------------------------------------------------------------------------------------------
// Checks shared by the demo and the generated catalogue

QStringList verificaPontos(const QVector<Curva>& curvas, int minimo, int maximo)
{
    QStringList falhas;
    for (const Curva& c : curvas) {
        // Both limits are inclusive.
        if (c.pontos.size() < minimo || c.pontos.size() > maximo)
            falhas << QStringLiteral("%1: %2 pontos").arg(c.chave()).arg(c.pontos.size());
        // PONTO must count from 1 without gaps or repeats. With points 1, 2, 4 the third is
        // reported, because 4 stands where 3 is expected.
        for (int i = 0; i < c.pontos.size(); ++i)
            if (c.pontos[i] != i + 1)
                falhas << QStringLiteral("%1: PONTO %2 na posição %3").arg(c.chave()).arg(c.pontos[i]).arg(i + 1);
        // Equal flows fail too, because valorEm divides by the difference between neighbouring
        // flows.
        for (int i = 1; i < c.q.size(); ++i)
            if (c.q[i] <= c.q[i - 1])
                falhas << QStringLiteral("%1: vazão não sobe no ponto %2").arg(c.chave()).arg(i + 1);
    }
    return falhas;
}

QStringList verificaAlturas(const QVector<Curva>& curvas)
{
    // Starts from the general point checks and adds the failures particular to head curves, so one
    // list reports both.
    QStringList falhas = verificaPontos(curvas, 10, 20);
    for (const Curva& c : curvas) {
        if (c.q.isEmpty() || c.q.first() != 0.0)
            falhas << QStringLiteral("%1: não começa na vazão 0").arg(c.chave());
        // The head must fall strictly, so one flow belongs to one head. Together with the check of
        // the last point below, this makes the whole curve positive.
        for (int i = 1; i < c.y.size(); ++i)
            if (c.y[i] >= c.y[i - 1])
                falhas << QStringLiteral("%1: altura não cai no ponto %2").arg(c.chave()).arg(i + 1);
        if (!c.y.isEmpty() && c.y.last() <= 0)
            falhas << QStringLiteral("%1: altura final %2").arg(c.chave()).arg(c.y.last());
    }
    return falhas;
}

// Smaller impellers against the largest of the same size and speed: Q ∝ D, H ∝ D².
QStringList verificaRebaixamento(const QVector<Curva>& curvas, double expoenteY)
{
    QStringList falhas;
    // One group holds the impellers of one size at one speed and frequency, so diameter is what
    // differs between its curves.
    const auto grupos = agrupa(curvas, [](const Curva& c) { return c.chaveRotacao(); });
    for (auto it = grupos.begin(); it != grupos.end(); ++it) {
        // The reference is the curve with the largest inner diameter column. If two curves shared
        // that value, the first would be the reference and the other would have to match it with a
        // ratio of 1.
        const Curva* maior = *std::max_element(it->begin(), it->end(),
                                               [](const Curva* a, const Curva* b) { return a->dInt < b->dInt; });
        for (const Curva* c : *it) {
            if (c == maior)
                continue;
            // The cast comes before the division; dividing the two integers would give 0 for a
            // smaller impeller. For 150 mm against 200 mm r is 0.75, so flows must be 75 % and,
            // with exponent 2, heads 56.25 % of the reference.
            const double r = double(c->dInt) / maior->dInt;
            // Points are compared by index, point i against point i, so curves of different length
            // cannot be compared and are reported once instead of at each point.
            if (c->q.size() != maior->q.size()) {
                falhas << QStringLiteral("%1: %2 pontos, o maior rotor %3").arg(c->chave()).arg(c->q.size()).arg(maior->q.size());
                continue;
            }
            for (int i = 0; i < c->q.size(); ++i) {
                if (!confere(c->q[i], maior->q[i] * r))
                    falhas << QStringLiteral("%1: Q%2 %3, esperado %4").arg(c->chave()).arg(i + 1).arg(c->q[i]).arg(maior->q[i] * r);
                // An exponent of 0 switches off the y comparison. The efficiency curves use that:
                // their flows follow the law, while their values are judged by verificaRendimento.
                if (expoenteY > 0 && !confere(c->y[i], maior->y[i] * std::pow(r, expoenteY)))
                    falhas << QStringLiteral("%1: H%2 %3, esperado %4")
                                  .arg(c->chave())
                                  .arg(i + 1)
                                  .arg(c->y[i])
                                  .arg(maior->y[i] * std::pow(r, expoenteY));
            }
        }
    }
    return falhas;
}

// The same impeller at every speed of its size: Q ∝ n, and y ∝ n^expoenteY (0: y not compared).
QStringList verificaAfinidade(const QVector<Curva>& curvas, double expoenteY)
{
    QStringList falhas;
    const auto grupos =
        agrupa(curvas, [](const Curva& c) { return QStringLiteral("%1|%2|%3").arg(c.chaveTamanho()).arg(c.dInt).arg(c.dExt); });
    for (auto it = grupos.begin(); it != grupos.end(); ++it) {
        // The fastest curve is the reference: the slower ones have the smaller rounding errors.
        const Curva* ref = *std::max_element(it->begin(), it->end(),
                                             [](const Curva* a, const Curva* b) { return a->rotacao < b->rotacao; });
        for (const Curva* c : *it) {
            if (c == ref)
                continue;
            // From 3500 to 1750 rpm s is 0.5: the flows must halve and, with exponent 2, the heads
            // or NPSH values must fall to a quarter.
            const double s = double(c->rotacao) / ref->rotacao;
            // The law holds between corresponding points, so both curves need the same number of
            // them before the index can pair them.
            if (c->q.size() != ref->q.size()) {
                falhas << QStringLiteral("%1: %2 pontos, %3 em %4 rpm").arg(c->chave()).arg(c->q.size()).arg(ref->q.size()).arg(ref->rotacao);
                continue;
            }
            for (int i = 0; i < c->q.size(); ++i) {
                if (!confere(c->q[i], ref->q[i] * s))
                    falhas << QStringLiteral("%1: Q%2 %3, esperado %4").arg(c->chave()).arg(i + 1).arg(c->q[i]).arg(ref->q[i] * s);
                if (expoenteY > 0 && !confere(c->y[i], ref->y[i] * std::pow(s, expoenteY)))
                    falhas << QStringLiteral("%1: y%2 %3, esperado %4")
                                  .arg(c->chave())
                                  .arg(i + 1)
                                  .arg(c->y[i])
                                  .arg(ref->y[i] * std::pow(s, expoenteY));
            }
        }
    }
    return falhas;
}

// Every head curve has its efficiency curve, peaking between 50 and 88 % near the head curve's
// best-efficiency region; trimmed impellers peak lower and at a lower flow.
QStringList verificaRendimento(const QVector<Curva>& alturas, const QVector<Curva>& rendimentos)
{
    QStringList falhas = verificaPontos(rendimentos, 8, 20);
    // Pointers into rendimentos, which is not changed while the index is in use.
    QHash<QString, const Curva*> porChave;
    for (const Curva& c : rendimentos)
        porChave.insert(c.chave(), &c);
    // Goes one way: a head curve without an efficiency curve is reported, an efficiency curve
    // without a head curve is not.
    for (const Curva& h : alturas)
        if (!porChave.contains(h.chave()))
            falhas << QStringLiteral("%1: sem curva de rendimento").arg(h.chave());
    for (const Curva& c : rendimentos) {
        const double pico = c.y[c.picoIndice()];
        if (pico < 50 || pico > 88)
            falhas << QStringLiteral("%1: rendimento máximo %2 %").arg(c.chave()).arg(pico);
        // A peak at the first or last point would mean that the curve rises or falls all the way,
        // and the best-efficiency flow could not be read from it.
        if (c.picoIndice() == 0 || c.picoIndice() == c.y.size() - 1)
            falhas << QStringLiteral("%1: o máximo está na ponta da curva").arg(c.chave());
        for (double v : c.y)
            if (v < 0 || v > 100)
                falhas << QStringLiteral("%1: rendimento %2").arg(c.chave()).arg(v);
    }
    const auto grupos = agrupa(rendimentos, [](const Curva& c) { return c.chaveRotacao(); });
    for (auto it = grupos.begin(); it != grupos.end(); ++it) {
        const Curva* maior = *std::max_element(it->begin(), it->end(),
                                               [](const Curva* a, const Curva* b) { return a->dInt < b->dInt; });
        for (const Curva* c : *it) {
            if (c == maior)
                continue;
            // An equal peak is accepted here, since trimming may cost less than the stored
            // decimals show. The flow of the peak in the next check must be strictly lower.
            if (c->y[c->picoIndice()] > maior->y[maior->picoIndice()])
                falhas << QStringLiteral("%1: rotor rebaixado com rendimento maior").arg(c->chave());
            if (c->q[c->picoIndice()] >= maior->q[maior->picoIndice()])
                falhas << QStringLiteral("%1: rotor rebaixado com pico em vazão maior").arg(c->chave());
        }
    }
    return falhas;
}

QStringList verificaNpsh(const QVector<Curva>& npsh)
{
    QStringList falhas = verificaPontos(npsh, 5, 20);
    for (const Curva& c : npsh) {
        // The required NPSH must be positive from the first point on; as the loop below demands a
        // strict rise, the later points are then positive too.
        if (c.y.first() <= 0)
            falhas << QStringLiteral("%1: NPSH inicial %2").arg(c.chave()).arg(c.y.first());
        for (int i = 1; i < c.y.size(); ++i)
            if (c.y[i] <= c.y[i - 1])
                falhas << QStringLiteral("%1: NPSH não sobe no ponto %2").arg(c.chave()).arg(i + 1);
    }
    return falhas;
}

// NPSH curves of the smallest and the largest impeller of every size and speed.
QStringList verificaNpshDosRotoresExtremos(const QVector<Curva>& alturas, const QVector<Curva>& npsh,
                                           const QSet<QString>& tamanhosSemNpsh)
{
    QStringList falhas;
    QSet<QString> comNpsh;
    for (const Curva& c : npsh)
        comNpsh.insert(c.chave());
    const auto grupos = agrupa(alturas, [](const Curva& c) { return c.chaveRotacao(); });
    for (auto it = grupos.begin(); it != grupos.end(); ++it) {
        // The curves of a group share their size, so looking at the first one is enough to skip
        // the whole group.
        if (tamanhosSemNpsh.contains(it->first()->chaveTamanho()))
            continue;
        // Compares pointers by diameter and gives iterators, hence the dereference in the loop
        // below. In a group with a single impeller both are the same curve, and a missing NPSH
        // curve is then listed twice.
        const auto [menor, maior] = std::minmax_element(it->begin(), it->end(),
                                                        [](const Curva* a, const Curva* b) { return a->dInt < b->dInt; });
        for (const Curva* c : {*menor, *maior})
            if (!comNpsh.contains(c->chave()))
                falhas << QStringLiteral("%1: sem curva de NPSH").arg(c->chave());
    }
    return falhas;
}

// A query whose rows are all read at once, so that other statements can run while it is walked:
// the server driver reads a forward-only result row by row and loses the rest at the next statement.
QSqlQuery leTudo(const QSqlDatabase& d, const QString& sql, const QVariantList& valores = {})
{
    // The query is left scrollable, Qt's default, instead of being set to forward-only. That is
    // what makes it fit for the outer loop of nested queries.
    QSqlQuery q(d);
    // Failures are thrown with the driver's text, so a mistake in the SQL ends the test with its
    // reason instead of looking like an empty result.
    if (!q.prepare(sql))
        throw db::DbError(q.lastError().text());
    // Values are bound by position and must stand in the order of the question marks.
    for (const QVariant& v : valores)
        q.addBindValue(v);
    if (!q.exec())
        throw db::DbError(q.lastError().text());
    return q;
}

int conta(const QSqlDatabase& d, const QString& sql, const QVariantList& valores = {})
{
    // A missing or null value also becomes 0, so a check that expects 0 is meaningful only for
    // statements that return a row, as COUNT(*) does.
    return db::scalar(d, sql, valores).toInt();
}

// ---------------------------------------------------------------------------------------------
// The demo catalogue, read once per backend for all its tests

class CatalogoDemo : public teste::TesteBanco {
protected:
    // Keeps the database together with the curves read from it, one such set for each backend in
    // demos.
    struct Demo {
        std::unique_ptr<BancoTeste> banco;
        QVector<Curva> alturas, rendimentos, npsh;
    };

    // gtest calls this before each test, but the database is built and the curves are read just
    // the first time a backend comes up. The tests therefore share one database and must leave its
    // rows unchanged.
    void SetUp() override
    {
        if (!bancoDisponivel())
            return;
        Demo& demo = demos[GetParam()];
        // Looking up a new backend in demos has just created an entry with a null banco, which
        // marks it as not loaded yet.
        if (!demo.banco) {
            demo.banco = std::make_unique<BancoTeste>(GetParam(), true, QString::fromStdString("catalogo_demo_" + GetParam()));
            demo.alturas = leCurvas(demo.banco->db(), kAltura);
            demo.rendimentos = leCurvas(demo.banco->db(), kRendimento);
            demo.npsh = leCurvas(demo.banco->db(), kNpsh);
        }
        banco = demo.banco.get();
        // The static members point the tests to the current backend's data. QVector is implicitly
        // shared, so these assignments do not copy the points.
        alturas = demo.alturas;
        rendimentos = demo.rendimentos;
        npsh = demo.npsh;
    }
    // Runs once after the suite's last test, not after each backend's tests. The raw pointer is
    // reset before demos is cleared, because demos owns the object it points to; the databases go
    // here and not during static destruction.
    static void TearDownTestSuite()
    {
        alturas.clear();
        rendimentos.clear();
        npsh.clear();
        banco = nullptr;
        demos.clear();
    }
    static QSqlDatabase d() { return banco->db(); }

    static const Curva* curva(const QVector<Curva>& curvas, const QString& modelo, const QString& tamanho, int rotacao,
                              int freq, bool maior)
    {
        // Finds the largest or smallest impeller of a size at one speed and frequency, depending
        // on maior. The result points into the vector passed in and is null when nothing matches,
        // so callers check it before use.
        const Curva* achada = nullptr;
        for (const Curva& c : curvas)
            if (c.modelo == modelo && c.tamanho == tamanho && c.rotacao == rotacao && c.freq == freq)
                if (!achada || (maior ? c.dInt > achada->dInt : c.dInt < achada->dInt))
                    achada = &c;
        return achada;
    }

    static inline std::map<std::string, Demo> demos;
    static inline BancoTeste* banco = nullptr;
    static inline QVector<Curva> alturas, rendimentos, npsh;
};

TEST_P(CatalogoDemo, SeriesComSuaFamiliaETamanhos)
{
    struct Caso {
        const char* modelo;
        const char* familia;
        int minTamanhos;
    };
    const Caso casos[] = {
        {"TORVEGOLT", "H", 3},    {"TORVEGOLT FENDRIX", "B", 3}, {"TORVEGOLT SUBMERSA", "S", 3}, {"ZOQ", "V", 3},
        {"ZOQ FENDRIX", "H", 3},  {"OXRAKESTGOLT", "L", 3},      {"OXRAGOLT", "H", 3},           {"WQB-ETA", "H", 12},
        {"WQB-VT", "V", 3},       {"WQB-DRENO", "B", 3},         {"WQB-SUB", "S", 3},            {"WQB-POLPA", "L", 3},
    };
    for (const Caso& c : casos) {
        // Adds the model to the messages of failures in this pass of the loop, as the checks
        // themselves do not name it.
        SCOPED_TRACE(c.modelo);
        const auto m = db::first(d(),
                                 "SELECT TIPO_DATASHEET, DESCRICAO, COM_CURVA, SELECAO_PROJETISTA, ROSCADA_FLANGEADA, "
                                 "REDUC_REND12, REDUC_REND15 FROM MODELO_BOMBAS WHERE MODELO = ?",
                                 {QString::fromUtf8(c.modelo)});
        ASSERT_TRUE(m.has_value());
        EXPECT_EQ(m->value(0).toString(), QString::fromLatin1(c.familia));
        EXPECT_FALSE(m->value(1).toString().isEmpty());
        EXPECT_EQ(m->value(2).toString(), "S");
        EXPECT_EQ(m->value(3).toString(), "S");
        EXPECT_TRUE(m->value(4).toString() == "F" || m->value(4).toString() == "R");
        EXPECT_GT(m->value(5).toDouble(), m->value(6).toDouble());
        EXPECT_GT(m->value(6).toDouble(), 0.0);
        // The number of sizes must lie between the case's minimum and 12. WQB-ETA has a minimum of
        // 12, so it must have exactly 12.
        const int n = conta(d(), "SELECT COUNT(*) FROM CONSTRUTIVOS WHERE MODELO = ?", {QString::fromUtf8(c.modelo)});
        EXPECT_GE(n, c.minTamanhos);
        EXPECT_LE(n, 12);
    }
    // The twelve expected sizes of WQB-ETA. Each must occur once, and since the loop above fixes
    // the series at 12 rows, no other size can be present.
    const QStringList etaEsperados = {"32-160", "40-200", "50-160", "50-200", "65-160",  "65-200",
                                      "80-160", "80-200", "100-200", "100-250", "125-250", "150-315"};
    for (const QString& t : etaEsperados)
        EXPECT_EQ(conta(d(), "SELECT COUNT(*) FROM CONSTRUTIVOS WHERE MODELO = 'WQB-ETA' AND TAMANHO = ?", {t}), 1)
            << t.toStdString();
}

TEST_P(CatalogoDemo, CadaTamanhoTemCurvasNasRotacoesDeCatalogoEm60E50Hz)
{
    // The speed sets of the catalogue, as "rpm/Hz" lists.
    const QSet<QString> conjuntos = {
        "1750/60 3500/60 1450/50 2900/50", // small and medium sizes
        "1160/60 1750/60 960/50 1450/50",  // large sizes
        "3500/60 2900/50",                 // borehole pumps
        "710/60 880/60 590/50 730/50",     // large mixed-flow vertical pumps
    };
    QStringList falhas;
    QSqlQuery t = leTudo(d(), "SELECT MODELO, TAMANHO FROM CONSTRUTIVOS WHERE MODELO NOT IN (SELECT MODELO FROM MODELO_BOMBAS WHERE COM_CURVA = 'N') ORDER BY MODELO, TAMANHO");
    int tamanhos = 0;
    while (t.next()) {
        ++tamanhos;
        const QString modelo = t.value(0).toString(), tamanho = t.value(1).toString();
        // The order, 60 Hz before 50 Hz and rising speed within each, must be the one used in the
        // texts of conjuntos. Otherwise a correct set such as "1750/60 3500/60 1450/50 2900/50"
        // would not be found.
        QSqlQuery r = db::exec(d(),
                               "SELECT DISTINCT ROTACAO, FREQ FROM CURVA_BOMBA WHERE MODELO = ? AND TAMANHO = ? "
                               "ORDER BY FREQ DESC, ROTACAO",
                               {modelo, tamanho});
        QStringList rot;
        while (r.next())
            rot << QStringLiteral("%1/%2").arg(r.value(0).toInt()).arg(r.value(1).toInt());
        if (!conjuntos.contains(rot.join(' ')))
            falhas << QStringLiteral("%1 %2: %3").arg(modelo, tamanho, rot.join(' '));
        // The general check would accept any of the four sets for ZOQ, so the one with 710 rpm is
        // demanded separately.
        if (modelo == "ZOQ" && rot.join(' ') != "710/60 880/60 590/50 730/50")
            falhas << QStringLiteral("ZOQ %1: %2").arg(tamanho, rot.join(' '));
    }
    // Keeps the test from passing on an empty or nearly empty table, where the loop would find
    // nothing to report.
    EXPECT_GE(tamanhos, 50);
    SEM_FALHAS(falhas);

    // The same three to five impellers at every speed of a size.
    QStringList rotores;
    const auto porTamanho = agrupa(alturas, [](const Curva& c) { return c.chaveTamanho(); });
    for (auto it = porTamanho.begin(); it != porTamanho.end(); ++it) {
        // leCurvas delivers the curves by rising inner diameter within a speed, so these lists are
        // already sorted and can be compared directly.
        QMap<QString, QList<int>> porRotacao;
        for (const Curva* c : *it)
            porRotacao[c->chaveRotacao()].append(c->dInt);
        // The first speed serves as the pattern for the others. It exists because a group has at
        // least one curve.
        const QList<int> primeiro = porRotacao.first();
        for (const QList<int>& ds : porRotacao)
            if (ds != primeiro || ds.size() < 3 || ds.size() > 5)
                rotores << it.key();
    }
    SEM_FALHAS(rotores);
}

TEST_P(CatalogoDemo, CurvasDeAlturaComecamEmZeroECaemComAVazao)
{
    // Without this an empty table would pass, as the check below finds no failures in an empty
    // list.
    ASSERT_GT(alturas.size(), 500);
    SEM_FALHAS(verificaAlturas(alturas));
}

TEST_P(CatalogoDemo, FormaDaCurvaPeloPontoDeMelhorRendimento)
{
    // Shut-off head 1.15 to 1.35 times the head at best efficiency; the curve runs to 1.3-1.4
    // times the best-efficiency flow (within the spacing of the efficiency points).
    QHash<QString, const Curva*> rend;
    for (const Curva& c : rendimentos)
        rend.insert(c.chave(), &c);
    QStringList falhas;
    for (const Curva& h : alturas) {
        // A head curve without an efficiency curve is skipped here because verificaRendimento
        // reports it in RendimentoDeCadaRotorComPicoEntre50E88.
        const Curva* r = rend.value(h.chave());
        if (!r)
            continue;
        // The best flow is taken at a stored point, not at the true maximum between two points. It
        // can be off by part of a point spacing, and the limits below are wider than the stated
        // shape for that reason.
        const double qBep = r->q[r->picoIndice()];
        const auto hBep = valorEm(h, qBep);
        if (!hBep) {
            falhas << QStringLiteral("%1: melhor rendimento fora da curva").arg(h.chave());
            continue;
        }
        // A shut-off head of 60 m with 48 m at best efficiency gives 1.25, inside the limits. The
        // head comes from interpolation because the head curve need not have a point at that flow.
        const double shutoff = h.y.first() / *hBep;
        if (shutoff < 1.12 || shutoff > 1.38)
            falhas << QStringLiteral("%1: shut-off %2 × H do melhor rendimento").arg(h.chave()).arg(shutoff);
        // A curve ending at 140 m³/h with its best efficiency at 100 m³/h gives 1.4.
        const double fim = h.q.last() / qBep;
        if (fim < 1.2 || fim > 1.55)
            falhas << QStringLiteral("%1: vazão final %2 × Q do melhor rendimento").arg(h.chave()).arg(fim);
    }
    SEM_FALHAS(falhas);
}

TEST_P(CatalogoDemo, ImpulsoresMenoresSeguemALeiDeRebaixamento)
{
    SEM_FALHAS(verificaRebaixamento(alturas, 2.0));
    SEM_FALHAS(verificaRebaixamento(rendimentos, 0.0));
}

TEST_P(CatalogoDemo, RotacoesSeguemALeiDeAfinidade)
{
    // The head and NPSH values follow the square of the speed. For efficiency just the flows are
    // compared, so the exponent is 0.
    SEM_FALHAS(verificaAfinidade(alturas, 2.0));
    SEM_FALHAS(verificaAfinidade(npsh, 2.0));
    SEM_FALHAS(verificaAfinidade(rendimentos, 0.0));
}

TEST_P(CatalogoDemo, RendimentoDeCadaRotorComPicoEntre50E88)
{
    SEM_FALHAS(verificaRendimento(alturas, rendimentos));

    // Small pumps are less efficient than large ones.
    struct Caso {
        const char* modelo;
        const char* tamanho;
        int rotacao;
        double minimo, maximo;
    };
    const Caso casos[] = {
        {"WQB-ETA", "32-160", 3500, 50, 65},   {"TORVEGOLT", "TV-05", 3500, 50, 65},
        {"WQB-SUB", "4S05-20", 3500, 50, 65},  {"WQB-ETA", "150-315", 1750, 80, 88},
        {"ZOQ FENDRIX", "300-500F", 1750, 80, 88}, {"ZOQ", "150-450", 880, 80, 88},
    };
    for (const Caso& c : casos) {
        // The limits are for the largest impeller at 60 Hz; smaller ones of the same size may peak
        // lower, as verificaRendimento allows.
        const Curva* r = curva(rendimentos, c.modelo, c.tamanho, c.rotacao, 60, true);
        ASSERT_NE(r, nullptr) << c.modelo << " " << c.tamanho;
        const double pico = r->y[r->picoIndice()];
        EXPECT_GE(pico, c.minimo) << c.modelo << " " << c.tamanho;
        EXPECT_LE(pico, c.maximo) << c.modelo << " " << c.tamanho;
    }
}

TEST_P(CatalogoDemo, NpshSobeComAVazaoEFaltaEmUmTamanhoSo)
{
    SEM_FALHAS(verificaNpsh(npsh));

    QSet<QString> semNpsh;
    // Read with leTudo because the loop sends a count for each row while this result is still
    // being walked.
    QSqlQuery t = leTudo(d(), "SELECT MODELO, TAMANHO FROM CONSTRUTIVOS WHERE MODELO NOT IN (SELECT MODELO FROM MODELO_BOMBAS WHERE COM_CURVA = 'N')");
    while (t.next())
        if (conta(d(), "SELECT COUNT(*) FROM CURVA_NPSH WHERE MODELO = ? AND TAMANHO = ?", {t.value(0), t.value(1)}) == 0)
            semNpsh.insert(t.value(0).toString() + '|' + t.value(1).toString());
    // Comparing whole sets catches both errors: a further size that lost its NPSH curves and the
    // intended exception gaining them.
    EXPECT_EQ(semNpsh, QSet<QString>{"WQB-DRENO|D65-140"});
    // The size found above is passed as the exception. For the others both the smallest and the
    // largest impeller need a curve at each of the size's speeds.
    SEM_FALHAS(verificaNpshDosRotoresExtremos(alturas, npsh, semNpsh));

    // At 3500 rpm: a couple of metres at low flow, several metres at the end of the curve.
    for (const Curva& c : npsh) {
        if (c.rotacao != 3500)
            continue;
        EXPECT_GE(c.y.first(), 0.5) << c.nome();
        EXPECT_LE(c.y.first(), 4.0) << c.nome();
        EXPECT_LE(c.y.last(), 12.0) << c.nome();
    }
    const Curva* eta = curva(npsh, "WQB-ETA", "100-200", 3500, 60, true);
    ASSERT_NE(eta, nullptr);
    EXPECT_GE(eta->y.last(), 6.0);
}

TEST_P(CatalogoDemo, CabecalhosDasCurvasSaoLimitesDoGrafico)
{
    struct Caso {
        const char* tabela;
        const char* externo;
        const char* qMin;
        const char* yMin;
        const char* qMax;
        const char* yMax;
        const QVector<Curva>* curvas;
        double yMaxLimite;
    };
    // The last value caps the y limit of the header. It is 100 for the efficiencies, which are
    // percentages, while 1e9 leaves the other two tables practically without a cap.
    const Caso casos[] = {
        {"CURVA_BOMBA", "DIAM_ROTOR_EXTERNO_CUR_BOM", "QMIN_CUR_BOM", "HMIN_CUR_BOM", "QMAX_CUR_BOM", "HMAX_CUR_BOM", &alturas, 1e9},
        {"CURVA_RENDIMENTO", "DIAM_ROTOR_EXTERNO_CUR_REN", "QMIN_CUR_REN", "RMIN_CUR_REN", "QMAX_CUR_REN", "RMAX_CUR_REN",
         &rendimentos, 100},
        {"CURVA_NPSH", "DIAM_ROTOR_EXTERNO_CUR_NPS", "QMIN_CUR_NPS", "HMIN_CUR_NPS", "QMAX_CUR_NPS", "HMAX_CUR_NPS", &npsh, 1e9},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tabela);
        QSqlQuery q = db::exec(d(), QStringLiteral("SELECT MODELO, TAMANHO, ROTACAO, FREQ, DIAM_ROTOR_INTERNO, %1, %2, %3, %4, %5 FROM %6")
                                        .arg(c.externo, c.qMin, c.yMin, c.qMax, c.yMax, c.tabela));
        // The keys are put together in the same form as Curva::chave(), so a curve finds its
        // header by its own key. A change to that format must be made in both places.
        QHash<QString, QVector<double>> cabecalhos;
        while (q.next())
            cabecalhos.insert(QStringLiteral("%1|%2|%3|%4|%5|%6")
                                  .arg(q.value(0).toString(), q.value(1).toString())
                                  .arg(q.value(2).toInt())
                                  .arg(q.value(3).toInt())
                                  .arg(q.value(4).toInt())
                                  .arg(q.value(5).toInt()),
                              {q.value(6).toDouble(), q.value(7).toDouble(), q.value(8).toDouble(), q.value(9).toDouble()});
        // Equal counts here and a header found for each curve below together show that no header
        // stands without its points.
        EXPECT_EQ(cabecalhos.size(), c.curvas->size());
        QStringList falhas;
        for (const Curva& cv : *c.curvas) {
            // For an unknown key value() returns an empty vector, so the size test catches a
            // missing header before b is indexed.
            const QVector<double> b = cabecalhos.value(cv.chave());
            if (b.size() != 4) {
                falhas << cv.chave() + ": sem cabeçalho";
                continue;
            }
            const double qMax = cv.q.last();
            const double yMax = *std::max_element(cv.y.begin(), cv.y.end());
            // Limits start at 0 and must enclose the curve without dwarfing it: for a last flow of
            // 100 the header's upper flow may lie between 100 and 251.
            if (b[0] != 0 || b[1] != 0 || b[2] < qMax || b[2] > 2.5 * qMax + 1 || b[3] < yMax || b[3] > c.yMaxLimite)
                falhas << QStringLiteral("%1: %2 %3 %4 %5").arg(cv.chave()).arg(b[0]).arg(b[1]).arg(b[2]).arg(b[3]);
        }
        SEM_FALHAS(falhas);
    }
}

TEST_P(CatalogoDemo, PontoTipicoCabeEmTamanhosDaSerieEta)
{
    // 100 m³/h at 50 m, 3500 rpm, 60 Hz.
    const double q = 100, h = 50;
    // The four ways a duty point can lie against a size: between its smallest and largest
    // impeller, beyond the flow of the largest, below the smallest's head, or above the largest's
    // head.
    enum Resultado { Cabe, VazaoFora, AlturaAlta, AlturaBaixa };
    struct Caso {
        const char* tamanho;
        Resultado esperado;
    };
    const Caso casos[] = {
        {"80-160", Cabe},        {"80-200", Cabe},       {"100-200", Cabe},
        {"32-160", VazaoFora},   {"40-200", VazaoFora},  {"50-160", VazaoFora},
        {"65-160", AlturaBaixa}, {"100-250", AlturaAlta},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tamanho);
        const Curva* maior = curva(alturas, "WQB-ETA", c.tamanho, 3500, 60, true);
        const Curva* menor = curva(alturas, "WQB-ETA", c.tamanho, 3500, 60, false);
        ASSERT_TRUE(maior && menor);
        // The largest impeller gives the upper bound of the head at this flow and the smallest the
        // lower bound. Either is empty if its curve ends before 100 m³/h.
        const auto hMax = valorEm(*maior, q);
        const auto hMin = valorEm(*menor, q);
        switch (c.esperado) {
        case Cabe: {
            ASSERT_TRUE(hMax && hMin);
            // The point lies strictly between the two curves, so some trimmed diameter of this
            // size meets 50 m exactly.
            EXPECT_GT(*hMax, h);
            EXPECT_LT(*hMin, h);
            const Curva* r = curva(rendimentos, "WQB-ETA", c.tamanho, 3500, 60, true);
            ASSERT_NE(r, nullptr);
            EXPECT_GE(r->y[r->picoIndice()], 70);
            EXPECT_LE(r->y[r->picoIndice()], 80);
            break;
        }
        case VazaoFora:
            // Smaller impellers end at lower flows, so if the largest does not reach the flow,
            // none of this size does.
            EXPECT_FALSE(hMax.has_value());
            break;
        case AlturaAlta:
            ASSERT_TRUE(hMin);
            // Even the smallest impeller gives more than 50 m, so trimming within the catalogue's
            // range cannot bring the head down to the point.
            EXPECT_GT(*hMin, h);
            break;
        case AlturaBaixa:
            ASSERT_TRUE(hMax);
            EXPECT_LT(*hMax, h);
            break;
        }
    }
}

TEST_P(CatalogoDemo, ConstrutivosDeCadaTamanho)
{
    // The two counts check both directions: no size without curves, except in series marked as
    // having none, and no curve for a size that CONSTRUTIVOS does not know.
    EXPECT_EQ(conta(d(), "SELECT COUNT(*) FROM CONSTRUTIVOS c WHERE c.MODELO NOT IN (SELECT MODELO FROM MODELO_BOMBAS WHERE COM_CURVA = 'N') AND NOT EXISTS (SELECT 1 FROM CURVA_BOMBA b "
                         "WHERE b.MODELO = c.MODELO AND b.TAMANHO = c.TAMANHO)"),
              0);
    EXPECT_EQ(conta(d(), "SELECT COUNT(*) FROM CURVA_BOMBA b WHERE NOT EXISTS (SELECT 1 FROM CONSTRUTIVOS c "
                         "WHERE b.MODELO = c.MODELO AND b.TAMANHO = c.TAMANHO)"),
              0);
    QStringList falhas;
    QSqlQuery q = db::exec(d(), "SELECT MODELO, TAMANHO, ROTOR_REBAIXAVEL, LARGURA_SOLIDOS, REDUCAO_RENDIMENTO, "
                                "POTENCIA_MAX_EIXO, NUM_ESTAGIOS_CON, FLANGE_SUCCAO_DN1, FLANGE_DESCARGA_DN2, "
                                "FLANGE_SUCCAO_NORMA_CON, FLANGE_SUCCAO_CLASSE_CON FROM CONSTRUTIVOS WHERE MODELO NOT IN (SELECT MODELO FROM MODELO_BOMBAS WHERE COM_CURVA = 'N')");
    int estreitos12 = 0, estreitos15 = 0;
    while (q.next()) {
        const QString nome = q.value(0).toString() + ' ' + q.value(1).toString();
        const QString modelo = q.value(0).toString();
        const QString rebaixavel = q.value(2).toString();
        const double solidos = q.value(3).toDouble();
        const int estagios = q.value(6).toInt();
        if (rebaixavel != "S" && rebaixavel != "N")
            falhas << nome + ": ROTOR_REBAIXAVEL " + rebaixavel;
        if (solidos <= 0)
            falhas << nome + ": sem largura de sólidos";
        // Adds 1 when the condition holds. The classes do not overlap: a width of 12 counts in the
        // first, 12.5 and 15 in the second. The catalogue must have sizes in both, which is
        // checked after the loop.
        estreitos12 += solidos <= 12;
        estreitos15 += solidos > 12 && solidos <= 15;
        if (q.value(4).toDouble() < 0 || q.value(4).toDouble() > 2)
            falhas << nome + ": redução de rendimento " + q.value(4).toString();
        if (q.value(5).toDouble() <= 0)
            falhas << nome + ": sem potência máxima";
        // The three series listed here must have two stages or more; the others must have exactly
        // one.
        const bool multi = modelo == "WQB-SUB" || modelo == "WQB-VT" || modelo == "TORVEGOLT SUBMERSA";
        if (multi ? estagios < 2 : estagios != 1)
            falhas << nome + QStringLiteral(": %1 estágios").arg(estagios);
        // The suction diameter reads as a plain number, but the discharge is text that dnDoBocal
        // turns into one. The discharge must be positive and smaller than the suction, so equal
        // diameters fail.
        if (q.value(7).toInt() <= catalogo::dnDoBocal(q.value(8).toString()) || catalogo::dnDoBocal(q.value(8).toString()) <= 0)
            falhas << nome + ": flanges " + q.value(7).toString() + "/" + q.value(8).toString();
        if (q.value(9).toString().isEmpty() || q.value(10).toString().isEmpty())
            falhas << nome + ": sem norma ou classe do flange";
    }
    SEM_FALHAS(falhas);
    EXPECT_GT(estreitos12, 0);
    EXPECT_GT(estreitos15, 0);
    EXPECT_GT(conta(d(), "SELECT COUNT(*) FROM CONSTRUTIVOS WHERE REDUCAO_RENDIMENTO > 0"), 0);
}

TEST_P(CatalogoDemo, RotoresNaoRebaixaveisEPotenciaMaximaNoEixo)
{
    for (const char* serie : {"TORVEGOLT", "TORVEGOLT FENDRIX"}) {
        // No row may differ from N, but that alone would also hold for a series without rows. The
        // next check therefore asks for at least three rows with N.
        EXPECT_EQ(conta(d(), "SELECT COUNT(*) FROM CONSTRUTIVOS WHERE MODELO = ? AND ROTOR_REBAIXAVEL <> 'N'", {serie}), 0)
            << serie;
        EXPECT_GE(conta(d(), "SELECT COUNT(*) FROM CONSTRUTIVOS WHERE MODELO = ? AND ROTOR_REBAIXAVEL = 'N'", {serie}), 3)
            << serie;
    }
    EXPECT_GE(conta(d(), "SELECT COUNT(*) FROM CONSTRUTIVOS WHERE ROTOR_REBAIXAVEL = 'N' AND MODELO NOT LIKE 'TORVEGOLT%'"), 1);
    EXPECT_GE(conta(d(), "SELECT COUNT(*) FROM CONSTRUTIVOS WHERE ROTOR_REBAIXAVEL = 'S'"), 30);

    // The maximum shaft power covers the power at best efficiency of the largest impeller at
    // the size's highest speed, and is not far above the power at the end of the curve.
    QHash<QString, const Curva*> rend;
    for (const Curva& c : rendimentos)
        rend.insert(c.chave(), &c);
    QHash<QString, const Curva*> referencia; // largest impeller at the highest speed of each size
    for (const Curva& c : alturas) {
        // A reference to the map's entry, which is a null pointer when the size is new; assigning
        // to r fills the map. Speed decides first, and diameter decides between curves of equal
        // speed.
        const Curva*& r = referencia[c.chaveTamanho()];
        if (!r || c.rotacao > r->rotacao || (c.rotacao == r->rotacao && c.dInt > r->dInt))
            r = &c;
    }
    QStringList falhas;
    for (auto it = referencia.begin(); it != referencia.end(); ++it) {
        const Curva* h = it.value();
        const Curva* r = rend.value(h->chave());
        ASSERT_NE(r, nullptr);
        double pMax = 0;
        // Power in cv from flow in m³/h, head in metres and efficiency in percent: 100 m³/h at 50
        // m and 70 % needs 5000 / 189, about 26.5 cv. If flow and efficiency are both 0 the
        // quotient is not a number, and std::max then keeps pMax because pMax is its first
        // argument; do not swap them.
        for (int i = 0; i < r->q.size(); ++i)
            if (const auto hq = valorEm(*h, r->q[i]))
                pMax = std::max(pMax, r->q[i] * *hq / (r->y[i] * 2.7));
        const double eixo = db::scalar(d(), "SELECT POTENCIA_MAX_EIXO FROM CONSTRUTIVOS WHERE MODELO = ? AND TAMANHO = ?",
                                       {h->modelo, h->tamanho})
                                .toDouble();
        // For a computed 10 cv the stored value may lie between 9.7 and 20.5 cv. The lower limit
        // leaves room for rounding, and the added 0.5 helps very small pumps.
        if (eixo < 0.97 * pMax || eixo > 2.0 * pMax + 0.5)
            falhas << QStringLiteral("%1: potência máxima %2 cv, curva até %3 cv").arg(it.key()).arg(eixo).arg(pMax);
    }
    SEM_FALHAS(falhas);
}

TEST_P(CatalogoDemo, CombinacoesTemMateriaisPressaoEFlange)
{
    QStringList falhas;
    // A null COM_CURVA counts as a series with curves. Both this and the next query are read with
    // leTudo, as further statements run inside their loops.
    QSqlQuery s = leTudo(d(), "SELECT MODELO FROM MODELO_BOMBAS WHERE COALESCE(COM_CURVA, 'S') <> 'N'"); // series with curves (not the manual-only ones)
    while (s.next()) {
        const QString modelo = s.value(0).toString();
        QSqlQuery c = leTudo(d(), "SELECT DISTINCT COMB_MATL FROM MATERIAIS WHERE MODELO = ?", {modelo});
        int combinacoes = 0;
        while (c.next()) {
            ++combinacoes;
            const QString comb = c.value(0).toString();
            const QString nome = modelo + '/' + comb;
            // These four parts must have a material in each combination. The names go through
            // fromUtf8 because CARCAÇA is not plain ASCII.
            for (const char* peca : {"ROTOR", "CARCAÇA", "EIXO", "LUVA"})
                if (db::text(db::first(d(), "SELECT NOME_MATERIAL FROM MATERIAIS WHERE MODELO = ? AND COMB_MATL = ? "
                                            "AND NOME_PECA = ?",
                                       {modelo, comb, QString::fromUtf8(peca)}),
                             "NOME_MATERIAL")
                        .isEmpty())
                    falhas << nome + ": sem " + QString::fromUtf8(peca);

            QSqlQuery p = db::exec(d(),
                                   "SELECT ORDEM, TEMP_INICIAL_PRE_TEM, TEMP_FINAL_PRE_TEM, PRESSAO_MAX_PRE_TEM "
                                   "FROM PRESSAO_TEMP WHERE MODELO = ? AND COMB_MATL = ? ORDER BY ORDEM",
                                   {modelo, comb});
            int ordem = 0;
            // Stands for no previous range; the first range is not compared with it.
            double fimAnterior = -1e9;
            bool ambiente = false;
            while (p.next()) {
                ++ordem;
                // The ranges must be numbered 1, 2, 3 and so on, rise in temperature, have a
                // positive pressure and join without gaps: after 0 to 50 °C a range starting at 60
                // fails, because 60 is not the previous end.
                if (p.value(0).toInt() != ordem || p.value(1).toDouble() >= p.value(2).toDouble() ||
                    p.value(3).toDouble() <= 0 || (ordem > 1 && p.value(1).toDouble() != fimAnterior))
                    falhas << nome + QStringLiteral(": faixa de pressão %1").arg(ordem);
                fimAnterior = p.value(2).toDouble();
                // Remembers whether some range covers 20 °C, ends included, so that a pump at room
                // temperature finds a pressure limit.
                ambiente = ambiente || (p.value(1).toDouble() <= 20 && 20 <= p.value(2).toDouble());
            }
            if (ordem == 0 || !ambiente)
                falhas << nome + ": sem faixa de pressão a 20 °C";
            // Counts the flange rows that cover 20 °C and zero pressure, the mildest duty. A
            // combination without one would have no flange even there.
            const int flanges = conta(d(),
                                      "SELECT COUNT(*) FROM FLANGE WHERE MODELO = ? AND COMB_MATL = ? "
                                      "AND TEMP_INICIAL_FLANGE <= 20 AND TEMP_FINAL_FLANGE >= 20 "
                                      "AND PRESSAO_INICIAL_FLANGE <= 0 AND PRESSAO_FINAL_FLANGE >= 0 "
                                      "AND POSICAO_FLANGE IS NOT NULL",
                                      {modelo, comb});
            if (flanges == 0)
                falhas << nome + ": sem flange a 20 °C e 0 kgf/cm²";
        }
        if (combinacoes < 2 || combinacoes > 4)
            falhas << modelo + QStringLiteral(": %1 combinações").arg(combinacoes);
    }
    SEM_FALHAS(falhas);

    struct Caso {
        const char* modelo;
        const char* comb;
        const char* rotor;
    };
    const Caso casos[] = {
        {"WQB-ETA", "FF", "A48CL30"},   {"WQB-ETA", "FB", "GCUSN10"},          {"WQB-ETA", "AI", "A743CF8"},
        {"WQB-ETA", "AA", "A743CF8M"},  {"OXRAKESTGOLT", "FF", "A48CL30"},     {"OXRAGOLT", "NN", "A536GR.60.40.18"},
        {"WQB-POLPA", "HC", "A532"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(db::scalar(d(), "SELECT NOME_MATERIAL FROM MATERIAIS WHERE MODELO = ? AND COMB_MATL = ? AND NOME_PECA = 'ROTOR'",
                             {c.modelo, c.comb})
                      .toString(),
                  QString::fromLatin1(c.rotor))
            << c.modelo << " " << c.comb;
}

TEST_P(CatalogoDemo, RotoresDeFerroDasSeriesDeAltaPressaoPassamDe40MetrosPorSegundo)
{
    struct Caso {
        const char* modelo;
        const char* rotor;
    };
    for (const Caso& c : {Caso{"OXRAKESTGOLT", "A48CL30"}, Caso{"OXRAGOLT", "A536GR.60.40.18"}}) {
        EXPECT_GE(conta(d(), "SELECT COUNT(*) FROM MATERIAIS WHERE MODELO = ? AND NOME_PECA = 'ROTOR' AND NOME_MATERIAL = ?",
                        {c.modelo, c.rotor}),
                  1)
            << c.modelo;
        // The maximum of the product, not of the two columns apart, because the largest diameter
        // need not run at the highest speed.
        const auto m = db::first(d(), "SELECT MAX(DIAM_ROTOR_INTERNO * ROTACAO) FROM CURVA_BOMBA WHERE MODELO = ?", {c.modelo});
        ASSERT_TRUE(m.has_value());
        // Peripheral speed in m/s from diameter in mm times rpm: 250 mm at 3500 rpm gives 875000 *
        // pi / 60000, about 45.8 m/s. If the model had no curves the value would be 0 and the
        // lower limit would fail.
        const double u = m->value(0).toDouble() * std::numbers::pi / 60000.0;
        EXPECT_GT(u, 40.0) << c.modelo;
        EXPECT_LT(u, 80.0) << c.modelo;
    }
}

TEST_P(CatalogoDemo, VerticaisTemDimensoesPerdaPropriaEColuna)
{
    // Inner diameter that belongs to each column type; V40 and V40R share theirs. A size's DN3
    // must agree with the type named in its COLUNA dimension.
    const QHash<QString, int> diametroColuna = {{"V30", 75}, {"V40", 100}, {"V40R", 100}, {"V50", 100}, {"V60", 150}};
    QStringList falhas;
    QSqlQuery t = leTudo(d(), "SELECT c.MODELO, c.TAMANHO FROM CONSTRUTIVOS c JOIN MODELO_BOMBAS m ON m.MODELO = c.MODELO "
                              "WHERE m.TIPO_DATASHEET = 'V'");
    int verticais = 0;
    while (t.next()) {
        ++verticais;
        const QString modelo = t.value(0).toString(), tamanho = t.value(1).toString();
        const QString nome = modelo + ' ' + tamanho;
        // Reads one dimension as text, since the same table column holds numbers such as DN3 and
        // names such as the column type. Text that is not a number becomes 0 in toInt and is
        // reported as a bad dimension.
        auto dim = [&](const char* a) {
            return db::text(db::first(d(), "SELECT DIM_BOMBA_B FROM DIM_BOMBA_DETALHE WHERE MODELO = ? AND TAMANHO = ? "
                                           "AND DIM_BOMBA_A = ? AND COMPLEMENTO = '0'",
                                      {modelo, tamanho, a}),
                            "DIM_BOMBA_B");
        };
        for (const char* a : {"DN3", "e1", "F", "L", "t1", "t2", "g1"})
            if (dim(a).toInt() <= 0)
                falhas << nome + ": dimensão " + a + " '" + dim(a) + "'";
        const QString coluna = dim("COLUNA");
        // The type is looked up first because value() gives 0 for an unknown type, which would
        // equal a DN3 that is missing or not a number.
        if (!diametroColuna.contains(coluna) || diametroColuna.value(coluna) != dim("DN3").toInt())
            falhas << nome + ": coluna " + coluna + " com DN3 " + dim("DN3");

        QSqlQuery r = leTudo(d(), "SELECT DISTINCT ROTACAO FROM CURVA_BOMBA WHERE MODELO = ? AND TAMANHO = ?",
                             {modelo, tamanho});
        while (r.next()) {
            const int rpm = r.value(0).toInt();
            const QString nr = nome + QStringLiteral(" %1 rpm").arg(rpm);
            QSqlQuery p = db::exec(d(),
                                   "SELECT PERDA_CARGA_BOMBA_Q, PERDA_CARGA_BOMBA_H FROM PERDA_CARGA_BOMBA "
                                   "WHERE MODELO = ? AND TAMANHO = ? AND ROTACAO = ? ORDER BY PONTO",
                                   {modelo, tamanho, rpm});
            QVector<double> pq, ph;
            while (p.next()) {
                pq << p.value(0).toDouble();
                ph << p.value(1).toDouble();
            }
            if (pq.size() < 3 || pq.first() != 0 || ph.first() != 0) {
                falhas << nr + ": perda própria sem pontos desde 0";
                continue;
            }
            // The coefficient of the law h = k * Q² is taken from the last point, where rounding
            // weighs least. If the loss is 2 m at 100 m³/h, k is 0.0002 and the point at 50 m³/h
            // must show 0.5 m.
            const double k = ph.last() / (pq.last() * pq.last());
            for (int i = 1; i < pq.size(); ++i)
                if (pq[i] <= pq[i - 1] || ph[i] <= ph[i - 1] || std::abs(ph[i] - k * pq[i] * pq[i]) > 0.02 * ph[i] + 0.002)
                    falhas << nr + QStringLiteral(": perda própria no ponto %1 não segue Q²").arg(i + 1);
            const auto qMaxCurva = db::scalar(d(), "SELECT MAX(CURVA_BOMBA_Q) FROM CURVA_BOMBA_DETALHE WHERE MODELO = ? "
                                                   "AND TAMANHO = ? AND ROTACAO = ?",
                                              {modelo, tamanho, rpm});
            // The loss table must reach the largest flow of the size at this speed, less 1 % for
            // rounding, so that a loss can be read over the whole pump curve.
            if (pq.last() < 0.99 * qMaxCurva.toDouble())
                falhas << nr + ": perda própria não chega ao fim da curva";

            const int linhas = conta(d(), "SELECT COUNT(*) FROM COLUNA WHERE COLUNA = ? AND ROTACAO = ? "
                                          "AND COMPRIMENTO BETWEEN 1000 AND 60000",
                                     {coluna, rpm});
            // Lengths run from 1000 to 60000 mm in steps of 500: 59000 / 500 + 1 = 119 rows. A
            // missing or doubled length changes the count.
            if (linhas != 119)
                falhas << nr + QStringLiteral(": %1 comprimentos da coluna %2").arg(linhas).arg(coluna);
        }
        if (modelo == "ZOQ" && conta(d(), "SELECT COUNT(*) FROM CURVA_BOMBA WHERE MODELO = ? AND TAMANHO = ? "
                                          "AND DIAM_ROTOR_EXTERNO_CUR_BOM <= DIAM_ROTOR_INTERNO",
                                     {modelo, tamanho}) > 0)
            falhas << nome + ": diâmetro externo não é maior que o interno";
    }
    EXPECT_GE(verticais, 6);
    SEM_FALHAS(falhas);
}

TEST_P(CatalogoDemo, TabelaDeColunasPorTipoRotacaoEComprimento)
{
    QStringList falhas;
    for (const char* tipo : {"V30", "V40", "V40R", "V50", "V60"}) {
        for (const int rpm : {3500, 2900, 1750, 1450, 1160, 960, 880, 730, 710, 590}) {
            QSqlQuery q = db::exec(d(),
                                   "SELECT COMPRIMENTO, NUM_COLUNAS, COMPR_TUBOS_COL, COMPR_TUBO_SUP, NUM_VARIACAO "
                                   "FROM COLUNA WHERE COLUNA = ? AND ROTACAO = ? ORDER BY COMPRIMENTO",
                                   {tipo, rpm});
            // The length the next row must have. After the last row it stands one step past the
            // end, which is what the check after the loop uses.
            int esperado = 1000;
            while (q.next()) {
                const int l = q.value(0).toInt(), n = q.value(1).toInt();
                const int tubos = q.value(2).toString().toInt(), sup = q.value(3).toString().toInt();
                const QString nome = QStringLiteral("%1 %2 rpm %3 mm").arg(tipo).arg(rpm).arg(l);
                if (l != esperado)
                    falhas << nome + QStringLiteral(": esperado %1").arg(esperado);
                // The sections must add up to the length, with the top one no longer than the
                // rest: three sections with tubes of 1500 mm and a top of 1000 mm make 2 * 1500 +
                // 1000 = 4000 mm.
                if (n < 1 || tubos <= 0 || sup <= 0 || sup > tubos || (n - 1) * tubos + sup != l ||
                    q.value(4).toString().isEmpty())
                    falhas << nome + ": seções incoerentes";
                // Goes on from the length found, not from the one expected, so one gap gives one
                // failure and not a failure for each later row.
                esperado = l + 500;
            }
            // 60500 is the last length of 60000 plus one step. A type and speed without rows
            // leaves 1000 here and is caught as well.
            if (esperado != 60500)
                falhas << QStringLiteral("%1 %2 rpm: termina em %3").arg(tipo).arg(rpm).arg(esperado - 500);
        }
    }
    SEM_FALHAS(falhas);
}

TEST_P(CatalogoDemo, PerdaNaTubulacaoDaColunaCresceComQ185)
{
    QStringList falhas;
    for (const char* componente : {"TUBULAÇÃO", "CURVA DE 90"}) {
        for (const int dn : {75, 100, 150, 200, 250, 300}) {
            QSqlQuery q = db::exec(d(),
                                   "SELECT VAZAO_MAX, COEFICIENTE_PERDA FROM PERDA_CARGA_WQB WHERE COMPONENTE = ? "
                                   "AND DIAMETRO = ? ORDER BY VAZAO_MAX",
                                   {QString::fromUtf8(componente), dn});
            QVector<double> vq, vc;
            while (q.next()) {
                vq << q.value(0).toDouble();
                vc << q.value(1).toDouble();
            }
            const QString nome = QStringLiteral("%1 DN %2").arg(QString::fromUtf8(componente)).arg(dn);
            if (vq.size() < 5 || vq.first() != 0 || vc.first() != 0) {
                falhas << nome + ": escada sem vazão 0";
                continue;
            }
            for (int i = 1; i < vq.size(); ++i) {
                if (vc[i] <= vc[i - 1])
                    falhas << nome + QStringLiteral(": coeficiente não sobe em %1").arg(vq[i]);
                // The first step starts at flow 0, where the ratio below would divide by zero.
                // Coefficients under 0.001 are left out because rounding would outweigh the law.
                if (i > 1 && vc[i - 1] >= 0.001) {
                    // The coefficient grows with the flow to the power 1.852, so doubling the flow
                    // multiplies it by about 3.6. Each step is compared with the stored one before
                    // it, so errors do not add up along the ladder.
                    const double esperado = vc[i - 1] * std::pow(vq[i] / vq[i - 1], 1.852);
                    if (std::abs(vc[i] - esperado) > 0.01 * esperado + 0.0001)
                        falhas << nome + QStringLiteral(": %1 em %2, esperado %3").arg(vc[i]).arg(vq[i]).arg(esperado);
                }
            }
            // At 3 m/s a steel pipe loses a few centimetres per metre (the coefficient is per
            // 1000 mm, the unit of the column lengths).
            if (QString::fromUtf8(componente) == "TUBULAÇÃO") {
                // Flow in m³/h at 3 m/s through a bore of dn millimetres: the area pi * dn² / 4 in
                // mm² becomes m² with 1e6, and 3600 turns seconds into hours. DN 100 gives about
                // 84.8 m³/h.
                const double q3 = 3.0 * std::numbers::pi * dn * dn / 4e6 * 3600;
                for (int i = 1; i < vq.size(); ++i)
                    if (vq[i - 1] <= q3 && q3 <= vq[i]) {
                        // Interpolated between the two steps around q3. If q3 falls exactly on an
                        // inner step, both neighbouring segments match and give the same value.
                        const double c = vc[i - 1] + (vc[i] - vc[i - 1]) * (q3 - vq[i - 1]) / (vq[i] - vq[i - 1]);
                        if (c < 0.02 || c > 0.2)
                            falhas << nome + QStringLiteral(": %1 m/m a 3 m/s").arg(c);
                    }
            }
        }
    }
    SEM_FALHAS(falhas);

    // The ladder of each column diameter reaches the largest flow of the vertical sizes on it.
    QSqlQuery v = leTudo(d(), "SELECT d.MODELO, d.TAMANHO, d.DIM_BOMBA_B FROM DIM_BOMBA_DETALHE d "
                              "WHERE d.DIM_BOMBA_A = 'DN3' AND d.COMPLEMENTO = '0'");
    while (v.next()) {
        const double qMax = db::scalar(d(), "SELECT MAX(CURVA_BOMBA_Q) FROM CURVA_BOMBA_DETALHE WHERE MODELO = ? AND TAMANHO = ?",
                                       {v.value(0), v.value(1)})
                                .toDouble();
        const double topo = db::scalar(d(), "SELECT MAX(VAZAO_MAX) FROM PERDA_CARGA_WQB WHERE COMPONENTE = 'TUBULAÇÃO' "
                                            "AND DIAMETRO = ?",
                                       {v.value(2).toString().toInt()})
                                .toDouble();
        EXPECT_GE(topo, qMax) << v.value(0).toString().toStdString() << " " << v.value(1).toString().toStdString();
    }
}

// ---------------------------------------------------------------------------------------------
// The large generated catalogue

// Share of the sizes whose largest and smallest impellers at 3500 rpm bracket the duty point.
double parcelaQueCabe(const QVector<Curva>& alturas, double q, double h)
{
    // One group for each size, speed and frequency. Those at 3500 rpm make up the total, so a size
    // without that speed does not count against the share.
    const auto grupos = agrupa(alturas, [](const Curva& c) { return c.chaveRotacao(); });
    int total = 0, cabem = 0;
    for (auto it = grupos.begin(); it != grupos.end(); ++it) {
        if (it->first()->rotacao != 3500)
            continue;
        ++total;
        const auto [menor, maior] = std::minmax_element(it->begin(), it->end(),
                                                        [](const Curva* a, const Curva* b) { return a->dInt < b->dInt; });
        const auto hMax = valorEm(**maior, q);
        const auto hMin = valorEm(**menor, q);
        // The largest impeller must reach the head. If the smallest one's curve ends before the
        // flow, the size still counts, since that impeller then sets no lower limit at this point.
        if (hMax && *hMax >= h && (!hMin || *hMin <= h))
            ++cabem;
    }
    // Without any size at 3500 rpm the share is 0 instead of a division by zero, and the caller's
    // lower limit then fails.
    return total ? double(cabem) / total : 0;
}

// Holds no state of its own. Its tests create their own database because they write to it, so the
// generated series do not reach the database that the CatalogoDemo tests share.
class CatalogoGrande : public teste::TesteBanco {};

TEST_P(CatalogoGrande, GeraSeriesConsistentesAoLadoDoCatalogoDemo)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    // Counted before the generation and compared after it, which shows that the generator neither
    // removed nor added rows of the demo series.
    const int demoCurvas = conta(d, "SELECT COUNT(*) FROM CURVA_BOMBA_DETALHE");
    const int demoTamanhos = conta(d, "SELECT COUNT(*) FROM CONSTRUTIVOS");

    catalogo::geraCatalogoGrande(d, 2, 20, "GEN");

    struct Contagem {
        const char* sql;
        int esperado;
    };
    // The products spell out how the rows arise: 2 series * 20 sizes * 2 speeds * 4 impellers make
    // 320 curves, and 15 points each make 4800 rows. NPSH has 2 impellers instead of 4, so 160
    // curves. The two series have 1 and 2 material combinations, hence 3 rotors.
    const Contagem contagens[] = {
        {"SELECT COUNT(*) FROM MODELO_BOMBAS WHERE MODELO IN ('GEN-001', 'GEN-002') AND TIPO_DATASHEET = 'H'", 2},
        {"SELECT COUNT(*) FROM CONSTRUTIVOS WHERE MODELO LIKE 'GEN-%' AND ROTOR_REBAIXAVEL = 'S'", 40},
        {"SELECT COUNT(*) FROM CURVA_BOMBA WHERE MODELO LIKE 'GEN-%'", 2 * 20 * 2 * 4},
        {"SELECT COUNT(*) FROM CURVA_BOMBA_DETALHE WHERE MODELO LIKE 'GEN-%'", 2 * 20 * 2 * 4 * 15},
        {"SELECT COUNT(*) FROM CURVA_RENDIMENTO WHERE MODELO LIKE 'GEN-%'", 2 * 20 * 2 * 4},
        {"SELECT COUNT(*) FROM CURVA_RENDIMENTO_DETALHE WHERE MODELO LIKE 'GEN-%'", 2 * 20 * 2 * 4 * 15},
        {"SELECT COUNT(*) FROM CURVA_NPSH WHERE MODELO LIKE 'GEN-%'", 2 * 20 * 2 * 2},
        {"SELECT COUNT(*) FROM CURVA_BOMBA WHERE MODELO LIKE 'GEN-%' AND NOT ((ROTACAO = 3500 AND FREQ = 60) "
         "OR (ROTACAO = 2900 AND FREQ = 50))", 0},
        {"SELECT COUNT(DISTINCT COMB_MATL) FROM MATERIAIS WHERE MODELO = 'GEN-001'", 1},
        {"SELECT COUNT(DISTINCT COMB_MATL) FROM MATERIAIS WHERE MODELO = 'GEN-002'", 2},
        {"SELECT COUNT(*) FROM MATERIAIS WHERE MODELO LIKE 'GEN-%' AND NOME_PECA = 'ROTOR'", 3},
        {"SELECT COUNT(*) FROM PRESSAO_TEMP WHERE MODELO LIKE 'GEN-%'", 9},
        {"SELECT COUNT(*) FROM FLANGE WHERE MODELO LIKE 'GEN-%'", 9},
        {"SELECT COUNT(*) FROM CURVA_BOMBA_DETALHE WHERE MODELO NOT LIKE 'GEN-%'", demoCurvas},
        {"SELECT COUNT(*) FROM CONSTRUTIVOS WHERE MODELO NOT LIKE 'GEN-%'", demoTamanhos},
    };
    for (const Contagem& c : contagens)
        EXPECT_EQ(conta(d, QString::fromUtf8(c.sql)), c.esperado) << c.sql;

    // Only the generated series are read, so the shared checks below judge them without the demo
    // curves.
    const QVector<Curva> alturas = leCurvas(d, kAltura, "GEN-%");
    const QVector<Curva> rendimentos = leCurvas(d, kRendimento, "GEN-%");
    const QVector<Curva> npsh = leCurvas(d, kNpsh, "GEN-%");
    SEM_FALHAS(verificaAlturas(alturas));
    SEM_FALHAS(verificaRebaixamento(alturas, 2.0));
    SEM_FALHAS(verificaAfinidade(alturas, 2.0));
    SEM_FALHAS(verificaAfinidade(npsh, 2.0));
    SEM_FALHAS(verificaRendimento(alturas, rendimentos));
    SEM_FALHAS(verificaNpsh(npsh));
    // The empty set allows no exception: unlike the demo catalogue, the generated sizes must all
    // have NPSH curves for both extreme impellers.
    SEM_FALHAS(verificaNpshDosRotoresExtremos(alturas, npsh, {}));

    // The sizes spread over the field: a duty point of 100 m³/h at 50 m fits a good share.
    const double parcela = parcelaQueCabe(alturas, 100, 50);
    // With 40 generated sizes at 3500 rpm, the limits mean that 10 to 36 of them must fit. A share
    // near 0 or 1 would show that the sizes are bunched together.
    EXPECT_GE(parcela, 0.25);
    EXPECT_LE(parcela, 0.9);
}

TEST_P(CatalogoGrande, QuinhentosTamanhosDeUmaSerie)
{
    // The generation time is reported by bench_selection.
    BancoTeste b(GetParam());
    catalogo::geraCatalogoGrande(b.db(), 1, 500, "BENCH");
    // The expected points are 500 sizes * 2 speeds * 4 impellers * 15 points = 60000.
    EXPECT_EQ(conta(b.db(), "SELECT COUNT(*) FROM CONSTRUTIVOS WHERE MODELO = 'BENCH-001'"), 500);
    EXPECT_EQ(conta(b.db(), "SELECT COUNT(*) FROM CURVA_BOMBA_DETALHE WHERE MODELO = 'BENCH-001'"), 500 * 2 * 4 * 15);
    // Counting distinct sizes in the curve table shows that 500 generated names stay unique and
    // that none is without curves.
    EXPECT_EQ(conta(b.db(), "SELECT COUNT(DISTINCT TAMANHO) FROM CURVA_BOMBA WHERE MODELO = 'BENCH-001'"), 500);
}

// Both suites run on the same list of backends, and nomeBanco names the runs after them in the
// test report.
INSTANTIATE_TEST_SUITE_P(Bancos, CatalogoDemo, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);
INSTANTIATE_TEST_SUITE_P(Bancos, CatalogoGrande, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);

} // namespace
