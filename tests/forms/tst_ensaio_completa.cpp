// The complete proposal of the demo database tried as a new user would: the built-in
// administrator opens "Proposta Completa" on the demo proposal of the complete proposal, ticks
// every part, answers Yes to the separate motor price, loads the shipped standard in every editor
// that has one and prints each in turn; then, from the fax-proposal form, prints the FAP and shows
// the preview. In Portuguese, Spanish and English. Every print job is written to its own PDF; with
// VORTIGA_CAPTURAS set the PDFs and their pages as pictures (and the preview pages) go there.
#include "db/Sql.h"
#include "documents/Cadeia.h"
#include "documents/Completa.h"
#include "documents/Consulta.h"
#include "documents/EditorTexto.h"
#include "documents/Editores.h"
#include "documents/ImprimePropSimples.h"
#include "documents/TextosProposta.h"
#include "print/Impressao.h"
#include "print/Relatorios.h"
#include "session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/Documentos.h"
#include "support/Formas.h"
#include "support/FormasEscopo.h"
#include "ui/RadioGroup.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

using namespace vortiga;
using documentos::JanelaEditor;
using documentos::TfCompleta;

namespace {

const char* const kDemo = "Proposta de demonstração da proposta completa.";
const char* const kIdiomas[] = {"pt", "es", "en"};
const QStringList kCadeia{"fComplCom", "fEscopoForn", "fRelAnexCom", "fTermoGar",    "Tela0",     "fComplTec",
                          "fPlanoPinHV1", "fPlanoPinHV2", "fPlanoPinB", "fPlanoPinS", "Tela4"};

QPushButton* botaoImprimir(QWidget* w)
{
    for (const char* n : {"btnImprimir", "BitBtn1"})
        if (auto* b = w->findChild<QPushButton*>(QLatin1String(n)))
            return b;
    return nullptr;
}

} // namespace

class TstEnsaioCompleta : public QObject {
    Q_OBJECT
    std::unique_ptr<teste::BancoTeste> banco;
    teste::Mensagens mensagens;
    QTemporaryDir temporaria;
    QTemporaryDir textos;
    QString saida;          // where the PDFs go
    QString numero;         // the demo proposal
    QStringList trabalhos;  // the PDFs written, in order
    QString prefixo;        // the name of the next PDFs

    // Every printer set-up writes a PDF file of its own.
    void capturaTrabalhos()
    {
        impressao::defineTratadorConfiguracao([this](QWidget*, QPrinter& p) {
            const QString arquivo =
                QDir(saida).filePath(QStringLiteral("%1-%2.pdf").arg(prefixo).arg(trabalhos.size() + 1, 2, 10, QLatin1Char('0')));
            QFile::remove(arquivo);
            trabalhos << arquivo;
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(arquivo);
            return true;
        });
    }

    // Checks the PDFs written since `desde` and renders them as pictures.
    void conferePdfs(int desde)
    {
        for (int i = desde; i < trabalhos.size(); ++i) {
            QVERIFY2(teste::paginasPdf(trabalhos[i]) > 0, qPrintable(trabalhos[i]));
            teste::capturaPdf(trabalhos[i], QFileInfo(trabalhos[i]).completeBaseName(), 70);
        }
    }

private slots:
    void initTestCase()
    {
        teste::iniciaFormas(mensagens);
        QVERIFY(temporaria.isValid());
        QVERIFY(textos.isValid());
        saida = qEnvironmentVariable("VORTIGA_CAPTURAS");
        if (saida.isEmpty())
            saida = temporaria.path();
        QDir().mkpath(saida);
        banco = std::make_unique<teste::BancoTeste>("sqlite");
        numero = db::scalar(banco->db(), "SELECT MIN(NUM_PROPOSTA) FROM PROPOSTA WHERE COMENTARIOS_PROPOSTA = ?",
                            {QString::fromUtf8(kDemo)})
                     .toString();
        QVERIFY(!numero.isEmpty());
        QVERIFY(documentos::instalaPadroes(textos.path()));
        documentos::defineEscolhaArquivo(
            [](QWidget*, const QString& pasta, const QString& proposto) { return QDir(pasta).filePath(proposto); });
    }

    void init()
    {
        teste::entraComo(teste::kAdministrador);
        sessao().Pasta_Rtf = textos.path();
        mensagens.clear();
    }

