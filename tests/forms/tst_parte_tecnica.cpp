// The technical part's road as a user meets it: nothing chosen prints nothing without a dialog; a
// cancelled set-up prints nothing; the whole part written to a PDF file in Portuguese, Spanish and
// English (with VORTIGA_CAPTURAS set, its pages saved there as pictures); a database failure and a
// version the user may not see print nothing and say why.
#include "db/Sql.h"
#include "documents/CurvaProposta.h"
#include "documents/Estradas.h"
#include "print/Impressao.h"
#include "session/Relogio.h"
#include "support/BancoTeste.h"
#include "support/DadosTecnica.h"
#include "support/Documentos.h"
#include "support/Formas.h"
#include "ui/Mensagens.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace vortiga;
using namespace vortiga::documentos;

// Prints the technical part through imprimeParteTecnica and checks the result together with the
// dialogs counted, the messages shown and whether a PDF was left. A test first calls abreBanco,
// which loads the proposal, then configuracao, which prepares the answer to the set-up, and then
// prints with the input from entrada. The database, message list and dialog counter are members
// shared by these helpers; init clears the last two, and cleanup removes the handler and closes
// the database.
class TstParteTecnica : public QObject {
    Q_OBJECT
    std::unique_ptr<teste::BancoTeste> banco;
    teste::Mensagens mensagens;
    QTemporaryDir pasta;
    // A member and not a local, because configuracao passes its address on and the count is made
    // later, during the print call.
    int dialogos = 0;

    // Opens a new database on the given backend and fills it with the technical proposal. cleanup
    // has already released the one used by the test before.
    void abreBanco(const std::string& backend)
    {
        banco = std::make_unique<teste::BancoTeste>(backend);
        teste::insereParteTecnica(banco->db());
    }

    // Builds the input for the proposal that insereParteTecnica stores. The version defaults to
    // "1"; versaoInexistenteAvisa passes another one to ask for a proposal that is not there.
    static EntradaParte entrada(quint8 idioma, const QString& versao = QStringLiteral("1"))
    {
        EntradaParte e;
        e.ctx.chave = {teste::kNumeroTecnica, versao};
        e.ctx.idioma = idioma;
        e.hoje = relogio::hoje();
        e.anexosTec = QStringList{QStringLiteral("Folha de dados"), QStringLiteral("Curvas características"),
                                  QStringLiteral("Lista de desenhos")};
        // Pads the annex list to 15 entries: the three names above are followed by twelve empty
        // strings.
        while (e.anexosTec.size() < 15)
            e.anexosTec << QString();
        return e;
    }

    // Gets the documents from documentosTecnicos instead of listing them, so the choice made from
    // the flags and the four painting plans is exercised too.
    static std::vector<DocTecnico> todos()
    {
        PartesProposta p;
        p.capaTec = p.complTec = p.dsheet = p.pintura = p.anexosTec = p.desenhos = p.pcq = true;
        return documentosTecnicos(p, {PlanoPintura::HV1, PlanoPintura::HV2, PlanoPintura::S, PlanoPintura::B});
    }

    // Prepares one print run and must be called before imprimeParteTecnica. aceita says whether
    // the set-up is accepted, and antes is an optional step handed on to imprimeEmPdf.
    void configuracao(const QString& arquivo, bool aceita = true, std::function<void()> antes = {})
    {
        // Removes any file from an earlier run, so that a file found afterwards can only come from
        // this one.
        QFile::remove(arquivo);
        dialogos = 0;
        teste::imprimeEmPdf(arquivo, aceita, &dialogos, std::move(antes));
    }

    QString arquivo(const QString& nome) const { return pasta.filePath(nome + QStringLiteral(".pdf")); }

private slots:
    void initTestCase()
    {
        teste::iniciaFormas(mensagens);
        QVERIFY(pasta.isValid());
    }

    void init()
    {
        teste::entraComo(teste::kAdministrador);
        mensagens.clear();
        dialogos = 0;
    }

    // The handler goes first, because it may hold a step that uses banco, as in
    // falhaDoBancoNaoImprime; only then is the database released.
    void cleanup()
    {
        impressao::defineTratadorConfiguracao(nullptr);
        banco.reset();
    }

    // The proposal exists here, so the Vazio comes from the empty list of documents and not from
    // missing data.
    void nadaEscolhidoSemDialogo()
    {
        abreBanco("sqlite");
        const QString pdf = arquivo(QStringLiteral("nada"));
        configuracao(pdf);
        QCOMPARE(imprimeParteTecnica(nullptr, entrada(0), {}), impressao::Resultado::Vazio);
        QCOMPARE(dialogos, 0);
        QVERIFY(mensagens.isEmpty());
        QVERIFY(!QFile::exists(pdf));
    }

