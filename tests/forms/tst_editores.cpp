// The text editors shown one by one from the complete-proposal form, and the stand-alone
// commercial complement: their windows, controls and captions in three languages, the standards
// ("&Carregar padrão" proposes the standard of the choice; a failed load keeps the text), the
// files of each version kept apart, the annex lists, the formatting bar.
#include "documents/Cadeia.h"
#include "documents/Completa.h"
#include "documents/EditorTexto.h"
#include "documents/Editores.h"
#include "documents/TextosProposta.h"
#include "print/Impressao.h"
#include "print/RtfQt.h"
#include "session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/DadosFolhas.h"
#include "support/Documentos.h"
#include "support/Formas.h"
#include "support/FormasEscopo.h"
#include "ui/Mensagens.h"
#include "ui/RadioGroup.h"
#include "ui/Traducao.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>

using namespace vortiga;
using documentos::ChaveProposta;
using documentos::Editor;
using documentos::JanelaEditor;
using documentos::TextoProposta;
using documentos::TfCompleta;
using documentos::TfEditorTexto;

namespace {

// Compared as a whole message. versoesSeparadas and complementoAvulso accept it in place of a
// printer dialog, while gravacaoFalha refuses it as the error it expects.
const QString kIndisponivel = QStringLiteral("Este formulário ainda não está disponível nesta versão.");

// An empty subfolder name for the commercial complement is taken as the sign that this build has
// no text files. Tests that cannot work without them ask this and skip.
bool textosDisponiveis()
{
    return !documentos::subpastaTexto(TextoProposta::ComplCom).isEmpty();
}

// The RTF file of a plain text.
QString gravaRtf(const QString& caminho, const QString& texto)
{
    // QFile::open creates the file but not its folders, and a standard's folder such as TermoGar
    // may not exist yet under the temporary one.
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    QFile f(caminho);
    // The path is returned even when the file could not be opened, so the caller has to check the
    // result. carregarPadraoFalho reads it back with leArquivo before using it.
    if (f.open(QIODevice::WriteOnly))
        f.write(rtf::escreve(rtf::dePlano(texto)));
    return caminho;
}

} // namespace

// One expected editor window, as janelas checks it. The strings in controles and botoes are object
// names looked up with findChild, and titulo is the Portuguese caption, which goes through ui::tr_
// before it is compared.
struct CasoEditor {
    Editor editor;
    const char* nome;
    const char* titulo;
    QStringList controles;
    const char* grupo;      // radio group of the standards ("" none)
    // Number of radio buttons expected in grupo; not read when grupo is empty.
    int padroes;
    // The button that leaves the window must come last: janelas takes botoes.last() for its check
    // of the English caption.
    QStringList botoes;
};

// The tests follow one path: abreBanco builds the database, formNaVersao opens the form on T861,
// the form's cadeia() shows an editor, and the test then reads the controls, the messages and the
// files back. init and cleanup run around each data row, and they also restore the session, a
// global that would otherwise carry folder and language from one row to the next.
// complementoAvulso is the exception, opening its editor without a form.
class TstEditores : public QObject {
    Q_OBJECT
    std::unique_ptr<teste::BancoTeste> banco;
    // Gathers the messages shown to the user as pairs of type and text. Tests check its size as
    // well as its content, so an unexpected extra message fails them.
    teste::Mensagens mensagens;
    // Held by pointer so that init can replace it: each row starts with an empty texts folder, and
    // the old one is removed with its files.
    std::unique_ptr<QTemporaryDir> textos;
    // Lives as long as the test object, unlike textos. PDFs from different rows share it, so the
    // tests put the backend in the name of a PDF whose pages they count.
    QTemporaryDir saida;

    // Call it after EXIGE_BANCO when the backend comes from the data. It leaves proposal T861 with
    // versions 0 and 1 and one line in each, which the other helpers and tests take for granted.
    void abreBanco(const std::string& backend)
    {
        banco = std::make_unique<teste::BancoTeste>(backend);
        const QSqlDatabase d = banco->db();
        teste::inserePropostas(d, {{"T861", "0", "EM", "101", "101"}, {"T861", "1", "RE", "101", "101"}});
        teste::insereLinhas(d, QStringLiteral("T861"), QStringLiteral("WQB-ETA"), {{"0", 1, "H", "A"}, {"1", 1, "H", "A"}});
    }

    // The form on T861 with version `versao` picked.
    std::unique_ptr<TfCompleta> formNaVersao(const QString& versao)
    {
        auto f = std::make_unique<TfCompleta>();
        // The unique_ptr owns the form. With delete-on-close left on, closing the window would
        // free it and the pointer would free it a second time.
        f->setAttribute(Qt::WA_DeleteOnClose, false);
        f->show();
        teste::escolhe(f->cbNum_Proposta, QStringLiteral("T861"));
        teste::escolhe(f->Edit1, versao);
        return f;
    }

