// Proposal routines: the totals recomputed from the lines, the delete of one line from every line
// table in one transaction, and the proposal numbers a role may open; on SQLite and (when
// configured) on PostgreSQL.
#include "db/Sql.h"
#include "proposals/Linhas.h"
#include "proposals/Projeto.h"
#include "support/BancoTeste.h"
#include "support/TesteBanco.h"

#include <QSqlField>
#include <QSqlRecord>
#include <gtest/gtest.h>

using namespace vortiga;
using teste::BancoTeste;

namespace {

// Reads a query's single value as an int. QVariant::toInt gives 0 for a null or non-numeric value,
// so this fits COUNT(*) queries, which return one row even when nothing matches.
int conta(const QSqlDatabase& d, const QString& sql, const QVariantList& valores = {})
{
    return db::scalar(d, sql, valores).toInt();
}

// The seven total columns start at 7 rather than 0, so a test can tell a row that was recomputed
// from one left alone: seven sevens mean that nothing wrote the totals, while zeros can only come
// from a recomputation.
void insereProposta(const QSqlDatabase& d, const QString& numero, const QString& versao, const QString& status = "RE",
                    const QString& coordenador = "1", const QString& orcamentista = "1")
{
    db::exec(d,
             "INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, STATUS, COD_COORDENADOR, COD_ORCAMENTISTA, MOEDA, "
             "QTD_BOMBAS_PROPOSTA, QTD_BOMBAS_ABERTO, VALOR_TOTAL_PROPOSTA, VALOR_TOTAL_ALTERNATIVA, VALOR_ABERTO, "
             "VALOR_TOTAL_SOBRESSALENTES, VALOR_TOTAL_SOBRESS_ALTERN) VALUES (?, ?, ?, ?, ?, ?, 7, 7, 7, 7, 7, 7, 7)",
             {numero, versao, status, coordenador, orcamentista, QStringLiteral("R$")});
}

// The part of a LINHA_PROPOSTA row that the totals are expected to depend on. Type "B" goes to the
// proposal's total and open value, other types to the alternatives, and family "P" to the two
// spare-parts totals instead.
struct Linha {
    const char* tipoLinha; // TIPO_LINHA_PROPOSTA; nullptr for NULL
    const char* familia;   // TIPO_DATASHEET
    // Multiplies the value, except in family "P", where the cases expect the quantity to be
    // ignored.
    int bombas;
    // Price of one pump; for family "P", the value of the whole line.
    double valor;
};

// A null tipoLinha is bound as a typed null QVariant, so the column holds SQL NULL and not an
// empty string; the totals cases test the two separately. The proposal's totals are not touched
// here.
void insereLinha(const QSqlDatabase& d, const QString& numero, const QString& versao, int item, const Linha& l)
{
    db::exec(d,
             "INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_LINHA_PROPOSTA, "
             "TIPO_DATASHEET, QTD_BOMBAS, VALOR_UNIT_LIN_PROPOSTA, MODELO, TIPO_SELECAO) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
             {numero, versao, item,
              l.tipoLinha ? QVariant(QString::fromUtf8(l.tipoLinha)) : QVariant(QMetaType(QMetaType::QString)),
              QString::fromUtf8(l.familia), l.bombas, l.valor, QStringLiteral("ZOQ"), QStringLiteral("A")});
}

// The fields stand in the order of the SELECT in totais() and of the brace lists in the tests,
// which fill them by position. Since all are double, a changed order would still compile and would
// compare the wrong columns.
struct Totais {
    double bombas, bombasAberto, total, alternativa, aberto, sobressalentes, sobressAlternativa;
};

Totais totais(const QSqlDatabase& d, const QString& numero, const QString& versao)
{
    const auto r = db::first(d,
                             "SELECT QTD_BOMBAS_PROPOSTA, QTD_BOMBAS_ABERTO, VALOR_TOTAL_PROPOSTA, VALOR_TOTAL_ALTERNATIVA, "
                             "VALOR_ABERTO, VALOR_TOTAL_SOBRESSALENTES, VALOR_TOTAL_SOBRESS_ALTERN FROM PROPOSTA "
                             "WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?",
                             {numero, versao});
    // A failed EXPECT does not leave the function, and ASSERT cannot be used in one that returns a
    // value, hence the separate test before the optional is read. The zeros returned then might
    // equal an expected result, but the failure is already recorded.
    EXPECT_TRUE(r.has_value());
    if (!r)
        return {};
    return {r->value(0).toDouble(), r->value(1).toDouble(), r->value(2).toDouble(), r->value(3).toDouble(),
            r->value(4).toDouble(), r->value(5).toDouble(), r->value(6).toDouble()};
}

// Takes the totals read first and the expected ones second. EXPECT_DOUBLE_EQ allows only a few
// units in the last binary place, so 9999.999999 does not pass for 10000. A failure is reported at
// these lines, which is why callers that loop over cases set a SCOPED_TRACE.
void esperaTotais(const Totais& t, const Totais& e)
{
    EXPECT_DOUBLE_EQ(t.bombas, e.bombas);
    EXPECT_DOUBLE_EQ(t.bombasAberto, e.bombasAberto);
    EXPECT_DOUBLE_EQ(t.total, e.total);
    EXPECT_DOUBLE_EQ(t.alternativa, e.alternativa);
    EXPECT_DOUBLE_EQ(t.aberto, e.aberto);
    EXPECT_DOUBLE_EQ(t.sobressalentes, e.sobressalentes);
    EXPECT_DOUBLE_EQ(t.sobressAlternativa, e.sobressAlternativa);
}

// The columns of a table, whatever case the database keeps its name in.
QSqlRecord registro(const QSqlDatabase& d, const QString& tabela)
{
    // The name is looked up in the database's own list because PostgreSQL keeps unquoted names in
    // lower case and record() has to be given the stored name.
    for (const QString& t : d.tables(QSql::Tables))
        if (t.compare(tabela, Qt::CaseInsensitive) == 0)
            return d.record(t);
    // An unknown table gives a record without fields, so a column count of it is 0.
    return {};
}

// Every table from which a line is deleted and that this database has.
QStringList tabelasDaLinha(const QSqlDatabase& d)
{
    // Existence is checked at the time of the call, so a table dropped during a test is absent
    // from the next list and is not queried.
    QStringList t;
    for (const QString& tabela : tabelasExclusaoLinha())
        if (db::tableExists(d, tabela))
            t << tabela;
    return t;
}

// One row of `tabela` for the line: the key columns from the key, every other column a value of
// its type (so that columns declared NOT NULL are filled too).
void insereLinhaTabela(const QSqlDatabase& d, const QString& tabela, const QString& numero, const QString& versao,
                       int item)
{
    // The columns are read from the database itself, so a column added to a table is filled
    // without a change here, as long as a value chosen by its type will do.
    const QSqlRecord rec = registro(d, tabela);
    QStringList colunas, marcas;
    QVariantList valores;
    for (int i = 0; i < rec.count(); ++i) {
        const QSqlField f = rec.field(i);
        // Upper case serves the comparisons below only; the INSERT uses the name as the database
        // gives it.
        const QString nome = f.name().toUpper();
        colunas << f.name();
        marcas << QStringLiteral("?");
        // From here to the price, the fixed values make the line a basic horizontal one of 2 pumps
        // at 100, adding 2 to the pump counts and 200 to the total and the open value. The delete
        // tests build their expected totals on these numbers.
        if (nome == QLatin1String("NUM_PROPOSTA"))
            valores << numero;
        else if (nome == QLatin1String("VERSAO_PROPOSTA"))
            valores << versao;
        else if (nome == QLatin1String("LINHA_PROPOSTA"))
            valores << item;
        else if (nome == QLatin1String("TIPO_LINHA_PROPOSTA"))
            valores << QStringLiteral("B");
        else if (nome == QLatin1String("TIPO_DATASHEET"))
            valores << QStringLiteral("H");
        else if (nome == QLatin1String("QTD_BOMBAS"))
            valores << 2;
        else if (nome == QLatin1String("VALOR_UNIT_LIN_PROPOSTA"))
            valores << 100.0;
        else {
            // The remaining columns only need a value their type accepts. The text is one
            // character long so that it fits even the shortest text column.
            switch (f.metaType().id()) {
            case QMetaType::Int: case QMetaType::LongLong: case QMetaType::Double: case QMetaType::UInt:
            case QMetaType::ULongLong: valores << 1; break;
            case QMetaType::QDate: case QMetaType::QDateTime: valores << QDate(2024, 3, 9); break;
            default: valores << QStringLiteral("1"); break;
            }
        }
    }
    // Table and column names cannot be bound as parameters, so they go into the text, while the
    // values stay bound. The one arg() call with three strings replaces the markers in a single
    // pass.
    db::exec(d, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabela, colunas.join(", "), marcas.join(", ")),
             valores);
}