    // Everything is ready to print and only the set-up is refused. The count of 1 tells this case
    // apart from the one above, where no dialog appears.
    void canceladoNaoImprime()
    {
        abreBanco("sqlite");
        const QString pdf = arquivo(QStringLiteral("cancelado"));
        configuracao(pdf, false);
        QCOMPARE(imprimeParteTecnica(nullptr, entrada(0), todos()), impressao::Resultado::Cancelado);
        QCOMPARE(dialogos, 1);
        QVERIFY(mensagens.isEmpty());
        QVERIFY(!QFile::exists(pdf));
    }

    // One row per language; the name serves for both the PDF and its pictures, so it has to be
    // unique.
    void parteEmPdf_data()
    {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QString>("nome");
        QTest::newRow("pt") << 0 << QStringLiteral("tecnica-pt");
        QTest::newRow("es") << 1 << QStringLiteral("tecnica-es");
        QTest::newRow("en") << 2 << QStringLiteral("tecnica-en");
    }

    // Prints the whole part and expects one dialog and no message. If messages do appear, their
    // texts are joined into the failure output.
    void parteEmPdf()
    {
        QFETCH(int, idioma);
        QFETCH(QString, nome);
        abreBanco("sqlite");
        const QString pdf = arquivo(nome);
        configuracao(pdf);
        QCOMPARE(imprimeParteTecnica(nullptr, entrada(quint8(idioma)), todos()), impressao::Resultado::Impresso);
        QCOMPARE(dialogos, 1);
        QVERIFY2(mensagens.isEmpty(), qPrintable(teste::textosMensagens(mensagens).join(QLatin1Char('\n'))));
        // At least: spare parts 1, annexes 1, drawings 2 + 1, test plan 2 + 1.
        QVERIFY2(teste::paginasPdf(pdf) >= 8, qPrintable(QString::number(teste::paginasPdf(pdf))));
        teste::capturaPdf(pdf, nome, 60);
    }

    // Limits the job to item 2 and to the test plan. That item has no tests, so nothing is printed
    // and the user gets a piece of information, not a warning or an error.
    void itemSemTestesDizPorque()
    {
        abreBanco("sqlite");
        const QString pdf = arquivo(QStringLiteral("item-sem-testes"));
        configuracao(pdf);
        EntradaParte e = entrada(0);
        e.ctx.linha = 2;
        QCOMPARE(imprimeParteTecnica(nullptr, e, {DocTecnico::Pcq}), impressao::Resultado::Vazio);
        QVERIFY(!QFile::exists(pdf));
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens[0].first, ui::TipoMensagem::Informacao);
    }

    void falhaDoBancoNaoImprime_data()
    {
        QTest::addColumn<QString>("backend");
        QTest::newRow("sqlite") << QStringLiteral("sqlite");
        QTest::newRow("postgres") << QStringLiteral("postgres");
    }

    // Makes a table disappear to force a database error in a job that would otherwise print, and
    // expects Falhou, one error message and no file.
    void falhaDoBancoNaoImprime()
    {
        QFETCH(QString, backend);
        EXIGE_BANCO(backend.toStdString());
        abreBanco(backend.toStdString());
        const QString pdf = arquivo(QStringLiteral("falha-") + backend);
        // The renaming is passed as the step antes, so it is not part of the data set-up done by
        // abreBanco.
        configuracao(pdf, true, [this] {
            db::exec(banco->db(), QStringLiteral("ALTER TABLE SIMPLES_PCQ RENAME TO SIMPLES_PCQ_FORA"));
        });
        QCOMPARE(imprimeParteTecnica(nullptr, entrada(0), todos()), impressao::Resultado::Falhou);
        // The name is put back ahead of the remaining checks, since a failed QVERIFY or QCOMPARE
        // returns from the slot at once.
        db::exec(banco->db(), QStringLiteral("ALTER TABLE SIMPLES_PCQ_FORA RENAME TO SIMPLES_PCQ"));
        QVERIFY(!QFile::exists(pdf));
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens[0].first, ui::TipoMensagem::Erro);
        QVERIFY2(mensagens[0].second.startsWith(QStringLiteral("A proposta técnica não foi impressa:")),
                 qPrintable(mensagens[0].second));
    }

    // Version "9" is not among the stored data. The result is Vazio with a warning, not Falhou,
    // because the query itself worked and merely found nothing.
    void versaoInexistenteAvisa()
    {
        abreBanco("sqlite");
        const QString pdf = arquivo(QStringLiteral("inexistente"));
        configuracao(pdf);
        QCOMPARE(imprimeParteTecnica(nullptr, entrada(0, QStringLiteral("9")), todos()), impressao::Resultado::Vazio);
        QVERIFY(!QFile::exists(pdf));
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens[0].first, ui::TipoMensagem::Aviso);
    }
};

// Generates main for this class; the moc include that follows supplies the meta-object code of a
// class declared in a source file.
QTEST_MAIN(TstParteTecnica)
#include "tst_parte_tecnica.moc"
