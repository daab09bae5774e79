// The rich-text files of a proposal's free texts: their paths, names matched regardless of case,
// one file per version with the fall-back to earlier versions and to the number-only file, keys
// that cannot name a file, folders that lead outside, saving through a temporary file, the
// shipped standard texts and their installation. Keys are checked on SQLite and PostgreSQL.
#include "db/Sql.h"
#include "documents/Rtf.h"
#include "documents/TextosProposta.h"
#include "support/BancoTeste.h"
#include "support/DadosFolhas.h"
#include "support/TesteBanco.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <optional>
#include <vector>
#include <sys/resource.h>
#include <unistd.h>

using namespace vortiga;
using namespace vortiga::documentos;
using teste::BancoTeste;

namespace {

// The number mixes digits and capitals, so its lower-case form is a different string that the
// tests can use to tell exact matching from matching regardless of case. It holds no digit 2,
// which lets the message test look for version "2" without finding it inside the number.
const QString kNumero = QStringLiteral("7L05SP00001");

// A file that cannot be opened gives the same empty array as an empty file. Comparing the result
// with non-empty bytes therefore also proves that the file exists, but two empty results alone do
// not tell a missing file from an empty one.
QByteArray leBytes(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes behind the back of the code under test, so a test can place files with odd names or
// contents. Missing parent folders are made first. An existing file is cut to the new bytes, since
// WriteOnly alone truncates.
bool gravaBytes(const QString& caminho, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(caminho).path());
    QFile f(caminho);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A save from a fresh reading of the version's file: one workstation alone.
FalhaTexto grava(const QSqlDatabase& d, const QString& pasta, TextoProposta t, const ChaveProposta& chave,
                 const rtf::Documento& texto)
{
    // Only the reading of the version's own file is passed on, and a failure of leTexto is ignored
    // here. For a bad key or a folder that leads outside, gravaTexto must therefore find the
    // problem itself, and the tests see its answer rather than the reader's.
    return gravaTexto(d, pasta, t, chave, texto, leTexto(d, pasta, t, chave).proprio);
}

// A hand-written RTF file holding `texto`.
QByteArray rtfCom(const char* texto)
{
    // The text goes in raw, so the caller writes accents as RTF escapes, such as \'e7 under code
    // page 1252, and a brace or a backslash in it would act as RTF syntax.
    return QByteArray("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\pard\\f0\\fs20 ") + texto +
           "\\par\n}";
}

// The plain text a document reads back as once written and read again.
QString comoLido(const rtf::Documento& d)
{
    // Expected texts take the same way through the writer and the reader as a saved file does.
    // Whatever that round trip itself does to the plain text is then on both sides of a
    // comparison, and only a wrong file or wrong contents make it fail.
    return rtf::le(rtf::escreve(d)).textoPlano();
}

// Every file under `pasta`, relative to it, sorted.
QStringList arquivosSob(const QString& pasta)
{
    // Hidden and system entries are listed too, so a temporary file left behind shows up even
    // under a dotted name. Linked folders are not entered, because the iterator is not told to
    // follow links. The order of a directory walk is not fixed, hence the sort before lists are
    // compared.
    QStringList l;
    QDirIterator it(pasta, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        l << QDir(pasta).relativeFilePath(it.next());
    l.sort();
    return l;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Without a database: the sub-folders, the standards, their installation, files the user picks.

TEST(TextosPropostaPastas, SubpastaDeCadaTexto)
{
    // Ten texts share six folders: both notes go to Notas and the four painting plans to PlanoPin.
    // Inside a shared folder only the file name keeps the texts apart.
    const std::vector<std::pair<TextoProposta, const char*>> casos{
        {TextoProposta::ComplCom, "ComplCom"},   {TextoProposta::EscopoFor, "EscopoFor"},
        {TextoProposta::TermoGar, "TermoGar"},   {TextoProposta::Notas1, "Notas"},
        {TextoProposta::Notas2, "Notas"},        {TextoProposta::ComplTec, "ComplTec"},
        {TextoProposta::PlanoPinHV1, "PlanoPin"}, {TextoProposta::PlanoPinHV2, "PlanoPin"},
        {TextoProposta::PlanoPinB, "PlanoPin"},  {TextoProposta::PlanoPinS, "PlanoPin"},
    };
    for (const auto& [t, sub] : casos)
        EXPECT_EQ(subpastaTexto(t), QString::fromLatin1(sub));
}

// The folder is empty throughout, so the paths checked here are built from the names alone:
// arquivoPadrao answers with where a standard would be, and a caller has to check for itself that
// the file exists.
TEST(TextosPropostaPadroes, CaminhoDoPadrao)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString p = dir.path();
    struct Caso {
        TextoProposta t;
        int indice;
        quint8 idioma;
        const char* esperado; // relative to the texts folder; "" for none
    };
    // The language adds a suffix: none for 0, _ES for 1 and _EN for 2. ComplCom takes indices 0 to
    // 7, EscopoFor and TermoGar 0 to 2, and an index outside its range gives an empty path instead
    // of the nearest standard. ComplTec has a single standard, so index 5 is ignored there. The
    // two notes have no standard at all.
    const std::vector<Caso> casos{
        {TextoProposta::ComplCom, 0, 0, "ComplCom/Padrao_ComplCom0.rtf"},
        {TextoProposta::ComplCom, 3, 0, "ComplCom/Padrao_ComplCom3.rtf"},
        {TextoProposta::ComplCom, 7, 1, "ComplCom/Padrao_ComplCom7_ES.rtf"},
        {TextoProposta::ComplCom, 8, 0, ""},
        {TextoProposta::ComplCom, -1, 0, ""},
        {TextoProposta::EscopoFor, 1, 2, "EscopoFor/Padrao_EscopoFor1_EN.rtf"},
        {TextoProposta::EscopoFor, 2, 1, "EscopoFor/Padrao_EscopoFor2_ES.rtf"},
        {TextoProposta::EscopoFor, 3, 0, ""},
        {TextoProposta::TermoGar, 2, 0, "TermoGar/Padrao_TermoGar2.rtf"},
        {TextoProposta::TermoGar, 0, 0, "TermoGar/Padrao_TermoGar0.rtf"},
        {TextoProposta::ComplTec, 5, 0, "ComplTec/Padrao_ComplTec.rtf"},
        {TextoProposta::PlanoPinHV1, 0, 0, "PlanoPin/Padrao_PlanoPinHV1.rtf"},
        {TextoProposta::PlanoPinHV2, 0, 2, "PlanoPin/Padrao_PlanoPinHV2_EN.rtf"},
        {TextoProposta::PlanoPinB, 0, 1, "PlanoPin/Padrao_PlanoPinB_ES.rtf"},
        {TextoProposta::PlanoPinS, 0, 0, "PlanoPin/Padrao_PlanoPinS.rtf"},
        {TextoProposta::Notas1, 0, 0, ""},
        {TextoProposta::Notas2, 0, 0, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.esperado);
        // An empty expectation must stay a null path. Joined to the folder, it would name the
        // folder itself and the comparison would fail for the cases without a standard.
        const QString esperado = *c.esperado ? QDir(p).filePath(QString::fromLatin1(c.esperado)) : QString();
        EXPECT_EQ(arquivoPadrao(p, c.t, c.indice, c.idioma), esperado);
    }
    // Without a texts folder there is no path either. A relative one such as
    // ComplCom/Padrao_ComplCom0.rtf would depend on the directory the program happens to run in.
    EXPECT_EQ(arquivoPadrao(QString(), TextoProposta::ComplCom, 0), QString());
}

TEST(TextosPropostaPadroes, PadraoAchadoEmQualquerCaixa)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString p = dir.path();
    // Folder, file name and extension all differ in case from the canonical names, so each part of
    // the path has to be matched regardless of case. The path returned must carry the spelling
    // found on disk, or it would not open on a case-sensitive file system.
    ASSERT_TRUE(gravaBytes(QDir(p).filePath("Complcom/padrao_complcom3.RTF"), rtfCom("terceiro")));
    EXPECT_EQ(arquivoPadrao(p, TextoProposta::ComplCom, 3), QDir(p).filePath("Complcom/padrao_complcom3.RTF"));
    // A standard not there is proposed in the folder that is.
    EXPECT_EQ(arquivoPadrao(p, TextoProposta::ComplCom, 4), QDir(p).filePath("Complcom/Padrao_ComplCom4.rtf"));
}

TEST(TextosPropostaPadroes, InstalaOsPadroesSemSobrescrever)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString p = QDir(dir.path()).filePath("textos"); // created by the installation
    // An edited standard and a case variant of another are already there.
    ASSERT_TRUE(gravaBytes(QDir(p).filePath("ComplCom/Padrao_ComplCom0.rtf"), rtfCom("editado pelo escritorio")));
    // This file counts as standard 1 of TermoGar. If the installation looked only for the exact
    // name, it would add a second file beside it, and a later search regardless of case would have
    // two candidates.
    ASSERT_TRUE(gravaBytes(QDir(p).filePath("TermoGar/padrao_termogar1.RTF"), rtfCom("variante")));

    ASSERT_TRUE(instalaPadroes(p));
    const QStringList todos = arquivosSob(p);
    // The total is 8 x 3 for ComplCom, 3 x 3 each for EscopoFor and TermoGar, 3 for ComplTec and 4
    // x 3 for PlanoPin: 24 + 9 + 9 + 3 + 12 = 57. The two files placed beforehand are part of it,
    // so the installation itself adds 55. A change in the number of standards changes this figure
    // here and in the test of their contents.
    EXPECT_EQ(todos.size(), 57);
    EXPECT_TRUE(todos.contains("ComplCom/Padrao_ComplCom7_EN.rtf"));
    EXPECT_TRUE(todos.contains("PlanoPin/Padrao_PlanoPinS_ES.rtf"));
    EXPECT_TRUE(todos.contains("TermoGar/padrao_termogar1.RTF"));
    EXPECT_FALSE(todos.contains("TermoGar/Padrao_TermoGar1.rtf"));
    // Notas gets its folder although no standard is put into it, which is why the folders are
    // checked on their own and not through the files.
    for (const char* sub : {"ComplCom", "EscopoFor", "TermoGar", "Notas", "ComplTec", "PlanoPin"})
        EXPECT_TRUE(QFileInfo(QDir(p).filePath(QString::fromLatin1(sub))).isDir()) << sub;
    EXPECT_EQ(leBytes(QDir(p).filePath("ComplCom/Padrao_ComplCom0.rtf")), rtfCom("editado pelo escritorio"));
    EXPECT_EQ(leBytes(QDir(p).filePath("TermoGar/padrao_termogar1.RTF")), rtfCom("variante"));
    // The copies are ordinary files the office may edit.
    EXPECT_TRUE(QFileInfo(QDir(p).filePath("ComplCom/Padrao_ComplCom3.rtf")).isWritable());

    // Installing again changes nothing.
    ASSERT_TRUE(gravaBytes(QDir(p).filePath("PlanoPin/Padrao_PlanoPinB.rtf"), rtfCom("outro plano")));
    // The second run meets a complete folder and one standard that changed after the first run. It
    // has to succeed with nothing to copy, and it must go by the presence of a file, not by a
    // difference from the shipped text, or the edit would be lost.
    ASSERT_TRUE(instalaPadroes(p));
    EXPECT_EQ(arquivosSob(p), todos);
    EXPECT_EQ(leBytes(QDir(p).filePath("PlanoPin/Padrao_PlanoPinB.rtf")), rtfCom("outro plano"));
}

TEST(TextosPropostaPadroes, InstalacaoNumaPastaExistenteDeOutraCaixa)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString p = dir.path();
    // The sub-folder exists but is empty, so the files are all still to be installed and only the
    // folder's spelling is given.
    ASSERT_TRUE(QDir(p).mkpath("COMPLCOM"));
    ASSERT_TRUE(instalaPadroes(p));
    EXPECT_FALSE(QDir(p).entryList(QDir::Dirs | QDir::NoDotAndDotDot).contains("ComplCom"));
    // All 8 standards in 3 languages, 24 files, land in the folder as it is spelled. Together with
    // the check above, this shows that the installation did not divide them between two folders
    // differing only in case.
    EXPECT_EQ(QDir(QDir(p).filePath("COMPLCOM")).entryList(QDir::Files).size(), 24);
}

