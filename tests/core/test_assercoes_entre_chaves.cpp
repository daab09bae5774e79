// A GoogleTest assertion expands to an if ... else of its own: as the whole body of an if written
// without braces, GCC warns of an ambiguous else (-Wdangling-else). The CI builds with Clang, which
// does not warn there, so this scan keeps the tests free of it for every compiler the build is
// warning-free on.
#include <gtest/gtest.h>

#include "support/Fontes.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

namespace {

// The position just after the parenthesised text that opens at t[i] ('('), string and character
// literals skipped; -1 when it never closes.
qsizetype fimDosParenteses(const QString& t, qsizetype i)
{
    int nivel = 0;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            for (++i; i < t.size() && t[i] != c; ++i)
                if (t[i] == QLatin1Char('\\'))
                    ++i;
            continue;
        }
        if (c == QLatin1Char('('))
            ++nivel;
        else if (c == QLatin1Char(')') && --nivel == 0)
            return i + 1;
    }
    return -1;
}

// The text with the contents of its string and character literals blanked (quotes and line breaks
// kept).
QString semTextos(const QString& fonte)
{
    QString t = fonte;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar aspas = t[i];
        if (aspas != QLatin1Char('"') && aspas != QLatin1Char('\''))
            continue;
        for (++i; i < t.size() && t[i] != aspas && t[i] != QLatin1Char('\n'); ++i) {
            if (t[i] == QLatin1Char('\\') && i + 1 < t.size())
                t[i++] = QLatin1Char(' ');
            t[i] = QLatin1Char(' ');
        }
    }
    return t;
}

// The position just after the statement that starts at `pos` (its ';' outside parentheses).
qsizetype fimDaInstrucao(const QString& t, qsizetype pos)
{
    int nivel = 0;
    for (; pos < t.size(); ++pos) {
        const QChar c = t[pos];
        if (c == QLatin1Char('('))
            ++nivel;
        else if (c == QLatin1Char(')'))
            --nivel;
        else if (c == QLatin1Char(';') && nivel == 0)
            return pos + 1;
    }
    return -1;
}

// The lines (from 1) of the text where an if without braces has an assertion for its body, directly
// or through loops and ifs without braces, and no else of its own after it (an else there belongs
// to the if without doubt).
QList<int> assercoesSemChaves(const QString& fonte)
{
    const QString t = semTextos(teste::semComentarios(fonte));
    static const QRegularExpression inicio(QStringLiteral(R"(\bif\s*\()"));
    static const QRegularExpression palavra(QStringLiteral(R"(\G\s*([A-Za-z_]\w*))"));
    QList<int> linhas;
    for (auto it = inicio.globalMatch(t); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        qsizetype pos = fimDosParenteses(t, m.capturedEnd() - 1);
        while (pos > 0) {
            const QRegularExpressionMatch w = palavra.match(t, pos);
            if (!w.hasMatch())
                break; // a brace, or any other statement
            const QString nome = w.captured(1);
            if (nome == QLatin1String("for") || nome == QLatin1String("while") || nome == QLatin1String("if")) {
                const qsizetype abre = t.indexOf(QLatin1Char('('), w.capturedEnd());
                pos = abre < 0 ? -1 : fimDosParenteses(t, abre);
                continue;
            }
            if (nome.startsWith(QLatin1String("EXPECT_")) || nome.startsWith(QLatin1String("ASSERT_"))) {
                const qsizetype fim = fimDaInstrucao(t, w.capturedEnd());
                const QRegularExpressionMatch depois = fim < 0 ? QRegularExpressionMatch() : palavra.match(t, fim);
                if (!depois.hasMatch() || depois.captured(1) != QLatin1String("else"))
                    linhas << static_cast<int>(t.left(m.capturedStart()).count(QLatin1Char('\n'))) + 1;
            }
            break;
        }
    }
    return linhas;
}

} // namespace

TEST(AssercoesEntreChaves, VarreduraReconheceOCorpoSemChaves)
{
    const struct {
        const char* fonte;
        QList<int> linhas;
    } casos[] = {
        {"if (r)\n    EXPECT_EQ(a, b);\n", {1}},
        {"if (r) ASSERT_TRUE(a);", {1}},
        {"if (a)\n  for (int i = 0; i < n; ++i)\n    EXPECT_TRUE(f(i));", {1}},
        {"if (a) if (b) EXPECT_TRUE(c);", {1, 1}},
        {"x;\nelse if (g(\")\"))\n  EXPECT_TRUE(c);", {2}},
        {"if (r) {\n    EXPECT_EQ(a, b);\n}", {}},
        {"if (a) for (;;) {\n EXPECT_TRUE(c);\n}", {}},
        {"if (r)\n    continue;\nEXPECT_TRUE(a);", {}},
        {"if (r) x; else EXPECT_TRUE(a);", {}},
        {"// if (r) EXPECT_TRUE(a);\nfor (x) EXPECT_TRUE(a);", {}},
        {"if (verifica(\"(\"))\n    QVERIFY(a);", {}},
        {"if (a)\n    EXPECT_EQ(f(\";\"), 1) << \"x\";\nelse\n    EXPECT_TRUE(b);", {}},
        {"if (a)\n    EXPECT_EQ(f(), 1) << \"if (b) EXPECT_TRUE(c)\";\ng();", {1}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(assercoesSemChaves(QString::fromUtf8(c.fonte)), c.linhas) << c.fonte;
}

TEST(AssercoesEntreChaves, NenhumaAssercaoECorpoDeIfSemChaves)
{
    const QString raiz = QStringLiteral(VORTIGA_TESTS_DIR);
    int arquivos = 0;
    QStringList achados;
    QDirIterator it(raiz, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString caminho = it.next();
        QFile f(caminho);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        ++arquivos;
        for (const int linha : assercoesSemChaves(QString::fromUtf8(f.readAll())))
            achados << QStringLiteral("%1:%2").arg(QDir(raiz).relativeFilePath(caminho)).arg(linha);
    }
    EXPECT_GT(arquivos, 100) << "tests not found under " << raiz.toStdString();
    achados.sort();
    EXPECT_TRUE(achados.isEmpty()) << "an assertion as the body of an if without braces (put the body in braces):\n"
                                   << achados.join(QLatin1Char('\n')).toStdString();
}
