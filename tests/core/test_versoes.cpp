// Proposal versions: the typed row copier, the revision into the next version and the copy of one
// proposal's items onto another, on the demo proposal that has rows in all fifteen tables; refusals,
// and a statement refused half-way that leaves everything as it was; on SQLite and (when
// configured) on PostgreSQL.
#include "db/Sql.h"
#include "pricing/PlanilhaPrecos.h"
#include "proposals/Tabelas.h"
#include "proposals/Versoes.h"
#include "session/Relogio.h"
#include "support/BancoTeste.h"
#include "support/Dados.h"
#include "support/TesteBanco.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <tuple>

using namespace vortiga;
using propostas::Chave;
using teste::BancoTeste;

namespace {

// Tests work by comparing snapshots: le reads one version's rows in one table without their key,
// an operation of propostas runs, and comparaLinhas holds a second reading against the first. The
// first reading has to come before the operation, since a revision removes the version it starts
// from. The Versoes fixture opens a demo database and keeps the demo proposal's key in demo, while
// criaDestino and proposta add the other proposals a test needs. Copies also take the
// destination's lines as read by linhasLidas and are refused once those are out of date.
// VersoesFalha repeats both operations with one statement refused.
const QDate kHoje(2024, 3, 5);
// The two coordinators differ in reach: the demo proposal and the rows inserted by proposta belong
// to 101, so kCoord101 passes the access check on them and kCoord102 is the outsider in the
// refusal cases.
const propostas::Autor kCoord101{QStringLiteral("coord101"), QStringLiteral("C"), QStringLiteral("101")};
const propostas::Autor kCoord102{QStringLiteral("coord102"), QStringLiteral("C"), QStringLiteral("102")};

// The demo proposal issued with rows in every table of a version.
Chave demoCompleta(const QSqlDatabase& d)
{
    // The proposal is found by the start of its comment, not by a fixed number, so changing that
    // sentence in the demo data breaks the lookup.
    const auto r = db::first(d,
                             "SELECT NUM_PROPOSTA, VERSAO_PROPOSTA FROM PROPOSTA WHERE COMENTARIOS_PROPOSTA LIKE ?",
                             {QStringLiteral("Proposta de demonstração da revisão e da cópia de itens%")});
    // An empty key means that the demo data has no such proposal. SetUp and the failure test
    // assert on it, because a search with empty keys would find no rows and the comparisons would
    // pass on nothing.
    if (!r)
        return {};
    return {r->value(0).toString(), r->value(1).toString()};
}

// The rows of a version in a table: every column but the key's number and version (and those left
// out), each value as the database gives it, the rows in a fixed order.
struct Linhas {
    // Names in upper case, parallel to the values of a row in linhas. The list is filled from the
    // first row read, so it stays empty when the version has no rows in the table.
    QStringList colunas;
    std::vector<std::vector<QVariant>> linhas;
};

// Reads with SELECT * so that a column added to a table is compared without a change here. Number
// and version are dropped because a copy differs from its source in exactly those two; the line
// number stays in. Names in fora have to be in upper case, as they are looked up after toUpper.
Linhas le(const QSqlDatabase& d, const QString& tabela, const Chave& c, const QStringList& fora = {})
{
    Linhas r;
    // A table name cannot be a bound parameter, so it is put into the text with arg, while number
    // and version are bound. There is no ORDER BY, which is why the rows are sorted further down.
    QSqlQuery q = db::exec(d, QStringLiteral("SELECT * FROM %1 WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?").arg(tabela),
                           {c.numero, c.versao});
    std::vector<int> indices;
    bool primeira = true;
    while (q.next()) {
        const QSqlRecord rec = q.record();
        // The columns to keep are worked out once, on the first row, and their positions reused
        // for the rest. This also keeps colunas and the values of a row at the same index, which
        // comparaLinhas relies on.
        if (primeira) {
            for (int i = 0; i < rec.count(); ++i) {
                const QString nome = rec.fieldName(i).toUpper();
                if (nome == QLatin1String("NUM_PROPOSTA") || nome == QLatin1String("VERSAO_PROPOSTA") || fora.contains(nome))
                    continue;
                indices.push_back(i);
                r.colunas << nome;
            }
            primeira = false;
        }
        std::vector<QVariant> linha;
        for (int i : indices)
            linha.push_back(rec.value(i));
        r.linhas.push_back(std::move(linha));
    }
    // Builds the text that a row is sorted by. The control character between values keeps
    // neighbours apart: without it the values 1 and 23 would give the same text as 12 and 3. A
    // null gets a mark of its own so that it does not sort as an empty text.
    const auto chaveDe = [](const std::vector<QVariant>& l) {
        QStringList t;
        for (const QVariant& v : l)
            t << (v.isNull() ? QStringLiteral("<null>") : v.toString());
        return t.join(QChar(0x1f));
    };
    // Both readings are sorted by the same text, so equal sets of rows end up in the same
    // positions whatever order the database returned them in. The order is that of text, where 10
    // comes before 2; it serves the comparison and is not the order of the lines.
    std::sort(r.linhas.begin(), r.linhas.end(), [&](const auto& a, const auto& b) { return chaveDe(a) < chaveDe(b); });
    return r;
}

// Takes the snapshot of one version over several tables, keyed by table name. A table without rows
// still gets an entry, so a later lookup with at finds it and the comparison sees zero rows.
std::map<QString, Linhas> leTodas(const QSqlDatabase& d, const Chave& c, const QStringList& tabelas)
{
    std::map<QString, Linhas> m;
    for (const QString& t : tabelas)
        m[t] = le(d, t, c);
    return m;
}

// Row by row, column by column: the same nullness, the same type and the same value.
void comparaLinhas(const QString& tabela, const Linhas& esperado, const Linhas& obtido)
{
    // The sizes are asserted first because the loops below index both sides by the expected size.
    // A fatal assertion leaves this function but not its caller, so a test goes on to its next
    // table after a mismatch here.
    ASSERT_EQ(esperado.linhas.size(), obtido.linhas.size()) << tabela.toStdString();
    // Two empty readings are equal, and neither has column names to compare. Tests that must not
    // pass on empty tables rely on ADemoTemLinhasNasQuinzeTabelas for the demo having rows.
    if (esperado.linhas.empty())
        return;
    ASSERT_EQ(esperado.colunas, obtido.colunas) << tabela.toStdString();
    for (size_t i = 0; i < esperado.linhas.size(); ++i)
        for (qsizetype j = 0; j < esperado.colunas.size(); ++j) {
            const QVariant& a = esperado.linhas[i][j];
            const QVariant& b = obtido.linhas[i][j];
            // Names the cell in the failure text, for example "PROPOSTA.STATUS row 0". The row
            // number is the position after sorting, not the line number of the proposal.
            const std::string onde = (tabela + QLatin1Char('.') + esperado.colunas[j]).toStdString() + " row " +
                                     std::to_string(i);
            // Nullness is checked apart from the value, so a null that became a zero or an empty
            // text is reported for what it is.
            EXPECT_EQ(a.isNull(), b.isNull()) << onde;
            // The type needs its own check because QVariant compares numbers of different types by
            // value: an integer 1 equals a double 1.0. Without this line a copier that changed the
            // type of a column would pass.
            EXPECT_EQ(a.metaType().id(), b.metaType().id()) << onde;
            EXPECT_EQ(a, b) << onde << ": " << a.toString().toStdString() << " / " << b.toString().toStdString();
        }
}

int contaVersao(const QSqlDatabase& d, const QString& tabela, const Chave& c)
{
    return teste::conta(d, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?").arg(tabela),
                        {c.numero, c.versao});
}

QVariant valor(const QSqlDatabase& d, const QString& sql, const QVariantList& v)
{
    return db::scalar(d, sql, v);
}

// A registered proposal `destino` made of the demo proposal's rows under another number, then given
// a header and lines of its own: a client reference, ten announced items, a wrong total, its lines
// tagged "ANTIGA" and a line 9 that the origin does not have.
void criaDestino(const QSqlDatabase& d, const Chave& origem, const Chave& destino)
{
    // Starting from the demo's own rows gives the destination the same charges and currency as the
    // origin. That is why CopiaSubstituiOsItensDoDestinoERecalculaOsTotais can expect the copied
    // lines and totals to equal the origin's.
    for (const QString& t : propostas::tabelasProposta())
        propostas::copiaTabela(d, t, origem, destino);
    // Values that the copy has to replace (10 items, a total of 1) stand beside one it has to
    // leave alone (the client reference), so both mistakes show. Status RE comes from here too:
    // the copied header says EM, and an issued destination is refused.
    db::exec(d,
             "UPDATE PROPOSTA SET STATUS = 'RE', QUANTIDADE_ITENS = 10, VALOR_TOTAL_PROPOSTA = 1, "
             "NUM_SOLICITACAO_CLIENTE = 'DESTINO-1' WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?",
             {destino.numero, destino.versao});
    db::exec(d, "UPDATE LINHA_PROPOSTA SET TAG = 'ANTIGA' WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?",
             {destino.numero, destino.versao});
    // The demo's lines do not reach 9, so this line disappears only if the copy deletes the
    // destination's lines; one that merely overwrote matching numbers would leave it behind. The
    // test of concurrent writes also changes and deletes it.
    db::exec(d,
             "INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, TIPO_LINHA_PROPOSTA, "
             "QTD_BOMBAS, VALOR_UNIT_LIN_PROPOSTA) VALUES (?, ?, 9, 'H', 'B', 3, 1000)",
             {destino.numero, destino.versao});
}

const Chave kDestino{QStringLiteral("409SE99901"), QStringLiteral("0")};

// Gives a test its own database, opened in SetUp for the backend that is the test's parameter.
// Work left behind by one test, such as a revised demo proposal, does not reach the next.
class Versoes : public teste::TesteBanco {
protected:
    // Built without opening anything: the backend is known only through GetParam, so abre is
    // called in SetUp.
    BancoTeste banco{BancoTeste::Adiado{}};
    QSqlDatabase d;
    Chave demo;
    void SetUp() override
    {
        // Leaves demo empty when the backend cannot be used, which is the state the early returns
        // in the tests look for.
        if (!bancoDisponivel())
            return;
        banco.abre(GetParam());
        d = banco.db();
        demo = demoCompleta(d);
        // A fatal failure in SetUp keeps the test body from running, so missing demo data shows up
        // here as one clear failure.
        ASSERT_FALSE(demo.numero.isEmpty());
    }
};

// A proposal for the refusals: number "T7000" in the versions given, each of status `status`,
// coordinator "101".
void proposta(const QSqlDatabase& d, const QString& numero, const QString& versao, const QString& status,
              const QString& comentario = QStringLiteral("Sem alterações."))
{
    db::exec(d,
             "INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, STATUS, COD_COORDENADOR, COD_ORCAMENTISTA, "
             "COMENTARIOS_PROPOSTA, DATA_PROPOSTA) VALUES (?, ?, ?, '101', '1011', ?, ?)",
             {numero, versao, status, comentario, QDate(2024, 1, 10)});
    // Gives the version one line, so that a refused operation that had already moved or deleted
    // lines would show up in the snapshots of LINHA_PROPOSTA.
    db::exec(d,
             "INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, QTD_BOMBAS) "
             "VALUES (?, ?, 1, 'H', 1)",
             {numero, versao});
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Without a database.

TEST(Versoes, CarimboDaRevisao)
{
    // Pairs the comment before a revision with the one after it. The cases cover the line break
    // before the stamp: an empty comment gets none, a text without a final break gets one, and a
    // text that already ends in a break is not given a second.
    struct Caso {
        const char* comentarios;
        const char* esperado;
    };
    const Caso casos[] = {
        {"", "=> Proposta Revisada em 05/03/2024 por maria. Motivo: nova vazão\n"},
        {"Primeira emissão.", "Primeira emissão.\n=> Proposta Revisada em 05/03/2024 por maria. Motivo: nova vazão\n"},
        {"Linha 1\nLinha 2\n", "Linha 1\nLinha 2\n=> Proposta Revisada em 05/03/2024 por maria. Motivo: nova vazão\n"},
    };
    // fromUtf8 is needed for the accented letters in the literals. The date passed in is kHoje, 5
    // March 2024, which the stamp writes day first as 05/03/2024.
    for (const Caso& c : casos)
        EXPECT_EQ(propostas::comentarioRevisado(QString::fromUtf8(c.comentarios), kHoje, QStringLiteral("maria"),
                                                QStringLiteral("nova vazão")),
                  QString::fromUtf8(c.esperado))
            << c.comentarios;
}

// ---------------------------------------------------------------------------------------------
// The demo proposal and the copier.

TEST_P(Versoes, ADemoTemLinhasNasQuinzeTabelas)
{
    if (demo.numero.isEmpty())
        return;
    EXPECT_EQ(valor(d, "SELECT STATUS FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?", {demo.numero, demo.versao})
                  .toString(),
              "EM");
    // The other tests lean on this one: comparaLinhas accepts two empty readings, so a table
    // without demo rows would be compared without testing anything.
    for (const QString& t : propostas::tabelasProposta())
        EXPECT_GT(contaVersao(d, t, demo), 0) << t.toStdString();
    // One line for each of the six datasheet families, which adds up to the six items that the
    // copy and reading tests expect.
    for (const char* familia : {"H", "V", "L", "B", "S", "P"})
        EXPECT_EQ(teste::conta(d,
                               "SELECT COUNT(*) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND "
                               "TIPO_DATASHEET = ?",
                               {demo.numero, demo.versao, QString::fromLatin1(familia)}),
                  1)
            << familia;
}

TEST_P(Versoes, CopiadorGuardaTiposNulosDecimaisEDatas)
{
    if (demo.numero.isEmpty())
        return;
    // Version 5 is free in the demo data and stays away from version 1, which a revision would
    // create. The origin is left in place, so both versions can be read side by side.
    const Chave novo{demo.numero, QStringLiteral("5")};
    for (const QString& t : propostas::tabelasProposta()) {
        // The return value is the number of rows copied. It is compared with the origin's count,
        // and the rows themselves are then read back instead of trusting that number.
        const int n = propostas::copiaTabela(d, t, demo, novo);
        EXPECT_EQ(n, contaVersao(d, t, demo)) << t.toStdString();
        comparaLinhas(t, le(d, t, demo), le(d, t, novo));
    }
    // The values the demo chose for it, read back from the copy.
    const auto p = db::first(d, "SELECT * FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?",
                             {novo.numero, novo.versao});
    ASSERT_TRUE(p);
    // Fixed values complement the comparison with the origin: they show that the rows hold real
    // nulls, fractions and dates, so that the comparison had those kinds of value to test.
    EXPECT_TRUE(p->value("PERCENTO_OUTROS").isNull());
    EXPECT_TRUE(p->value("MOTIVO_PERDA_CANCELAMENTO").isNull());
    EXPECT_DOUBLE_EQ(p->value("PERCENTO_FRETE").toDouble(), 0.035);
    // The demo's dates are set relative to the application's clock, not to kHoje, so the
    // expectation is worked out from relogio::hoje as well.
    EXPECT_EQ(p->value("DATA_CONSULTA").toDate(), relogio::hoje().addDays(-12));
    EXPECT_EQ(valor(d,
                    "SELECT DESNIVEL_RECALQUE FROM PERDA_CARGA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND "
                    "LINHA_PROPOSTA = 1",
                    {novo.numero, novo.versao})
                  .toDouble(),
              48.75);
    EXPECT_TRUE(valor(d,
                      "SELECT AMT_CALCULADA FROM PERDA_CARGA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND "
                      "LINHA_PROPOSTA = 2",
                      {novo.numero, novo.versao})
                    .isNull());
    EXPECT_EQ(valor(d,
                    "SELECT TEMPERATURA_OPERACAO FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND "
                    "LINHA_PROPOSTA = 1",
                    {novo.numero, novo.versao})
                  .toDouble(),
              22.5);
    EXPECT_EQ(valor(d,
                    "SELECT DATA_LINHA FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND "
                    "LINHA_PROPOSTA = 1",
                    {novo.numero, novo.versao})
                  .toDate(),
              relogio::hoje());
}

TEST_P(Versoes, CopiadorPulaTabelaQueOBancoNaoTem)
{
    if (demo.numero.isEmpty())
        return;
    // A table absent from the database counts as zero rows copied and raises no error, so the list
    // of tables may name one that a given database lacks.
    EXPECT_EQ(propostas::copiaTabela(d, QStringLiteral("TABELA_QUE_NAO_EXISTE"), demo, {demo.numero, "6"}), 0);
}

// ---------------------------------------------------------------------------------------------
// Revision.

TEST_P(Versoes, RevisaoCopiaAsQuinzeTabelasParaAProximaVersao)
{
    if (demo.numero.isEmpty())
        return;
    // These three columns are the ones a revision rewrites in the header. They are left out of the
    // comparison of the remaining columns and checked one by one afterwards.
    const QStringList fora{QStringLiteral("STATUS"), QStringLiteral("DATA_PROPOSTA"), QStringLiteral("COMENTARIOS_PROPOSTA")};
    // Read before the call because the revision deletes the version it starts from. The items are
    // compared in full, the header without the columns in fora.
    std::map<QString, Linhas> antes = leTodas(d, demo, propostas::tabelasItens());
    const Linhas cabecalho = le(d, QStringLiteral("PROPOSTA"), demo, fora);
    const QString comentarios =
        valor(d, "SELECT COMENTARIOS_PROPOSTA FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?",
              {demo.numero, demo.versao})
            .toString();

    // Collects the progress calls as pairs of steps done and steps in total, to be checked at the
    // end.
    std::vector<std::pair<int, int>> avisos;
    const Chave nova = propostas::revisaProposta(d, teste::kAdministrador, demo, QStringLiteral("Nova vazão do cliente"),
                                                 kHoje, [&](int f, int t) { avisos.emplace_back(f, t); });
    EXPECT_EQ(nova.numero, demo.numero);
    EXPECT_EQ(nova.versao, "1");

    // The revision moves the proposal instead of adding to it: after it no table keeps a row of
    // the old version, and the rows are found under version 1.
    for (const QString& t : propostas::tabelasProposta())
        EXPECT_EQ(contaVersao(d, t, demo), 0) << t.toStdString() << ": the revised version is gone";
    for (const QString& t : propostas::tabelasItens())
        comparaLinhas(t, antes[t], le(d, t, nova));
    comparaLinhas(QStringLiteral("PROPOSTA"), cabecalho, le(d, QStringLiteral("PROPOSTA"), nova, fora));

    const auto p = db::first(d, "SELECT STATUS, DATA_PROPOSTA, COMENTARIOS_PROPOSTA FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND "
                                "VERSAO_PROPOSTA = ?",
                             {nova.numero, nova.versao});
    ASSERT_TRUE(p);
    // The new version starts over as registered: status RE in place of EM and no proposal date.
    // The comment is the old text, a line break and the stamp, which carries the administrator's
    // name and the reason given.
    EXPECT_EQ(p->value(0).toString(), "RE");
    EXPECT_TRUE(p->value(1).isNull());
    EXPECT_EQ(p->value(2).toString(),
              comentarios + "\n=> Proposta Revisada em 05/03/2024 por Vortiga. Motivo: Nova vazão do cliente\n");

    ASSERT_FALSE(avisos.empty());
    // Progress must end exactly at its total, here 30, twice the fifteen tables. The loop below
    // lets a count repeat but not go back, so a progress bar would not jump backwards.
    EXPECT_EQ(avisos.back(), std::make_pair(30, 30));
    for (size_t i = 1; i < avisos.size(); ++i)
        EXPECT_LE(avisos[i - 1].first, avisos[i].first);
}

TEST_P(Versoes, RevisaoDeUmCoordenadorNaSuaProposta)
{
    if (demo.numero.isEmpty())
        return;
    // Goes through the access check that the administrator's test does not exercise: a coordinator
    // may revise a proposal of his own. The progress callback is left out here, so it is optional.
    const Chave nova = propostas::revisaProposta(d, kCoord101, demo, QStringLiteral("Motivo"), kHoje);
    EXPECT_EQ(nova.versao, "1");
}

namespace {

// One refused revision: the versions to create, the one to revise and the refusal expected. In the
// table below exactly one of recusa and recusaAcesso is set, and it tells which of the two
// exceptions has to arrive.
struct CasoRecusa {
    const char* nome;
    std::vector<std::pair<const char*, const char*>> versoes; // version, status of "T7000"
    // Need not be among versoes: the case of a missing proposal creates version 0 and asks for
    // version 3.
    const char* revisada;
    const char* motivo;
    bool outroCoordenador;
    std::optional<propostas::RecusaVersao> recusa;
    std::optional<propostas::MotivoRecusa> recusaAcesso;
};

} // namespace

TEST_P(Versoes, RevisaoRecusadaNaoAlteraNada)
{
    if (demo.numero.isEmpty())
        return;
    using R = propostas::RecusaVersao;
    using M = propostas::MotivoRecusa;
    // A reason of blanks counts as empty. Versions are compared as numbers, so 01 stands in the
    // way of a revision of 0 just as 1 does. With 0 and 2 present, version 1 is free, yet 0 is
    // refused because it is not the latest.
    const CasoRecusa casos[] = {
        {"motivo vazio", {{"0", "EM"}}, "0", "  ", false, R::MotivoVazio, {}},
        {"registrada", {{"0", "RE"}}, "0", "x", false, R::StatusRevisao, {}},
        {"declinada", {{"0", "DE"}}, "0", "x", false, R::StatusRevisao, {}},
        {"versão 9", {{"9", "EM"}}, "9", "x", false, R::VersaoMaxima, {}},
        {"versão não numérica", {{"A", "EM"}}, "A", "x", false, R::VersaoInvalida, {}},
        {"v+1 existe", {{"0", "EM"}, {"1", "RE"}}, "0", "x", false, R::ProximaExiste, {}},
        {"v+1 existe com zero à esquerda", {{"0", "EM"}, {"01", "RE"}}, "0", "x", false, R::ProximaExiste, {}},
        {"não é a última", {{"0", "EM"}, {"2", "RE"}}, "0", "x", false, R::NaoUltima, {}},
        {"cargo não alcança", {{"0", "EM"}}, "0", "x", true, {}, M::SemAcesso},
        {"não existe", {{"0", "EM"}}, "3", "x", false, {}, M::PropostaInexistente},
    };
    int n = 0;
    for (const CasoRecusa& c : casos) {
        SCOPED_TRACE(c.nome);
        // Gives each case a number of its own, T7000, T7001 and so on, so the versions of one case
        // do not count as later versions in another while all share one database.
        const QString numero = QStringLiteral("T70%1").arg(n++, 2, 10, QLatin1Char('0'));
        for (const auto& [v, s] : c.versoes)
            proposta(d, numero, QString::fromLatin1(v), QString::fromLatin1(s));
        // Called once before and once after the attempt, despite its name; the keys join table and
        // version, as in "PROPOSTA/0".
        const auto antes = [&]() {
            std::map<QString, Linhas> m;
            for (const auto& [v, s] : c.versoes) {
                const Chave k{numero, QString::fromLatin1(v)};
                for (const QString& t : {QStringLiteral("PROPOSTA"), QStringLiteral("LINHA_PROPOSTA")})
                    m[t + "/" + k.versao] = le(d, t, k);
            }
            return m;
        };
        const auto estado = antes();
        // The snapshots cover just the versions that the case created. Counting the proposal's
        // headers also catches a new version added by an attempt that was then refused.
        const int versoes = teste::conta(d, "SELECT COUNT(*) FROM PROPOSTA WHERE NUM_PROPOSTA = ?", {numero});
        try {
            propostas::revisaProposta(d, c.outroCoordenador ? kCoord102 : teste::kAdministrador,
                                      {numero, QString::fromLatin1(c.revisada)}, QString::fromUtf8(c.motivo), kHoje);
            ADD_FAILURE() << "not refused";
        } catch (const propostas::VersaoRecusada& e) {
            // Asserted before the optional is read, so a refusal of the wrong kind is reported
            // with its message instead of reading an empty optional.
            ASSERT_TRUE(c.recusa.has_value()) << e.message().toStdString();
            EXPECT_EQ(e.motivo, *c.recusa);
        } catch (const propostas::AlteracaoRecusada& e) {
            ASSERT_TRUE(c.recusaAcesso.has_value()) << e.message().toStdString();
            EXPECT_EQ(e.motivo, *c.recusaAcesso);
        }
        EXPECT_EQ(teste::conta(d, "SELECT COUNT(*) FROM PROPOSTA WHERE NUM_PROPOSTA = ?", {numero}), versoes);
        const auto depois = antes();
        for (const auto& [t, l] : estado)
            comparaLinhas(t, l, depois.at(t));
    }
}

// ---------------------------------------------------------------------------------------------
// Copy of items.

TEST_P(Versoes, CopiaSubstituiOsItensDoDestinoERecalculaOsTotais)
{
    if (demo.numero.isEmpty())
        return;
    criaDestino(d, demo, kDestino);
    // Covers the header as well as the items: the items serve as the expected contents of the
    // destination, and the whole is compared again later to show that the origin did not change.
    const std::map<QString, Linhas> origem = leTodas(d, demo, propostas::tabelasProposta());
    std::vector<std::pair<int, int>> avisos;
    propostas::copiaItens(d, teste::kAdministrador, demo, kDestino, propostas::linhasLidas(d, kDestino), [&](int f, int t) { avisos.emplace_back(f, t); });

    // The destination holds exactly the origin's items, typed as they were.
    for (const QString& t : propostas::tabelasItens())
        comparaLinhas(t, origem.at(t), le(d, t, kDestino));
    EXPECT_EQ(teste::conta(d, "SELECT COUNT(*) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND (TAG = 'ANTIGA' OR LINHA_PROPOSTA = 9)",
                           {kDestino.numero}),
              0);
    // The origin is untouched.
    for (const auto& [t, l] : origem)
        comparaLinhas(t, l, le(d, t, demo));
    // The header keeps its own values, takes the origin's item count and status "RE", and its
    // totals follow the copied lines.
    const auto h = db::first(d, "SELECT * FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?",
                             {kDestino.numero, kDestino.versao});
    const auto o = db::first(d, "SELECT * FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?",
                             {demo.numero, demo.versao});
    ASSERT_TRUE(h && o);
    // Set by criaDestino to a value the origin does not have, so it tells a header that was kept
    // from one copied along with the items.
    EXPECT_EQ(h->value("NUM_SOLICITACAO_CLIENTE").toString(), "DESTINO-1");
    EXPECT_EQ(h->value("STATUS").toString(), "RE");
    EXPECT_EQ(h->value("QUANTIDADE_ITENS").toDouble(), o->value("QUANTIDADE_ITENS").toDouble());
    EXPECT_EQ(h->value("QUANTIDADE_ITENS").toDouble(), 6.0);
    // The totals can be compared with the origin's because both headers hold the same charges. The
    // small tolerance allows for sums of floating point values.
    for (const char* total : {"VALOR_TOTAL_PROPOSTA", "VALOR_ABERTO", "VALOR_TOTAL_ALTERNATIVA", "VALOR_TOTAL_SOBRESSALENTES",
                              "QTD_BOMBAS_PROPOSTA"})
        EXPECT_NEAR(h->value(total).toDouble(), o->value(total).toDouble(), 1e-6) << total;
    // criaDestino had set this total to 1, so a larger value shows that it was worked out again.
    EXPECT_GT(h->value("VALOR_TOTAL_PROPOSTA").toDouble(), 1.0);

    ASSERT_FALSE(avisos.empty());
    EXPECT_EQ(avisos.back(), std::make_pair(28, 28));
}

// The items of a proposal with its charges copied onto one with other charges: the question says the
// lines will be priced with the destination's charges, naming both; the copy prices every line of
// the build-up sheet under the destination's charges, so that the sheet shows each line at its
// stored price and, written back untouched, writes nothing, and the totals add the new prices. The
// issue's demo road: 612SE00014/0 (12 %) onto 612SE00001/0 (none set: the defaults).
TEST_P(Versoes, CopiaEntrePropostasDeEncargosDiferentesPrecificaComOsDoDestino)
{
    const Chave origem{QStringLiteral("612SE00014"), QStringLiteral("0")};
    const Chave destino{QStringLiteral("612SE00001"), QStringLiteral("0")};
    // A destination has to be registered to accept a copy, so the status is set first.
    db::exec(d, "UPDATE PROPOSTA SET STATUS = 'RE' WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?", {destino.numero, destino.versao});
    // Sets the five charges to zero, for which the warning and the sheet use the defaults 1, 2,
    // 2.5, 0 and 0 %. The currency is taken from the origin because a copy between different
    // currencies is refused before anything is priced.
    db::exec(d,
             "UPDATE PROPOSTA SET PERCENTO_EMBALAGEM = 0, PERCENTO_FRETE = 0, PERCENTO_ENCARGOS_FINAN = 0, PERCENTO_OUTROS = 0, "
             "PERCENTO_COMISSAO = 0, MOEDA = (SELECT MOEDA FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?) "
             "WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?",
             {origem.numero, origem.versao, destino.numero, destino.versao});
    const std::optional<Mensagem> aviso = propostas::avisoEncargosDaCopia(d, origem, destino);
    ASSERT_TRUE(aviso.has_value());
    // The destination's charges are spelled out in the expected text, while the origin's are
    // filled in from the message's own value at index 1. The test therefore fixes the wording and
    // the defaults but not the demo's figures for the origin.
    EXPECT_EQ(aviso->texto().toStdString(),
              QStringLiteral("Os preços das linhas serão calculados com os percentuais da proposta de destino (Embalagem 1%, "
                             "Frete 2%, Encargos Financeiros 2,5%, Outros 0%, Comissão 0%), não com os da proposta de origem "
                             "(%1); uma linha de proposta manual mantém os seus percentuais.")
                  .arg(aviso->valores().value(1))
                  .toStdString());
    // Equal charges give no warning, shown with the same proposal on both sides.
    EXPECT_FALSE(propostas::avisoEncargosDaCopia(d, origem, origem).has_value());

    const propostas::CopiaFeita feita = propostas::copiaItens(d, teste::kAdministrador, origem, destino, propostas::linhasLidas(d, destino));
    EXPECT_EQ(feita.linhas, propostas::linhasDaVersao(d, destino));
    EXPECT_FALSE(feita.reprecificadas.empty());
    // Builds the sheet from what the copy stored. If pricing in the copy and in the sheet came
    // apart, linhasComPrecoDiferente would list the lines where they disagree.
    precos::PlanilhaPrecos p = precos::montaPlanilha(d, teste::kAdministrador, destino.numero, destino.versao);
    EXPECT_TRUE(p.linhasComPrecoDiferente().empty());
    Decimal total;
    // Adds up the lines that count towards the proposal's total; alternatives and spare parts are
    // left out, as they have totals of their own in the header. The tolerance of 0.005 is half a
    // cent.
    for (int f = 0; f < int(p.folhas.size()); ++f)
        if (!p.folhas[size_t(f)].alternativa() && !p.folhas[size_t(f)].sobressalentes())
            total = total + p.totalDaLinha(f);
    EXPECT_NEAR(db::scalar(d, "SELECT VALOR_TOTAL_PROPOSTA FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?",
                           {destino.numero, destino.versao})
                    .toDouble(),
                total.paraDouble(), 0.005);
    // A false result means that nothing was written: opening and saving the sheet after a copy
    // leaves the stored prices as they are.
    EXPECT_FALSE(precos::gravaPlanilha(d, teste::kAdministrador, p));
}

// Lines whose price the build-up sheet cannot work out again keep the origin's price, and the copy
// says so: the question and the completion name each with its price and why (given outside the
// sheet, or a line registered on the follow-up sheet only), while a line with priced rows is priced
// anew under the destination's charges. The demo's drainage proposal (its line 3 registered on the
// follow-up sheet only, charges none set), its scope rows taken away and its line 2 priced outside
// the sheet (2 x 13 650), onto a registered proposal of charges 2 / 3 / 0 / 3 / 0 %, its line 1 given
// a priced pump row.
TEST_P(Versoes, CopiaNomeiaAsLinhasQueMantemOPrecoDaOrigem)
{
    if (demo.numero.isEmpty())
        return;
    // Found by project name, since the number is not fixed in the test. The currency is read along
    // with the key and later given to the destination, so that the copy is not refused for
    // different currencies.
    const auto o = db::first(d, "SELECT NUM_PROPOSTA, VERSAO_PROPOSTA, MOEDA FROM PROPOSTA WHERE NOME_PROJETO = ?",
                             {QStringLiteral("Drenagem Pátio")});
    ASSERT_TRUE(o);
    const Chave origem{o->value(0).toString(), o->value(1).toString()};
    ASSERT_EQ(valor(d, "SELECT TIPO_SELECAO FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND "
                       "LINHA_PROPOSTA = 3",
                    {origem.numero, origem.versao})
                  .toString(),
              "F");
    db::exec(d, "DELETE FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?",
             {origem.numero, origem.versao});
    // VALOR_UNITARIO of a line holds the line's total and VALOR_UNIT_LIN_PROPOSTA the price of one
    // unit: 2 x 13 650 = 27 300. Both are set so that they agree.
    db::exec(d,
             "UPDATE LINHA_PROPOSTA SET VALOR_UNIT_LIN_PROPOSTA = 13650, VALOR_UNITARIO = 27300 WHERE NUM_PROPOSTA = ? "
             "AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = 2",
             {origem.numero, origem.versao});
    db::exec(d,
             "INSERT INTO ACESSORIO_LIN_PROPOSTA (NUM_PROPOSTA, LINHA_PROPOSTA, VERSAO_PROPOSTA, TIPO_DATASHEET, "
             "ACESSORIO_PARA_BOMBA, DESCRICAO, QUANTIDADE, VALOR_UNITARIO, FATOR, PERC_DESCONTO) VALUES (?, 1, ?, 'B', "
             "'BOMBA', 'Bomba', 2, 5000, 1, 0)",
             {origem.numero, origem.versao});
    const Chave destino{QStringLiteral("409SE99905"), QStringLiteral("0")};
    proposta(d, destino.numero, destino.versao, QStringLiteral("RE"));
    db::exec(d,
             "UPDATE PROPOSTA SET MOEDA = ?, PERCENTO_EMBALAGEM = 0.02, PERCENTO_FRETE = 0.03, PERCENTO_ENCARGOS_FINAN = 0, "
             "PERCENTO_OUTROS = 0.03, PERCENTO_COMISSAO = 0 WHERE NUM_PROPOSTA = ?",
             {o->value(2), destino.numero});
    // Reads the stored total of a line in either proposal, so that the same check can be made
    // before and after the copy.
    const auto total = [&](const Chave& c, int linha) {
        return valor(d, "SELECT VALOR_UNITARIO FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND "
                        "LINHA_PROPOSTA = ?",
                     {c.numero, c.versao, linha})
            .toDouble();
    };
    const double antes2 = total(origem, 2), antes3 = total(origem, 3);
    EXPECT_DOUBLE_EQ(antes2, 27300.0);
    EXPECT_DOUBLE_EQ(antes3, 6400.0);

    const std::vector<propostas::PrecoMantido> esperados{{2, QVariant(antes2), false}, {3, QVariant(antes3), true}};
    const std::vector<propostas::PrecoMantido> mantidos = propostas::precosMantidos(d, origem);
    ASSERT_EQ(mantidos.size(), 2u);
    for (size_t i = 0; i < mantidos.size(); ++i) {
        EXPECT_EQ(mantidos[i].linha, esperados[i].linha);
        EXPECT_DOUBLE_EQ(mantidos[i].total.toDouble(), esperados[i].total.toDouble());
        EXPECT_EQ(mantidos[i].soNaFap, esperados[i].soNaFap);
    }
    const QString porque =
        QStringLiteral("O item 2 (27.300,00) mantém o preço que tem na proposta de origem, calculado com os percentuais "
                       "dela: o preço foi dado fora da Composição de Preços, onde o item não tem linhas de preço. O item 3 "
                       "(6.400,00), registrado só na FAP, mantém o preço que tem na proposta de origem, calculado com os "
                       "percentuais dela: não tem linhas de preço na Composição de Preços.");
    // Checked at its start and end; the percentages in the middle are left to
    // CopiaEntrePropostasDeEncargosDiferentesPrecificaComOsDoDestino.
    const std::optional<Mensagem> aviso = propostas::avisoEncargosDaCopia(d, origem, destino);
    ASSERT_TRUE(aviso);
    EXPECT_TRUE(aviso->texto().startsWith(QStringLiteral("Os preços das linhas serão calculados com os percentuais da "
                                                         "proposta de destino")))
        << aviso->texto().toStdString();
    EXPECT_TRUE(aviso->texto().endsWith(QStringLiteral("; uma linha de proposta manual mantém os seus percentuais. ") + porque))
        << aviso->texto().toStdString();

    const propostas::CopiaFeita feita = propostas::copiaItens(d, teste::kAdministrador, origem, destino, propostas::linhasLidas(d, destino));
    EXPECT_EQ(feita.linhas, 3);
    // Of the three lines copied, one is priced anew and two keep their price, so the result
    // accounts for each line once.
    EXPECT_EQ(feita.reprecificadas, std::vector<int>{1});
    ASSERT_EQ(feita.mantidos.size(), 2u);
    EXPECT_EQ(feita.mantidos[0].linha, 2);
    EXPECT_EQ(feita.mantidos[1].linha, 3);
    EXPECT_TRUE(feita.mantidos[1].soNaFap);
    EXPECT_TRUE(feita.encargosDiferentes);
    // The kept prices are stored as they were in the origin, although the destination's charges
    // differ.
    EXPECT_DOUBLE_EQ(total(destino, 2), antes2);
    EXPECT_DOUBLE_EQ(total(destino, 3), antes3);
    // 2 x 5 000 under 2 + 3 + 0 % on the pump and 3 % on the whole: 10 800.
    EXPECT_DOUBLE_EQ(total(destino, 1), 10800.0);
    EXPECT_EQ(propostas::conclusaoDaCopia(origem, destino, feita).texto(),
              QStringLiteral("Cópia concluída: a proposta %1 revisão %2 recebeu as 3 linhas da proposta %3 revisão %4. O "
                             "preço de 1 linha foi calculado com os percentuais desta proposta. ")
                      .arg(destino.numero, destino.versao, origem.numero, origem.versao) +
                  porque);

    // Between proposals of the same charges nothing is worked out again: nothing to name.
    propostas::CopiaFeita igual = feita;
    // Only the result is altered, not the database: conclusaoDaCopia works from the structure it
    // is given. The list of kept prices is still filled in here, so its absence from the text
    // comes from the flag.
    igual.encargosDiferentes = false;
    igual.reprecificadas.clear();
    EXPECT_EQ(propostas::conclusaoDaCopia(origem, destino, igual).texto(),
              QStringLiteral("Cópia concluída: a proposta %1 revisão %2 recebeu as 3 linhas da proposta %3 revisão %4.")
                  .arg(destino.numero, destino.versao, origem.numero, origem.versao));
}

TEST_P(Versoes, CopiaRecusadaNaoAlteraNada)
{
    if (demo.numero.isEmpty())
        return;
    // Valid but for the case tried on it: the destination stands for one that would accept a copy,
    // so a refusal in the cases that use it comes from the origin or from the number.
    criaDestino(d, demo, kDestino);
    const Chave emitida{QStringLiteral("409SE99902"), QStringLiteral("0")};
    proposta(d, emitida.numero, emitida.versao, QStringLiteral("EM"));
    const Chave deOutro{QStringLiteral("409SE99903"), QStringLiteral("0")};
    proposta(d, deOutro.numero, deOutro.versao, QStringLiteral("RE"));
    // Moved from coordinator 101 to 102. With it kCoord101 reaches the origin but not the
    // destination, and kCoord102 the destination but not the origin, so the two access checks are
    // tested apart.
    db::exec(d, "UPDATE PROPOSTA SET COD_COORDENADOR = '102' WHERE NUM_PROPOSTA = ?", {deOutro.numero});
    // A registered destination priced in another currency than the origin.
    const Chave outraMoeda{QStringLiteral("409SE99904"), QStringLiteral("0")};
    criaDestino(d, demo, outraMoeda);
    // Switches to whichever of two currencies the demo does not use, so the case holds whatever
    // currency the demo proposal has.
    db::exec(d, "UPDATE PROPOSTA SET MOEDA = CASE WHEN MOEDA = 'US$' THEN 'R$' ELSE 'US$' END WHERE NUM_PROPOSTA = ?",
             {outraMoeda.numero});

    using R = propostas::RecusaVersao;
    using M = propostas::MotivoRecusa;
    // One refused copy. Origin and destination are optional because choosing none is itself a
    // refusal; of recusa and acesso one is set in each case and names the exception expected.
    struct Caso {
        const char* nome;
        propostas::Autor autor;
        std::optional<Chave> origem, destino;
        std::optional<R> recusa;
        std::optional<M> acesso;
    };
    // In the case of the same number, version 1 does not exist, and the refusal is still
    // MesmaProposta: the numbers are compared before the missing version matters. Two versions of
    // one proposal are thus not a valid pair.
    const Caso casos[] = {
        {"sem origem", teste::kAdministrador, std::nullopt, kDestino, R::SemOrigem, {}},
        {"sem destino", teste::kAdministrador, demo, std::nullopt, R::SemDestino, {}},
        {"mesmo número", teste::kAdministrador, kDestino, Chave{kDestino.numero, "1"}, R::MesmaProposta, {}},
        {"destino emitido", teste::kAdministrador, demo, emitida, {}, M::Status},
        {"destino fora do cargo", kCoord101, demo, deOutro, {}, M::SemAcesso},
        {"origem fora do cargo", kCoord102, demo, deOutro, {}, M::SemAcesso},
        {"origem inexistente", teste::kAdministrador, Chave{"409SE00000", "0"}, kDestino, {}, M::PropostaInexistente},
        {"moedas diferentes", teste::kAdministrador, demo, outraMoeda, R::MoedasDiferentes, {}},
    };
    const QStringList numeros{demo.numero, kDestino.numero, emitida.numero, deOutro.numero, outraMoeda.numero};
    // Reads the five proposals involved in all their tables, under version 0, the version they
    // have in this database. It runs once before the cases and once after, so a change made by one
    // of them fails the comparison at the end.
    const auto estado = [&]() {
        std::map<QString, Linhas> m;
        for (const QString& n : numeros)
            for (const QString& t : propostas::tabelasProposta())
                m[n + t] = le(d, t, {n, "0"});
        return m;
    };
    const auto antes = estado();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        try {
            // Without a destination there are no lines to read, so an empty snapshot is passed and
            // the refusal has to come from the missing key.
            propostas::copiaItens(d, c.autor, c.origem, c.destino,
                                  c.destino ? propostas::linhasLidas(d, *c.destino) : db::RetratoLinhas{});
            ADD_FAILURE() << "not refused";
        } catch (const propostas::VersaoRecusada& e) {
            ASSERT_TRUE(c.recusa.has_value()) << e.message().toStdString();
            EXPECT_EQ(e.motivo, *c.recusa);
        } catch (const propostas::AlteracaoRecusada& e) {
            ASSERT_TRUE(c.acesso.has_value()) << e.message().toStdString();
            EXPECT_EQ(e.motivo, *c.acesso);
        }
    }
    const auto depois = estado();
    for (const auto& [t, l] : antes)
        comparaLinhas(t, l, depois.at(t));
    // The refusal names both currencies.
    const auto moeda = [&](const Chave& k) {
        return db::scalar(d, "SELECT MOEDA FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?",
                          {k.numero, k.versao})
            .toString()
            .trimmed();
    };
    // Repeats the currency case to look at its message: it must give both currencies and the
    // destination's number, so that the user can tell which proposal is at odds.
    try {
        propostas::copiaItens(d, teste::kAdministrador, demo, outraMoeda, propostas::linhasLidas(d, outraMoeda));
        ADD_FAILURE() << "not refused";
    } catch (const propostas::VersaoRecusada& e) {
        EXPECT_TRUE(e.message().contains(moeda(demo))) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(moeda(outraMoeda))) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(outraMoeda.numero)) << e.message().toStdString();
    }
}