// The line in every line table.
void linhaCompleta(const QSqlDatabase& d, const QString& numero, const QString& versao, int item)
{
    // Adds rows to the line tables but does not recompute the totals in PROPOSTA, which keep their
    // 7s until Atualiza_Totais or a delete runs. The tests insert the proposal row first.
    for (const QString& tabela : tabelasDaLinha(d))
        insereLinhaTabela(d, tabela, numero, versao, item);
}

// The key is bound, so a proposal number holding an apostrophe is counted correctly.
int linhasEm(const QSqlDatabase& d, const QString& tabela, const QString& numero, const QString& versao, int item)
{
    return conta(d,
                 QStringLiteral("SELECT COUNT(*) FROM %1 WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND "
                                "LINHA_PROPOSTA = ?")
                     .arg(tabela),
                 {numero, versao, item});
}

// Proposal number, version and item together identify a line in the line tables; two lines may
// share any two of the three.
struct Chave {
    QString numero, versao;
    int linha;
};

} // namespace

// Adds nothing to its base; it gives the TEST_P cases below their suite name. GetParam() is the
// name of the database backend the test runs on.
class Linhas : public teste::TesteBanco {};

// ---------------------------------------------------------------------------------------------
// The tables of a line, whole.

TEST_P(Linhas, TabelasDaLinhaComTodasAsColunas)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    const std::pair<const char*, int> tabelas[] = {
        {"HORIZONTAL", 41},     {"VERTICAIS", 65},       {"SUBMERSIVEL", 36},     {"SUBMERSA", 30},
        {"POLPA", 50},          {"SOBRESSALENTES", 12},  {"ACESSORIO_LIN_PROPOSTA", 26},
        {"SIMPLES_DESENHO", 5}, {"SIMPLES_PCQ", 6},      {"ACESSORIOS", 10},
    };
    for (const auto& [tabela, colunas] : tabelas) {
        // A missing table ends the test here, since the column checks below would have nothing to
        // read; a wrong count is only recorded, so the other tables are still compared.
        ASSERT_TRUE(db::tableExists(d, tabela)) << tabela;
        EXPECT_EQ(registro(d, tabela).count(), colunas) << tabela;
    }
    const QSqlRecord h = registro(d, "HORIZONTAL");
    // indexOf ignores case, so these upper-case names also match PostgreSQL's lower-case ones; it
    // returns -1 for a column that is absent.
    for (const char* c : {"MATL_SOBREPOSTA_HOR", "VEDACAO_SELO_HOR", "DNSAUX", "LIQ_REFRIG_BOMBA_PRESSAO"})
        EXPECT_GE(h.indexOf(c), 0) << c;
    EXPECT_GE(registro(d, "SUBMERSA").indexOf("DIAM_ROTOR_EXT_SUBSA"), 0);
    EXPECT_GE(registro(d, "POLPA").indexOf("MATL_ROLAMENTOS"), 0);
    EXPECT_GE(registro(d, "ACESSORIO_LIN_PROPOSTA").indexOf("CA15"), 0);
}