TEST(TextosPropostaPadroes, SemPastaNadaSeInstala)
{
    // An empty path means that no folder is set. The installation must report failure instead of
    // putting its sub-folders into the current directory.
    EXPECT_FALSE(instalaPadroes(QString()));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A file where the folder should be.
    const QString arquivo = QDir(dir.path()).filePath("textos");
    // A regular file cannot hold sub-folders, and this binds every account, so the failure also
    // occurs when the tests run as administrator.
    ASSERT_TRUE(gravaBytes(arquivo, "x"));
    EXPECT_FALSE(instalaPadroes(arquivo));
}

TEST(TextosPropostaPadroes, CadaPadraoEnviadoEhUmRtfComTexto)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(instalaPadroes(dir.path()));
    const QStringList todos = arquivosSob(dir.path());
    ASSERT_EQ(todos.size(), 57);
    for (const QString& nome : todos) {
        SCOPED_TRACE(nome.toStdString());
        const QByteArray bytes = leBytes(QDir(dir.path()).filePath(nome));
        // The header announces code page 1252, the one by which a reader turns escapes such as
        // \'e7 back into accented letters.
        EXPECT_TRUE(bytes.startsWith("{\\rtf1\\ansi\\ansicpg1252"));
        // Seven-bit text (accents escaped) whose groups close where the document ends.
        int nivel = 0;
        // Becomes true when the outermost group closes and another one opens later. In "{a}{b}"
        // the depth falls to 0 at the first closing brace while a brace still opens after it, and
        // a reader that stops at the end of the document would miss the second group. Line ends
        // after the last brace do no harm.
        bool fechouAntes = false;
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            const char c = bytes[i];
            EXPECT_LT(static_cast<unsigned char>(c), 128) << i;
            // The character after a backslash is skipped, so the escaped braces \{ and \} and an
            // escaped backslash count as text and do not change the depth.
            if (c == '\\')
                ++i;
            else if (c == '{')
                ++nivel;
            else if (c == '}' && --nivel == 0 && bytes.indexOf('{', i) >= 0)
                fechouAntes = true;
        }
        // A positive depth here means a group left open, a negative one a closing brace too many.
        EXPECT_EQ(nivel, 0);
        EXPECT_FALSE(fechouAntes);
        bool ok = false;
        const rtf::Documento d = rtf::le(bytes, &ok);
        EXPECT_TRUE(ok);
        EXPECT_FALSE(d.vazio());
        // The low-level reader and leArquivo are both tried on the same file, since leArquivo adds
        // the opening of the file and its own verdict on top of the parsing.
        const TextoLido l = leArquivo(QDir(dir.path()).filePath(nome));
        EXPECT_EQ(l.falha, FalhaTexto::Nenhuma);
        EXPECT_TRUE(l.texto.has_value());
    }
    // Each kind of standard in its three languages, every standard of every editor.
    for (int i = 0; i <= 7; ++i)
        for (quint8 idioma : {0, 1, 2})
            EXPECT_TRUE(QFileInfo::exists(arquivoPadrao(dir.path(), TextoProposta::ComplCom, i, idioma))) << i;
    // These loops ask arquivoPadrao for each standard, so the names it builds are checked against
    // the names really installed. The count of 57 alone would not notice a standard installed
    // under a name that no lookup produces.
    for (TextoProposta t : {TextoProposta::EscopoFor, TextoProposta::TermoGar})
        for (int i = 0; i <= 2; ++i)
            for (quint8 idioma : {0, 1, 2})
                EXPECT_TRUE(QFileInfo::exists(arquivoPadrao(dir.path(), t, i, idioma))) << i;
    for (TextoProposta t : {TextoProposta::ComplTec, TextoProposta::PlanoPinHV1, TextoProposta::PlanoPinHV2,
                            TextoProposta::PlanoPinB, TextoProposta::PlanoPinS})
        for (quint8 idioma : {0, 1, 2})
            EXPECT_TRUE(QFileInfo::exists(arquivoPadrao(dir.path(), t, 0, idioma)));
}

