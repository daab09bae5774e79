// A statement's values reach the database as its parameters and come back as they went, on both
// databases alike: texts with quotes and question marks, empty and null texts, whole and fractional
// numbers (written out, never with an exponent, into whole and fractional columns), dates, bytes and
// NULL; "?" inside quoted texts and names is no placeholder; a statement run many times with other
// values (a batch) keeps its rows apart; the rows a statement changed are counted; statements sent
// together each read their own rows, and of reads sent together only the catalogue's are kept.
#include "db/ComandoServidor.h"
#include "db/Memoria.h"
#include "db/Sql.h"
#include "support/TesteBanco.h"

#include <QDate>
#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace vortiga;

namespace {

class ComandoServidor : public teste::TesteComBanco {
protected:
    void preenche() override
    {
        db::exec(d(), "CREATE TABLE TESTE_VALORES (ID INTEGER PRIMARY KEY, TEXTO VARCHAR(60), INTEIRO INTEGER, "
                      "REAL_ DOUBLE PRECISION, DATA DATE, BYTES " +
                          QString(db::isServer(d()) ? "BYTEA" : "BLOB") + ")");
    }
};

TEST(ParametrosNumerados, SoForaDeTextosENomes)
{
    const struct {
        const char* sql;
        const char* numerado;
    } casos[] = {
        {"SELECT * FROM T WHERE A = ? AND B = ?", "SELECT * FROM T WHERE A = $1 AND B = $2"},
        {"SELECT '?' FROM T WHERE A = ?", "SELECT '?' FROM T WHERE A = $1"},
        {"SELECT 'it''s ?' , \"col?\" FROM T WHERE A = ?", "SELECT 'it''s ?' , \"col?\" FROM T WHERE A = $1"},
        {"SELECT 1 -- what?\nFROM T WHERE A = ?", "SELECT 1 -- what?\nFROM T WHERE A = $1"},
        {"UPDATE T SET A = ? WHERE B LIKE ? ESCAPE '!'", "UPDATE T SET A = $1 WHERE B LIKE $2 ESCAPE '!'"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(db::parametrosNumerados(QString::fromUtf8(c.sql)), QString::fromUtf8(c.numerado)) << c.sql;
}

TEST_P(ComandoServidor, ValoresVoltamComoForam)
{
    if (!bancoDisponivel())
        return;
    const QByteArray bytes("\x00\x01'\\x\xff", 6);
    const struct {
        int id;
        QVariant texto, inteiro, real, data, binario;
    } linhas[] = {
        {1, QStringLiteral("D'Oeste; DROP TABLE TESTE_VALORES; --?"), 100000.0, 1e-05, QDate(2031, 6, 30), bytes},
        {2, QStringLiteral(""), 42, -7.254, QDate(), QByteArray()},
        {3, QString(), QVariant(), 0.30000000000000004, QVariant(), QVariant()},
        {4, QStringLiteral("Ação ? çã"), -3, 1e20, QDate(1999, 1, 1), QByteArray("x")},
    };
    for (const auto& l : linhas)
        db::exec(d(), "INSERT INTO TESTE_VALORES (ID, TEXTO, INTEIRO, REAL_, DATA, BYTES) VALUES (?, ?, ?, ?, ?, ?)",
                 {l.id, l.texto, l.inteiro, l.real, l.data, l.binario});
    QSqlQuery q = db::exec(d(), "SELECT ID, TEXTO, INTEIRO, REAL_, DATA, BYTES FROM TESTE_VALORES WHERE ID > ? ORDER BY ID",
                           {0});
    int i = 0;
    while (q.next()) {
        const auto& l = linhas[i++];
        SCOPED_TRACE(l.id);
        EXPECT_EQ(q.value(0).toInt(), l.id);
        // A null text is written as NULL, an empty one as empty.
        EXPECT_EQ(q.value(1).isNull(), l.texto.toString().isNull());
        EXPECT_EQ(q.value(1).toString(), l.texto.toString());
        EXPECT_EQ(q.value(2).isNull(), l.inteiro.isNull());
        EXPECT_EQ(q.value(2).toLongLong(), l.inteiro.toLongLong());
        EXPECT_DOUBLE_EQ(q.value(3).toDouble(), l.real.toDouble());
        EXPECT_EQ(db::storedDate(q.value(4)), l.data.toDate());
        EXPECT_EQ(q.value(5).toByteArray(), l.binario.toByteArray());
        EXPECT_EQ(q.record().fieldName(1).toUpper(), QStringLiteral("TEXTO"));
    }
    EXPECT_EQ(i, 4);
    // A value that reads as a statement changed nothing but its row.
    EXPECT_EQ(db::scalar(d(), "SELECT COUNT(*) FROM TESTE_VALORES").toInt(), 4);
    EXPECT_EQ(db::exec(d(), "UPDATE TESTE_VALORES SET INTEIRO = ? WHERE ID <> ?", {7, 2}).numRowsAffected(), 3);
    EXPECT_EQ(db::scalar(d(), "SELECT COUNT(*) FROM TESTE_VALORES WHERE TEXTO = ?", {QStringLiteral("Ação ? çã")}).toInt(), 1);
}

TEST_P(ComandoServidor, InstrucaoRepetidaComOutrosValores)
{
    if (!bancoDisponivel())
        return;
    db::Instrucao insere(d(), "INSERT INTO TESTE_VALORES (ID, TEXTO) VALUES (?, ?)");
    db::Instrucao le(d(), "SELECT TEXTO FROM TESTE_VALORES WHERE ID = ?");
    for (int id = 1; id <= 5; ++id)
        EXPECT_EQ(insere.executa({id, QStringLiteral("linha %1").arg(id)}).numRowsAffected(), 1);
    for (int id : {4, 2, 5}) {
        QSqlQuery& q = le.executa({id});
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), QStringLiteral("linha %1").arg(id));
        EXPECT_FALSE(q.next());
    }
    // A refusal is the database's failure, by its code.
    try {
        insere.executa({1, QStringLiteral("de novo")});
        ADD_FAILURE() << "a second row with the same key was taken";
    } catch (const db::DbError& e) {
        EXPECT_FALSE(e.codigo().isEmpty());
    }
}

// Statements sent together read each its own rows, in order; the first that fails is told by its
// code and, in a transaction, nothing after it is done.
TEST_P(ComandoServidor, JuntosCadaUmComSuasLinhas)
{
    if (!bancoDisponivel())
        return;
    for (int id = 1; id <= 3; ++id)
        db::exec(d(), "INSERT INTO TESTE_VALORES (ID, TEXTO, INTEIRO) VALUES (?, ?, ?)", {id, QStringLiteral("t%1").arg(id), id * 10});
    std::vector<QSqlQuery> r = db::execJuntos(d(), {{"SELECT TEXTO FROM TESTE_VALORES WHERE ID >= ? ORDER BY ID", {2}},
                                                   {"SELECT COUNT(*) FROM TESTE_VALORES", {}},
                                                   {"SELECT INTEIRO FROM TESTE_VALORES WHERE TEXTO = ?", {QStringLiteral("t1")}}});
    ASSERT_EQ(r.size(), 3u);
    QStringList textos;
    while (r[0].next())
        textos << r[0].value(0).toString();
    EXPECT_EQ(textos, (QStringList{"t2", "t3"}));
    ASSERT_TRUE(r[1].next());
    EXPECT_EQ(r[1].value(0).toInt(), 3);
    ASSERT_TRUE(r[2].next());
    EXPECT_EQ(r[2].value(0).toInt(), 10);
    EXPECT_FALSE(r[2].next());

    try {
        db::Transaction t(d());
        db::execJuntos(d(), {{"UPDATE TESTE_VALORES SET INTEIRO = ? WHERE ID = ?", {99, 1}},
                             {"INSERT INTO TESTE_VALORES (ID, TEXTO) VALUES (?, ?)", {2, QStringLiteral("de novo")}},
                             {"UPDATE TESTE_VALORES SET INTEIRO = ? WHERE ID = ?", {99, 3}}});
        t.commit();
        ADD_FAILURE() << "a second row with the same key was taken";
    } catch (const db::DbError& e) {
        EXPECT_FALSE(e.codigo().isEmpty());
    }
    EXPECT_EQ(db::scalar(d(), "SELECT COUNT(*) FROM TESTE_VALORES WHERE INTEIRO = 99").toInt(), 0);
}

// Statements sent together right after a read of the driver's own, which leaves the connection
// answering a row at a time (as its list of the tables does), read their rows whole all the same.
TEST_P(ComandoServidor, JuntosDepoisDeUmaLeituraDoDriver)
{
    if (!bancoDisponivel())
        return;
    for (int id = 1; id <= 3; ++id)
        db::exec(d(), "INSERT INTO TESTE_VALORES (ID, TEXTO) VALUES (?, ?)", {id, QStringLiteral("t%1").arg(id)});
    {
        QSqlQuery doDriver(d());
        doDriver.setForwardOnly(true);
        ASSERT_TRUE(doDriver.exec("SELECT ID FROM TESTE_VALORES"));
        while (doDriver.next()) {
        }
    }
    std::vector<QSqlQuery> r = db::execJuntos(d(), {{"SELECT TEXTO FROM TESTE_VALORES ORDER BY ID", {}},
                                                   {"SELECT COUNT(*) FROM TESTE_VALORES WHERE ID > ?", {1}}});
    QStringList textos;
    while (r[0].next())
        textos << r[0].value(0).toString();
    EXPECT_EQ(textos, (QStringList{"t1", "t2", "t3"}));
    ASSERT_TRUE(r[1].next());
    EXPECT_EQ(r[1].value(0).toInt(), 2);
}

// Reads sent together: the catalogue's is kept for the session (the same read afterwards, together
// or alone, runs no statement) until the program writes its table; any other is read each time.
TEST_P(ComandoServidor, JuntosGuardamSoOCatalogo)
{
    if (!bancoDisponivel())
        return;
    db::exec(d(), "DELETE FROM APLICACAO");
    db::exec(d(), "INSERT INTO APLICACAO (APLICACAO_APL) VALUES (?)", {QStringLiteral("Saneamento")});
    db::exec(d(), "INSERT INTO TESTE_VALORES (ID, TEXTO) VALUES (?, ?)", {7, QStringLiteral("antes")});
    const QString catalogo = QStringLiteral("SELECT APLICACAO_APL FROM APLICACAO");
    const QList<db::Leitura> leituras{db::doCatalogo(catalogo),
                                      {QStringLiteral("SELECT TEXTO FROM TESTE_VALORES WHERE ID = ?"), {7}}};
    const auto textos = [&] {
        QStringList r;
        for (const db::Linhas& l : db::leJuntos(d(), leituras))
            r << (l.empty() ? QString() : l.front().value(0).toString());
        return r;
    };
    EXPECT_EQ(textos(), (QStringList{"Saneamento", "antes"}));
    // Changed behind the program's back (as no road of it changes the catalogue).
    QSqlQuery fora(d());
    ASSERT_TRUE(fora.exec("UPDATE APLICACAO SET APLICACAO_APL = 'Irrigação'"));
    ASSERT_TRUE(fora.exec("UPDATE TESTE_VALORES SET TEXTO = 'depois' WHERE ID = 7"));
    EXPECT_EQ(textos(), (QStringList{"Saneamento", "depois"}));
    EXPECT_EQ(db::colunaDoCatalogo(d(), catalogo), QStringList{"Saneamento"});
    // A write of the program to the catalogue's table forgets what was kept.
    db::exec(d(), "UPDATE APLICACAO SET APLICACAO_APL = ?", {QStringLiteral("Mineração")});
    EXPECT_EQ(textos(), (QStringList{"Mineração", "depois"}));
}

INSTANTIATE_TEST_SUITE_P(Bancos, ComandoServidor, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);

} // namespace