// ---------------------------------------------------------------------------------------------
// Totals.

struct CasoTotais {
    const char* nome;
    std::vector<Linha> linhas;
    Totais esperado;
};

TEST_P(Linhas, AtualizaTotais)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    // In the case of several families the basic lines give 1 × 10.5 + 2 × 20.25 + 3 × 1 = 54 and 1
    // + 2 + 3 = 6 pumps, and the alternative adds 1 × 7 = 7 but no pumps. The basic parts line of
    // 4 at 250 counts as 250, not 1000, and two parts lines with quantity 0 still give 150 + 80 =
    // 230.
    const std::vector<CasoTotais> casos = {
        {"tres basicas a 1000 e duas alternativas a 500",
         {{"B", "H", 3, 1000.0}, {"A", "H", 2, 500.0}},
         {3, 3, 3000, 1000, 3000, 0, 0}},
        {"linha de pecas basica soma o valor, nao o produto",
         {{"B", "P", 4, 250.0}},
         {0, 0, 0, 0, 0, 250, 0}},
        {"linha de pecas alternativa",
         {{"A", "P", 1, 40.0}, {"B", "P", 0, 150.0}, {"B", "P", 0, 80.0}},
         {0, 0, 0, 0, 0, 230, 40}},
        {"tipo de linha vazio conta como alternativa", {{"", "V", 2, 125.5}}, {0, 0, 0, 251, 0, 0, 0}},
        {"tipo de linha nulo conta como alternativa", {{nullptr, "B", 1, 99.0}}, {0, 0, 0, 99, 0, 0, 0}},
        {"varias familias", {{"B", "H", 1, 10.5}, {"B", "V", 2, 20.25}, {"B", "S", 3, 1.0}, {"A", "L", 1, 7.0}},
         {6, 6, 54.0, 7.0, 54.0, 0, 0}},
        {"proposta sem linhas zera os totais", {}, {0, 0, 0, 0, 0, 0, 0}},
        // 10 000 for 3 pumps is stored as 3 333,333333 a pump: the total is the line's 10 000 again,
        // to the cent, not 9 999,999999.
        {"preco por bomba guardado ao milionesimo", {{"B", "H", 3, 3333.333333}}, {3, 3, 10000, 0, 10000, 0, 0}},
    };
    int n = 0;
    for (const CasoTotais& c : casos) {
        SCOPED_TRACE(c.nome);
        // The cases share one database, so each takes its own number: the counter is raised first
        // and padded to four digits, starting at T0001.
        const QString numero = QStringLiteral("T%1").arg(++n, 4, 10, QLatin1Char('0'));
        insereProposta(d, numero, "0");
        insereProposta(d, numero, "1"); // another version, whose lines do not count
        // If the version were left out of the sum, this line would add 9 pumps and 89 991 to the
        // result.
        insereLinha(d, numero, "1", 1, {"B", "H", 9, 9999.0});
        int item = 0;
        for (const Linha& l : c.linhas)
            insereLinha(d, numero, "0", ++item, l);
        Atualiza_Totais(d, numero, "0");
        esperaTotais(totais(d, numero, "0"), c.esperado);
        // The sevens show that version 1 was not recomputed along with version 0, although it has
        // a line of its own.
        esperaTotais(totais(d, numero, "1"), {7, 7, 7, 7, 7, 7, 7});
    }
}