TEST(TextosPropostaPadroes, LeArquivoEscolhido)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString bom = QDir(dir.path()).filePath("meu.rtf");
    const QString ruim = QDir(dir.path()).filePath("nota.txt");
    // The accents are written as escapes, \'e7 for ç and \'f5 for õ, because rtfCom takes its text
    // as raw RTF.
    ASSERT_TRUE(gravaBytes(bom, rtfCom("Condi\\'e7\\'f5es")));
    ASSERT_TRUE(gravaBytes(ruim, "apenas texto"));

    const TextoLido l = leArquivo(bom);
    EXPECT_EQ(l.falha, FalhaTexto::Nenhuma);
    ASSERT_TRUE(l.texto.has_value());
    EXPECT_EQ(l.arquivo, bom);
    EXPECT_FALSE(l.texto->vazio());

    // A file that is no RTF, a missing file, a folder and an empty path all give the same failure.
    // For a file the user picked, absence is an error, unlike in leTexto, where a missing file
    // only means that there is no text yet.
    for (const QString& a : {ruim, QDir(dir.path()).filePath("nao_existe.rtf"), dir.path(), QString()}) {
        SCOPED_TRACE(a.toStdString());
        const TextoLido f = leArquivo(a);
        EXPECT_EQ(f.falha, FalhaTexto::Leitura);
        EXPECT_FALSE(f.texto.has_value());
    }
}

TEST(TextosPropostaMensagens, NomeiamOTextoEAChave)
{
    const ChaveProposta chave{kNumero, QStringLiteral("2")};
    // Success has to give an empty message, so a caller can show the result of a save without
    // first asking whether it failed.
    EXPECT_TRUE(mensagemFalhaTexto(FalhaTexto::Nenhuma, TextoProposta::ComplCom, chave).vazia());
    // Each kind of failure must name the text by its label, the proposal and the version, because
    // the sentence is all the user has to tell which of several texts is affected. A new kind of
    // failure belongs in this list.
    for (FalhaTexto f : {FalhaTexto::ChaveInvalida, FalhaTexto::PropostaInexistente, FalhaTexto::ForaDaPasta,
                         FalhaTexto::SemPasta, FalhaTexto::Leitura, FalhaTexto::Gravacao, FalhaTexto::Alterado,
                         FalhaTexto::Criado, FalhaTexto::Excluido}) {
        const QString t = mensagemFalhaTexto(f, TextoProposta::TermoGar, chave).texto();
        EXPECT_TRUE(t.contains("Termo de Garantia")) << t.toStdString();
        EXPECT_TRUE(t.contains(kNumero)) << t.toStdString();
        EXPECT_TRUE(t.contains("2")) << t.toStdString();
    }
    EXPECT_TRUE(mensagemFalhaTexto(FalhaTexto::Leitura, TextoProposta::PlanoPinB, chave)
                    .texto()
                    .contains(QStringLiteral("Plano de Pintura Bombas Submersíveis")));
}

// ---------------------------------------------------------------------------------------------
// With PROPOSTA: per-version files, the fall-back chain, keys and folders.

class TextosProposta : public teste::TesteBanco {
protected:
    // Opening the database is put off until SetUp, because the backend comes from the test
    // parameter and may not be available where the tests run.
    BancoTeste banco{BancoTeste::Adiado{}};
    QTemporaryDir dir;
    QString pasta;

    void SetUp() override
    {
        // Without the backend the set-up stops here: the database stays unopened and pasta stays
        // empty.
        if (!bancoDisponivel())
            return;
        banco.abre(GetParam());
        ASSERT_TRUE(dir.isValid());
        // The texts folder lies one level below the temporary one, so a path that climbs out with
        // ".." still lands inside dir, where a test can list it and where it is removed at the
        // end.
        pasta = QDir(dir.path()).filePath("rtf");
        ASSERT_TRUE(QDir().mkpath(pasta));
    }

    QSqlDatabase db() const { return banco.db(); }

    void versoes(const QString& numero, std::initializer_list<const char*> vs)
    {
        // A version counts for leTexto and gravaTexto only once it has a row, so a test must
        // insert it before using its key. Files alone do not make a version exist.
        for (const char* v : vs) {
            teste::PropostaDeTeste p;
            p.numero = numero;
            p.versao = QString::fromLatin1(v);
            p.insere(db());
        }
    }

    QString caminho(const char* relativo) const { return QDir(pasta).filePath(QString::fromLatin1(relativo)); }
};

