// The decline letter on the printer: one A4 page after the set-up, read back as a picture; Cancel
// prints and changes nothing; a user whose role does not reach the proposal, or a missing
// proposal, gets a message and nothing printed.
#include "db/Sql.h"
#include "print/Impressao.h"
#include "session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/Documentos.h"
#include "support/Formas.h"
#include "support/FormasEscopo.h"
#include "vendas/Abertura.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace vortiga;

namespace {

// The version under test: abreBanco stores a proposal with this key, and the printing calls ask
// for it, except where recusa asks for T9999 to reach the missing-proposal case.
const propostas::Chave kChave{QStringLiteral("T1041"), QStringLiteral("0")};

// The share of dark pixels in a horizontal strip of the picture (top and bottom as fractions).
double tinta(const QImage& img, double de, double ate)
{
    // Both bounds are truncated to whole rows and the lower one is excluded: in a picture 585
    // pixels high, 0.10 to 0.16 covers rows 58 to 92. Alternate columns are skipped, which leaves
    // the share comparable because total counts the sampled pixels.
    qint64 escuros = 0, total = 0;
    for (int y = int(de * img.height()); y < int(ate * img.height()); ++y)
        for (int x = 0; x < img.width(); x += 2) {
            ++total;
            if (qGray(img.pixel(x, y)) < 128)
                ++escuros;
        }
    // A null picture or a strip thinner than one row samples nothing; it gives 0.0 instead of a
    // division by zero, so a check for ink fails on it.
    return total ? double(escuros) / double(total) : 0.0;
}

} // namespace

// A database lives for one data row: the test opens it through abreBanco and cleanup drops it. The
// message list and the folder last for the whole run, so init empties the list and the file names
// carry the backend and the test.
class TstDeclinio : public QObject {
    Q_OBJECT
    std::unique_ptr<teste::BancoTeste> banco;
    teste::Mensagens mensagens;
    QTemporaryDir pasta;

    // The bound values follow the order of the column list. The date is a fixed day in the past,
    // so a print that stamped the current date would show up in estado.
    void abreBanco(const std::string& backend)
    {
        banco = std::make_unique<teste::BancoTeste>(backend);
        db::exec(banco->db(),
                 "INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, STATUS, MOTIVO_PERDA_CANCELAMENTO, "
                 "NUM_SOLICITACAO_CLIENTE, COD_COORDENADOR, COD_ORCAMENTISTA, NOME_FANTASIA, CONTATO, DEPTO, DATA_PROPOSTA) "
                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                 {kChave.numero, kChave.versao, QStringLiteral("DE"), QStringLiteral("00"), QStringLiteral("RFQ-41"),
                  QStringLiteral("101"), QStringLiteral("1011"), QStringLiteral("AGUAS DO VALE"),
                  QStringLiteral("Paulo Rezende"), QStringLiteral("ENGENHARIA"), QDate(2020, 1, 2)});
    }

    // Status and date as text, for comparison before and after a print. The cast makes the
    // database deliver the date as a string; an empty list means that the proposal was not found.
    QStringList estado() const
    {
        const auto r = db::first(banco->db(),
                                 "SELECT STATUS, CAST(DATA_PROPOSTA AS VARCHAR(10)) FROM PROPOSTA WHERE NUM_PROPOSTA = ?",
                                 {kChave.numero});
        return r ? QStringList{r->value(0).toString(), r->value(1).toString()} : QStringList();
    }

private slots:
    void initTestCase()
    {
        teste::iniciaFormas(mensagens);
        QVERIFY(pasta.isValid());
    }

    void init()
    {
        // Runs before each data row. recusa switches users midway, and a failed check leaves it
        // there, so the session is set again here.
        teste::entraComo(teste::kAdministrador);
        sessao().Nome_Instalacao = QStringLiteral("WQB");
        mensagens.clear();
    }

    void cleanup()
    {
        // Qt Test calls cleanup after a failed or skipped row too, so a print handler set by one
        // row does not reach the next.
        impressao::defineTratadorConfiguracao(nullptr);
        banco.reset();
    }