// Two workstations choose the same destination; B copies onto it (or changes or deletes one of its
// lines) after A's form read its lines and asked: A's copy is refused naming the line, and B's
// lines stay. Read again, A's copy goes through.
TEST_P(Versoes, CopiaSobreLinhasQueOutraGravacaoMudouERecusada)
{
    if (demo.numero.isEmpty())
        return;
    using Mud = db::Mudanca;
    // One way for B to get in between A's reading and A's copy. gravaB is B's write; mudanca and
    // linha are what A's refusal has to report about it.
    struct Caso {
        const char* nome;
        Chave destino;
        bool semLinhas;  // the destination had no lines when both read it
        std::function<void(const QSqlDatabase&, const Chave&, const db::RetratoLinhas&)> gravaB;
        Mud mudanca;
        int linha;  // the line the refusal names
    };
    const Caso casos[] = {
        {"B copied first", {QStringLiteral("409SE99911"), QStringLiteral("0")}, true,
         [this](const QSqlDatabase& db, const Chave& k, const db::RetratoLinhas& lido) {
             propostas::copiaItens(db, teste::kAdministrador, demo, k, lido);
         },
         Mud::Incluida, 1},
        {"B changed a line", {QStringLiteral("409SE99912"), QStringLiteral("0")}, false,
         [](const QSqlDatabase& db, const Chave& k, const db::RetratoLinhas&) {
             // The parameter named db does not get in the way of db::exec, because a name before
             // :: is looked up among namespaces and types and not among variables.
             db::exec(db, "UPDATE LINHA_PROPOSTA SET TAG = 'DE B' WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND "
                          "LINHA_PROPOSTA = 9",
                      {k.numero, k.versao});
         },
         Mud::Alterada, 9},
        {"B deleted a line", {QStringLiteral("409SE99913"), QStringLiteral("0")}, false,
         [](const QSqlDatabase& db, const Chave& k, const db::RetratoLinhas&) {
             db::exec(db, "DELETE FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = 9",
                      {k.numero, k.versao});
         },
         Mud::Excluida, 9},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        criaDestino(d, demo, c.destino);
        // Empties the item tables and leaves the header, so the destination still exists and is
        // registered but has no lines to show when it is chosen.
        if (c.semLinhas)
            for (const QString& t : propostas::tabelasItens())
                db::exec(d, QStringLiteral("DELETE FROM %1 WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?").arg(t),
                         {c.destino.numero, c.destino.versao});
        // Both snapshots are read before B writes, as two open forms would do. A's is then out of
        // date, while B's is still valid, which lets B's own copy through in the first case.
        const db::RetratoLinhas lidoA = propostas::linhasLidas(d, c.destino);
        const db::RetratoLinhas lidoB = propostas::linhasLidas(d, c.destino);
        EXPECT_EQ(lidoA.empty(), c.semLinhas);
        c.gravaB(d, c.destino, lidoB);
        // The state after B's write and before A's attempt is the one that must survive. The
        // header's total is noted as well, since a copy recalculates it.
        const db::RetratoLinhas deB = propostas::linhasLidas(d, c.destino);
        const QVariant totalB = db::scalar(d, "SELECT VALOR_TOTAL_PROPOSTA FROM PROPOSTA WHERE NUM_PROPOSTA = ?",
                                           {c.destino.numero});
        try {
            propostas::copiaItens(d, teste::kAdministrador, demo, c.destino, lidoA);
            ADD_FAILURE() << "A's copy replaced lines it did not read";
        } catch (const db::RegistroDesatualizado& e) {
            // The exception carries the kind of change, and the message turns it into a verb. The
            // expected text is built from the case, so kind, line and number are all checked in
            // the wording shown to the user.
            EXPECT_EQ(e.mudanca, c.mudanca);
            const QString verbo = c.mudanca == Mud::Incluida ? "incluiu" : c.mudanca == Mud::Alterada ? "alterou" : "excluiu";
            EXPECT_EQ(e.aviso().texto(),
                      QStringLiteral("Nada foi copiado: outra gravação %1 a linha %2 da proposta %3 revisão 0 depois que "
                                     "esta tela leu os dados. Escolha a proposta de destino de novo para ver as linhas que "
                                     "ela tem.")
                          .arg(verbo)
                          .arg(c.linha)
                          .arg(c.destino.numero));
        }
        // The stored lines match B's result, so the check comes before any replacement reaches the
        // database or is undone along with it.
        EXPECT_EQ(propostas::linhasLidas(d, c.destino), deB) << "B's lines stay";
        EXPECT_EQ(db::scalar(d, "SELECT VALOR_TOTAL_PROPOSTA FROM PROPOSTA WHERE NUM_PROPOSTA = ?", {c.destino.numero}),
                  totalB);
        // Read again, the copy goes through.
        const propostas::CopiaFeita feita =
            propostas::copiaItens(d, teste::kAdministrador, demo, c.destino, propostas::linhasLidas(d, c.destino));
        EXPECT_EQ(feita.linhas, propostas::linhasDaVersao(d, c.destino));
    }
}