TEST_P(TextosProposta, CaminhoDeCadaTexto)
{
    versoes(kNumero, {"0"});
    const ChaveProposta chave{kNumero, "0"};
    const std::vector<std::pair<TextoProposta, const char*>> casos{
        {TextoProposta::ComplCom, "ComplCom/ComplCom_7L05SP00001_0.rtf"},
        {TextoProposta::EscopoFor, "EscopoFor/EscopoFor_7L05SP00001_0.rtf"},
        {TextoProposta::TermoGar, "TermoGar/TermoGar_7L05SP00001_0.rtf"},
        {TextoProposta::Notas1, "Notas/Notas1_7L05SP00001_0.rtf"},
        {TextoProposta::Notas2, "Notas/Notas2_7L05SP00001_0.rtf"},
        {TextoProposta::ComplTec, "ComplTec/ComplTec_7L05SP00001_0.rtf"},
        {TextoProposta::PlanoPinHV1, "PlanoPin/PlanoPinHV1_7L05SP00001_0.rtf"},
        {TextoProposta::PlanoPinHV2, "PlanoPin/PlanoPinHV2_7L05SP00001_0.rtf"},
        {TextoProposta::PlanoPinB, "PlanoPin/PlanoPinB_7L05SP00001_0.rtf"},
        {TextoProposta::PlanoPinS, "PlanoPin/PlanoPinS_7L05SP00001_0.rtf"},
    };
    QStringList esperados;
    for (const auto& [t, relativo] : casos) {
        SCOPED_TRACE(relativo);
        // Each text contains its own path, so a mix-up between texts that share a folder, such as
        // Notas1 and Notas2, shows in the contents as well as in the name.
        const rtf::Documento doc = rtf::dePlano(QStringLiteral("Texto de %1").arg(QString::fromLatin1(relativo)));
        ASSERT_EQ(grava(db(), pasta, t, chave, doc), FalhaTexto::Nenhuma);
        // The file must hold the writer's output byte for byte. The comparison of two readings for
        // concurrent saves rests on these bytes.
        EXPECT_EQ(leBytes(caminho(relativo)), rtf::escreve(doc));
        const TextoLido l = leTexto(db(), pasta, t, chave);
        EXPECT_EQ(l.falha, FalhaTexto::Nenhuma);
        EXPECT_EQ(l.arquivo, caminho(relativo));
        ASSERT_TRUE(l.texto.has_value());
        EXPECT_EQ(l.texto->textoPlano(), comoLido(doc));
        esperados << QString::fromLatin1(relativo);
    }
    // The table is in the order of the texts, while arquivosSob returns its list sorted, so both
    // need the same order before they are compared.
    esperados.sort();
    EXPECT_EQ(arquivosSob(pasta), esperados) << "nothing else written, no temporary file left";
}

TEST_P(TextosProposta, NomesEmQualquerCaixa)
{
    versoes(kNumero, {"0"});
    const ChaveProposta chave{kNumero, "0"};
    ASSERT_TRUE(gravaBytes(caminho("Complcom/complcom_7l05sp00001_0.RTF"), rtfCom("da outra caixa")));
    const TextoLido l = leTexto(db(), pasta, TextoProposta::ComplCom, chave);
    EXPECT_EQ(l.falha, FalhaTexto::Nenhuma);
    EXPECT_EQ(l.arquivo, caminho("Complcom/complcom_7l05sp00001_0.RTF"));
    ASSERT_TRUE(l.texto.has_value());
    EXPECT_TRUE(l.texto->textoPlano().contains("da outra caixa"));

    // Saving uses the file that is there: no second folder, no second file.
    const rtf::Documento novo = rtf::dePlano(QStringLiteral("Revisado"));
    ASSERT_EQ(grava(db(), pasta, TextoProposta::ComplCom, chave, novo), FalhaTexto::Nenhuma);
    EXPECT_EQ(arquivosSob(pasta), QStringList{"Complcom/complcom_7l05sp00001_0.RTF"});
    EXPECT_EQ(leBytes(caminho("Complcom/complcom_7l05sp00001_0.RTF")), rtf::escreve(novo));

    // A new text goes into the existing folder with the canonical file name.
    ASSERT_EQ(grava(db(), pasta, TextoProposta::Notas1, chave, novo), FalhaTexto::Nenhuma);
    // The folder is renamed between two saves, so the second note must look for it on disk again.
    // A spelling remembered from the first save, or built from the canonical name, would create a
    // new Notas beside NOTAS.
    ASSERT_TRUE(QDir(pasta).rename("Notas", "NOTAS"));
    ASSERT_EQ(grava(db(), pasta, TextoProposta::Notas2, chave, novo), FalhaTexto::Nenhuma);
    EXPECT_EQ(arquivosSob(pasta), (QStringList{"Complcom/complcom_7l05sp00001_0.RTF", "NOTAS/Notas1_7L05SP00001_0.rtf",
                                               "NOTAS/Notas2_7L05SP00001_0.rtf"}));
}

TEST_P(TextosProposta, VersoesZeroEUmSeparadas)
{
    versoes(kNumero, {"0", "1"});
    const rtf::Documento v0 = rtf::dePlano(QStringLiteral("Emitido na versão 0"));
    const rtf::Documento v1 = rtf::dePlano(QStringLiteral("Revisado na versão 1"));
    ASSERT_EQ(grava(db(), pasta, TextoProposta::TermoGar, {kNumero, "0"}, v0), FalhaTexto::Nenhuma);
    // The bytes of version 0 are kept before version 1 is touched. Comparing text alone would miss
    // a rewrite that changes only the formatting.
    const QByteArray emitido = leBytes(caminho("TermoGar/TermoGar_7L05SP00001_0.rtf"));

    // Version 1 starts from version 0's text …
    TextoLido l = leTexto(db(), pasta, TextoProposta::TermoGar, {kNumero, "1"});
    ASSERT_TRUE(l.texto.has_value());
    EXPECT_EQ(l.texto->textoPlano(), comoLido(v0));
    // The reading names the file the text came from, here version 0's, although the key asks for
    // version 1. That path is therefore not where a save of version 1 goes.
    EXPECT_EQ(l.arquivo, caminho("TermoGar/TermoGar_7L05SP00001_0.rtf"));

    // … and saving it writes its own file, leaving the issued one as it was.
    ASSERT_EQ(grava(db(), pasta, TextoProposta::TermoGar, {kNumero, "1"}, v1), FalhaTexto::Nenhuma);
    EXPECT_EQ(leBytes(caminho("TermoGar/TermoGar_7L05SP00001_0.rtf")), emitido);
    l = leTexto(db(), pasta, TextoProposta::TermoGar, {kNumero, "0"});
    ASSERT_TRUE(l.texto.has_value());
    EXPECT_EQ(l.texto->textoPlano(), comoLido(v0));
    l = leTexto(db(), pasta, TextoProposta::TermoGar, {kNumero, "1"});
    ASSERT_TRUE(l.texto.has_value());
    EXPECT_EQ(l.texto->textoPlano(), comoLido(v1));
}