// A line's value or a total beyond the money limit (999.999.999.999,99) is refused, naming it, and
// nothing changes; a proposal whose stored totals were beyond it already is not blocked.
TEST_P(Linhas, TotaisAlemDoLimite)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    struct Caso {
        const char* nome;
        std::vector<Linha> linhas;
        const char* recusa; // the start of the refusal; nullptr: the totals are written
    };
    // The limit applies to a single line as well as to the sums: 2 × 600 000 000 000 is refused as
    // item 1, while two lines of 600 000 000 000 each pass alone and are refused as a total. The
    // parts line has quantity 0, yet its value of 1 000 000 000 000 is refused, because the
    // quantity plays no part in it.
    const Caso casos[] = {
        {"no limite", {{"B", "H", 1, 999999999999.99}}, nullptr},
        {"linha alem do limite", {{"B", "H", 2, 600000000000.0}},
         "O valor do item 1 da proposta T9001 revisão 0 (1.200.000.000.000,00) passaria do maior valor"},
        {"soma das linhas alem do limite", {{"B", "H", 1, 600000000000.0}, {"B", "H", 1, 600000000000.0}},
         "O total da proposta T9002 revisão 0 (1.200.000.000.000,00) passaria do maior valor"},
        {"alternativas alem do limite", {{"A", "V", 1, 600000000000.0}, {"A", "V", 1, 600000000000.0}},
         "O total das alternativas da proposta T9003 revisão 0"},
        {"sobressalentes alem do limite", {{"B", "P", 0, 1000000000000.0}},
         "O valor do item 1 da proposta T9004 revisão 0 (1.000.000.000.000,00)"},
    };
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The counter is raised after use, so the first case is T9000 and the second T9001. The
        // refusal texts above contain these numbers: a case added or moved among them shifts the
        // numbers of those that follow.
        const QString numero = QStringLiteral("T90%1").arg(n++, 2, 10, QLatin1Char('0'));
        insereProposta(d, numero, "0");
        int item = 0;
        for (const Linha& l : c.linhas)
            insereLinha(d, numero, "0", ++item, l);
        if (!c.recusa) {
            Atualiza_Totais(d, numero, "0");
            EXPECT_DOUBLE_EQ(totais(d, numero, "0").total, 999999999999.99);
            continue;
        }
        // A try block instead of EXPECT_THROW, because the message is examined too: its start
        // names the item or total at fault, its end gives the limit and says that nothing was
        // written.
        try {
            Atualiza_Totais(d, numero, "0");
            ADD_FAILURE() << "totals beyond the money limit written";
        } catch (const ValorAlemDoLimite& e) {
            EXPECT_TRUE(e.message().startsWith(QString::fromUtf8(c.recusa))) << e.message().toStdString();
            EXPECT_TRUE(e.message().endsWith("999.999.999.999,99: nada foi gravado.")) << e.message().toStdString();
        }
        // All seven columns must still hold 7, including those whose own new value was within the
        // limit.
        esperaTotais(totais(d, numero, "0"), {7, 7, 7, 7, 7, 7, 7});
    }
    // Totals stored beyond the limit (written before it was kept) block no change of the proposal.
    insereProposta(d, "T9099", "0");
    db::exec(d, "UPDATE PROPOSTA SET VALOR_TOTAL_PROPOSTA = 2000000000000 WHERE NUM_PROPOSTA = 'T9099'");
    // The line is worth 2 × 1 000 000 000 000, the same amount that was just stored as the total,
    // so the recomputation meets a value beyond the limit that is no higher than before.
    insereLinha(d, "T9099", "0", 1, {"B", "H", 2, 1000000000000.0});
    EXPECT_NO_THROW(Atualiza_Totais(d, "T9099", "0"));
}