    // The rows are opened in this order by janelas. The two annex lists name no text control
    // because their content is separate lines, and an empty group name marks the editors without
    // standards to choose from.
    static std::vector<CasoEditor> casos()
    {
        const QStringList tres{"btnCarga", "btnImprimir", "btnSair"};
        return {
            {Editor::ComplCom, "fComplCom", "Complemento Comercial", {"reComplCom"}, "rgTipoComplCom", 8, tres},
            {Editor::EscopoForn, "fEscopoForn", "Escopo de Fornecimento", {"reEscopoFor"}, "rgTipoEscopo", 3, tres},
            {Editor::RelAnexCom, "fRelAnexCom", "Relação de Anexos Comerciais", {}, "", 0, {"BitBtn1", "BitBtn2"}},
            {Editor::TermoGar, "fTermoGar", "Termo de Garantia", {"reTermogar"}, "rgTipoTermoGar", 3, tres},
            {Editor::Tela0, "Tela0", "Comentários", {"reNotas1", "reNotas2"}, "", 0, {"BitBtn1", "btnSair"}},
            {Editor::ComplTec, "fComplTec", "Complemento Técnico", {"reComplTec"}, "", 0, tres},
            {Editor::PlanoPinHV1, "fPlanoPinHV1", "Plano de Pintura Bomba Horizontal 1", {"rePlanoPin"}, "", 0, tres},
            {Editor::PlanoPinHV2, "fPlanoPinHV2", "Plano Pintura Bomba Horizontal 2", {"rePlanoPin"}, "", 0, tres},
            {Editor::PlanoPinB, "fPlanoPinB", "Plano de Pintura Bombas Submersíveis", {"rePlanoPin"}, "", 0, tres},
            {Editor::PlanoPinS, "fPlanoPinS", "Plano Pintura Bomba Submersa", {"rePlanoPin"}, "", 0, tres},
            {Editor::Tela4, "Tela4", "Relação de Anexos", {}, "", 0, {"BitBtn1", "BitBtn2"}},
        };
    }

private slots:
    // Runs once, before the first row. The collector is handed over here for the whole run, so
    // init has only to empty it.
    void initTestCase() { teste::iniciaFormas(mensagens); }

    // The database is not opened here: each test does it once it has its backend and EXIGE_BANCO
    // has let it go on. The messages are emptied last, so a row starts counting from zero.
    void init()
    {
        teste::entraComo(teste::kAdministrador);
        textos = std::make_unique<QTemporaryDir>();
        QVERIFY(textos->isValid());
        // Has to be set before an editor opens, since the editors read and save their texts under
        // this folder.
        sessao().Pasta_Rtf = textos->path();
        mensagens.clear();
    }

    void cleanup()
    {
        impressao::defineTratadorConfiguracao(nullptr);
        // The handlers the tests install capture local variables by reference. One left in place
        // would write to variables that no longer exist when the next row loads a standard.
        documentos::defineEscolhaArquivo(nullptr);
        // A complementoAvulso stopped by a failed check does not reach its own click on btnSair.
        // If its window is still there, it is closed here so that it does not stay open into the
        // next row.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("fComplCom1"))
                w->close();
        // deleteLater normally waits for the event loop. Running the pending deletions here makes
        // the closed windows go while the database is still open, which is why banco.reset() comes
        // last.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The language is session-wide: without this, a row in English would leave the next one
        // with translated captions where Portuguese is expected.
        sessao().Idioma_Sistema = 0;
        banco.reset();
    }

    // Each editor's window, controls and buttons; it fits a 1366 x 768 screen in every language.
    void janelas_data() { teste::linhasBancoEIdioma(); }
    // The editors of casos() are opened one after another on the same form and each is closed
    // before the next, so the test also covers moving from editor to editor within one chain.
    void janelas()
    {
        QFETCH(std::string, backend);
        QFETCH(int, idioma);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        // Needs a name: a temporary would be destroyed at the end of the statement, before the
        // windows are measured.
        teste::Tela1366 tela;
        // Set before the form is built, so that the form and the editors it shows are created in
        // this language.
        sessao().Idioma_Sistema = quint8(idioma);
        auto f = formNaVersao(QStringLiteral("1"));
        for (const CasoEditor& c : casos()) {
            JanelaEditor* ed = f->cadeia()->mostra(c.editor);
            QVERIFY(ed && ed->isVisible());
            QCOMPARE(ed->objectName(), QString::fromUtf8(c.nome));
            // Translated, the commercial annex list too.
            const QString titulo = QString::fromUtf8(c.titulo);
            QCOMPARE(ed->windowTitle(), ui::tr_(titulo));
            // This check does not rely on ui::tr_ for the expected value: in English, a leaving
            // button that still contains "Sair" was not translated.
            if (idioma == 2) {
                const QPushButton* sair = ed->findChild<QPushButton*>(c.botoes.last());
                QVERIFY2(!sair->text().contains(QStringLiteral("Sair")), c.nome);
            }
            for (const QString& t : c.controles)
                QVERIFY2(ed->findChild<QTextEdit*>(t), qPrintable(t));
            for (const QString& b : c.botoes)
                QVERIFY2(ed->findChild<QPushButton*>(b), qPrintable(b));
            // Tests the first character, so the empty name of an editor without standards skips
            // the block.
            if (*c.grupo) {
                auto* g = ed->findChild<ui::RadioGroup*>(QLatin1String(c.grupo));
                QVERIFY(g);
                QCOMPARE(g->count(), c.padroes);
                // The first standard is expected in all three interface languages, because the
                // print language of the form is left alone here. It is the print language that
                // moves the choice, as anexosEPadroesNoIdiomaDaImpressao shows.
                QCOMPARE(g->itemIndex(), 0);
            }
            const QString captura = QStringLiteral("editor_%1_%2_%3")
                                        .arg(QLatin1String(c.nome), QString::fromStdString(backend),
                                             teste::kSufixosIdioma[idioma]);
            // The answer is a description of what does not fit, empty when the window is within
            // the screen. A capture name is passed on the sqlite row alone, so the other backends
            // do not repeat the same pictures.
            const QString fora = teste::foraDaTela(ed, backend == "sqlite" ? captura : QString());
            QVERIFY2(fora.isEmpty(), qPrintable(fora));
            ed->fecha();
        }
        QVERIFY(mensagens.isEmpty());
    }