TEST_P(TextosProposta, CadeiaDeVersoesAnteriores)
{
    // Stored versions 1, 2, 10, 11 and A; files for 1, 2, 5 (not stored), 11 and the number alone.
    versoes(kNumero, {"1", "2", "10", "11", "A"});
    versoes(QStringLiteral("OUTRA"), {"9"});
    ASSERT_TRUE(gravaBytes(caminho("ComplCom/ComplCom_7L05SP00001_1.rtf"), rtfCom("texto da versao 1")));
    ASSERT_TRUE(gravaBytes(caminho("ComplCom/ComplCom_7L05SP00001_2.rtf"), rtfCom("texto da versao 2")));
    ASSERT_TRUE(gravaBytes(caminho("ComplCom/ComplCom_7L05SP00001_5.rtf"), rtfCom("texto da versao 5")));
    ASSERT_TRUE(gravaBytes(caminho("ComplCom/ComplCom_7L05SP00001_11.rtf"), rtfCom("texto da versao 11")));
    ASSERT_TRUE(gravaBytes(caminho("ComplCom/ComplCom_7L05SP00001.rtf"), rtfCom("texto do numero")));
    ASSERT_TRUE(gravaBytes(caminho("ComplCom/ComplCom_OUTRA_9.rtf"), rtfCom("texto de outra proposta")));

    struct Caso {
        const char *versao, *lido, *arquivo;
    };
    // Version 10 shows why numbers are not compared as text: as text "10" comes before "2", so
    // version 2 would not count as earlier and version 1's text would be taken. For A, the stored
    // versions 11, 10, 2 and 1 are all earlier, and the newest with a file is 11.
    const std::vector<Caso> casos{
        {"1", "texto da versao 1", "ComplCom_7L05SP00001_1.rtf"},
        {"2", "texto da versao 2", "ComplCom_7L05SP00001_2.rtf"},
        // 10 is newer than 2 (numbers), 5 is no stored version, 11 is later.
        {"10", "texto da versao 2", "ComplCom_7L05SP00001_2.rtf"},
        {"11", "texto da versao 11", "ComplCom_7L05SP00001_11.rtf"},
        // "A" against numbers compares as text: every stored version is earlier, 11 the newest.
        {"A", "texto da versao 11", "ComplCom_7L05SP00001_11.rtf"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.versao);
        const TextoLido l = leTexto(db(), pasta, TextoProposta::ComplCom, {kNumero, QString::fromLatin1(c.versao)});
        EXPECT_EQ(l.falha, FalhaTexto::Nenhuma);
        ASSERT_TRUE(l.texto.has_value());
        EXPECT_TRUE(l.texto->textoPlano().contains(QString::fromLatin1(c.lido))) << l.texto->textoPlano().toStdString();
        EXPECT_EQ(QFileInfo(l.arquivo).fileName(), QString::fromLatin1(c.arquivo));
    }

    // Without earlier files: the number-only file.
    ASSERT_TRUE(QFile::remove(caminho("ComplCom/ComplCom_7L05SP00001_1.rtf")));
    ASSERT_TRUE(QFile::remove(caminho("ComplCom/ComplCom_7L05SP00001_2.rtf")));
    // For version 10 the earlier stored versions are 1 and 2, both now without files. The files of
    // 5 and 11 are still there and must be passed over, 5 for having no row and 11 for being
    // later, before the number-only file is used.
    TextoLido l = leTexto(db(), pasta, TextoProposta::ComplCom, {kNumero, "10"});
    ASSERT_TRUE(l.texto.has_value());
    EXPECT_TRUE(l.texto->textoPlano().contains("texto do numero"));
    EXPECT_EQ(QFileInfo(l.arquivo).fileName(), "ComplCom_7L05SP00001.rtf");

    // None at all: no text, and no failure.
    ASSERT_TRUE(QFile::remove(caminho("ComplCom/ComplCom_7L05SP00001.rtf")));
    l = leTexto(db(), pasta, TextoProposta::ComplCom, {kNumero, "10"});
    EXPECT_EQ(l.falha, FalhaTexto::Nenhuma);
    EXPECT_FALSE(l.texto.has_value());
    EXPECT_TRUE(l.arquivo.isEmpty());
    // Nor for a text whose folder is missing, or a folder that does not exist yet.
    l = leTexto(db(), pasta, TextoProposta::PlanoPinS, {kNumero, "1"});
    EXPECT_EQ(l.falha, FalhaTexto::Nenhuma);
    EXPECT_FALSE(l.texto.has_value());
    l = leTexto(db(), QDir(pasta).filePath("ainda_nao"), TextoProposta::ComplCom, {kNumero, "1"});
    EXPECT_EQ(l.falha, FalhaTexto::Nenhuma);
    EXPECT_FALSE(l.texto.has_value());
}

TEST_P(TextosProposta, ChavesQueNaoFormamNome)
{
    versoes(kNumero, {"0"});
    // Stored rows that no file may be named after.
    versoes(QStringLiteral("../fora"), {"0"});
    versoes(kNumero, {"1.", ".."});
    ASSERT_TRUE(gravaBytes(caminho("ComplCom/ComplCom_7L05SP00001.rtf"), rtfCom("texto do numero")));
    // Separators, dots alone, a dot at the end, spaces, a line break, a letter outside ASCII and
    // empty parts are all refused. Some of these keys have rows and others do not, yet all give
    // ChaveInvalida: the form of the key decides before its existence is reported, and a stored
    // row does not make a key usable.
    const std::vector<std::pair<QString, QString>> chaves{
        {"../fora", "0"},        {kNumero, ".."},          {kNumero, "1."},     {"7L05/SP", "0"},
        {"7L05\\SP", "0"},       {".", "0"},               {"..", "0"},          {kNumero, "."},
        {"7L05 SP", "0"},        {kNumero, " 0"},          {QString(), "0"},     {kNumero, QString()},
        {"7L05SP\n", "0"},       {QStringLiteral("7L05SPÇ"), "0"},
    };
    const rtf::Documento doc = rtf::dePlano(QStringLiteral("não deve ser gravado"));
    for (const auto& [numero, versao] : chaves) {
        SCOPED_TRACE((numero + " / " + versao).toStdString());
        const ChaveProposta chave{numero, versao};
        EXPECT_EQ(grava(db(), pasta, TextoProposta::ComplCom, chave, doc), FalhaTexto::ChaveInvalida);
        const TextoLido l = leTexto(db(), pasta, TextoProposta::ComplCom, chave);
        EXPECT_EQ(l.falha, FalhaTexto::ChaveInvalida);
        EXPECT_FALSE(l.texto.has_value());
    }
    // The stored version "1." is no earlier version to read from either.
    ASSERT_TRUE(gravaBytes(caminho("ComplCom/ComplCom_7L05SP00001_1..rtf"), rtfCom("nao")));
    versoes(kNumero, {"2"});
    const TextoLido l = leTexto(db(), pasta, TextoProposta::ComplCom, {kNumero, "2"});
    ASSERT_TRUE(l.texto.has_value());
    EXPECT_TRUE(l.texto->textoPlano().contains("texto do numero"));

    // The listing starts at the temporary folder, one level above the texts folder, so a file
    // written through "../fora" would be seen.
    EXPECT_EQ(arquivosSob(dir.path()), (QStringList{"rtf/ComplCom/ComplCom_7L05SP00001.rtf",
                                                    "rtf/ComplCom/ComplCom_7L05SP00001_1..rtf"}));
}