// ---------------------------------------------------------------------------------------------
// Line delete.

TEST_P(Linhas, ExcluiLinhaDeTodasAsTabelasSoDaquelaLinha)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    const QStringList tabelas = tabelasDaLinha(d);
    // The checks below loop over this list, so a list that came back short would let them pass
    // without looking at the tables.
    ASSERT_GE(tabelas.size(), 10);

    // Around T0100/0/1 the other keys differ in one part at a time: the item, the version or the
    // number. A delete that left one of the three out of its condition would remove a neighbour's
    // rows as well.
    const std::vector<Chave> chaves = {
        {"T0100", "0", 1}, {"T0100", "0", 2}, {"T0100", "1", 1}, {"T0200", "0", 1},
        {propostas::kNumProjeto, QStringLiteral("0"), 1}, {propostas::kNumProjeto, QStringLiteral("0"), 2},
    };
    insereProposta(d, "T0100", "0");
    insereProposta(d, "T0100", "1");
    insereProposta(d, "T0200", "0");
    insereProposta(d, propostas::kNumProjeto, QStringLiteral("0"));
    for (const Chave& k : chaves)
        linhaCompleta(d, k.numero, k.versao, k.linha);

    struct Caso {
        Chave apagada;
        Totais depois; // of the apagada's proposal version
    };
    // The cases run in this order on the same rows. Version 0 of T0100 starts with two lines, so
    // after the first delete one line is left, 2 × 100 = 200, and after the third none, which
    // gives zeros.
    const Caso casos[] = {
        {{"T0100", "0", 1}, {2, 2, 200, 0, 200, 0, 0}},
        // The designer's scratch proposal deletes only its own rows.
        {{propostas::kNumProjeto, QStringLiteral("0"), 1}, {2, 2, 200, 0, 200, 0, 0}},
        {{"T0100", "0", 2}, {0, 0, 0, 0, 0, 0, 0}},
    };
    // Keeps the keys deleted so far, so that after each delete the whole set is checked again:
    // earlier deletions must stay gone and the remaining lines must still have one row per table.
    std::vector<Chave> apagadas;
    for (const Caso& c : casos) {
        SCOPED_TRACE((c.apagada.numero + "/" + c.apagada.versao + "/" + QString::number(c.apagada.linha)).toStdString());
        Exclui_Linha_Proposta(d, c.apagada.numero, c.apagada.versao, c.apagada.linha);
        apagadas.push_back(c.apagada);
        for (const Chave& k : chaves) {
            bool apagada = false;
            for (const Chave& a : apagadas)
                apagada = apagada || (a.numero == k.numero && a.versao == k.versao && a.linha == k.linha);
            for (const QString& tabela : tabelas)
                EXPECT_EQ(linhasEm(d, tabela, k.numero, k.versao, k.linha), apagada ? 0 : 1)
                    << tabela.toStdString() << " " << k.numero.toStdString() << "/" << k.versao.toStdString() << "/"
                    << k.linha;
        }
        esperaTotais(totais(d, c.apagada.numero, c.apagada.versao), c.depois);
    }
    // Untouched proposals keep their totals.
    esperaTotais(totais(d, "T0100", "1"), {7, 7, 7, 7, 7, 7, 7});
    // T0200 has a line worth 200 but still shows 7s, because a delete recomputes only the proposal
    // version it was called for.
    esperaTotais(totais(d, "T0200", "0"), {7, 7, 7, 7, 7, 7, 7});

    // A line that does not exist deletes nothing and brings the totals up to date.
    Exclui_Linha_Proposta(d, "T0200", "0", 9);
    EXPECT_EQ(linhasEm(d, "LINHA_PROPOSTA", "T0200", "0", 1), 1);
    // The 7s give way to 2 pumps and 200, so the recomputation runs even when no row was deleted.
    esperaTotais(totais(d, "T0200", "0"), {2, 2, 200, 0, 200, 0, 0});
}