    // "&Carregar padrão" with the fourth standard proposes Padrao_ComplCom3.rtf in the
    // commercial-complement folder; the fixed standards are proposed by their names.
    void carregarPadraoPropoe_data()
    {
        QTest::addColumn<std::string>("backend");
        // The enum travels as an int, which QTest can store without registering a metatype, and is
        // cast back to Editor in the test.
        QTest::addColumn<int>("editor");
        // Index of the radio button to choose, from 0. A value of -1 marks an editor without a
        // group, whose padroes the test must not touch.
        QTest::addColumn<int>("escolha");
        QTest::addColumn<QString>("pasta");
        QTest::addColumn<QString>("proposto");
        for (const std::string& b : teste::backends()) {
            const QString n = QString::fromStdString(b);
            QTest::newRow(qPrintable(n + "-complcom-3")) << b << int(Editor::ComplCom) << 3 << "ComplCom"
                                                        << "Padrao_ComplCom3.rtf";
            QTest::newRow(qPrintable(n + "-escopo-1")) << b << int(Editor::EscopoForn) << 1 << "EscopoFor"
                                                      << "Padrao_EscopoFor1.rtf";
            QTest::newRow(qPrintable(n + "-garantia-0")) << b << int(Editor::TermoGar) << 0 << "TermoGar"
                                                        << "Padrao_TermoGar0.rtf";
            QTest::newRow(qPrintable(n + "-compltec")) << b << int(Editor::ComplTec) << -1 << "ComplTec"
                                                      << "Padrao_ComplTec.rtf";
            QTest::newRow(qPrintable(n + "-hv2")) << b << int(Editor::PlanoPinHV2) << -1 << "PlanoPin"
                                                 << "Padrao_PlanoPinHV2.rtf";
        }
    }
    void carregarPadraoPropoe()
    {
        QFETCH(std::string, backend);
        QFETCH(int, editor);
        QFETCH(int, escolha);
        QFETCH(QString, pasta);
        QFETCH(QString, proposto);
        EXIGE_BANCO(backend);
        if (!textosDisponiveis())
            QSKIP("the text files are not available in this build");
        abreBanco(backend);
        auto f = formNaVersao(QStringLiteral("1"));
        // mostra returns the common window type. The cast gives access to btnCarga, padroes and
        // texto(), and would yield null for an annex list.
        auto* ed = qobject_cast<TfEditorTexto*>(f->cadeia()->mostra(Editor(editor)));
        QVERIFY(ed);
        if (escolha >= 0)
            ed->padroes->setItemIndex(escolha);
        // Typed before the load so that the comparison at the end can show that cancelling the
        // choice keeps the text.
        ed->texto()->setPlainText(QStringLiteral("Texto digitado."));
        QString vistaPasta, vistoProposto;
        // Takes the place of the file dialog: it receives the folder and the name the editor
        // proposes, and what it returns counts as the user's choice. Nothing is loaded here; the
        // test is about the proposal.
        documentos::defineEscolhaArquivo([&](QWidget*, const QString& p, const QString& n) {
            vistaPasta = p;
            vistoProposto = n;
            return QString(); // cancelled
        });
        ed->btnCarga->click();
        QCOMPARE(vistoProposto, proposto);
        // The last part of the path is the folder of this kind of text. It is compared without
        // regard to case, so the spelling used on disk does not matter.
        QCOMPARE(QFileInfo(vistaPasta).fileName().compare(pasta, Qt::CaseInsensitive), 0);
        // The folder must sit directly under the texts folder. Canonical paths make the two sides
        // equal even when the temporary directory is reached through a symbolic link.
        QCOMPARE(QDir(QFileInfo(vistaPasta).absolutePath()).canonicalPath(), QDir(textos->path()).canonicalPath());
        QCOMPARE(ed->texto()->toPlainText(), QStringLiteral("Texto digitado."));
        QVERIFY(mensagens.isEmpty());
    }

