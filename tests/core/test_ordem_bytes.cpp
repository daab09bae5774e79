// Text keys sorted the same way on both databases, whatever the server's collation.
#include "db/Connection.h"
#include "db/Sql.h"
#include "support/TesteBanco.h"

#include <QSqlQuery>
#include <QStringList>

using namespace vortiga;
using teste::BancoTeste;

class OrdemBytes : public teste::TesteBanco {};

TEST_P(OrdemBytes, ChavesEmOrdemDeBytes)
{
    if (!bancoDisponivel())
        return;
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    db::exec(d, "CREATE TABLE ORDEM_TESTE (COD VARCHAR(10), SEQ INTEGER)");
    for (const char* c : {"a1", "B", "A1", "A-1", "A 1", "a-1"})
        db::exec(d, "INSERT INTO ORDEM_TESTE (COD, SEQ) VALUES (?, 1)", {QString::fromUtf8(c)});
    QSqlQuery q = db::exec(d, QStringLiteral("SELECT COD FROM ORDEM_TESTE ORDER BY ") + db::ordemBytes(d, "COD"));
    QStringList l;
    while (q.next())
        l << q.value(0).toString();
    // The expected order follows the ASCII codes: blank (0x20), hyphen (0x2D), digit 1 (0x31),
    // capitals from 0x41, small letters from 0x61. So "B" comes before "a-1", which a linguistic
    // collation would turn round.
    EXPECT_EQ(l, QStringList({"A 1", "A-1", "A1", "B", "a-1", "a1"}));
}

// Empty values come first on both databases, for texts and for numbers.
TEST_P(OrdemBytes, VaziosPrimeiro)
{
    if (!bancoDisponivel())
        return;
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    db::exec(d, "CREATE TABLE ORDEM_TESTE (COD VARCHAR(10), NUM DOUBLE PRECISION, SEQ INTEGER)");
    const struct {
        QVariant cod, num;
        int seq;
    } linhas[] = {{"B", 2.0, 1}, {QVariant(), 1.0, 2}, {"A", QVariant(), 3}, {"A", 1.5, 4}, {QVariant(), QVariant(), 5}};
    for (const auto& l : linhas)
        db::exec(d, "INSERT INTO ORDEM_TESTE (COD, NUM, SEQ) VALUES (?, ?, ?)", {l.cod, l.num, l.seq});
    // PostgreSQL sorts nulls last in ascending order and SQLite sorts them first, so both keys go
    // through a helper; a plain ORDER BY would give two different results here.
    QSqlQuery q = db::exec(d, QStringLiteral("SELECT SEQ FROM ORDEM_TESTE ORDER BY ") + db::ordemBytes(d, "COD") +
                                  QStringLiteral(", ") + db::ordemNulosPrimeiro(d, "NUM"));
    QList<int> l;
    while (q.next())
        l << q.value(0).toInt();
    // Rows 5 and 2 have no COD and lead, 5 first because its NUM is empty too. Then come the two
    // "A" rows, 3 (no NUM) before 4 (1.5), and "B" last.
    EXPECT_EQ(l, QList<int>({5, 2, 3, 4, 1}));
}

INSTANTIATE_TEST_SUITE_P(Bancos, OrdemBytes, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);
