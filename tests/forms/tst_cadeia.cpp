// The complete-proposal chain: the part panel's OK starts it with the first editor; each print or
// exit passes to the next editor, eleven in all; the commercial part prints after the comments,
// the technical part and the data sheets after the technical annexes. While it runs the commands
// that would print a part are disabled; closing the current editor or the form ends it.
#include "documents/Cadeia.h"
#include "documents/Completa.h"
#include "documents/EditorTexto.h"
#include "documents/TextosProposta.h"
#include "db/Sql.h"
#include "print/Impressao.h"
#include "session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/DadosFolhas.h"
#include "support/Documentos.h"
#include "support/Formas.h"
#include "support/FormasEscopo.h"
#include "ui/Mensagens.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDirIterator>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

using namespace vortiga;
using documentos::Editor;
using documentos::JanelaEditor;
using documentos::TfCompleta;

namespace {

const QStringList kCadeia{"fComplCom", "fEscopoForn", "fRelAnexCom", "fTermoGar",    "Tela0",     "fComplTec",
                          "fPlanoPinHV1", "fPlanoPinHV2", "fPlanoPinB", "fPlanoPinS", "Tela4"};
const char* const kParadas[] = {"Modelo31", "PlanilhadePreos2", "TermodeGarantia1", "Capa1"};
const QString kIndisponivel = QStringLiteral("Este formulário ainda não está disponível nesta versão.");

QPushButton* botao(QWidget* w, std::initializer_list<const char*> nomes)
{
    for (const char* n : nomes)
        if (auto* b = w->findChild<QPushButton*>(QLatin1String(n)))
            return b;
    return nullptr;
}

QPushButton* botaoSair(QWidget* w)
{
    return botao(w, {"btnSair", "BitBtn2"});
}

QPushButton* botaoImprimir(QWidget* w)
{
    return botao(w, {"btnImprimir", "BitBtn1"});
}

// The per-proposal text files can be written in this build.
bool textosDisponiveis()
{
    return !documentos::subpastaTexto(documentos::TextoProposta::ComplCom).isEmpty();
}

QStringList arquivosEm(const QString& pasta)
{
    QStringList l;
    QDirIterator it(pasta, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        l << QDir(pasta).relativeFilePath(it.next());
    l.sort();
    return l;
}

} // namespace

class TstCadeia : public QObject {
    Q_OBJECT
    std::unique_ptr<teste::BancoTeste> banco;
    teste::Mensagens mensagens;
    std::unique_ptr<QTemporaryDir> textos;
    QTemporaryDir saida;

    void abreBanco(const std::string& backend)
    {
        banco = std::make_unique<teste::BancoTeste>(backend);
        const QSqlDatabase d = banco->db();
        teste::inserePropostas(d, {{"T851", "0", "RE", "101", "101"}});
        teste::insereLinhas(d, QStringLiteral("T851"), QStringLiteral("WQB-ETA"), {{"0", 1, "H", "A"}});
    }

    std::unique_ptr<TfCompleta> formNaProposta()
    {
        auto f = std::make_unique<TfCompleta>();
        f->setAttribute(Qt::WA_DeleteOnClose, false);
        f->show();
        teste::escolhe(f->cbNum_Proposta, QStringLiteral("T851"));
        return f;
    }

    // "&Proposta Completa" with every box ticked, or every box clear; then OK.
    static void iniciaCadeia(TfCompleta* f, bool todas)
    {
        f->acaoMenu(QStringLiteral("db"))->trigger();
        if (!todas)
            for (QCheckBox* c : f->pCompleta->findChildren<QCheckBox*>())
                c->setChecked(false);
        f->btnOKComp->click();
    }

    static void paradasHabilitadas(TfCompleta* f, bool habilitadas)
    {
        for (const char* n : kParadas)
            QVERIFY2(f->acaoMenu(QLatin1String(n))->isEnabled() == habilitadas, n);
    }

private slots:
    void initTestCase() { teste::iniciaFormas(mensagens); }

