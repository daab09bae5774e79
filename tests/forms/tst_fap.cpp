// The follow-up sheet road, from the fax-proposal form and from the complete-proposal form: one
// set-up for the whole sheet (a Letter PDF of one page per ten lines), then the proposal issued
// (today's date, "RE" -> "EM") and the message of a good job; nothing printed and nothing changed
// after Cancel, for a version without lines, for a user whose role does not reach the proposal or
// for a missing proposal; a printed sheet whose issue fails says so and changes nothing.
#include "db/Sql.h"
#include "documents/Completa.h"
#include "documents/Estradas.h"
#include "documents/ImprimePropSimples.h"
#include "print/Impressao.h"
#include "session/Relogio.h"
#include "session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/DadosFolhas.h"
#include "support/Documentos.h"
#include "support/Formas.h"
#include "support/FormasEscopo.h"
#include "ui/Mensagens.h"
#include "ui/RadioGroup.h"

#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QPrinter>
#include <QtTest>

using namespace vortiga;
using documentos::ChaveProposta;
using documentos::TfCompleta;
using documentos::TfImprimePropSimples;

using teste::escolhe;
using teste::paginasPdf;

namespace {

// Compared as the whole message list, so an extra message beside this one fails the test as much
// as a missing one.
const QString kEnviada = QStringLiteral("FAP enviada à impressora.");
// A past date, so a proposal wrongly issued today shows in the date as well as in the status. It
// is ISO text of ten characters, the form coluna() reads back.
const QString kDataAntiga = QStringLiteral("2020-01-02");

} // namespace

// Each test opens its own database, installs the answer to the print set-up, prints, and then
// compares four things: set-ups shown, pages of the PDF, messages, and status with date of the
// versions concerned. The tests with a _data slot run once per backend row.
class TstFap : public QObject {
    Q_OBJECT
    std::unique_ptr<teste::BancoTeste> banco;
    // Shared by all tests: handed over once in initTestCase(), emptied in init() and again by a
    // test that checks a second job on its own.
    teste::Mensagens mensagens;
    QTemporaryDir pasta;
    // Set-ups shown since the last configuracao(), which passes its address to the print handler.
    // A test that installs its own handler leaves it alone.
    int dialogos = 0;

    // T950 version 0 (registered, 23 lines) and version 1 (registered, no line); T951 version 0
    // (registered, 2 lines).
    void abreBanco(const std::string& backend)
    {
        // A fresh database per data row: the tests issue proposals and even add a trigger, which
        // must not reach the next row.
        banco = std::make_unique<teste::BancoTeste>(backend);
        const QSqlDatabase d = banco->db();
        teste::inserePropostas(d, {{"T950", "0", "RE", "101", "1011"}, {"T950", "1", "RE", "101", "1011"},
                                   {"T951", "0", "RE", "101", "1011"}});
        // Filtered by number alone, so all three versions get the old date and intocada() holds
        // for each of them until one is issued.
        db::exec(d, "UPDATE PROPOSTA SET DATA_PROPOSTA = ?, MOEDA = ?, CLASSE_PROPOSTA = ?, NOME_PROJETO = ?, "
                    "VALOR_TOTAL_PROPOSTA = ?, VALOR_TOTAL_SOBRESSALENTES = ?, VALOR_TOTAL_ALTERNATIVA = ?, "
                    "VALOR_TOTAL_SOBRESS_ALTERN = ?, NUM_SOLICITACAO_CLIENTE = ?, CONTATO = ?, DEPTO = ? "
                    "WHERE NUM_PROPOSTA IN ('T950', 'T951')",
                 {kDataAntiga, QStringLiteral("US$"), QStringLiteral("P"), QStringLiteral("ETA Vale Norte"),
                  1234567.89, 2500.0, 1000000.0, 0.0, QStringLiteral("RFQ-2031/77"),
                  QStringLiteral("Ana Souza"), QStringLiteral("SUPRIMENTOS")});
        // The contact and department are the same texts as written to the proposals above, so the
        // two can be matched.
        db::exec(d, "INSERT INTO CONTATO (NOME_FANTASIA, CONTATO, DEPTO, CARGO, FONE, FAX, EMAIL) VALUES (?, ?, ?, ?, ?, ?, ?)",
                 {QStringLiteral("Águas do Norte"), QStringLiteral("Ana Souza"), QStringLiteral("SUPRIMENTOS"),
                  QStringLiteral("Compradora Sênior"), QStringLiteral("+55 91 3222-0101"),
                  QStringLiteral("+55 91 3222-0102"), QStringLiteral("ana.souza@aguasdonorte.example")});
        // 23 lines at ten a page fill two pages and leave three lines for a third, hence the 3
        // pages expected below.
        for (int i = 1; i <= 23; ++i) {
            teste::LinhaDeTeste t;
            t.numero = QStringLiteral("T950");
            t.linha = i;
            t.modelo = QStringLiteral("WQB-ETA");
            t.familia = i == 22 ? QStringLiteral("P") : QStringLiteral("H");
            t.insere(d);
        }
        db::exec(d, "UPDATE LINHA_PROPOSTA SET LINHA_VINCULO = '2', TAMANHO = NULL WHERE NUM_PROPOSTA = 'T950' AND "
                    "LINHA_PROPOSTA = 22");
        db::exec(d, "UPDATE LINHA_PROPOSTA SET TAMANHO = '150-400' WHERE NUM_PROPOSTA = 'T950' AND "
                    "LINHA_PROPOSTA <> 22");
        // Two lines, of families H and V, which fit on a single page.
        teste::insereLinhas(d, QStringLiteral("T951"), QStringLiteral("ZOQ"), {{"0", 1, "H", "A"}, {"0", 2, "V", "A"}});
    }