TEST_P(Versoes, ListasDaCopiaPeloCargo)
{
    if (demo.numero.isEmpty())
        return;
    criaDestino(d, demo, kDestino);
    // The origin's number is passed so that its versions are left out, in line with the refusal of
    // a copy within one proposal.
    const auto destinos = propostas::listaDestinosCopia(d, teste::kAdministrador, demo.numero);
    EXPECT_NE(std::find(destinos.begin(), destinos.end(), kDestino), destinos.end());
    // Checks every entry and not just the one created above: a destination offered in the list
    // must be registered and have another number, or the copy would refuse it afterwards.
    for (const Chave& c : destinos) {
        EXPECT_NE(c.numero, demo.numero);
        EXPECT_EQ(valor(d, "SELECT STATUS FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?", {c.numero, c.versao})
                      .toString(),
                  "RE");
    }
    // The origin list has every status; a coordinator sees only his own.
    const auto origens = propostas::listaOrigensCopia(d, teste::kAdministrador);
    EXPECT_NE(std::find(origens.begin(), origens.end(), demo), origens.end());
    // Checks what the list contains, so it would also pass on an empty list; the point is that no
    // proposal of another coordinator shows up.
    for (const Chave& c : propostas::listaOrigensCopia(d, kCoord102))
        EXPECT_TRUE(valor(d, "SELECT COD_COORDENADOR FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?",
                          {c.numero, c.versao})
                        .toString()
                        .startsWith("102"));
    // The same proposal is looked for in the lists of both coordinators: missing for 102 and
    // present for 101, which shows that the filter follows the coordinator and does not simply
    // hide the proposal.
    const auto do102 = propostas::listaRevisao(d, kCoord102);
    EXPECT_EQ(std::find(do102.begin(), do102.end(), demo), do102.end());
    const auto do101 = propostas::listaRevisao(d, kCoord101);
    EXPECT_NE(std::find(do101.begin(), do101.end(), demo), do101.end());
}