    void init()
    {
        teste::entraComo(teste::kAdministrador);
        textos = std::make_unique<QTemporaryDir>();
        QVERIFY(textos->isValid());
        sessao().Pasta_Rtf = textos->path();
        mensagens.clear();
    }

    void cleanup()
    {
        impressao::defineTratadorConfiguracao(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        banco.reset();
    }

    // Every box clear: the eleven editors one after the other, nothing printed, no printer dialog.
    void onzeEditoresSemImpressao_data()
    {
        QTest::addColumn<std::string>("backend");
        QTest::addColumn<bool>("imprimindo");
        for (const std::string& b : teste::backends()) {
            QTest::newRow((b + "-sair").c_str()) << b << false;
            QTest::newRow((b + "-imprimir").c_str()) << b << true;
        }
    }
    void onzeEditoresSemImpressao()
    {
        QFETCH(std::string, backend);
        QFETCH(bool, imprimindo);
        EXIGE_BANCO(backend);
        if (imprimindo && !textosDisponiveis())
            QSKIP("the text files cannot be written in this build");
        abreBanco(backend);
        int dialogos = 0;
        teste::imprimeEmPdf(saida.filePath(QStringLiteral("nada.pdf")), true, &dialogos);
        auto f = formNaProposta();
        iniciaCadeia(f.get(), false);
        QVERIFY(f->cadeiaAtiva());
        QStringList vistos;
        for (int passo = 0; passo < 20 && f->cadeia()->corrente(); ++passo) {
            JanelaEditor* ed = f->cadeia()->corrente();
            QVERIFY2(ed->isVisible(), qPrintable(ed->objectName()));
            vistos << ed->objectName();
            (imprimindo ? botaoImprimir(ed) : botaoSair(ed))->click();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QCOMPARE(vistos, kCadeia);
        QVERIFY(!f->cadeiaAtiva());
        QCOMPARE(dialogos, 0);
        QCOMPARE(teste::textosMensagens(mensagens), QStringList{});
        paradasHabilitadas(f.get(), true);
        // The annex lists and the comments are kept hidden; the scope editor is kept too.
        for (Editor e : {Editor::RelAnexCom, Editor::Tela0, Editor::Tela4, Editor::EscopoForn}) {
            QVERIFY(f->cadeia()->editor(e));
            QVERIFY(!f->cadeia()->editor(e)->isVisible());
        }
        // Those that release themselves on closing are gone.
        for (Editor e : {Editor::TermoGar, Editor::ComplTec, Editor::PlanoPinHV1, Editor::PlanoPinS})
            QVERIFY(!f->cadeia()->editor(e));
        if (imprimindo) {
            // Every editor but the scope and the annex lists saved its texts.
            const QStringList gravados = arquivosEm(textos->path());
            QCOMPARE(gravados.size(), 9);
            QVERIFY(!gravados.filter(QStringLiteral("ComplCom_T851"), Qt::CaseInsensitive).isEmpty());
            QVERIFY(gravados.filter(QStringLiteral("EscopoFor_"), Qt::CaseInsensitive).isEmpty());
        }
    }

    // "S&air" on the guarantee editor in the chain moves on to the comments without writing.
    void sairDaGarantiaNaoGrava_data() { teste::linhasBanco(); }
    void sairDaGarantiaNaoGrava()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        auto f = formNaProposta();
        iniciaCadeia(f.get(), false);
        for (int i = 0; i < 3; ++i)
            botaoSair(f->cadeia()->corrente())->click();
        auto* garantia = qobject_cast<documentos::TfEditorTexto*>(f->cadeia()->corrente());
        QVERIFY(garantia);
        QCOMPARE(garantia->objectName(), QStringLiteral("fTermoGar"));
        garantia->texto()->setPlainText(QStringLiteral("Garantia de doze meses."));
        garantia->btnSair->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(f->cadeia()->corrente()->objectName(), QStringLiteral("Tela0"));
        QCOMPARE(arquivosEm(textos->path()), QStringList{});
        QVERIFY(mensagens.isEmpty());
    }

    // While the chain runs the four part commands are disabled; closing its editor from the title
    // bar ends it and enables them again; so does closing the form.
    void abandonoLimpaOIndicador_data()
    {
        QTest::addColumn<std::string>("backend");
        QTest::addColumn<int>("como");
        for (const std::string& b : teste::backends()) {
            QTest::newRow((b + "-editor-1").c_str()) << b << 0;
            QTest::newRow((b + "-editor-5").c_str()) << b << 4;
            QTest::newRow((b + "-completa").c_str()) << b << -1;
        }
    }
    void abandonoLimpaOIndicador()
    {
        QFETCH(std::string, backend);
        QFETCH(int, como);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        auto f = formNaProposta();
        paradasHabilitadas(f.get(), true);
        iniciaCadeia(f.get(), false);
        QVERIFY(f->cadeiaAtiva());
        paradasHabilitadas(f.get(), false);
        if (como < 0) {
            QPointer<JanelaEditor> ed = f->cadeia()->corrente();
            f->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(!ed);
            for (int e = 1; e <= 11; ++e)
                QVERIFY(!f->cadeia()->editor(Editor(e)));
        } else {
            for (int i = 0; i < como; ++i)
                botaoSair(f->cadeia()->corrente())->click();
            JanelaEditor* ed = f->cadeia()->corrente();
            QCOMPARE(ed->objectName(), kCadeia[como]);
            ed->close();
            QVERIFY(!ed->isVisible());
            QVERIFY(!f->cadeia()->corrente());
        }
        QVERIFY(!f->cadeiaAtiva());
        paradasHabilitadas(f.get(), true);
        // The editors left behind are single editors again: their exit button closes them.
        if (como >= 0) {
            JanelaEditor* notas = f->cadeia()->mostra(Editor::Tela0);
            QVERIFY(notas->isVisible());
            botaoSair(notas)->click();
            QVERIFY(!notas->isVisible());
        }
        QVERIFY(mensagens.isEmpty());
    }

    // Every box ticked: the motor question, then the commercial part after the comments and the
    // technical part and the data sheets after the technical annexes (a printer dialog each, or
    // the road saying that it is not available yet).
    void todasAsPartes_data() { teste::linhasBanco(); }
    void todasAsPartes()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        const QString pdf = saida.filePath(QString::fromStdString(backend) + QStringLiteral("-partes.pdf"));
        int dialogos = 0;
        teste::imprimeEmPdf(pdf, true, &dialogos);
        auto f = formNaProposta();
        iniciaCadeia(f.get(), true);
        QVERIFY(f->cadeiaAtiva());
        QVERIFY(f->Preco_Motor_Separado);
        QCOMPARE(teste::textosMensagens(mensagens), QStringList{QStringLiteral("Imprimir preço de motor separado?")});
        mensagens.clear();
        auto alcancados = [&] {
            return dialogos + int(teste::textosMensagens(mensagens).count(kIndisponivel));
        };
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(alcancados(), 0);
            botaoSair(f->cadeia()->corrente())->click();
        }
        // After the comments: the commercial part.
        QCOMPARE(alcancados(), 1);
        QCOMPARE(f->cadeia()->corrente()->objectName(), QStringLiteral("fComplTec"));
        QVERIFY(f->cadeiaAtiva());
        QVERIFY(!f->cadeia()->editor(Editor::Tela0)->isVisible());
        for (int i = 0; i < 6; ++i)
            botaoSair(f->cadeia()->corrente())->click();
        // After the technical annexes: the technical part, then the data sheets.
        QVERIFY(!f->cadeiaAtiva());
        QCOMPARE(alcancados(), 3);
        QVERIFY(QFile::exists(pdf));
        paradasHabilitadas(f.get(), true);
    }