    // One A4 page, with ink at the heading, in the body and at the footer; read back as PNG.
    void cartaEmPdf_data() { teste::linhasBanco(); }
    void cartaEmPdf()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        const QStringList antes = estado();
        const QString pdf = pasta.filePath(QString::fromStdString(backend) + QStringLiteral("-carta.pdf"));
        int dialogos = 0;
        teste::imprimeEmPdf(pdf, true, &dialogos);
        QCOMPARE(vendas::imprimeCartaDeclinio(nullptr, kChave), impressao::Resultado::Impresso);
        QCOMPARE(dialogos, 1);
        QCOMPARE(teste::paginasPdf(pdf), 1);
        QCOMPARE(teste::textosMensagens(mensagens), QStringList());
        QCOMPARE(estado(), antes);
        // Latin-1 turns each byte into one character, so the binary parts of the PDF cannot upset
        // the search for the page size.
        const QString t = QString::fromLatin1(teste::conteudoArquivo(pdf));
        const QRegularExpressionMatch caixa =
            QRegularExpression(QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([0-9.]+)\\s+([0-9.]+)")).match(t);
        QVERIFY(caixa.hasMatch());
        // 210 by 297 mm at 72 points to the inch is 595.28 by 841.89, hence the rounding before
        // the comparison.
        QCOMPARE(qRound(caixa.captured(1).toDouble()), 595); // A4 in points
        QCOMPARE(qRound(caixa.captured(2).toDouble()), 842);

        const QString programa = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
        // QSKIP leaves the function, so without pdftoppm the text checks further down do not run
        // either; the result, page count and page size have been checked by then.
        if (programa.isEmpty())
            QSKIP("pdftoppm is not installed");
        const QString base = pasta.filePath(QString::fromStdString(backend) + QStringLiteral("-carta"));
        // With -singlefile the tool adds no page number to the name, so the picture is exactly
        // base plus .png.
        QCOMPARE(QProcess::execute(programa, {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"),
                                              QStringLiteral("-singlefile"), pdf, base}),
                 0);
        const QImage img(base + QStringLiteral(".png"));
        QVERIFY(!img.isNull());
        QVERIFY(img.height() > img.width());
        QVERIFY(tinta(img, 0.10, 0.16) > 0.001); // heading
        QVERIFY(tinta(img, 0.40, 0.60) > 0.001); // body
        // At 585 pixels high and 207 samples a row, this strip has 52 rows and 10764 samples, so
        // six dark ones are enough.
        QVERIFY(tinta(img, 0.86, 0.95) > 0.0005); // footers
        teste::capturaPdf(pdf, QStringLiteral("carta_declinio"), 80);

        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        // Without pdftotext the row still passes on the picture checks alone.
        if (!pdftotext.isEmpty()) {
            QProcess p;
            p.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
            QVERIFY(p.waitForFinished());
            const QString texto = QString::fromUtf8(p.readAllStandardOutput());
            QVERIFY2(texto.contains(QStringLiteral("Carta de Declínio")), qPrintable(texto));
            // The inserted row holds just the short name in capitals, so the full name has to come
            // from elsewhere in the database.
            QVERIFY(texto.contains(QStringLiteral("Águas do Vale Saneamento S.A.")));
            QVERIFY(texto.contains(QStringLiteral("Otávio Mendes")));
            QVERIFY(texto.contains(QStringLiteral("Renata Albuquerque")));
            QVERIFY(texto.contains(QStringLiteral("Atenciosamente,")));
        }
    }

    // Cancel: no file, no message, nothing changed.
    void cancela_data() { teste::linhasBanco(); }
    void cancela()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        const QStringList antes = estado();
        const QString pdf = pasta.filePath(QString::fromStdString(backend) + QStringLiteral("-cancela.pdf"));
        teste::imprimeEmPdf(pdf, false);
        QCOMPARE(vendas::imprimeCartaDeclinio(nullptr, kChave), impressao::Resultado::Cancelado);
        QVERIFY(!QFile::exists(pdf));
        QCOMPARE(teste::textosMensagens(mensagens), QStringList());
        QCOMPARE(estado(), antes);
    }

    // A coordinator of another division, or a missing proposal: a message, nothing printed.
    void recusa_data() { teste::linhasBanco(); }
    void recusa()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        const QString pdf = pasta.filePath(QString::fromStdString(backend) + QStringLiteral("-recusa.pdf"));
        // The set-up is accepted here, so a missing file comes from the refusal and not from a
        // cancelled dialog.
        teste::imprimeEmPdf(pdf, true);
        // The proposal was stored with coordinator 101, while this user signs in with 111.
        teste::entraComo({QStringLiteral("marta"), QStringLiteral("C"), QStringLiteral("111")});
        QCOMPARE(vendas::imprimeCartaDeclinio(nullptr, kChave), impressao::Resultado::Vazio);
        QVERIFY(!QFile::exists(pdf));
        QCOMPARE(teste::textosMensagens(mensagens).size(), 1);
        // Back to the administrator, so that the second refusal can come from the missing proposal
        // and not from the role; the list is emptied so that it holds the new message alone.
        teste::entraComo(teste::kAdministrador);
        mensagens.clear();
        QCOMPARE(vendas::imprimeCartaDeclinio(nullptr, {QStringLiteral("T9999"), QStringLiteral("0")}),
                 impressao::Resultado::Vazio);
        QVERIFY(!QFile::exists(pdf));
        QCOMPARE(teste::textosMensagens(mensagens),
                 QStringList{QStringLiteral("A proposta T9999 revisão 0 não foi encontrada.")});
    }
};

QTEST_MAIN(TstDeclinio)
#include "tst_declinio.moc"