TEST_P(TextosProposta, PropostaQueNaoExiste)
{
    versoes(kNumero, {"0"});
    ASSERT_TRUE(gravaBytes(caminho("ComplCom/ComplCom_7L05SP00001_0.rtf"), rtfCom("emitido")));
    // Version 1 has no row although version 0 has a file to fall back to: the existence of the
    // version is settled before the chain is followed. The lower-case number is a different
    // proposal, since keys match exactly even though file names do not. Otherwise the save would
    // overwrite the issued text found regardless of case.
    const std::vector<ChaveProposta> chaves{{kNumero, "1"}, {"7L05SP00002", "0"}, {"7l05sp00001", "0"}};
    for (const ChaveProposta& chave : chaves) {
        SCOPED_TRACE((chave.numero + " / " + chave.versao).toStdString());
        EXPECT_EQ(grava(db(), pasta, TextoProposta::ComplCom, chave, rtf::dePlano("x")),
                  FalhaTexto::PropostaInexistente);
        const TextoLido l = leTexto(db(), pasta, TextoProposta::ComplCom, chave);
        EXPECT_EQ(l.falha, FalhaTexto::PropostaInexistente);
        EXPECT_FALSE(l.texto.has_value());
    }
    EXPECT_EQ(arquivosSob(pasta), QStringList{"ComplCom/ComplCom_7L05SP00001_0.rtf"});
}