    // The scope and guarantee editors offer first the standard in the print language, named in the
    // interface's language, and "&Carregar padrão" proposes and loads its file, whose text is in
    // that language.
    void padraoNoIdiomaDaImpressao_data() { teste::linhasBancoEIdioma(); }
    // Interface and print language are set to the same value, so a single index picks the expected
    // caption, file suffix and title.
    void padraoNoIdiomaDaImpressao()
    {
        QFETCH(std::string, backend);
        QFETCH(int, idioma);
        EXIGE_BANCO(backend);
        if (!textosDisponiveis())
            QSKIP("the text files are not available in this build");
        abreBanco(backend);
        // Puts the real standards into the empty texts folder. Unlike carregarPadraoPropoe, this
        // test loads the proposed file and reads its title.
        QVERIFY(documentos::instalaPadroes(textos->path()));
        sessao().Idioma_Sistema = quint8(idioma);
        auto f = formNaVersao(QStringLiteral("1"));
        // Chosen before the editors are shown, because they take the print language from the form
        // when they open.
        f->rgIdioma->setItemIndex(idioma);
        QCOMPARE(f->idioma(), quint8(idioma));
        // Indexed by language: 0 Portuguese, which has no suffix, 1 Spanish, 2 English.
        const QString sufixo = QStringList{"", "_ES", "_EN"}.at(idioma);
        // Both lists are indexed by language, not by the position of the radio button. The
        // captions are the Portuguese ones, used as keys for ui::tr_.
        struct Caso {
            Editor editor;
            QString radical;
            QStringList padroes, titulos; // by print language: Portuguese, Spanish, English
        };
        const Caso casos[] = {
            {Editor::EscopoForn, QStringLiteral("Padrao_EscopoFor"),
             {"Padrão WQB Português", "Padrão WQB Espanhol", "Padrão WQB Inglês"},
             {"ESCOPO DE FORNECIMENTO", "ALCANCE DEL SUMINISTRO", "SCOPE OF SUPPLY"}},
            {Editor::TermoGar, QStringLiteral("Padrao_TermoGar"),
             {"Padrão WQB em Português", "Padrão WQB em Espanhol", "Padrão WQB em Inglês"},
             {"TERMO DE GARANTIA", "TÉRMINO DE GARANTÍA", "WARRANTY TERMS"}},
        };
        QString proposto;
        // Accepts the proposal unchanged by joining folder and name, so the text loaded is that of
        // the file proposed.
        documentos::defineEscolhaArquivo([&](QWidget*, const QString& pasta, const QString& nome) {
            proposto = nome;
            return QDir(pasta).filePath(nome);
        });
        for (const Caso& c : casos) {
            auto* ed = qobject_cast<TfEditorTexto*>(f->cadeia()->mostra(c.editor));
            QVERIFY(ed && ed->padroes);
            const int escolhido = ed->padroes->itemIndex();
            QVERIFY(escolhido >= 0);
            QCOMPARE(ed->padroes->botao(escolhido)->text(), ui::tr_(c.padroes.at(idioma)));
            ed->btnCarga->click();
            // The number is the position of the button and the suffix comes from the language.
            // With Spanish the scope editor starts on button 2 and proposes
            // Padrao_EscopoFor2_ES.rtf; with English it starts on 1 and proposes
            // Padrao_EscopoFor1_EN.rtf. In carregarPadraoPropoe, button 1 with everything in
            // Portuguese gives Padrao_EscopoFor1.rtf.
            QCOMPARE(proposto, c.radical + QString::number(escolhido) + sufixo + QStringLiteral(".rtf"));
            QVERIFY2(ed->texto()->toPlainText().trimmed().startsWith(c.titulos.at(idioma)),
                     qPrintable(ed->texto()->toPlainText().left(60)));
            ed->fecha();
        }
        // The description can be evaluated even when the check passes, so front() must not be
        // called on an empty list.
        QVERIFY2(mensagens.isEmpty(), qPrintable(mensagens.isEmpty() ? QString() : mensagens.front().second));
    }

    // A standard that cannot be loaded (missing, not RTF) says so and keeps the text; a good one
    // replaces it.
    void carregarPadraoFalho_data() { teste::linhasBanco(); }
    // Three loads through the same button: a missing file, a file that is not RTF and a good one.
    // The message count is followed throughout, going 1, 2 and then staying at 2.
    void carregarPadraoFalho()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        auto f = formNaVersao(QStringLiteral("1"));
        auto* ed = qobject_cast<TfEditorTexto*>(f->cadeia()->mostra(Editor::TermoGar));
        QVERIFY(ed);
        ed->texto()->setPlainText(QStringLiteral("Garantia negociada."));
        QString escolhido = textos->filePath(QStringLiteral("TermoGar/naoExiste.rtf"));
        // The handler captures escolhido by reference, so assigning a new path below is enough to
        // change what the next click loads.
        documentos::defineEscolhaArquivo([&](QWidget*, const QString&, const QString&) { return escolhido; });
        ed->btnCarga->click();
        QCOMPARE(ed->texto()->toPlainText(), QStringLiteral("Garantia negociada."));
        QCOMPARE(mensagens.size(), 1);
        // The message has to name the file, so that the user can tell which standard was not
        // found.
        QVERIFY(mensagens.front().second.contains(QStringLiteral("naoExiste.rtf")));

        // Not RTF at all.
        escolhido = textos->filePath(QStringLiteral("texto.rtf"));
        QFile plano(escolhido);
        QVERIFY(plano.open(QIODevice::WriteOnly));
        plano.write("apenas texto");
        // QFile buffers its writes; closing it puts the bytes on disk before the editor reads the
        // file.
        plano.close();
        ed->btnCarga->click();
        QCOMPARE(ed->texto()->toPlainText(), QStringLiteral("Garantia negociada."));
        QCOMPARE(mensagens.size(), 2);

