// Every modal dialog of the forms runs through src/ui (ui::DialogoModal, ui::executa, the message,
// file, folder and input helpers), which keeps the dialog's owner while it runs: no file outside
// src/ui runs a dialog's event loop by itself. The core (src/core) never links the widgets; its
// exec() calls are its queries'.
#include <gtest/gtest.h>

#include "support/Fontes.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <vector>

namespace {

// What runs a dialog's (or any) event loop of its own.
struct Proibido {
    const char* nome;
    const char* padrao;
};
const Proibido kProibidos[] = {
    {"exec() of a dialog", R"((\.|->)\s*exec\s*\(\s*\))"},
    {"QFileDialog::get*", R"(\bQFileDialog\s*::\s*get)"},
    {"QInputDialog::get*", R"(\bQInputDialog\s*::\s*get)"},
    {"QColorDialog::get*", R"(\bQColorDialog\s*::\s*get)"},
    {"QFontDialog::get*", R"(\bQFontDialog\s*::\s*get)"},
    {"QMessageBox", R"(\bQMessageBox\b)"},
    {"QEventLoop", R"(\bQEventLoop\b)"},
};

// The uses allowed outside src/ui: the file (under src) and the text found there.
struct Excecao {
    const char* arquivo;
    const char* texto;
};
const Excecao kExcecoes[] = {
    {"app/main.cpp", "app.exec()"}, // the program's own event loop
};

const QString kFontes = QStringLiteral(VORTIGA_SOURCE_DIR);

struct Achado {
    QString arquivo; // relative to src
    int linha = 0;
    QString texto;
    const char* nome = nullptr;
};

// Every forbidden use in the sources outside src/ui and src/core, allowed ones included.
std::vector<Achado> usos(int* arquivos)
{
    std::vector<Achado> r;
    const QDir raiz(kFontes);
    QDirIterator it(kFontes, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString caminho = it.next();
        const QString relativo = raiz.relativeFilePath(caminho);
        if (relativo.startsWith(QLatin1String("ui/")) || relativo.startsWith(QLatin1String("core/")))
            continue;
        QFile f(caminho);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        ++*arquivos;
        const QStringList linhas = teste::semComentarios(QString::fromUtf8(f.readAll())).split(QLatin1Char('\n'));
        for (const Proibido& p : kProibidos) {
            const QRegularExpression padrao(QString::fromLatin1(p.padrao));
            for (int i = 0; i < linhas.size(); ++i) {
                const QRegularExpressionMatch m = padrao.match(linhas[i]);
                if (m.hasMatch())
                    r.push_back({relativo, i + 1, linhas[i].trimmed(), p.nome});
            }
        }
    }
    return r;
}

bool permitido(const Achado& a)
{
    for (const Excecao& e : kExcecoes)
        if (a.arquivo == QLatin1String(e.arquivo) && a.texto.contains(QLatin1String(e.texto)))
            return true;
    return false;
}

} // namespace

TEST(DialogosModais, NenhumDialogoCorreForaDeUi)
{
    int arquivos = 0;
    const std::vector<Achado> achados = usos(&arquivos);
    EXPECT_GT(arquivos, 100) << "sources not found under " << kFontes.toStdString();
    QStringList fora;
    for (const Achado& a : achados)
        if (!permitido(a))
            fora << QStringLiteral("src/%1:%2: %3 (%4)").arg(a.arquivo).arg(a.linha).arg(a.texto, QLatin1String(a.nome));
    fora.sort();
    EXPECT_TRUE(fora.isEmpty()) << "a modal dialog run without ui::DialogoModal or the helpers of ui/Dialogos.h:\n"
                                << fora.join(QLatin1Char('\n')).toStdString();
}

// Each allowed use is still there: the list never allows more than the sources need.
TEST(DialogosModais, ExcecoesAindaExistem)
{
    int arquivos = 0;
    const std::vector<Achado> achados = usos(&arquivos);
    for (const Excecao& e : kExcecoes) {
        bool achada = false;
        for (const Achado& a : achados)
            achada = achada || (a.arquivo == QLatin1String(e.arquivo) && a.texto.contains(QLatin1String(e.texto)));
        EXPECT_TRUE(achada) << e.arquivo << ": " << e.texto;
    }
}

// The scan sees through comments, never into them.
TEST(DialogosModais, ComentariosNaoContam)
{
    const QString t = QStringLiteral("a.exec(); // b.exec()\n/* QMessageBox\n x */ c->exec();\nconst char* s = \"//\"; d.exec();");
    const QStringList l = teste::semComentarios(t).split(QLatin1Char('\n'));
    ASSERT_EQ(l.size(), 4);
    EXPECT_TRUE(l[0].contains(QLatin1String("a.exec()")));
    EXPECT_FALSE(l[0].contains(QLatin1String("b.exec()")));
    EXPECT_FALSE(l[1].contains(QLatin1String("QMessageBox")));
    EXPECT_TRUE(l[2].contains(QLatin1String("c->exec()")));
    EXPECT_TRUE(l[3].contains(QLatin1String("d.exec()")));
}