    QString coluna(const ChaveProposta& k, const char* nome) const
    {
        // A column name cannot be a bound value, so it goes into the SQL text; pass literals only.
        // The cast makes status and date both come back as text that compares directly with the
        // expected lists.
        return db::scalar(banco->db(),
                          QStringLiteral("SELECT CAST(%1 AS VARCHAR(10)) FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND "
                                         "VERSAO_PROPOSTA = ?")
                              .arg(QLatin1String(nome)),
                          {k.numero, k.versao})
            .toString();
    }

    // STATUS and DATA_PROPOSTA of a version.
    QStringList estado(const ChaveProposta& k) const { return {coluna(k, "STATUS"), coluna(k, "DATA_PROPOSTA")}; }

    // Today comes from the program's own clock module, not straight from QDate, and is written as
    // ISO text to match coluna().
    static QStringList emitida() { return {QStringLiteral("EM"), relogio::hoje().toString(Qt::ISODate)}; }
    static QStringList intocada() { return {QStringLiteral("RE"), kDataAntiga}; }

    // Call it before each job. With aceita false the set-up is answered as Cancel.
    void configuracao(const QString& arquivo, bool aceita = true)
    {
        // A PDF left by an earlier job would satisfy the page count or spoil the check that no
        // file was written. Removing a file that is not there does no harm.
        QFile::remove(arquivo);
        dialogos = 0;
        teste::imprimeEmPdf(arquivo, aceita, &dialogos);
    }

    // The backend is part of the name, as in "sqlite-fax.pdf", so the rows of one test do not
    // share a file.
    QString arquivo(const std::string& backend, const char* nome) const
    {
        return pasta.filePath(QString::fromStdString(backend) + QLatin1Char('-') + QLatin1String(nome) +
                              QStringLiteral(".pdf"));
    }