    void cleanup()
    {
        impressao::defineTratadorConfiguracao(nullptr);
        documentos::defineVisualizadorConsulta(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void cleanupTestCase()
    {
        documentos::defineEscolhaArquivo(nullptr);
        banco.reset();
    }

    void idiomas_data()
    {
        QTest::addColumn<int>("idioma");
        for (int i = 0; i < 3; ++i)
            QTest::newRow(kIdiomas[i]) << i;
    }

    // Every part ticked, the standards loaded, each editor printed in turn.
    void propostaCompleta_data() { idiomas_data(); }
    void propostaCompleta()
    {
        QFETCH(int, idioma);
        prefixo = QStringLiteral("completa-%1").arg(QLatin1String(kIdiomas[idioma]));
        const int desde = int(trabalhos.size());
        capturaTrabalhos();
        TfCompleta f;
        f.setAttribute(Qt::WA_DeleteOnClose, false);
        f.show();
        teste::escolhe(f.cbNum_Proposta, numero);
        f.rgIdioma->setItemIndex(idioma);
        QCOMPARE(f.idioma(), quint8(idioma));
        f.acaoMenu(QStringLiteral("db"))->trigger();
        for (QCheckBox* c : f.pCompleta->findChildren<QCheckBox*>())
            c->setChecked(true);
        f.btnOKComp->click();
        QVERIFY(f.Preco_Motor_Separado);
        QVERIFY(f.cadeiaAtiva());
        QStringList vistos, carregados;
        for (int passo = 0; passo < 20 && f.cadeia()->corrente(); ++passo) {
            JanelaEditor* ed = f.cadeia()->corrente();
            vistos << ed->objectName();
            if (auto* texto = qobject_cast<documentos::TfEditorTexto*>(ed); texto && texto->btnCarga) {
                texto->btnCarga->click();
                QVERIFY2(!texto->texto()->toPlainText().trimmed().isEmpty(), qPrintable(ed->objectName()));
                carregados << ed->objectName();
            }
            QPushButton* imprimir = botaoImprimir(ed);
            QVERIFY2(imprimir, qPrintable(ed->objectName()));
            imprimir->click();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QCOMPARE(vistos, kCadeia);
        QVERIFY(!f.cadeiaAtiva());
        qInfo("standards loaded in %s", qPrintable(carregados.join(QLatin1Char(' '))));
        for (const auto& m : mensagens)
            qInfo("message: %s", qPrintable(m.second));
        for (const auto& m : mensagens)
            QVERIFY2(m.first != ui::TipoMensagem::Erro && m.first != ui::TipoMensagem::Aviso, qPrintable(m.second));
        QVERIFY(trabalhos.size() > desde);
        conferePdfs(desde);
        f.close();
    }

    // "FAP" and "Visualizar proposta" of the fax-proposal form.
    void formaFax_data() { idiomas_data(); }
    void formaFax()
    {
        QFETCH(int, idioma);
        prefixo = QStringLiteral("fap-%1").arg(QLatin1String(kIdiomas[idioma]));
        const int desde = int(trabalhos.size());
        capturaTrabalhos();
        std::vector<relatorio::Documento> previas;
        documentos::defineVisualizadorConsulta(
            [&previas](QWidget*, const relatorio::Documento& doc) { previas.push_back(doc); });
        documentos::TfImprimePropSimples f;
        f.setAttribute(Qt::WA_DeleteOnClose, false);
        f.show();
        teste::escolhe(f.cbNum_Proposta, numero);
        f.rgIdioma->setItemIndex(idioma);
        f.btnFap->click();
        QCOMPARE(int(trabalhos.size()), desde + 1);
        conferePdfs(desde);
        f.btnVisualizar->click();
        QCOMPARE(int(previas.size()), 1);
        QCOMPARE(int(previas.front().paginas.size()), 3);
        for (int i = 0; i < int(previas.front().paginas.size()); ++i) {
            const QImage imagem = impressao::renderizaPagina(previas.front(), i, 70);
            QVERIFY(!imagem.isNull());
            imagem.save(QDir(saida).filePath(
                QStringLiteral("previa-%1-%2.png").arg(QLatin1String(kIdiomas[idioma])).arg(i + 1)));
        }
        for (const auto& m : mensagens)
            qInfo("message: %s", qPrintable(m.second));
        for (const auto& m : mensagens)
            QVERIFY2(m.first != ui::TipoMensagem::Erro && m.first != ui::TipoMensagem::Aviso, qPrintable(m.second));
        f.close();
    }
};

QTEST_MAIN(TstEnsaioCompleta)
#include "tst_ensaio_completa.moc"