TEST_P(Versoes, LeituraDaVersaoParaOsFormularios)
{
    if (demo.numero.isEmpty())
        return;
    // Reads the values that the forms show. The due date is relative to the application's clock,
    // as in the demo data, so it is expected at 18 days from today.
    const propostas::DadosVersao v = propostas::leVersao(d, teste::kAdministrador, demo);
    EXPECT_EQ(v.status, "EM");
    EXPECT_EQ(v.nomeFantasia, "AGUAS DO VALE");
    EXPECT_EQ(v.numSolicitacaoCliente, "RFQ-4410");
    EXPECT_EQ(v.dataVencimento, relogio::hoje().addDays(18));
    EXPECT_EQ(v.itens.size(), 6u);
    EXPECT_EQ(propostas::linhasDaVersao(d, demo), 6);
    // Reading is subject to the same access check as changing: a coordinator without reach gets
    // the exception and not an empty result.
    EXPECT_THROW(propostas::leVersao(d, kCoord102, demo), propostas::AlteracaoRecusada);
}

// Runs the TEST_P tests above once for each configured backend. CarimboDaRevisao is a plain TEST
// and runs once, without the fixture.
INSTANTIATE_TEST_SUITE_P(Bancos, Versoes, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);

// ---------------------------------------------------------------------------------------------
// A statement refused half-way: one fresh database per table and operation.