TEST_P(Linhas, ValoresComApostrofoNaoQuebramAExclusao)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    // Pasted into the SQL text, the apostrophe would end the string early. The second proposal,
    // T01, differs only by that character and would lose its line if the apostrophe were dropped
    // on the way.
    const QString numero = QStringLiteral("T'01");
    insereProposta(d, numero, "0");
    insereProposta(d, "T01", "0");
    linhaCompleta(d, numero, "0", 1);
    linhaCompleta(d, "T01", "0", 1);
    Exclui_Linha_Proposta(d, numero, "0", 1);
    EXPECT_EQ(linhasEm(d, "LINHA_PROPOSTA", numero, "0", 1), 0);
    EXPECT_EQ(linhasEm(d, "LINHA_PROPOSTA", "T01", "0", 1), 1);
}

struct Falha {
    const char* tabela;
    bool apagaTabela; // the table is missing; otherwise a trigger refuses the delete
};

TEST_P(Linhas, FalhaNoMeioDaExclusaoNaoMudaNada)
{
    // The failures fall on different tables, so the delete is interrupted at different points, and
    // with two causes: a refused DELETE and a missing table.
    const Falha falhas[] = {{"HORIZONTAL", false}, {"SUBMERSIVEL", false}, {"LINHA_PROPOSTA", false},
                            {"POLPA", true},       {"SIMPLES_DESENHO", true}};
    for (const Falha& f : falhas) {
        SCOPED_TRACE(f.tabela);
        // Built inside the loop, because the dropped table or the refusal set up for one case must
        // not last into the next.
        BancoTeste b(GetParam());
        const QSqlDatabase d = b.db();
        insereProposta(d, "T0300", "0");
        linhaCompleta(d, "T0300", "0", 1);
        linhaCompleta(d, "T0300", "0", 2);
        // Recomputed beforehand so that the totals to be preserved are real ones: two lines of 2 ×
        // 100 give 400. A recomputation that survived the failed delete would show 200 instead.
        Atualiza_Totais(d, "T0300", "0");
        const Totais antes = totais(d, "T0300", "0");
        ASSERT_DOUBLE_EQ(antes.total, 400);

        if (f.apagaTabela)
            db::exec(d, QStringLiteral("DROP TABLE %1").arg(QLatin1String(f.tabela)));
        else
            teste::recusa(b, QLatin1String(f.tabela), QStringLiteral("DELETE"));

        try {
            Exclui_Linha_Proposta(d, "T0300", "0", 1);
            ADD_FAILURE() << "the delete did not report the failure";
        } catch (const db::DbError& e) {
            // The error has to name the table that failed and say that the line was not deleted,
            // so a bare driver message is not enough.
            EXPECT_TRUE(e.message().contains(QLatin1String(f.tabela))) << e.what();
            EXPECT_TRUE(e.message().contains(QStringLiteral("não foi excluída"))) << e.what();
        }
        for (const QString& tabela : tabelasDaLinha(d)) {
            EXPECT_EQ(linhasEm(d, tabela, "T0300", "0", 1), 1) << tabela.toStdString();
            EXPECT_EQ(linhasEm(d, tabela, "T0300", "0", 2), 1) << tabela.toStdString();
        }
        esperaTotais(totais(d, "T0300", "0"), antes);
        // The connection is usable again afterwards.
        EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM PROPOSTA WHERE NUM_PROPOSTA = ?", {"T0300"}), 1);
    }
}