    // Every page of the PDF on US Letter (612 x 792 points).
    static bool carta(const QString& pdf)
    {
        // Latin-1 turns every byte into one character, so the binary parts of the PDF cannot upset
        // the search for the page boxes.
        const QString t = QString::fromLatin1(teste::conteudoArquivo(pdf));
        const QRegularExpression caixa(
            QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([0-9.]+)\\s+([0-9.]+)\\s*\\]"));
        int paginas = 0;
        for (auto it = caixa.globalMatch(t); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            // Rounding accepts a box such as 611.9 x 792.1. A sheet on its side, 792 x 612, is
            // refused, because width and height are compared in order.
            if (qRound(m.captured(1).toDouble()) != 612 || qRound(m.captured(2).toDouble()) != 792) {
                qWarning() << "page box" << m.captured(0);
                return false;
            }
            ++paginas;
        }
        if (paginas == 0)
            qWarning() << "no page box in" << t.left(2000);
        // Without a single box the loop has checked nothing, so that counts as a failure and not
        // as a pass.
        return paginas > 0;
    }

private slots:
    void initTestCase()
    {
        teste::iniciaFormas(mensagens);
        // A failure here makes Qt Test skip all the tests, which could not write their PDFs
        // anyway.
        QVERIFY(pasta.isValid());
    }

    void init()
    {
        // Runs before every data row, and so undoes the restricted user that
        // cargoSemAcessoRecusado() logs in.
        teste::entraComo(teste::kAdministrador);
        mensagens.clear();
    }

    void cleanup()
    {
        // Runs after a failed test too. The handler outlives the test that installed it unless it
        // is taken out here.
        impressao::defineTratadorConfiguracao(nullptr);
        // The forms and queries of a test are locals, already destroyed by now, so nothing still
        // uses the connection when the database goes.
        banco.reset();
    }

    // "FAP" of the fax-proposal form: one set-up, three Letter pages for 23 lines, then issued.
    void formaFaxImprimeEEmite_data() { teste::linhasBanco(); }
    void formaFaxImprimeEEmite()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        const QString pdf = arquivo(backend, "fax");
        configuracao(pdf);
        TfImprimePropSimples f;
        // The form lives on the stack; deleting itself on close would free memory that was never
        // allocated with new.
        f.setAttribute(Qt::WA_DeleteOnClose, false);
        f.show();
        escolhe(f.cbNum_Proposta, QStringLiteral("T950"));
        // T950 has two versions, so the version is chosen explicitly and confirmed through chave()
        // before the click.
        escolhe(f.eVersao_Proposta, QStringLiteral("0"));
        QCOMPARE(f.chave().versao, QStringLiteral("0"));
        f.btnFap->click();
        QCOMPARE(dialogos, 1);
        QCOMPARE(paginasPdf(pdf), 3);
        QVERIFY(carta(pdf));
        QCOMPARE(teste::textosMensagens(mensagens), QStringList{kEnviada});
        QCOMPARE(estado({QStringLiteral("T950"), QStringLiteral("0")}), emitida());
        // Version 1 of the same number and the other proposal stay as they were, which shows that
        // the issue is keyed by number and version together.
        QCOMPARE(estado({QStringLiteral("T950"), QStringLiteral("1")}), intocada());
        QCOMPARE(estado({QStringLiteral("T951"), QStringLiteral("0")}), intocada());