        // A good file replaces the text.
        escolhido = gravaRtf(textos->filePath(QStringLiteral("TermoGar/Padrao_TermoGar1.rtf")),
                             QStringLiteral("Garantia padrão em inglês."));
        // Asked this late on purpose of order: the two failures above are checked in every build
        // that gets here, and only the successful load is skipped when the file cannot be read
        // back.
        if (documentos::leArquivo(escolhido).falha != documentos::FalhaTexto::Nenhuma)
            QSKIP("the text files are not available in this build");
        ed->btnCarga->click();
        QCOMPARE(ed->texto()->toPlainText(), QStringLiteral("Garantia padrão em inglês."));
        QCOMPARE(mensagens.size(), 2);
    }

    // Versions 0 and 1 keep their own files: a text typed and printed in version 1 leaves the
    // file of version 0 as it was; version 1 started from version 0's text.
    void versoesSeparadas_data() { teste::linhasBanco(); }
    void versoesSeparadas()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        if (!textosDisponiveis())
            QSKIP("the text files are not available in this build");
        abreBanco(backend);
        const ChaveProposta v0{QStringLiteral("T861"), QStringLiteral("0")};
        const ChaveProposta v1{QStringLiteral("T861"), QStringLiteral("1")};
        // The last argument is evaluated from a fresh leTexto of the same version: the save is
        // told what that version's own file was just before. Both calls must therefore use the
        // same folder, kind and key.
        QCOMPARE(documentos::gravaTexto(banco->db(), textos->path(), TextoProposta::ComplCom, v0,
                                        rtf::dePlano(QStringLiteral("Emitido na versão 0.")),
                                        documentos::leTexto(banco->db(), textos->path(), TextoProposta::ComplCom, v0).proprio),
                 documentos::FalhaTexto::Nenhuma);
        const QString pdf = saida.filePath(QString::fromStdString(backend) + QStringLiteral("-v1.pdf"));
        int dialogos = 0;
        // Installed before the click on btnImprimir, so that the print goes to the PDF and
        // dialogos counts the printer dialogs asked for.
        teste::imprimeEmPdf(pdf, true, &dialogos);
        auto f = formNaVersao(QStringLiteral("1"));
        auto* ed = qobject_cast<TfEditorTexto*>(f->cadeia()->mostra(Editor::ComplCom));
        // Version 1 has no file of its own yet, so what it shows is the text saved for version 0.
        QCOMPARE(ed->texto()->toPlainText(), QStringLiteral("Emitido na versão 0."));
        ed->texto()->setPlainText(QStringLiteral("Revisado na versão 1."));
        // Printing saves the editor's text first. There is no separate save in this test, so the
        // text read back below for version 1 comes from this click.
        ed->btnImprimir->click();
        // The print of its own part was reached (a printer dialog, or the road not available yet).
        QCOMPARE(dialogos + int(teste::textosMensagens(mensagens).count(kIndisponivel)), 1);
        // Both versions are read again from the folder rather than from the editor, which would
        // show the new text even if it had gone to the wrong file.
        const auto lido0 = documentos::leTexto(banco->db(), textos->path(), TextoProposta::ComplCom, v0);
        const auto lido1 = documentos::leTexto(banco->db(), textos->path(), TextoProposta::ComplCom, v1);
        QVERIFY(lido0.texto && lido1.texto);
        QCOMPARE(lido0.texto->textoPlano(), QStringLiteral("Emitido na versão 0."));
        QCOMPARE(lido1.texto->textoPlano(), QStringLiteral("Revisado na versão 1."));
        QVERIFY(lido0.arquivo != lido1.arquivo);
        QVERIFY(ed->isVisible()); // single mode: the editor stays open
    }

    // An editor prints the version it was opened on and saved, even after the form picked another.
    void imprimeAVersaoDoEditor_data() { teste::linhasBanco(); }
    // The page count tells the two versions apart: version 0 is made far too long for one page and
    // version 1 gets a single line.
    void imprimeAVersaoDoEditor()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        const ChaveProposta v0{QStringLiteral("T861"), QStringLiteral("0")};
        QStringList longo;
        for (int i = 0; i < 200; ++i)
            longo << QStringLiteral("Linha %1 do complemento emitido na versão 0.").arg(i + 1);
        QCOMPARE(documentos::gravaTexto(banco->db(), textos->path(), TextoProposta::ComplCom, v0,
                                        rtf::dePlano(longo.join(QLatin1Char('\n'))),
                                        documentos::leTexto(banco->db(), textos->path(), TextoProposta::ComplCom, v0).proprio),
                 documentos::FalhaTexto::Nenhuma);
        const QString pdf = saida.filePath(QString::fromStdString(backend) + QStringLiteral("-editor.pdf"));
        teste::imprimeEmPdf(pdf);
        auto f = formNaVersao(QStringLiteral("1"));
        auto* ed = qobject_cast<TfEditorTexto*>(f->cadeia()->mostra(Editor::ComplCom));
        ed->texto()->setPlainText(QStringLiteral("Revisado na versão 1."));
        // The form now points at version 0 while the editor still belongs to version 1. A print
        // that took the version from the form at this moment would bring out the 200 lines.
        teste::escolhe(f->Edit1, QStringLiteral("0"));
        ed->btnImprimir->click();
        // Version 1's short text on one page, not version 0's long one.
        QCOMPARE(teste::paginasPdf(pdf), 1);
    }

    // An editor kept hidden and shown again for another proposal number does not carry the first
    // proposal's text into it.
    void outroNumeroNaoHerdaTexto_data() { teste::linhasBanco(); }
    // T862 has no saved text, so its editor must be empty. Any text found there could only have
    // been left over from T861.
    void outroNumeroNaoHerdaTexto()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        teste::inserePropostas(banco->db(), {{"T862", "0", "RE", "101", "101"}});
        teste::insereLinhas(banco->db(), QStringLiteral("T862"), QStringLiteral("WQB-ETA"), {{"0", 1, "H", "A"}});
        QCOMPARE(documentos::gravaTexto(banco->db(), textos->path(), TextoProposta::ComplCom,
                                        {QStringLiteral("T861"), QStringLiteral("0")},
                                        rtf::dePlano(QStringLiteral("Condições da T861.")),
                                        documentos::leTexto(banco->db(), textos->path(), TextoProposta::ComplCom,
                                                            {QStringLiteral("T861"), QStringLiteral("0")})
                                            .proprio),
                 documentos::FalhaTexto::Nenhuma);
        auto f = formNaVersao(QStringLiteral("0"));
        auto* ed = qobject_cast<TfEditorTexto*>(f->cadeia()->mostra(Editor::ComplCom));
        QCOMPARE(ed->texto()->toPlainText(), QStringLiteral("Condições da T861."));
        // Leaving hides the editor and keeps the object, which is the situation the test needs.
        ed->btnSair->click();
        teste::escolhe(f->cbNum_Proposta, QStringLiteral("T862"));
        auto* mesmo = qobject_cast<TfEditorTexto*>(f->cadeia()->mostra(Editor::ComplCom));
        // The same window must come back; with a new one, the empty text below would prove nothing
        // about clearing the old content.
        QCOMPARE(mesmo, ed);
        QVERIFY(mesmo->texto()->toPlainText().isEmpty());
    }

    // A text that cannot be saved: the user is told, nothing prints and the editor stays.
    void gravacaoFalha_data() { teste::linhasBanco(); }
    void gravacaoFalha()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        int dialogos = 0;
        teste::imprimeEmPdf(saida.filePath(QStringLiteral("nada.pdf")), true, &dialogos);
        // The texts folder is a file: nothing can be written under it.
        QFile arquivo(textos->filePath(QStringLiteral("naoPasta")));
        QVERIFY(arquivo.open(QIODevice::WriteOnly));
        arquivo.close();
        // Set before the form and the editor are created, so the whole path from opening to saving
        // works with the unusable folder.
        sessao().Pasta_Rtf = arquivo.fileName();
        auto f = formNaVersao(QStringLiteral("1"));
        auto* ed = qobject_cast<TfEditorTexto*>(f->cadeia()->mostra(Editor::ComplTec));
        // Emptied after the editor opened, so that the single message counted below is the one
        // caused by the print.
        mensagens.clear();
        ed->texto()->setPlainText(QStringLiteral("Complemento."));
        ed->btnImprimir->click();
        // The save comes before the print, so a failure there must stop the sequence before a
        // printer dialog is asked for.
        QCOMPARE(dialogos, 0);
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens.front().first, ui::TipoMensagem::Erro);
        // The notice of an unavailable form would mean that the printing step had been reached;
        // the message must be about the save instead.
        QVERIFY(mensagens.front().second != kIndisponivel);
        QVERIFY(ed->isVisible());
        QCOMPARE(ed->texto()->toPlainText(), QStringLiteral("Complemento."));
    }

    // The commercial annex list: presets, upper case with accents kept, Esc leaves; a new window
    // from its command shows the presets again. The technical list keeps mixed case.
    void listasDeAnexos_data() { teste::linhasBanco(); }
    void listasDeAnexos()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        auto f = formNaVersao(QStringLiteral("1"));
        // The menu command opens the window and cadeia()->editor() then only looks it up. Calling
        // mostra here would show the list by another way and leave the command untested.
        f->acaoMenu(QStringLiteral("RelaodeAnexos1"))->trigger();
        auto* lista = qobject_cast<documentos::TfRelAnexCom*>(f->cadeia()->editor(Editor::RelAnexCom));
        QVERIFY(lista && lista->isVisible());
        QCOMPARE(lista->eLin.size(), 15);
        // Four presets and then a blank: the fifth line, eLin[4], is the first free one and is
        // used for the typing below.
        QCOMPARE(lista->linhas().mid(0, 5),
                 (QStringList{"ESCOPO DE FORNECIMENTO", "COMPLEMENTO COMERCIAL", "PLANILHA DE PREÇOS",
                              "TERMO DE GARANTIA", ""}));
        QCOMPARE(lista->findChild<QLabel*>(QStringLiteral("lbleLin15"))->text(), QStringLiteral("15-)"));
        // Labels are numbered from 1 and the vector from 0, so lbleLin5 belongs to eLin[4].
        QCOMPARE(lista->findChild<QLabel*>(QStringLiteral("lbleLin5"))->buddy(), lista->eLin[4]);
        // Focus and key events depend on the window being active, which the window system grants
        // some time after the window is shown.
        QVERIFY(QTest::qWaitForWindowActive(lista));
        lista->eLin[4]->setFocus();
        QTest::keyClicks(lista->eLin[4], QStringLiteral("certifica"));
        // QTest's key helpers work from ASCII characters, so the accented part is sent as one key
        // event carrying its text. Added to "certifica" it must read CERTIFICAÇÃO DE ENSAIO, with
        // Ç and Ã kept.
        QKeyEvent acentos(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("ção de ensaio"));
        QApplication::sendEvent(lista->eLin[4], &acentos);
        QCOMPARE(lista->eLin[4]->text(), QStringLiteral("CERTIFICAÇÃO DE ENSAIO"));
        QTest::keyClick(lista->eLin[4], Qt::Key_Escape);
        QVERIFY(!lista->isVisible());
        f->acaoMenu(QStringLiteral("RelaodeAnexos1"))->trigger();
        // Pending deletions run before the chain is asked, so the window it returns is a live one
        // and not one about to be destroyed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto* nova = qobject_cast<documentos::TfRelAnexCom*>(f->cadeia()->editor(Editor::RelAnexCom));
        QVERIFY(nova && nova->isVisible());
        QCOMPARE(nova->eLin[4]->text(), QString());

        f->acaoMenu(QStringLiteral("RelaodeAnexos2"))->trigger();
        auto* tecnica = qobject_cast<documentos::TTela4*>(f->cadeia()->editor(Editor::Tela4));
        QVERIFY(tecnica && tecnica->isVisible());
        QTest::keyClicks(tecnica->Edit[0], QStringLiteral("Curva de Desempenho"));
        QCOMPARE(tecnica->linhas().front(), QStringLiteral("Curva de Desempenho"));
        tecnica->BitBtn2->click();
        QVERIFY(!tecnica->isVisible());
        // Kept while hidden: shown again, it holds what was typed.
        f->acaoMenu(QStringLiteral("RelaodeAnexos2"))->trigger();
        // The opposite of the commercial list: the same object returns, which is why the typed
        // line is still there.
        QCOMPARE(qobject_cast<documentos::TTela4*>(f->cadeia()->editor(Editor::Tela4)), tecnica);
        QCOMPARE(tecnica->linhas().front(), QStringLiteral("Curva de Desempenho"));
        QVERIFY(mensagens.isEmpty());
    }

    // With a print in another language the commercial annex list shows its preset lines as they
    // print, in that language, and keeps a line typed; the scope and guarantee editors offer their
    // standard in the print's language first (Spanish, English).
    void anexosEPadroesNoIdiomaDaImpressao_data()
    {
        // There is no backend column: this test runs on sqlite alone.
        QTest::addColumn<int>("impressao");
        QTest::addColumn<QStringList>("anexos");
        // Expected radio button, which does not follow the language number: Spanish is language 1
        // but standard 2, and English is language 2 but standard 1.
        QTest::addColumn<int>("padrao");
        QTest::newRow("es") << 1
                            << QStringList{"ALCANCE DEL SUMINISTRO", "COMPLEMENTO COMERCIAL", "PLANILLA DE PRECIOS",
                                           "TÉRMINOS DE GARANTÍA", "CERTIFICADO DE ENSAYO"}
                            << 2;
        QTest::newRow("en") << 2
                            << QStringList{"SCOPE OF SUPPLY", "COMMERCIAL COMPLEMENT", "PRICE SHEET", "WARRANTY TERMS",
                                           "CERTIFICADO DE ENSAYO"}
                            << 1;
    }
    void anexosEPadroesNoIdiomaDaImpressao()
    {
        QFETCH(int, impressao);
        QFETCH(QStringList, anexos);
        QFETCH(int, padrao);
        abreBanco("sqlite");
        auto f = formNaVersao(QStringLiteral("1"));
        f->acaoMenu(QStringLiteral("RelaodeAnexos1"))->trigger();
        auto* lista = qobject_cast<documentos::TfRelAnexCom*>(f->cadeia()->editor(Editor::RelAnexCom));
        QVERIFY(lista);
        // Typed into the first line without a preset. It is in no preset list, so it must pass
        // through both changes of language untouched.
        lista->eLin[4]->setText(QStringLiteral("CERTIFICADO DE ENSAYO"));
        f->rgIdioma->setItemIndex(impressao);
        // Shown again for the print in that language (the chain's list, the same window).
        lista->mostra({lista->alvo().chave, quint8(impressao)});
        QCOMPARE(lista->linhas().mid(0, 5), anexos);
        // The list has 15 lines; after the five compared above, the other ten must still be blank.
        QCOMPARE(lista->linhas().mid(5), QStringList(10, QString()));
        // Back to Portuguese: the presets read as they print in Portuguese, the typed line stays.
        lista->mostra({lista->alvo().chave, 0});
        QCOMPARE(lista->linhas().mid(0, 5), (QStringList{"ESCOPO DE FORNECIMENTO", "COMPLEMENTO COMERCIAL", "PLANILHA DE PREÇOS",
                                                         "TERMO DE GARANTIA", "CERTIFICADO DE ENSAYO"}));
        // The list went back to Portuguese through its own mostra, but the form's rgIdioma still
        // holds the other language. The editors opened from the chain follow the form, hence the
        // standard of that language.
        for (const Editor e : {Editor::EscopoForn, Editor::TermoGar}) {
            auto* ed = qobject_cast<TfEditorTexto*>(f->cadeia()->mostra(e));
            QVERIFY(ed && ed->padroes);
            QCOMPARE(ed->padroes->itemIndex(), padrao);
            ed->fecha();
        }
        QVERIFY(mensagens.isEmpty());
    }

    // The formatting bar acts on the selection of the text that had the focus.
    void barraDeFormatos_data() { teste::linhasBanco(); }
    void barraDeFormatos()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        auto f = formNaVersao(QStringLiteral("1"));
        auto* ed = qobject_cast<TfEditorTexto*>(f->cadeia()->mostra(Editor::Tela0));
        QVERIFY(ed && ed->quantosTextos() == 2);
        // The second of the two texts is used, so a bar that always acted on the first one would
        // be noticed.
        QTextEdit* desvios = ed->texto(1);
        desvios->setPlainText(QStringLiteral("Sem desvios."));
        desvios->setFocus();
        desvios->selectAll();
        ed->tbNegrito->click();
        ed->tbCentro->click();
        ed->cbFonte->setCurrentIndex(1);
        // setCurrentIndex from code does not emit activated, which QComboBox keeps for a choice
        // made by the user, so the signal is emitted by hand.
        emit ed->cbFonte->activated(1);
        // A new cursor starts at position 0, and charFormat describes the character before the
        // cursor; after one step that is the "S" of "Sem".
        QTextCursor c(desvios->document());
        c.movePosition(QTextCursor::NextCharacter);
        QVERIFY(c.charFormat().font().bold());
        QCOMPARE(c.charFormat().fontFamilies().toStringList().value(0), QStringLiteral("Times New Roman"));
        // The alignment may also carry vertical flags, so only the horizontal part is compared.
        QCOMPARE(c.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(ed->texto(0)->toPlainText(), QString());
        QVERIFY(ed->tbNegrito->isChecked());
    }

    // The stand-alone complement: in the interface's language as every editor, "Tipo" with the eight
    // standards, its version's file; printing saves the file, then reaches the complement's road.
    void complementoAvulso_data() { teste::linhasBanco(); }
    void complementoAvulso()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        sessao().Idioma_Sistema = 2;
        int dialogos = 0;
        teste::imprimeEmPdf(saida.filePath(QString::fromStdString(backend) + QStringLiteral("-avulso.pdf")), true,
                            &dialogos);
        QWidget pai;
        quint8 idiomaEscolhido = 0;
        // The print language is passed as a function, not as a value, so the editor can ask for it
        // again: alvo() holds 0 after opening and 2 after the print.
        auto* ed = qobject_cast<TfEditorTexto*>(documentos::abreComplCom1(
            &pai, {QStringLiteral("T861"), QStringLiteral("1")}, [&idiomaEscolhido] { return idiomaEscolhido; }));
        QVERIFY(ed && ed->isVisible());
        QCOMPARE(ed->objectName(), QStringLiteral("fComplCom1"));
        QCOMPARE(ed->windowTitle(), QStringLiteral("Commercial Complement"));
        QCOMPARE(ed->padroes->title(), QStringLiteral("Type"));
        QCOMPARE(ed->padroes->count(), 8);
        QCOMPARE(ed->btnCarga->text(), QStringLiteral("&Load standard"));
        QVERIFY(ed->findChild<QTextEdit*>(QStringLiteral("reComplCom")));
        ed->texto()->setPlainText(QStringLiteral("Condições comerciais."));
        QCOMPARE(ed->alvo().idioma, quint8(0));
        // The language is chosen on the opener after the editor opened: the print takes it then.
        idiomaEscolhido = 2;
        // A condition instead of QSKIP, so that the closing checks at the end also run in a build
        // without the text files.
        if (textosDisponiveis()) {
            ed->btnImprimir->click();
            QCOMPARE(ed->alvo().idioma, quint8(2));
            QCOMPARE(dialogos + int(teste::textosMensagens(mensagens).count(kIndisponivel)), 1);
            const auto lido = documentos::leTexto(banco->db(), textos->path(), TextoProposta::ComplCom,
                                                  {QStringLiteral("T861"), QStringLiteral("1")});
            QVERIFY(lido.texto);
            QCOMPARE(lido.texto->textoPlano(), QStringLiteral("Condições comerciais."));
            QVERIFY(ed->isVisible());
        }
        // QPointer becomes null when the object is destroyed, while ed itself would be left
        // dangling.
        QPointer<QWidget> guarda = ed;
        ed->btnSair->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!guarda); // released on closing
        // Every message must be the notice of an unavailable form; having none at all satisfies
        // this too.
        QCOMPARE(teste::textosMensagens(mensagens).count(kIndisponivel), mensagens.size());
    }
};

// Provides the main function with a QApplication, needed because the tests create widgets. The moc
// file is included below because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TstEditores)
#include "tst_editores.moc"