// ---------------------------------------------------------------------------------------------
// Proposals a role may open.

struct CasoLista {
    const char* cargo;
    const char* codigo;
    // Compared as a list, so the order of the numbers counts as well as their presence.
    QStringList numeros;
};

TEST_P(Linhas, CargaCbNumPropostaPorCargo)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    // Proposals already in the database would otherwise appear in the lists, above all in those of
    // role "A", which are not filtered.
    db::exec(d, "DELETE FROM PROPOSTA");
    insereProposta(d, "N1", "0", "RE", "12", "121");
    insereProposta(d, "N1", "1", "RE", "12", "121"); // a second version: listed once
    insereProposta(d, "N2", "0", "EM", "121", "1211");
    insereProposta(d, "N3", "0", "DE", "1299", "12");
    insereProposta(d, "N4", "0", "RE", "13", "12");
    insereProposta(d, "N5", "0", "GT", "12", "12");
    insereProposta(d, "N6", "0", "PE", "1", "1");

    // "A" gets all the numbers whatever the code. "C" and "G" match the start of the coordinator's
    // code, "O" that of the estimator's, and of these only proposals with status RE or EM are
    // listed: "C" with "1" finds N1 (12), N2 (121) and N4 (13), but not N6, whose code is 1 and
    // whose status is PE. Spaces around the code are ignored, and an empty code gives nothing
    // instead of matching everything.
    const CasoLista casos[] = {
        {"A", "1", {"N1", "N2", "N3", "N4", "N5", "N6"}},
        {"A", "", {"N1", "N2", "N3", "N4", "N5", "N6"}},
        {"C", "12", {"N1", "N2"}},
        {"G", "12", {"N1", "N2"}},
        {"C", "1", {"N1", "N2", "N4"}},
        {"G", " 121 ", {"N2"}},
        {"O", "12", {"N1", "N2", "N4"}},
        {"O", "121", {"N1", "N2"}},
        {"O", "1211", {"N2"}},
        {"O", "13", {}},
        {"C", "", {}},
        {"O", "", {}},
        {"X", "12", {}},
        {"", "12", {}},
    };
    for (const CasoLista& c : casos)
        EXPECT_EQ(Carga_cbNum_Proposta(d, c.cargo, c.codigo), c.numeros) << c.cargo << " '" << c.codigo << "'";
}

TEST_P(Linhas, CargaCbNumPropostaNaoAceitaCuringas)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    db::exec(d, "DELETE FROM PROPOSTA");
    // Both codes are 12 and the status is a listed one, so this row would appear if "%" or "_2"
    // were taken as a pattern, or if the quotes in the last code became part of the SQL.
    insereProposta(d, "N1", "0", "RE", "12", "12");
    EXPECT_TRUE(Carga_cbNum_Proposta(d, "C", "%").isEmpty());
    EXPECT_TRUE(Carga_cbNum_Proposta(d, "O", "_2").isEmpty());
    EXPECT_TRUE(Carga_cbNum_Proposta(d, "C", "1' OR '1' = '1").isEmpty());
}

// Runs the suite once for each backend name, which also becomes the end of the test's name;
// GoogleTest accepts only letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Bancos, Linhas, ::testing::ValuesIn(teste::backends()),
                         [](const ::testing::TestParamInfo<std::string>& i) { return i.param; });
