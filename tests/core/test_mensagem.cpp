// Messages translated by their pattern before their values are filled in; every pattern the program
// writes has its rows.
#include "text/Mensagem.h"
#include "translation/Dicionario.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>

using namespace vortiga;

TEST(Mensagem, TraduzOModeloEDepoisPreencheOsValores)
{
    const QHash<QString, QString> ingles{{"Correção Viscosidade: Q=%1 e H=%2", "Viscosity Correction: Q=%1 and H=%2"},
                                         {"O valor de \"%1\" não é um número: \"%2\".", "The value of \"%1\" is not a number: \"%2\"."},
                                         {"Vazão", "Flow"},
                                         {"%1 e %2", "%2 then %1"},
                                         {"outra gravação alterou %1", "another save changed %1"},
                                         {"a linha \"%1\" do item %2", "the row \"%1\" of item %2"}};
    auto traduz = [&](const QString& t) { return ingles.value(t); }; // empty when there is no row
    struct Caso {
        Mensagem m;
        const char* portugues;
        const char* traduzida;
    };
    const Caso casos[] = {
        {Mensagem("Correção Viscosidade: Q=%1 e H=%2").arg(96.44, 'f', 1).arg(52.0, 'f', 1),
         "Correção Viscosidade: Q=96.4 e H=52.0", "Viscosity Correction: Q=96.4 and H=52.0"},
        // A word of the system among the values is translated too; a typed value is not.
        {Mensagem("O valor de \"%1\" não é um número: \"%2\".").termo("Vazão").arg(QString("Vazão")),
         "O valor de \"Vazão\" não é um número: \"Vazão\".", "The value of \"Flow\" is not a number: \"Vazão\"."},
        // Values in the translated order; a value holding "%1" is never taken for a placeholder.
        {Mensagem("%1 e %2").arg(QString("%2")).arg(7), "%2 e 7", "7 then %2"},
        // Without a dictionary row the Portuguese text stays.
        {Mensagem("Sem tradução: %1").arg(3), "Sem tradução: 3", "Sem tradução: 3"},
        // A placeholder without a value stays as it is.
        {Mensagem("Falta %1 e %2").arg(1), "Falta 1 e %2", "Falta 1 e %2"},
        // A part of the sentence with a pattern and values of its own: translated by its own row,
        // its values filled in, never taken for the outer pattern's placeholders.
        {Mensagem("outra gravação alterou %1").parte(Mensagem("a linha \"%1\" do item %2").arg(QString("BASE %2")).arg(1)),
         "outra gravação alterou a linha \"BASE %2\" do item 1", "another save changed the row \"BASE %2\" of item 1"},
        {Mensagem(), "", ""},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(c.m.texto(), QString::fromUtf8(c.portugues));
        EXPECT_EQ(c.m.texto(traduz), QString::fromUtf8(c.traduzida));
    }
    EXPECT_TRUE(Mensagem().vazia());
    EXPECT_FALSE(Mensagem("x").vazia());
}

namespace {

// The text of a run of C++ string literals ("a " "b" across lines), its escapes read.
QString textoDosLiterais(const QString& literais)
{
    static const QRegularExpression literal(QStringLiteral(R"re("((?:[^"\\]|\\.)*)")re"));
    QString r;
    for (auto it = literal.globalMatch(literais); it.hasNext();) {
        const QString corpo = it.next().captured(1);
        for (qsizetype i = 0; i < corpo.size(); ++i) {
            if (corpo[i] != QLatin1Char('\\') || i + 1 == corpo.size()) {
                r += corpo[i];
                continue;
            }
            const QChar c = corpo[++i];
            r += c == QLatin1Char('n') ? QChar(u'\n') : c == QLatin1Char('t') ? QChar(u'\t') : c;
        }
    }
    return r;
}

} // namespace

// Every message the program shows from a pattern written in its source (a Mensagem made from a text,
// or a text a form hands to a message box) has its Spanish and its English row in the dictionary the
// program ships: no box speaks Portuguese on a Spanish or English interface. A pattern made only of
// placeholders ("%1 %2") has nothing to translate.
TEST(Mensagem, CadaModeloDoProgramaTemSuasLinhasEmEspanholEIngles)
{
    static const QString kLiterais = QStringLiteral(R"re(((?:"(?:[^"\\]|\\.)*"\s*)+))re");
    const QRegularExpression padroes[] = {
        QRegularExpression(QStringLiteral(R"re(\bMensagem\s*\(\s*)re") + kLiterais + QStringLiteral(R"re(\))re")),
        QRegularExpression(QStringLiteral(R"re(\b(?:informa|avisa|erro|confirma)\s*\(\s*[\w>.*-]+\s*,\s*)re") + kLiterais +
                           QStringLiteral(R"re([,)])re")),
    };
    const std::shared_ptr<const Dicionario> dic = Dicionario::doPrograma();
    int arquivos = 0;
    int modelos = 0;
    QStringList faltam;
    QDirIterator it(QStringLiteral(VORTIGA_SOURCE_DIR), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString caminho = it.next();
        QFile f(caminho);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        ++arquivos;
        const QString fonte = QString::fromUtf8(f.readAll());
        for (const QRegularExpression& padrao : padroes)
            for (auto m = padrao.globalMatch(fonte); m.hasNext();) {
                const QString modelo = textoDosLiterais(m.next().captured(1));
                if (!std::any_of(modelo.begin(), modelo.end(), [](QChar c) { return c.isLetter(); }))
                    continue;
                ++modelos;
                for (const quint8 idioma : {quint8(Espanhol), quint8(Ingles)}) {
                    ConsultasDicionario notas;
                    dic->traduz(modelo, idioma);
                    if (notas.consultas().at(0).resultado != ConsultasDicionario::Resultado::Traduzido)
                        faltam << QStringLiteral("%1 (%2): %3")
                                      .arg(QDir(QStringLiteral(VORTIGA_SOURCE_DIR)).relativeFilePath(caminho),
                                           idioma == Espanhol ? QStringLiteral("ES") : QStringLiteral("EN"), modelo);
                }
            }
    }
    EXPECT_GT(arquivos, 300) << "sources not found under " << VORTIGA_SOURCE_DIR;
    EXPECT_GT(modelos, 700);
    faltam.removeDuplicates();
    EXPECT_TRUE(faltam.isEmpty()) << faltam.join(QLatin1Char('\n')).toStdString();
}

// Every row the program ships fits the dictionary table's columns (VARCHAR(255)): a longer text
// would be refused by the server when the database is created, and nothing could start.
TEST(Mensagem, CadaLinhaDoDicionarioCabeNaTabela)
{
    QStringList longas;
    for (const auto& linha : linhasDoDicionario(dicionarioDoPrograma()))
        for (const QString& coluna : linha)
            if (coluna.size() > 255)
                longas << QStringLiteral("%1 (%2)").arg(linha[0].left(60)).arg(coluna.size());
    EXPECT_TRUE(longas.isEmpty()) << longas.join(QLatin1Char('\n')).toStdString();
}