        // A reprint is one more job; the status stays.
        mensagens.clear();
        // Removes the first PDF and sets the counter back to zero, so the checks below speak of
        // the second job alone.
        configuracao(pdf);
        f.btnFap->click();
        QCOMPARE(dialogos, 1);
        QCOMPARE(paginasPdf(pdf), 3);
        QCOMPARE(teste::textosMensagens(mensagens), QStringList{kEnviada});
        QCOMPARE(estado({QStringLiteral("T950"), QStringLiteral("0")}), emitida());
    }

    // "FAP" of the complete-proposal form.
    void formaCompletaImprimeEEmite_data() { teste::linhasBanco(); }
    void formaCompletaImprimeEEmite()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        const QString pdf = arquivo(backend, "completa");
        configuracao(pdf);
        TfCompleta f;
        f.setAttribute(Qt::WA_DeleteOnClose, false);
        f.show();
        escolhe(f.cbNum_Proposta, QStringLiteral("T951"));
        // T951 has one version, and choosing the number is enough to select it; the test makes no
        // choice of version.
        QCOMPARE(f.chave().versao, QStringLiteral("0"));
        f.acaoMenu(QStringLiteral("FAP1"))->trigger();
        QCOMPARE(dialogos, 1);
        QCOMPARE(paginasPdf(pdf), 1);
        QVERIFY(carta(pdf));
        QCOMPARE(teste::textosMensagens(mensagens), QStringList{kEnviada});
        QCOMPARE(estado({QStringLiteral("T951"), QStringLiteral("0")}), emitida());
        QCOMPARE(estado({QStringLiteral("T950"), QStringLiteral("0")}), intocada());
    }

    // Cancel: no file, no message, nothing changed.
    void canceladoNadaMuda_data() { teste::linhasBanco(); }
    void canceladoNadaMuda()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        const QString pdf = arquivo(backend, "cancelado");
        configuracao(pdf, false);
        // Called directly, with no parent window. The last argument is the language of the sheet,
        // 0 being Portuguese, as in capturas().
        QCOMPARE(documentos::imprimeFap(nullptr, {QStringLiteral("T950"), QStringLiteral("0")}, 0),
                 impressao::Resultado::Cancelado);
        // The set-up did appear, so the result comes from the user's Cancel and not from an
        // earlier refusal.
        QCOMPARE(dialogos, 1);
        QVERIFY(!QFile::exists(pdf));
        QVERIFY(mensagens.isEmpty());
        QCOMPARE(estado({QStringLiteral("T950"), QStringLiteral("0")}), intocada());
    }

    // A page range of the set-up prints those sheets only: the proposal is not issued by part of
    // its follow-up sheet, and the user is told so.
    void intervaloNaoEmite_data() { teste::linhasBanco(); }
    void intervaloNaoEmite()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        const QString pdf = arquivo(backend, "intervalo");
        // This test installs its own handler instead of calling configuracao(), so it has to clear
        // the old file itself.
        QFile::remove(pdf);
        // The path is captured by value, and returning true stands for the user accepting the
        // set-up.
        impressao::defineTratadorConfiguracao([pdf](QWidget*, QPrinter& p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
            p.setPrintRange(QPrinter::PageRange);
            p.setFromTo(2, 2);
            return true;
        });
        // Impresso tells that the sheets went out, not that the proposal was issued; here the two
        // differ.
        QCOMPARE(documentos::imprimeFap(nullptr, {QStringLiteral("T950"), QStringLiteral("0")}, 0),
                 impressao::Resultado::Impresso);
        QCOMPARE(teste::paginasPdf(pdf), 1);
        QCOMPARE(teste::textosMensagens(mensagens),
                 QStringList{"A FAP foi impressa só em parte (1 de 3 páginas): a proposta T950 revisão 0 não foi "
                             "emitida."});
        QCOMPARE(estado({QStringLiteral("T950"), QStringLiteral("0")}), intocada());
    }

    // Nothing to print: a message naming the version, no file, nothing changed.
    void nadaAImprimir_data() { teste::linhasBanco(); }
    void nadaAImprimir()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        const QString pdf = arquivo(backend, "vazio");
        configuracao(pdf);
        // Both cases return Vazio, one for a version with no line and one for a number that was
        // not inserted. Only the messages, compared in order, tell them apart.
        QCOMPARE(documentos::imprimeFap(nullptr, {QStringLiteral("T950"), QStringLiteral("1")}, 0),
                 impressao::Resultado::Vazio);
        QCOMPARE(documentos::imprimeFap(nullptr, {QStringLiteral("T959"), QStringLiteral("0")}, 0),
                 impressao::Resultado::Vazio);
        QVERIFY(!QFile::exists(pdf));
        // The parentheses are needed: the preprocessor would otherwise take the comma inside the
        // braces as another argument of QCOMPARE.
        QCOMPARE(teste::textosMensagens(mensagens),
                 (QStringList{QStringLiteral("A FAP não foi impressa: a proposta T950 revisão 1 não tem itens."),
                              QStringLiteral("A proposta T959 revisão 0 não foi encontrada.")}));
        QCOMPARE(estado({QStringLiteral("T950"), QStringLiteral("1")}), intocada());
    }

    // A role that does not reach the proposal: refused before anything prints.
    void cargoSemAcessoRecusado_data() { teste::linhasBanco(); }
    void cargoSemAcessoRecusado()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        const QString pdf = arquivo(backend, "recusa");
        configuracao(pdf);
        // Logged in after the set-up of the data; init() brings the administrator back for the
        // next row.
        teste::entraComo({QStringLiteral("Vortiga"), QStringLiteral("C"), QStringLiteral("30")});
        QCOMPARE(documentos::imprimeFap(nullptr, {QStringLiteral("T950"), QStringLiteral("0")}, 0),
                 impressao::Resultado::Vazio);
        QVERIFY(!QFile::exists(pdf));
        QCOMPARE(teste::textosMensagens(mensagens),
                 QStringList{QStringLiteral("O seu cargo não permite abrir a proposta T950 revisão 0.")});
        QCOMPARE(estado({QStringLiteral("T950"), QStringLiteral("0")}), intocada());
    }

    // The sheet is printed but the database refuses the issue: the user is told, nothing changed.
    void falhaNaEmissao_data() { teste::linhasBanco(); }
    void falhaNaEmissao()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        QSqlQuery q(banco->db());
        // PostgreSQL needs a function for its trigger, with quotes doubled inside the quoted body,
        // while SQLite takes the statement inline. Either one fires only on an update that sets
        // STATUS, so reading and printing go on undisturbed.
        if (backend == "postgres") {
            QVERIFY(q.exec(QStringLiteral("CREATE FUNCTION recusa_status() RETURNS trigger AS "
                                          "'BEGIN RAISE EXCEPTION ''status recusado''; END' LANGUAGE plpgsql")));
            QVERIFY(q.exec(QStringLiteral("CREATE TRIGGER recusa_status BEFORE UPDATE OF STATUS ON PROPOSTA "
                                          "FOR EACH ROW EXECUTE FUNCTION recusa_status()")));
        } else {
            QVERIFY(q.exec(QStringLiteral("CREATE TRIGGER recusa_status BEFORE UPDATE OF STATUS ON PROPOSTA "
                                          "BEGIN SELECT RAISE(ABORT, 'status recusado'); END")));
        }
        const QString pdf = arquivo(backend, "falha");
        configuracao(pdf);
        // Falhou despite a complete PDF: the result covers the issue as well as the printing.
        QCOMPARE(documentos::imprimeFap(nullptr, {QStringLiteral("T950"), QStringLiteral("0")}, 0),
                 impressao::Resultado::Falhou);
        QCOMPARE(paginasPdf(pdf), 3);
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens[0].first, ui::TipoMensagem::Erro);
        // Only the fixed beginning is compared, and the whole message is shown if the check fails.
        QVERIFY2(mensagens[0].second.startsWith(
                     QStringLiteral("A FAP foi impressa, mas a proposta T950 revisão 0 não foi emitida: ")),
                 qPrintable(mensagens[0].second));
        // The date must be the old one too, so a refused status may not leave a new date behind.
        QCOMPARE(estado({QStringLiteral("T950"), QStringLiteral("0")}), intocada());
    }

    // With VORTIGA_CAPTURAS the sheet in Portuguese, Spanish and English as pictures.
    void capturas_data() { teste::linhasBanco(); }
    void capturas()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        const char* nomes[] = {"fap-pt", "fap-es", "fap-en"};
        // The language number is also the index into nomes: 0 gives "fap-pt", 1 "fap-es" and 2
        // "fap-en".
        for (quint8 idioma = 0; idioma < 3; ++idioma) {
            const QString pdf = arquivo(backend, nomes[idioma]);
            configuracao(pdf);
            // The first pass issues T950, so the second and third print a proposal already issued
            // and must still succeed.
            QCOMPARE(documentos::imprimeFap(nullptr, {QStringLiteral("T950"), QStringLiteral("0")}, idioma),
                     impressao::Resultado::Impresso);
            QCOMPARE(paginasPdf(pdf), 3);
            // The picture names carry no backend, so one backend alone makes them; the other would
            // use the same names.
            if (backend == "sqlite")
                teste::capturaPdf(pdf, QString::fromLatin1(nomes[idioma]), 100);
        }
    }
};

// Supplies main() with the application object the forms need. The moc file is included below
// because a Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TstFap)
#include "tst_fap.moc"
