// The dictionary files shipped with the program: each Portuguese text has one row across all of
// them, so no file's row silently replaces another's translation when the rows are loaded.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

static void iniciaRecursos() { Q_INIT_RESOURCE(core); }

namespace {

// One row of a dictionary file: where it stands and its three texts.
struct Linha {
    QString arquivo;
    int numero = 0;
    QStringList textos; // Portuguese, Spanish, English
};

// The rows of `conteudo`, read as the program loads them: a comment is a line beginning with "#"
// that holds no tab (a row whose Portuguese text begins with "#" is a row).
QList<Linha> linhas(const QString& arquivo, const QString& conteudo)
{
    QList<Linha> l;
    const QStringList texto = conteudo.split(QLatin1Char('\n'));
    for (int i = 0; i < texto.size(); ++i) {
        const QString& t = texto[i];
        if (t.trimmed().isEmpty() || (t.startsWith(QLatin1Char('#')) && !t.contains(QLatin1Char('\t'))))
            continue;
        const QStringList c = t.split(QLatin1Char('\t'));
        if (c.size() >= 3)
            l.append({arquivo, i + 1, c.mid(0, 3)});
    }
    return l;
}

// The Portuguese texts that stand in more than one row: "text: file:line, file:line"; with
// `soDiferentes`, only those whose rows translate them differently.
QStringList repetidas(const QList<Linha>& todas, bool soDiferentes)
{
    QHash<QString, QList<Linha>> porChave;
    QStringList ordem;
    for (const Linha& l : todas) {
        if (!porChave.contains(l.textos[0]))
            ordem << l.textos[0];
        porChave[l.textos[0]].append(l);
    }
    QStringList r;
    for (const QString& chave : ordem) {
        const QList<Linha>& ls = porChave[chave];
        if (ls.size() < 2)
            continue;
        bool diferentes = false;
        for (const Linha& l : ls)
            diferentes = diferentes || l.textos != ls.first().textos;
        if (soDiferentes && !diferentes)
            continue;
        QStringList onde;
        for (const Linha& l : ls)
            onde << QStringLiteral("%1:%2 (%3 | %4)").arg(l.arquivo).arg(l.numero).arg(l.textos[1], l.textos[2]);
        r << chave + QStringLiteral(": ") + onde.join(QStringLiteral(", "));
    }
    return r;
}

// Every row of every dictionary file shipped with the program.
QList<Linha> linhasEmbutidas()
{
    iniciaRecursos();
    const QDir pasta(QStringLiteral(":/data"));
    QList<Linha> todas;
    for (const QString& nome : pasta.entryList({QStringLiteral("dicionario*.tsv")}, QDir::Files, QDir::Name)) {
        QFile f(pasta.filePath(nome));
        if (f.open(QIODevice::ReadOnly))
            todas += linhas(nome, QString::fromUtf8(f.readAll()));
    }
    return todas;
}

} // namespace

// The check itself: a text in two files with other translations is found, one with the same
// translation only among the repeated ones, "# Tag" is a row and a comment line is not.
TEST(DicionarioArquivos, RepeticoesEncontradas)
{
    const QList<Linha> todas = linhas(QStringLiteral("a.tsv"), QStringLiteral("# Horizontal\n"
                                                                               "Bocais\tBoquillas\tNozzles\n"
                                                                               "# Tag\t# Tag\t# Tag\n"
                                                                               "Serviço\tServicio\tService\n"))
                               + linhas(QStringLiteral("b.tsv"), QStringLiteral("# Slurry\n"
                                                                                "Bocais\tBocas\tNozzles\n"
                                                                                "Serviço\tServicio\tService\n"
                                                                                "# Tag\t# Tag\t# Tag\n"));
    EXPECT_EQ(todas.size(), 6);
    EXPECT_EQ(repetidas(todas, true),
              QStringList{QStringLiteral("Bocais: a.tsv:2 (Boquillas | Nozzles), b.tsv:2 (Bocas | Nozzles)")});
    EXPECT_EQ(repetidas(todas, false).size(), 3);
}

// No Portuguese text is translated two ways across the dictionary files.
TEST(DicionarioArquivos, NenhumaTraducaoDupla)
{
    const QList<Linha> todas = linhasEmbutidas();
    ASSERT_GT(todas.size(), 1000);
    const QStringList r = repetidas(todas, true);
    EXPECT_TRUE(r.isEmpty()) << r.join(QLatin1Char('\n')).toStdString();
}

// Each Portuguese text has one row across all the dictionary files.
TEST(DicionarioArquivos, CadaTextoUmaVez)
{
    const QStringList r = repetidas(linhasEmbutidas(), false);
    EXPECT_TRUE(r.isEmpty()) << r.join(QLatin1Char('\n')).toStdString();
}

// A caption reads the same with its shortcut mark as without it: each row whose Portuguese text has
// marks and whose text without them has a row of its own translates, its marks taken away, as that
// row does ("&Login" reads "Inicio de sesión" in Spanish as "Login" does). The captions that name
// another sense than their plain text keep their own translation: a curve of the chart ("Cur&va",
// "C&urva") and not a pipe's bend, the button that revises ("&Revisão"), a valve's body ("&Corpo")
// and back seat ("C&ontra-Sede"), a user's role ("&Cargo") and not a contact's job title.
TEST(DicionarioArquivos, LegendaComAtalhoTraduzComoSemAtalho)
{
    const QStringList outroSentido{QStringLiteral("Cur&va"), QStringLiteral("C&urva"), QStringLiteral("&Revisão"),
                                   QStringLiteral("&Corpo"), QStringLiteral("C&ontra-Sede"), QStringLiteral("&Cargo")};
    const auto semAtalho = [](QString t) {
        return t.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
            .remove(QLatin1Char('&'))
            .replace(QStringLiteral("\x01"), QStringLiteral("&"));
    };
    const QList<Linha> todas = linhasEmbutidas();
    QHash<QString, QStringList> porChave;
    for (const Linha& l : todas)
        porChave.insert(l.textos[0], l.textos);
    QStringList diferentes;
    int comAtalho = 0;
    for (const Linha& l : todas) {
        const QString simples = semAtalho(l.textos[0]);
        if (simples == l.textos[0] || !porChave.contains(simples) || outroSentido.contains(l.textos[0]))
            continue;
        ++comAtalho;
        const QStringList& s = porChave[simples];
        for (int i = 1; i < 3; ++i)
            if (semAtalho(l.textos[i]) != s[i])
                diferentes << QStringLiteral("%1 (%2:%3): \"%4\", without its mark \"%5\"")
                                  .arg(l.textos[0], l.arquivo)
                                  .arg(l.numero)
                                  .arg(l.textos[i], s[i]);
    }
    EXPECT_GT(comAtalho, 50);
    EXPECT_TRUE(diferentes.isEmpty()) << diferentes.join(QLatin1Char('\n')).toStdString();
}