namespace {

enum class Operacao { Revisao, Copia };

// One statement to refuse, on one table, during one operation. It is part of the test's parameter,
// so each combination is a test with its own name.
struct CasoFalha {
    Operacao operacao;
    QString tabela;
    QString comando; // INSERT, UPDATE or DELETE refused on the table
};

// Lists statements that the operations do issue; one that is not issued would never be refused,
// and the test would fail with "the refused statement went through". With fifteen tables the
// revision gives 15 inserts, 3 deletes and 1 update, 19 cases for each backend.
std::vector<CasoFalha> casosFalha()
{
    std::vector<CasoFalha> casos;
    for (const QString& t : propostas::tabelasProposta())
        casos.push_back({Operacao::Revisao, t, QStringLiteral("INSERT")});
    // Deletes in a revision are sampled on three tables, whereas the copy below tries both insert
    // and delete on each item table.
    for (const char* t : {"PROPOSTA", "LINHA_PROPOSTA", "PERDA_CARGA_COMPONENTES"})
        casos.push_back({Operacao::Revisao, QString::fromLatin1(t), QStringLiteral("DELETE")});
    // The revision also updates the header after its rows are copied or while they are, so a
    // refusal there has to undo the work on the other tables too.
    casos.push_back({Operacao::Revisao, QStringLiteral("PROPOSTA"), QStringLiteral("UPDATE")});
    for (const QString& t : propostas::tabelasItens()) {
        casos.push_back({Operacao::Copia, t, QStringLiteral("INSERT")});
        casos.push_back({Operacao::Copia, t, QStringLiteral("DELETE")});
    }
    casos.push_back({Operacao::Copia, QStringLiteral("PROPOSTA"), QStringLiteral("UPDATE")});
    return casos;
}

// The parameter joins a backend name and a case. The database belongs to the test object, so the
// refusal set up for one case does not reach another.
class VersoesFalha : public ::testing::TestWithParam<std::tuple<std::string, CasoFalha>> {
protected:
    BancoTeste banco{BancoTeste::Adiado{}};
};

} // namespace