    // The demo proposal of the complete proposal through the whole chain, every part ticked, each
    // text typed in its editor and printed, the technical annexes left blank: three jobs, each to
    // its own file. The technical part prints the painting plans of the families the version has
    // lines of only (its horizontal lines at 80 and 120 °C: the two plans of horizontal and
    // vertical pumps) and no technical annex page.
    void demoCompletaPorPartes_data() { teste::linhasBanco(); }
    void demoCompletaPorPartes()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        if (!textosDisponiveis())
            QSKIP("the text files cannot be written in this build");
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        banco = std::make_unique<teste::BancoTeste>(backend);
        const QString numero =
            db::scalar(banco->db(), "SELECT NUM_PROPOSTA FROM PROPOSTA WHERE COMENTARIOS_PROPOSTA = ?",
                       {QStringLiteral("Proposta de demonstração da proposta completa.")})
                .toString();
        QVERIFY(!numero.isEmpty());
        QStringList arquivos;
        const QString prefixo = QStringLiteral("demo-%1-").arg(QString::fromStdString(backend));
        impressao::defineTratadorConfiguracao([&](QWidget*, QPrinter& p) {
            const QString arquivo = saida.filePath(prefixo + QString::number(arquivos.size() + 1) + QStringLiteral(".pdf"));
            QFile::remove(arquivo);
            arquivos << arquivo;
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(arquivo);
            return true;
        });
        auto f = std::make_unique<TfCompleta>();
        f->setAttribute(Qt::WA_DeleteOnClose, false);
        f->show();
        teste::escolhe(f->cbNum_Proposta, numero);
        iniciaCadeia(f.get(), true);
        mensagens.clear();
        QStringList vistos;
        for (int passo = 0; passo < 20 && f->cadeia()->corrente(); ++passo) {
            JanelaEditor* ed = f->cadeia()->corrente();
            vistos << ed->objectName();
            if (auto* t = qobject_cast<documentos::TfEditorTexto*>(ed))
                for (int i = 0; i < t->quantosTextos(); ++i)
                    t->texto(i)->setPlainText(QStringLiteral("Texto %1 %2").arg(ed->objectName()).arg(i));
            botaoImprimir(ed)->click();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QCOMPARE(vistos, kCadeia);
        QVERIFY(!f->cadeiaAtiva());
        // The commercial part, the technical part, the data sheets.
        QCOMPARE(arquivos.size(), 3);
        for (const QString& a : arquivos)
            QVERIFY2(QFile::exists(a), qPrintable(a));
        QStringList avisos = teste::textosMensagens(mensagens);
        avisos.removeAll(QStringLiteral("Folha de Dados enviada à impressora."));
        QVERIFY2(avisos.isEmpty(), qPrintable(avisos.join(QLatin1Char('\n'))));
        QProcess p;
        p.start(pdftotext, {arquivos[1], QStringLiteral("-")});
        p.waitForFinished(30000);
        const QString tecnica = QString::fromUtf8(p.readAllStandardOutput());
        QVERIFY(tecnica.contains(QStringLiteral("Texto fComplTec 0")));
        QVERIFY(tecnica.contains(QStringLiteral("Texto fPlanoPinHV1 0")));
        QVERIFY(tecnica.contains(QStringLiteral("Texto fPlanoPinHV2 0")));
        QVERIFY(!tecnica.contains(QStringLiteral("Texto fPlanoPinB 0")));
        QVERIFY(!tecnica.contains(QStringLiteral("Texto fPlanoPinS 0")));
        QVERIFY(!tecnica.contains(QStringLiteral("PARTE TÉCNICA")));
        const char* const nomes[] = {"comercial", "tecnica", "folhas"};
        for (int i = 0; i < 3; ++i)
            teste::capturaPdf(arquivos[i], QStringLiteral("demo_%1_%2").arg(QLatin1String(nomes[i]), QString::fromStdString(backend)), 50);
    }

    // A user whose role does not reach the proposal: OK tells so and starts nothing.
    void recusaNaoInicia_data() { teste::linhasBanco(); }
    void recusaNaoInicia()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        auto f = formNaProposta();
        teste::entraComo({QStringLiteral("Vortiga"), QStringLiteral("C"), QStringLiteral("30")});
        iniciaCadeia(f.get(), false);
        QVERIFY(!f->cadeiaAtiva());
        QVERIFY(!f->cadeia()->corrente());
        QCOMPARE(mensagens.size(), 1);
        paradasHabilitadas(f.get(), true);
    }
};

QTEST_MAIN(TstCadeia)
#include "tst_cadeia.moc"
