// The program's one clock: today's date comes from relogio::hoje(), which a test program fixes when
// it starts (the computer's date otherwise); nothing in the program, its benchmarks or its tests
// reads the computer's date, nor the database server's, around it. A demo database built on a
// fixed date is dated by it.
#include "db/Schema.h"
#include "db/Sql.h"
#include "session/Relogio.h"
#include "support/BancoTeste.h"
#include "support/TesteBanco.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

using namespace vortiga;
using teste::BancoTeste;

namespace {

// Fixes the clock for one test and gives the test program's date back after it.
class OutroDia {
public:
    explicit OutroDia(const QDate& dia) : antes_(relogio::hoje()) { relogio::fixaHoje(dia); }
    ~OutroDia() { relogio::fixaHoje(antes_); }
    OutroDia(const OutroDia&) = delete;
    OutroDia& operator=(const OutroDia&) = delete;

private:
    QDate antes_;
};

// What reads a date beside the clock: the computer's, through Qt, or the server's, in SQL.
struct Leitura {
    const char* nome;
    const char* padrao;
    bool maiusculas; // case-insensitive (SQL)
};
const Leitura kLeituras[] = {
    {"QDate::currentDate", R"(\bQDate\s*::\s*currentDate\b)", false},
    {"QDateTime::currentDateTime", R"(\bQDateTime\s*::\s*currentDateTime)", false},
    {"the server's date", R"(\b(CURRENT_DATE|CURRENT_TIME|CURRENT_TIMESTAMP|LOCALTIME|LOCALTIMESTAMP)\b)", true},
    {"the server's now()", R"((?<!::)\bnow\s*\(\s*\))", true},
    {"SQLite's 'now'", R"('now')", true},
};

// The files allowed to read them: the clock itself and this test.
const char* const kRelogio[] = {"src/core/session/Relogio.cpp", "tests/core/test_relogio.cpp"};

// The line without its comment after "//" (one outside a string literal).
QString semComentario(const QString& linha)
{
    bool texto = false;
    for (qsizetype i = 0; i < linha.size(); ++i) {
        const QChar c = linha[i];
        if (texto && c == QLatin1Char('\\'))
            ++i;
        else if (c == QLatin1Char('"'))
            texto = !texto;
        else if (!texto && c == QLatin1Char('\'')) { // a character literal: '"', '/'
            const qsizetype fim = linha.indexOf(QLatin1Char('\''), i + (linha.mid(i + 1, 1) == QLatin1String("\\") ? 3 : 2));
            if (fim < 0)
                return linha;
            i = fim;
        } else if (!texto && c == QLatin1Char('/') && i + 1 < linha.size() && linha[i + 1] == QLatin1Char('/'))
            return linha.left(i);
    }
    return linha;
}

// Every reading of a date outside the clock in the files under `pasta` (named `nome` in the
// message), comments after "//" left out.
QStringList leiturasFora(const QString& pasta, const QString& nome, int* arquivos)
{
    QStringList r;
    const QDir raiz(pasta);
    QDirIterator it(pasta, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString caminho = it.next();
        const QString relativo = nome + QLatin1Char('/') + raiz.relativeFilePath(caminho);
        if (std::find_if(std::begin(kRelogio), std::end(kRelogio),
                         [&](const char* a) { return relativo == QLatin1String(a); }) != std::end(kRelogio))
            continue;
        QFile f(caminho);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        ++*arquivos;
        const QStringList linhas = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        for (const Leitura& l : kLeituras) {
            const QRegularExpression padrao(QString::fromLatin1(l.padrao), l.maiusculas
                                                                                ? QRegularExpression::CaseInsensitiveOption
                                                                                : QRegularExpression::NoPatternOption);
            for (int i = 0; i < linhas.size(); ++i) {
                if (padrao.match(semComentario(linhas[i])).hasMatch())
                    r << QStringLiteral("%1:%2: %3 (%4)").arg(relativo).arg(i + 1).arg(linhas[i].trimmed(), QLatin1String(l.nome));
            }
        }
    }
    return r;
}

} // namespace

TEST(Relogio, HojeFixadoOuDoComputador)
{
    const QDate doPrograma = relogio::hoje();
    EXPECT_TRUE(doPrograma.isValid());
    {
        const QDate dia(2031, 2, 27);
        OutroDia outro(dia);
        EXPECT_EQ(relogio::hoje(), dia);
        EXPECT_EQ(relogio::agora().date(), dia);
        // An invalid date gives the computer's back.
        relogio::fixaHoje(QDate());
        const QDate antes = QDate::currentDate();
        const QDate hoje = relogio::hoje();
        const QDate depois = QDate::currentDate();
        EXPECT_TRUE(antes <= hoje && hoje <= depois) << hoje.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(relogio::agora().date(), relogio::hoje()); // no midnight between them in practice
    }
    // The test program's date again, as it was fixed when the program started.
    EXPECT_EQ(relogio::hoje(), doPrograma);
}

TEST(Relogio, NadaLeAData)
{
    int arquivos = 0;
    QStringList fora = leiturasFora(QStringLiteral(VORTIGA_SOURCE_DIR), QStringLiteral("src"), &arquivos);
    fora << leiturasFora(QStringLiteral(VORTIGA_SOURCE_DIR "/../bench"), QStringLiteral("bench"), &arquivos);
    fora << leiturasFora(QStringLiteral(VORTIGA_TESTS_DIR), QStringLiteral("tests"), &arquivos);
    EXPECT_GT(arquivos, 300) << "sources not found under " << VORTIGA_SOURCE_DIR << " and " << VORTIGA_TESTS_DIR;
    fora.sort();
    EXPECT_TRUE(fora.isEmpty()) << "today's date read beside relogio::hoje() (src/core/session/Relogio.h): a run "
                                   "that crosses midnight would compare two dates:\n"
                                << fora.join(QLatin1Char('\n')).toStdString();
}

class RelogioDemo : public teste::TesteBanco {};

// The demo database of a new installation dates its rows by the clock: built on another day,
// its proposals, deadlines and sales divisions follow that day.
TEST_P(RelogioDemo, ODemoDataPeloRelogio)
{
    if (!bancoDisponivel())
        return;
    const QDate dia(2031, 2, 27);
    OutroDia outro(dia);
    BancoTeste b(GetParam(), false);
    const QSqlDatabase d = b.db();
    db::atualizaBanco(d, b.opcoes());

    const auto p = db::first(d, "SELECT DATA_CONSULTA, DATA_VENCIMENTO FROM PROPOSTA WHERE COMENTARIOS_PROPOSTA LIKE ?",
                             {QStringLiteral("Proposta de demonstração da revisão e da cópia de itens%")});
    ASSERT_TRUE(p);
    EXPECT_EQ(p->value(0).toDate(), QDate(2031, 2, 15));
    EXPECT_EQ(p->value(1).toDate(), QDate(2031, 3, 17));
    EXPECT_GT(db::scalar(d, "SELECT COUNT(*) FROM DIV_VENDAS WHERE ANO = ?", {2031}).toInt(), 0);
    // Every proposal of the demo dated within the years before that day.
    EXPECT_LE(db::scalar(d, "SELECT MAX(DATA_CONSULTA) FROM PROPOSTA").toDate(), dia);
    EXPECT_GE(db::scalar(d, "SELECT MIN(DATA_CONSULTA) FROM PROPOSTA").toDate(), dia.addYears(-3));
}

INSTANTIATE_TEST_SUITE_P(Bancos, RelogioDemo, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);