TEST_P(VersoesFalha, NadaMudaEAMensagemNomeiaATabela)
{
    const auto& [backend, caso] = GetParam();
    const teste::Impedimento imp = teste::impedimento(backend);
    // A backend that should work but does not fails the test, while one that is merely not
    // available skips it with the reason.
    if (imp.falha)
        FAIL() << imp.texto.toStdString();
    if (!imp.vazio())
        GTEST_SKIP() << imp.texto.toStdString();
    banco.abre(backend);
    const QSqlDatabase d = banco.db();
    const Chave demo = demoCompleta(d);
    ASSERT_FALSE(demo.numero.isEmpty());
    // Has to come before the refusal is set up below, since criaDestino itself inserts and updates
    // on the tables in question.
    if (caso.operacao == Operacao::Copia)
        criaDestino(d, demo, kDestino);
    const auto estado = [&]() {
        std::map<QString, Linhas> m;
        // Includes version 1 of the demo, which does not exist yet: its readings are empty before
        // and have to be empty after, which catches a revision left half done. In the revision
        // cases the same goes for kDestino, which is not created there.
        for (const Chave& k : {demo, Chave{demo.numero, "1"}, kDestino})
            for (const QString& t : propostas::tabelasProposta())
                m[k.numero + "/" + k.versao + "/" + t] = le(d, t, k);
        return m;
    };
    const auto antes = estado();
    // From here on the chosen command fails on the chosen table. It is placed after the first
    // snapshot and right before the operation, so that it is the operation that meets it.
    teste::recusa(banco, caso.tabela, caso.comando);
    try {
        if (caso.operacao == Operacao::Revisao)
            propostas::revisaProposta(d, teste::kAdministrador, demo, QStringLiteral("Motivo"), kHoje);
        else
            propostas::copiaItens(d, teste::kAdministrador, demo, kDestino, propostas::linhasLidas(d, kDestino));
        ADD_FAILURE() << "the refused statement went through";
    } catch (const propostas::VersaoRecusada& e) {
        // A refusal by the rules would mean that the operation stopped before reaching the
        // statement, and the case would have tested nothing; hence a failure and not an accepted
        // outcome.
        ADD_FAILURE() << e.message().toStdString();
    } catch (const propostas::AlteracaoRecusada& e) {
        ADD_FAILURE() << e.message().toStdString();
    } catch (const db::DbError& e) {
        // The closing bracket or colon after the name is required so that one table is not taken
        // for another: without it PERDA_CARGA would also match a message about
        // PERDA_CARGA_COMPONENTES.
        EXPECT_TRUE(e.message().contains(
            QRegularExpression(QStringLiteral("tabela ") + caso.tabela + QStringLiteral("[):]"))))
            << e.message().toStdString();
        // Confirms that the error comes from the refusal set up above and not from some other
        // database error on the same table.
        EXPECT_TRUE(teste::recusaDoGatilho(e, QStringLiteral("gravacao recusada"))) << e.message().toStdString() << " / " << e.detalhe().toStdString();
    }
    const auto depois = estado();
    for (const auto& [t, l] : antes)
        comparaLinhas(t, l, depois.at(t));
}

INSTANTIATE_TEST_SUITE_P(Bancos, VersoesFalha, ::testing::Combine(::testing::ValuesIn(teste::backends()),
                                                                  ::testing::ValuesIn(casosFalha())),
                         [](const ::testing::TestParamInfo<std::tuple<std::string, CasoFalha>>& info) {
                             // Builds a readable name such as copia_delete_linha_proposta after
                             // the backend's name. GoogleTest accepts letters, digits and
                             // underscores here and needs the names to be unique, which operation,
                             // command and table together provide.
                             const CasoFalha& c = std::get<1>(info.param);
                             return std::get<0>(info.param) + "_" +
                                    (c.operacao == Operacao::Revisao ? "revisao_" : "copia_") +
                                    c.comando.toLower().toStdString() + "_" + c.tabela.toLower().toStdString();
                         });