TEST_P(TextosProposta, SubpastaQueLevaParaFora)
{
    versoes(kNumero, {"0"});
    QTemporaryDir fora;
    ASSERT_TRUE(fora.isValid());
    ASSERT_TRUE(gravaBytes(QDir(fora.path()).filePath("TermoGar_7L05SP00001_0.rtf"), rtfCom("de fora")));
    // The sub-folder itself is a link to another temporary folder, which holds a file with just
    // the right name. The path looks as if it lay inside pasta, so only the resolved path shows
    // where a read or a save would end up.
    ASSERT_TRUE(QFile::link(fora.path(), caminho("TermoGar")));

    const TextoLido l = leTexto(db(), pasta, TextoProposta::TermoGar, {kNumero, "0"});
    EXPECT_EQ(l.falha, FalhaTexto::ForaDaPasta);
    EXPECT_FALSE(l.texto.has_value());
    EXPECT_EQ(grava(db(), pasta, TextoProposta::TermoGar, {kNumero, "0"}, rtf::dePlano("x")),
              FalhaTexto::ForaDaPasta);
    EXPECT_EQ(leBytes(QDir(fora.path()).filePath("TermoGar_7L05SP00001_0.rtf")), rtfCom("de fora"));
    // The single entry proves that not even a temporary file was created in the outside folder, so
    // the refusal comes before any writing.
    EXPECT_EQ(QDir(fora.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);

    // A file that links outside is refused the same way; a link that stays inside is followed.
    ASSERT_TRUE(QDir(pasta).mkpath("ComplCom"));
    // Here the folder is a real one and only the file is a link, so checking the folder is not
    // enough: the file's own target has to be resolved as well.
    ASSERT_TRUE(QFile::link(QDir(fora.path()).filePath("TermoGar_7L05SP00001_0.rtf"),
                            caminho("ComplCom/ComplCom_7L05SP00001_0.rtf")));
    EXPECT_EQ(leTexto(db(), pasta, TextoProposta::ComplCom, {kNumero, "0"}).falha, FalhaTexto::ForaDaPasta);
    EXPECT_EQ(grava(db(), pasta, TextoProposta::ComplCom, {kNumero, "0"}, rtf::dePlano("x")),
              FalhaTexto::ForaDaPasta);
    EXPECT_EQ(leBytes(QDir(fora.path()).filePath("TermoGar_7L05SP00001_0.rtf")), rtfCom("de fora"));

    ASSERT_TRUE(QDir(pasta).mkpath("arquivo/ComplTec"));
    // The target lies below the texts folder, so the rule is about where a link leads and not
    // about links as such. An office may move a sub-folder within the texts folder and leave a
    // link in its place.
    ASSERT_TRUE(QFile::link(caminho("arquivo/ComplTec"), caminho("ComplTec")));
    EXPECT_EQ(grava(db(), pasta, TextoProposta::ComplTec, {kNumero, "0"}, rtf::dePlano("dentro")),
              FalhaTexto::Nenhuma);
    EXPECT_TRUE(QFileInfo::exists(caminho("arquivo/ComplTec/ComplTec_7L05SP00001_0.rtf")));
}

TEST_P(TextosProposta, SemPastaDeTextos)
{
    versoes(kNumero, {"0"});
    const ChaveProposta chave{kNumero, "0"};
    // An empty path fails on saving but not on reading, since a text the user typed would be lost
    // unnoticed, while a missing text is an ordinary state.
    EXPECT_EQ(grava(db(), QString(), TextoProposta::ComplCom, chave, rtf::dePlano("x")), FalhaTexto::SemPasta);
    // Without a folder there is no text to read (an empty section prints), but nothing fails.
    const TextoLido semPasta = leTexto(db(), QString(), TextoProposta::ComplCom, chave);
    EXPECT_EQ(semPasta.falha, FalhaTexto::Nenhuma);
    EXPECT_FALSE(semPasta.texto.has_value());
    // A file where the folder should be: it cannot be made.
    const QString arquivo = QDir(dir.path()).filePath("ocupado");
    ASSERT_TRUE(gravaBytes(arquivo, "x"));
    EXPECT_EQ(grava(db(), arquivo, TextoProposta::ComplCom, chave, rtf::dePlano("x")), FalhaTexto::SemPasta);
    // The texts folder is fine this time and only the sub-folder's name is taken by a regular
    // file. It is reported as the same failure, because the place for the text cannot be made in
    // either case.
    ASSERT_TRUE(gravaBytes(caminho("Notas"), "x"));
    EXPECT_EQ(grava(db(), pasta, TextoProposta::Notas1, chave, rtf::dePlano("x")), FalhaTexto::SemPasta);
    // A folder that does not exist yet is created with the sub-folder.
    const QString nova = QDir(dir.path()).filePath("nova/rtf");
    EXPECT_EQ(grava(db(), nova, TextoProposta::ComplTec, chave, rtf::dePlano("x")), FalhaTexto::Nenhuma);
    EXPECT_TRUE(QFileInfo::exists(QDir(nova).filePath("ComplTec/ComplTec_7L05SP00001_0.rtf")));
}

TEST_P(TextosProposta, ArquivoQueNaoEhRtf)
{
    versoes(kNumero, {"0", "1"});
    ASSERT_TRUE(gravaBytes(caminho("ComplTec/ComplTec_7L05SP00001_0.rtf"), "texto simples, sem formato"));
    // Version 1 has no file and falls back to version 0's, which is not RTF. The search must stop
    // there with a failure naming that file. Passing it over would make a damaged text look like a
    // proposal without one.
    for (const char* v : {"0", "1"}) {
        const TextoLido l = leTexto(db(), pasta, TextoProposta::ComplTec, {kNumero, QString::fromLatin1(v)});
        EXPECT_EQ(l.falha, FalhaTexto::Leitura) << v;
        EXPECT_FALSE(l.texto.has_value());
        EXPECT_EQ(l.arquivo, caminho("ComplTec/ComplTec_7L05SP00001_0.rtf"));
    }
}

TEST_P(TextosProposta, FalhaDeGravacaoDeixaOArquivoAnterior)
{
    versoes(kNumero, {"0"});
    const ChaveProposta chave{kNumero, "0"};
    const rtf::Documento antigo = rtf::dePlano(QStringLiteral("Texto emitido"));
    ASSERT_EQ(grava(db(), pasta, TextoProposta::EscopoFor, chave, antigo), FalhaTexto::Nenhuma);
    const QString arquivo = caminho("EscopoFor/EscopoFor_7L05SP00001_0.rtf");
    const QByteArray emitido = leBytes(arquivo);

    // A long text that the file system refuses half-way (a file size limit, which binds every user).
    const rtf::Documento longo = rtf::dePlano(QString(QStringLiteral("Linha do escopo de fornecimento.\n")).repeated(4000));
    rlimit antes{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &antes), 0);
    // Going over the file size limit raises SIGXFSZ, which ends the process by default. With the
    // signal ignored, the write call returns an error instead, and the code under test can report
    // it.
    const auto tratador = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limite = antes;
    // Only the soft limit is lowered. The hard limit stays as it was, because a process without
    // special rights could not raise it again afterwards.
    limite.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limite), 0);
    // The limit holds for the whole process, including what the test framework writes. The result
    // is therefore only kept here and is checked once the limit and the signal handler are back in
    // place.
    const FalhaTexto f = grava(db(), pasta, TextoProposta::EscopoFor, chave, longo);
    setrlimit(RLIMIT_FSIZE, &antes);
    std::signal(SIGXFSZ, tratador);
    EXPECT_EQ(f, FalhaTexto::Gravacao);
    EXPECT_EQ(leBytes(arquivo), emitido);
    EXPECT_EQ(arquivosSob(pasta), QStringList{"EscopoFor/EscopoFor_7L05SP00001_0.rtf"}) << "no partial file left";

    // A folder that may not be written (not binding for the administrator account).
    if (geteuid() != 0) {
        const QString sub = caminho("EscopoFor");
        // The folder can still be listed and its files read, but no new entry can be made in it,
        // so the temporary file cannot be created. The old file itself stays writable, and the
        // save must fail rather than write into it directly.
        ASSERT_TRUE(QFile::setPermissions(sub, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        EXPECT_EQ(grava(db(), pasta, TextoProposta::EscopoFor, chave, rtf::dePlano("novo")), FalhaTexto::Gravacao);
        // The write permission is given back so that the temporary folder can be emptied and
        // removed at the end of the test.
        QFile::setPermissions(sub, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        EXPECT_EQ(leBytes(arquivo), emitido);
        EXPECT_EQ(arquivosSob(pasta), QStringList{"EscopoFor/EscopoFor_7L05SP00001_0.rtf"});
    }
}

// Two workstations' editors read the same text; B saves, then A saves from its older reading: A's
// save is refused naming the text, and B's file stays as B wrote it. The same when B created the
// version's file (A read an earlier version's) or deleted it. Read again, A's save goes through; a
// save of what the file already holds writes nothing.
TEST_P(TextosProposta, DuasEstacoesNaoDesfazemOTextoUmaDaOutra)
{
    versoes(kNumero, {"0", "1"});
    const ChaveProposta chave{kNumero, "1"};
    const QString arquivo = caminho("TermoGar/TermoGar_7L05SP00001_1.rtf");
    // One thing B does between A's reading and A's save, with the failure A must then get and the
    // verb its message must use. B's action receives B's own reading, so that its save counts as
    // an up-to-date one.
    struct Caso {
        const char* nome;
        bool existe;  // the version's own file exists when both read
        std::function<void(const ArquivoLido&)> gravaB;
        FalhaTexto falha;
        const char* verbo;
    };
    const rtf::Documento deB = rtf::dePlano(QStringLiteral("Garantia de 18 meses (B)."));
    const Caso casos[] = {
        {"B changed it", true,
         [&](const ArquivoLido& lido) {
             ASSERT_EQ(gravaTexto(db(), pasta, TextoProposta::TermoGar, chave, deB, lido), FalhaTexto::Nenhuma);
         },
         FalhaTexto::Alterado, "alterou"},
        {"B created it", false,
         [&](const ArquivoLido& lido) {
             ASSERT_EQ(gravaTexto(db(), pasta, TextoProposta::TermoGar, chave, deB, lido), FalhaTexto::Nenhuma);
         },
         FalhaTexto::Criado, "criou"},
        {"B deleted it", true, [&](const ArquivoLido&) { ASSERT_TRUE(QFile::remove(arquivo)); }, FalhaTexto::Excluido,
         "excluiu"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case starts without version 1's file, which the case before it has left behind.
        // Version 0 keeps a text throughout, so version 1 has something to read in each case.
        QFile::remove(arquivo);
        ASSERT_EQ(grava(db(), pasta, TextoProposta::TermoGar, {kNumero, "0"}, rtf::dePlano("Garantia da versão 0.")),
                  FalhaTexto::Nenhuma);
        if (c.existe) {
            ASSERT_EQ(grava(db(), pasta, TextoProposta::TermoGar, chave, rtf::dePlano("Garantia de 12 meses.")),
                      FalhaTexto::Nenhuma);
        }
        const TextoLido lidoA = leTexto(db(), pasta, TextoProposta::TermoGar, chave);
        const TextoLido lidoB = leTexto(db(), pasta, TextoProposta::TermoGar, chave);
        ASSERT_EQ(lidoA.falha, FalhaTexto::Nenhuma);
        // A text is found even when version 1 has no file, because version 0's is used. Whether
        // the version has its own file is told by proprio.conteudo alone, and that is what a later
        // save compares with the disk.
        ASSERT_TRUE(lidoA.texto.has_value());
        EXPECT_EQ(lidoA.proprio.conteudo.has_value(), c.existe);
        c.gravaB(lidoB.proprio);
        // The state is recorded after B has acted, since A's refused save has to leave B's result
        // alone and not the state both had read. When B deleted the file, bytesB is empty, and the
        // list of files is what shows that A did not bring it back.
        const QStringList antes = arquivosSob(pasta);
        const QByteArray bytesB = leBytes(arquivo);

        const rtf::Documento deA = rtf::dePlano(QStringLiteral("Garantia de 24 meses (A)."));
        // Starts out empty, so that a refusal can be seen to leave it that way. A reading returned
        // after a refused save could be passed to the next one and would let it overwrite B's
        // text.
        ArquivoLido gravadoA;
        EXPECT_EQ(gravaTexto(db(), pasta, TextoProposta::TermoGar, chave, deA, lidoA.proprio, &gravadoA), c.falha);
        EXPECT_EQ(gravadoA, ArquivoLido{}) << "a refused save returns no reading";
        EXPECT_EQ(leBytes(arquivo), bytesB) << "B's file is untouched";
        EXPECT_EQ(arquivosSob(pasta), antes) << "no file added or left behind";
        EXPECT_EQ(mensagemFalhaTexto(c.falha, TextoProposta::TermoGar, chave).texto(),
                  QStringLiteral("Nada foi gravado: outra gravação %1 o texto \"Termo de Garantia\" da proposta "
                                 "7L05SP00001 versão 1 depois que este editor o leu; o seu texto continua no editor, e "
                                 "abrir o texto de novo mostra o que está gravado.")
                      .arg(QString::fromLatin1(c.verbo)));

        // A reads again and saves: through, and the reading it is given back is its next save's.
        const TextoLido deNovo = leTexto(db(), pasta, TextoProposta::TermoGar, chave);
        ASSERT_EQ(gravaTexto(db(), pasta, TextoProposta::TermoGar, chave, deA, deNovo.proprio, &gravadoA),
                  FalhaTexto::Nenhuma);
        EXPECT_EQ(gravadoA.conteudo, leBytes(arquivo));
        EXPECT_EQ(comoLido(*leTexto(db(), pasta, TextoProposta::TermoGar, chave).texto), comoLido(deA));
        const rtf::Documento outroDeA = rtf::dePlano(QStringLiteral("Garantia de 30 meses (A)."));
        // The same object is passed as the reading to check and as the place for the new one, so
        // gravaTexto must finish comparing before it stores the result. The 30-month text goes
        // through without another leTexto, as the reading from the 24-month save still matches the
        // file.
        ASSERT_EQ(gravaTexto(db(), pasta, TextoProposta::TermoGar, chave, outroDeA, gravadoA, &gravadoA),
                  FalhaTexto::Nenhuma);
        // The same text again writes nothing: the file keeps its time stamp.
        const QDateTime escrito = QFileInfo(arquivo).lastModified();
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // The time stamp is moved back by 3600 seconds, so a rewrite would show clearly even where
        // the file system keeps coarse times. The file has to be open for its time to be set, and
        // it is closed again before the save.
        ASSERT_TRUE(f.setFileTime(escrito.addSecs(-3600), QFileDevice::FileModificationTime));
        f.close();
        ASSERT_EQ(gravaTexto(db(), pasta, TextoProposta::TermoGar, chave, outroDeA, gravadoA, &gravadoA),
                  FalhaTexto::Nenhuma);
        EXPECT_EQ(QFileInfo(arquivo).lastModified(), escrito.addSecs(-3600));
    }
}

// A texts folder this workstation does not reach: one sentence naming it, for reading and saving.
TEST_P(TextosProposta, PastaForaDoAlcanceDaEstacao)
{
    const QString ausente = QDir(dir.path()).filePath("servidor/textos");
    // A folder, whether it is to be written or only read, and the sentence expected for it, with
    // no value where the folder is usable for that purpose.
    struct Caso {
        QString pasta;
        bool gravar;
        std::optional<QString> aviso;
    };
    // An empty path gives no warning even for saving, since there is no folder to name: that case
    // is left to the SemPasta failure of gravaTexto. A missing folder gives the same sentence for
    // reading and for saving, although gravaTexto would create one that can be made.
    std::vector<Caso> casos{
        {pasta, true, std::nullopt},
        {QString(), true, std::nullopt},
        {ausente, false,
         QStringLiteral("A pasta de textos \"%1\" não existe ou não está ao alcance desta estação; nada foi lido nem "
                        "gravado, e o texto continua na tela.")
             .arg(QDir::toNativeSeparators(ausente))},
        {ausente, true,
         QStringLiteral("A pasta de textos \"%1\" não existe ou não está ao alcance desta estação; nada foi lido nem "
                        "gravado, e o texto continua na tela.")
             .arg(QDir::toNativeSeparators(ausente))},
    };
    // Permissions bind every account but the administrator's.
    const QString fechada = QDir(dir.path()).filePath("fechada");
    const QString soLeitura = QDir(dir.path()).filePath("so_leitura");
    if (geteuid() != 0) {
        ASSERT_TRUE(QDir().mkpath(fechada));
        ASSERT_TRUE(QDir().mkpath(soLeitura));
        // With only the write permission the folder exists but cannot be listed, which must give a
        // different sentence from that of a missing folder.
        ASSERT_TRUE(QFile::setPermissions(fechada, QFileDevice::WriteOwner));
        ASSERT_TRUE(QFile::setPermissions(soLeitura, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        casos.push_back({fechada, false,
                         QStringLiteral("A pasta de textos \"%1\" não pode ser lida por esta estação; nada foi lido nem "
                                        "gravado, e o texto continua na tela.")
                             .arg(fechada)});
        // The folder that is open for reading only appears twice: reading from it is no problem,
        // and only the request to save gives a warning. This shows that the second argument
        // decides which permission is needed.
        casos.push_back({soLeitura, false, std::nullopt});
        casos.push_back({soLeitura, true,
                         QStringLiteral("A pasta de textos \"%1\" não pode ser gravada por esta estação; o texto não foi "
                                        "gravado e continua na tela.")
                             .arg(soLeitura)});
    }
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.pasta.toStdString() + (c.gravar ? " (save)" : " (read)"));
        const std::optional<Mensagem> m = pastaInacessivel(c.pasta, c.gravar);
        // This has to stop the test on a mismatch, because the expected sentence below is taken
        // out of its optional without a further check.
        ASSERT_EQ(m.has_value(), c.aviso.has_value());
        if (m) {
            EXPECT_EQ(m->texto(), *c.aviso);
        }
    }
    if (geteuid() != 0) {
        // The owner's permissions come back before the temporary folder is removed, as a folder
        // that cannot be listed or written may resist being deleted with its contents.
        QFile::setPermissions(fechada, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QFile::setPermissions(soLeitura, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
}

// Each TEST_P above runs once for every backend in the list, with nomeBanco supplying the part of
// the test name that tells the runs apart. The tests without a database are plain TESTs and run
// only once.
INSTANTIATE_TEST_SUITE_P(Bancos, TextosProposta, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);
