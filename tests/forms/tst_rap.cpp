// The forms of the hit-rate reports per coordinator, per division and by pump model: the required
// inputs in their order, a prefix that is not three digits, one preview per chosen coordinator with
// one factor question per foreign currency, a cancelled printer set-up, the previews in three
// languages (saved as PDF and, with VORTIGA_CAPTURAS, as pictures) and the window on a small screen.
#include "db/Sql.h"
#include "print/Impressao.h"
#include "print/Relatorios.h"
#include "reports/FormRapD.h"
#include "reports/FormRapI.h"
#include "reports/Abertura.h"
#include "reports/FormRapM.h"
#include "session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/Documentos.h"
#include "support/Formas.h"
#include "support/FormasEscopo.h"
#include "ui/RadioGroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace vortiga;

namespace {

// Binds twelve values to the twelve placeholders by position, so the value list must follow the
// column order. Every row gets the same date, version, client and project, so what places a row
// inside or outside a tested range is the first three characters of `numero`. COD_ORCAMENTISTA is
// the coordinator's code with a 1 appended: 9901 gives 99011.
void insereProposta(const QSqlDatabase& d, const char* numero, const char* status, const char* classe,
                    const char* coordenador, double total, double ganho, double perdido, double cancelado,
                    double aberto, const char* moeda)
{
    db::exec(d,
             "INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, STATUS, CLASSE_PROPOSTA, COD_COORDENADOR, "
             "COD_ORCAMENTISTA, NOME_FANTASIA, NOME_PROJETO, DATA_PROPOSTA, MOEDA, VALOR_TOTAL_PROPOSTA, VALOR_GANHO, "
             "VALOR_PERDIDO, VALOR_CANCELADO, VALOR_ABERTO) VALUES (?, '0', ?, ?, ?, ?, 'ZZ AGUAS', 'Adutora Norte', ?, "
             "?, ?, ?, ?, ?, ?)",
             {QString::fromLatin1(numero), QString::fromLatin1(status), QString::fromLatin1(classe),
              QString::fromLatin1(coordenador), QString::fromLatin1(coordenador) + "1", QDate(2018, 11, 5),
              QString::fromLatin1(moeda), total, ganho, perdido, cancelado, aberto});
}

} // namespace

// For each data row Qt Test runs init, the slot and cleanup, so the lists below start empty for
// every backend or language. cleanup drops `banco`, so a slot that needs data must call abreBanco
// itself before it builds a form.
class TstRap : public QObject {
    Q_OBJECT
    std::unique_ptr<teste::BancoTeste> banco;
    // Handed to iniciaFormas once and filled as the forms show messages; the text is the second
    // member of an entry. Slots that print several times clear it in between, so that a comparison
    // sees one run's messages.
    teste::Mensagens mensagens;
    QTemporaryDir pasta;
    // Copies of the documents passed to the preview handler, in order, so index 0 is the first
    // preview since the last clear. Check the size before indexing: a failed QCOMPARE leaves the
    // slot, and the access is not reached.
    std::vector<relatorio::Documento> previas;
    // The factor questions as text in the order they were asked; the comparisons depend on that
    // order as well as on the number of questions.
    QStringList perguntas;

    // Builds the data behind the expected figures: five proposals for coordinator 9901 and one for
    // 9902, both in division ZZ. In each proposal the won, lost, cancelled and open amounts add up
    // to the total, as in 200 = 50 + 150. A changed amount, currency or row count also changes the
    // expected totals, questions and the "1 of the 6" note.
    void abreBanco(const std::string& backend)
    {
        banco = std::make_unique<teste::BancoTeste>(backend);
        const QSqlDatabase d = banco->db();
        db::exec(d, "INSERT INTO DIV_VENDAS (ANO, COD_DIV_VENDAS, DIV_VENDAS) VALUES (2018, 'ZZ', 'Divisao de Teste')");
        db::exec(d, "INSERT INTO COORDENADOR (COD_COORDENADOR, NOME, SOBRENOME, COORDEN_ORCAMEN, COD_DIV_VENDAS) "
                    "VALUES ('9901', 'Ana', 'Souza', 'C', 'ZZ')");
        db::exec(d, "INSERT INTO COORDENADOR (COD_COORDENADOR, NOME, SOBRENOME, COORDEN_ORCAMEN, COD_DIV_VENDAS) "
                    "VALUES ('9902', 'Bruno', 'Lima', 'C', 'ZZ')");
        db::exec(d, "INSERT INTO CLIENTES (NOME_FANTASIA, SEGMENTO_MERCADO) VALUES ('ZZ AGUAS', 'SAN')");
        // Ana's five rows hold two amounts in R$, two in US$ and one in FPK. US$ occurs twice on
        // purpose of the count: a run in R$ must still ask for its factor once.
        insereProposta(d, "811ZZ00001", "GT", "C", "9901", 100, 100, 0, 0, 0, "R$");
        insereProposta(d, "811ZZ00002", "GP", "C", "9901", 200, 50, 150, 0, 0, "US$");
        insereProposta(d, "812ZZ00001", "PE", "P", "9901", 300, 0, 300, 0, 0, "US$");
        insereProposta(d, "812ZZ00002", "CA", "E", "9901", 400, 0, 0, 400, 0, "FPK");
        insereProposta(d, "902ZZ00001", "EM", "R", "9901", 100, 0, 0, 0, 100, "R$");
        // Bruno's one proposal is in FPK, so his preview needs one question, and an author tied to
        // 9902 reaches exactly one of the division's six proposals.
        insereProposta(d, "811ZZ00003", "GT", "C", "9902", 700, 700, 0, 0, 0, "FPK");
        // The percent sign is part of this stored model name. It lets the pump model report be
        // tested with a typed text that SQL's LIKE would otherwise read as a wildcard.
        db::exec(d,
                 "INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, MODELO, TAMANHO, QTD_BOMBAS, "
                 "VALOR_UNITARIO) VALUES ('811ZZ00001', '0', 1, 'ZZ%MOD', '32-160', 2, 1000)");
        db::exec(d,
                 "INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, MODELO, TAMANHO, QTD_BOMBAS, "
                 "VALOR_UNITARIO) VALUES ('811ZZ00002', '0', 1, 'ZZ%MOD', '40-200', 1, 300)");
        // The counterpart of the two lines above: ZZXMOD would match ZZ% as a pattern but does not
        // contain that text. Its price of 999 appears nowhere else in the data, so finding it in
        // the report would show that the percent sign worked as a wildcard.
        db::exec(d,
                 "INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, MODELO, TAMANHO, QTD_BOMBAS, "
                 "VALOR_UNITARIO) VALUES ('811ZZ00002', '0', 2, 'ZZXMOD', '40-200', 1, 999)");
    }

    // Fills the inputs except the coordinators and the print language, which the caller sets. The
    // database must be filled before the form is made, or findData returns -1 and no division is
    // selected. The range 811 to 902 takes in all six proposals of abreBanco.
    void preencheRapI(relatorios::TfRAPI* f)
    {
        f->dblcbDivisao->setCurrentIndex(f->dblcbDivisao->findData(QStringLiteral("ZZ")));
        f->cbMoeda->setEditText(QStringLiteral("R$"));
        f->ePrefInic->setText(QStringLiteral("811"));
        f->ePrefFinal->setText(QStringLiteral("902"));
    }

    // The PDF of a preview, and with VORTIGA_CAPTURAS its pictures.
    void guarda(const relatorio::Documento& doc, const QString& nome)
    {
        // A failed check in this helper returns from the helper alone: the test is marked as
        // failed, but the calling slot goes on with its next line. The name must differ between
        // calls within a slot, or a later PDF replaces an earlier one.
        const QString pdf = pasta.filePath(nome + QStringLiteral(".pdf"));
        QVERIFY(impressao::salvaDocumentoPdf(pdf, doc));
        QCOMPARE(teste::paginasPdf(pdf), int(doc.paginas.size()));
        teste::capturaPdf(pdf, nome, 60);
    }

private slots:
    void initTestCase()
    {
        teste::iniciaFormas(mensagens);
        QVERIFY(pasta.isValid());
    }

    void init()
    {
        teste::entraComo(teste::kAdministrador);
        sessao().Nome_Instalacao = QStringLiteral("WQB");
        mensagens.clear();
        previas.clear();
        perguntas.clear();
        // Collects the documents in place of a preview window, which would need someone to close
        // it. The lambda captures `this`, so cleanup takes it out again.
        impressao::defineTratadorVisualizacao(
            [this](QWidget*, const relatorio::Documento& d) { previas.push_back(d); });
        // Answers 2 to every factor question, which keeps the converted sums easy to follow: US$
        // 200 becomes R$ 400. A slot may install another answer after init, since the next init
        // puts this one back.
        relatorios::definePerguntadorFator([this](const gerencial::PerguntaFator& p) -> std::optional<QString> {
            perguntas << ui::traduzida(p.mensagem);
            return QStringLiteral("2");
        });
    }

    void cleanup()
    {
        // Handlers set during a slot must not last beyond it: they may refer to its local
        // variables, such as the counter `dialogos`. The database goes last, after the handlers.
        impressao::defineTratadorConfiguracao(nullptr);
        impressao::defineTratadorVisualizacao(nullptr);
        relatorios::definePerguntadorFator(nullptr);
        banco.reset();
    }

    // Each command of the menu opens its form over a disabled main window, enabled again on closing.
    void abertosPeloMenu_data() { teste::linhasBanco(); }
    void abertosPeloMenu()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        // The second text is the object name under which the form is looked up among the main
        // window's children; it equals the form's class name.
        const struct {
            const char *comando, *forma;
        } casos[] = {{"RAPI1", "TfRAPI"}, {"RAPD1", "TfRAPD"}, {"RAPM1", "TfRAPM"}};
        for (const auto& c : casos) {
            // A new main window for each command, so that findChild can meet no form left from the
            // round before.
            QWidget principal;
            principal.show();
            QVERIFY(relatorios::abreComando(QString::fromLatin1(c.comando), &principal));
            QWidget* f = principal.findChild<QWidget*>(QString::fromLatin1(c.forma));
            QVERIFY2(f, c.forma);
            QVERIFY(f->isVisible());
            QVERIFY(!principal.isEnabled());
            const QString capturas = qEnvironmentVariable("VORTIGA_CAPTURAS");
            if (!capturas.isEmpty())
                f->grab().save(QDir(capturas).filePath(QString::fromLatin1(c.forma) + QStringLiteral(".png")));
            // foraDaTela gives a text, and an empty one is expected; comparing it, rather than
            // testing it with QVERIFY, makes a failure print what it found.
            QCOMPARE(teste::foraDaTela(f), QString());
            f->close();
            // Deferred deletes normally wait until control returns to the event loop, which does
            // not happen inside a slot. Sending them here completes the closing before the main
            // window is checked and destroyed.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(principal.isEnabled());
        }
        QCOMPARE(teste::textosMensagens(mensagens), QStringList());
    }

    void exigidosDoRapI_data() { teste::linhasBanco(); }
    void exigidosDoRapI()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        teste::imprimeEmPdf(pasta.filePath(QStringLiteral("nada.pdf")));
        auto* f = new relatorios::TfRAPI(nullptr);
        f->show();
        QCOMPARE(f->windowTitle(), QStringLiteral("Aproveitamento de Propostas - Individual"));
        QCOMPARE(teste::foraDaTela(f), QString());
        // The defaults matter to the other slots: those that leave RadioGroup1 alone print in
        // Portuguese, its index 0.
        QCOMPARE(f->rgTipo->itemIndex(), 4);
        QCOMPARE(f->RadioGroup1->itemIndex(), 0);
        QVERIFY(f->findChild<QPushButton*>(QStringLiteral("BitBtn2")));
        const QStringList esperadas = {"Indique uma Divisão de Vendas.", "Indique uma Moeda.",
                                       "Indique um prefixo inicial.", "Indique um prefixo final.",
                                       "Indique ao menos um coordenador."};
        // Round i prints with the first i inputs filled and expects exactly one message, the one
        // for input i. The switch then supplies that input, so the sequence proves the order of
        // the checks as well as their texts.
        for (int i = 0; i < esperadas.size(); ++i) {
            mensagens.clear();
            f->imprime();
            QCOMPARE(teste::textosMensagens(mensagens), QStringList{esperadas[i]});
            switch (i) {
            case 0: f->dblcbDivisao->setCurrentIndex(f->dblcbDivisao->findData(QStringLiteral("ZZ"))); break;
            case 1: f->cbMoeda->setEditText(QStringLiteral("R$")); break;
            case 2: f->ePrefInic->setText(QStringLiteral("811")); break;
            case 3: f->ePrefFinal->setText(QStringLiteral("902")); break;
            // Round 4 asks for a coordinator and supplies none; the choice is made below, once the
            // list has been counted.
            default: break;
            }
        }
        // The division's coordinators; one added twice stays once.
        QCOMPARE(f->seletor->lista->count(), 2);
        // A chosen coordinator keeps its place in the list, so index 0 means 9901 both times. Were
        // it removed, the second call would add 9902. umaPreviaPorCoordenador relies on the same
        // rule when it adds 0 and then 1.
        f->seletor->adiciona(0);
        f->seletor->adiciona(0);
        QCOMPARE(f->seletor->escolhidos(), QStringList{"9901"});
        // A prefix that is not three digits: a message, nothing shown.
        f->ePrefInic->setText(QStringLiteral("8a1"));
        // "8a1" has the right length, so a check of the length alone would accept it. The other
        // inputs are filled by now, which leaves the letter as the one reason for a message.
        mensagens.clear();
        f->imprime();
        QCOMPARE(mensagens.size(), 1);
        QVERIFY(mensagens.front().second.startsWith(QStringLiteral("O prefixo inicial deve ter três algarismos")));
        QVERIFY(previas.empty());
        f->close();
    }

    // A run that finds no proposal says why: a role that reaches none is told so at once, before any
    // question or printer set-up (whatever the conditions); a role that reaches them is told that
    // none of the coordinator's meets the conditions.
    void semPropostasDizPorQue_data()
    {
        // The column names and types must agree with the QFETCH lines of the slot, which look them
        // up by name at run time.
        QTest::addColumn<std::string>("backend");
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("cargo");
        QTest::addColumn<QString>("mensagem");
        for (const std::string& b : teste::backends()) {
            const QString n = QString::fromStdString(b);
            // The backend's name begins the row name, which keeps the names distinct when the same
            // two roles are repeated for each backend.
            QTest::newRow(qPrintable(n + "-consulta"))
                << b << QStringLiteral("consulta") << QStringLiteral("S")
                << QStringLiteral("O seu cargo não dá acesso a propostas: o relatório não mostra nenhuma.");
            QTest::newRow(qPrintable(n + "-admin"))
                << b << QStringLiteral("admin") << QStringLiteral("A")
                << QStringLiteral("Nenhuma proposta do coordenador Ana Souza atende às condições escolhidas.");
        }
    }
    void semPropostasDizPorQue()
    {
        QFETCH(std::string, backend);
        QFETCH(QString, login);
        QFETCH(QString, cargo);
        QFETCH(QString, mensagem);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        // Replaces the administrator that init signed in. It comes before the form is made, so the
        // form is built and run under the role being tested.
        teste::entraComo({login, cargo, QString()});
        int dialogos = 0;
        teste::imprimeEmPdf(pasta.filePath(QStringLiteral("vazio.pdf")), true, &dialogos);
        auto* f = new relatorios::TfRAPI(nullptr);
        f->show();
        preencheRapI(f);
        // The lowest prefix in the data is 811, so the range 701 to 701 is valid input that
        // selects nothing. Both roles get the same inputs, and the message alone tells the two
        // cases apart.
        f->ePrefInic->setText(QStringLiteral("701")); // no proposal of the coordinator begins so
        f->ePrefFinal->setText(QStringLiteral("701"));
        f->seletor->adiciona(0);
        f->imprime();
        QCOMPARE(teste::textosMensagens(mensagens), QStringList{mensagem});
        QCOMPARE(dialogos, 0);
        // Ana does have proposals in US$ and FPK, but outside this range: the questions come from
        // the rows a run finds, not from all the coordinator's currencies.
        QVERIFY(perguntas.isEmpty());
        QVERIFY(previas.empty());
        f->close();
    }

    // Two coordinators: two previews, each with its own factor questions, one per foreign currency.
    void umaPreviaPorCoordenador_data() { teste::linhasBanco(); }
    void umaPreviaPorCoordenador()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        int dialogos = 0;
        teste::imprimeEmPdf(pasta.filePath(QStringLiteral("rapi.pdf")), true, &dialogos);
        auto* f = new relatorios::TfRAPI(nullptr);
        f->show();
        preencheRapI(f);
        f->seletor->adiciona(0);
        f->seletor->adiciona(1);
        f->imprime();
        QCOMPARE(teste::textosMensagens(mensagens), QStringList());
        // One printer set-up for each coordinator's preview, not one for the whole run.
        QCOMPARE(dialogos, 2);
        QCOMPARE(int(previas.size()), 2);
        // Ana's run asks for US$ and FPK; Bruno's asks for FPK again, because an answer given for
        // one coordinator is not carried over to the next.
        QCOMPARE(perguntas, (QStringList{"Digite o Fator de Conversão de US$ para R$.",
                                         "Digite o Fator de Conversão de FPK para R$.",
                                         "Digite o Fator de Conversão de FPK para R$."}));
        const relatorio::Pagina& p = previas[0].paginas.at(0);
        QVERIFY(p.paisagem);
        QCOMPARE(p.texto(QStringLiteral("QRLabel75")), QStringLiteral("RAP-I"));
        QCOMPARE(p.texto(QStringLiteral("coordenador")), QStringLiteral("Ana Souza"));
        // The printed list puts FPK before US$, the reverse of the order in which the questions
        // were asked.
        QVERIFY(p.texto(QStringLiteral("rotFator")).contains(QStringLiteral("de FPK => 2 / de US$ => 2")));
        QCOMPARE(p.texto(QStringLiteral("pagina")), QStringLiteral("1"));
        QVERIFY(p.textos().contains(QStringLiteral("2.000,00"))); // 100 + 400 + 600 + 800 + 100 (T)
        QCOMPARE(previas[1].paginas.at(0).texto(QStringLiteral("coordenador")), QStringLiteral("Bruno Lima"));
        // With a single currency the text is padded with 25 spaces before the closing bracket. The
        // comparison is exact, so the padding counts.
        QCOMPARE(previas[1].paginas.at(0).texto(QStringLiteral("rotFator")),
                 QStringLiteral("(Fator de Conversão: de FPK => 2") + QString(25, u' ') + QStringLiteral(")"));
        guarda(previas[0], QStringLiteral("rap_i_pt"));
        f->close();
    }

    // The factor question in the interface language, the factors typed in its number format, printed
    // in the English page's.
    void perguntaNaLinguaDaInterface_data() { teste::linhasIdioma(); }
    void perguntaNaLinguaDaInterface()
    {
        QFETCH(int, idioma);
        EXIGE_BANCO("sqlite");
        abreBanco("sqlite");
        // Typed in the interface's number format: a decimal point in English, a comma otherwise.
        relatorios::definePerguntadorFator([this, idioma](const gerencial::PerguntaFator& p) -> std::optional<QString> {
            // The translation must happen inside the handler, while the interface language is
            // still set; after the run the slot puts it back to Portuguese.
            perguntas << ui::traduzida(p.mensagem);
            return idioma == 2 ? QStringLiteral("5.5") : QStringLiteral("5,5");
        });
        sessao().Idioma_Sistema = static_cast<quint8>(idioma);
        teste::imprimeEmPdf(pasta.filePath(QStringLiteral("rapi-pergunta.pdf")));
        auto* f = new relatorios::TfRAPI(nullptr);
        f->show();
        preencheRapI(f);
        f->seletor->adiciona(0);
        // Print language and interface language are independent: the page is English in every row,
        // while the question follows `idioma`.
        f->RadioGroup1->setItemIndex(2);
        f->imprime();
        // Set back before the checks, since a failed check leaves the slot at once and the
        // language would stay changed for the slots that follow.
        sessao().Idioma_Sistema = 0;
        const char* const padroes[] = {"Digite o Fator de Conversão de %1 para %2.",
                                       "Ingrese el Factor de Conversión de %1 a %2.",
                                       "Enter the Conversion Factor from %1 to %2."};
        const QString padrao = QString::fromUtf8(padroes[idioma]);
        QCOMPARE(perguntas, (QStringList{padrao.arg(QStringLiteral("US$"), QStringLiteral("R$")),
                                         padrao.arg(QStringLiteral("FPK"), QStringLiteral("R$"))}));
        QCOMPARE(int(previas.size()), 1);
        const QString fator = previas[0].paginas.at(0).texto(QStringLiteral("rotFator"));
        // The typed "5,5" of Portuguese and Spanish is printed as "5.5", which shows that the
        // answer was read as a number and formatted anew for the English page.
        QVERIFY2(fator.contains(QStringLiteral("from FPK => 5.5 / from US$ => 5.5")), qPrintable(fator));
        f->close();
    }

    // A listing over two pages: the heading on each, the page number alone in the footer.
    void duasPaginas_data() { teste::linhasBanco(); }
    void duasPaginas()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        // Adds 25 numbers of the same length as the others: i = 7 gives 901ZZ10007, inside the
        // range 811 to 902. Every third row is won in full and the rest stay open. With Ana's five
        // rows from abreBanco the listing has 30, enough for a second page.
        for (int i = 0; i < 25; ++i)
            insereProposta(banco->db(), qPrintable(QStringLiteral("901ZZ1%1").arg(i, 4, 10, QLatin1Char('0'))),
                           i % 3 ? "EM" : "GT", i % 2 ? "P" : "C", "9901", 1000.0 + i, i % 3 ? 0 : 1000.0 + i, 0, 0,
                           i % 3 ? 1000.0 + i : 0, "R$");
        teste::imprimeEmPdf(pasta.filePath(QStringLiteral("duas.pdf")));
        auto* f = new relatorios::TfRAPI(nullptr);
        f->show();
        preencheRapI(f);
        f->seletor->adiciona(0);
        f->RadioGroup1->setItemIndex(2);
        f->imprime();
        QCOMPARE(int(previas.size()), 1);
        QCOMPARE(int(previas[0].paginas.size()), 2);
        for (int i = 0; i < 2; ++i) {
            const relatorio::Pagina& p = previas[0].paginas[std::size_t(i)];
            // The title is expected in Portuguese although the page is printed in English, so this
            // text must not be made to follow RadioGroup1.
            QCOMPARE(p.texto(QStringLiteral("qrlTitulo")), QStringLiteral("Aproveitamento de Propostas - Individual"));
            QCOMPARE(p.texto(QStringLiteral("pagina")), QString::number(i + 1));
        }
        // The summary comes after the last row and so stands on the second page, in the print
        // language.
        QVERIFY(previas[0].paginas[1].textos().contains(QStringLiteral("Hit Rate =>")));
        guarda(previas[0], QStringLiteral("rap_i_duas_paginas_en"));
        f->close();
    }

    void cancelaConfiguracao_data() { teste::linhasBanco(); }
    void cancelaConfiguracao()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        const QString pdf = pasta.filePath(QStringLiteral("cancelado.pdf"));
        // The false stands for a cancelled set-up. The inputs below are complete and match
        // proposals, so the run gets as far as the set-up and stops there, not at an earlier
        // check.
        teste::imprimeEmPdf(pdf, false);
        auto* f = new relatorios::TfRAPD(nullptr);
        f->show();
        f->dblcbDivisao->setCurrentIndex(f->dblcbDivisao->findData(QStringLiteral("ZZ")));
        f->cbMoeda->setEditText(QStringLiteral("R$"));
        f->ePrefInic->setText(QStringLiteral("811"));
        f->ePrefFinal->setText(QStringLiteral("902"));
        f->imprime();
        QVERIFY(previas.empty());
        QVERIFY(!QFile::exists(pdf));
        QCOMPARE(teste::textosMensagens(mensagens), QStringList());
        f->close();
    }

    // A role that reaches part of the division: the heading says so under the title, in the print
    // language, with how many of the division's proposals it reaches; an administrator's has no such
    // line.
    void alcanceParcialNoCabecalho_data() { teste::linhasIdioma(); }
    void alcanceParcialNoCabecalho()
    {
        QFETCH(int, idioma);
        EXIGE_BANCO("sqlite");
        abreBanco("sqlite");
        teste::imprimeEmPdf(pasta.filePath(QStringLiteral("parcial.pdf")));
        // Indexed by the print language. The six are the proposals of abreBanco within 811 to 902,
        // and the one reached is 811ZZ00003, the proposal of coordinator 9902.
        const char* esperados[] = {
            "Parcial: o cargo de lia alcança 1 das 6 propostas da divisão ZZ que o relatório seleciona; o relatório "
            "mostra só essas.",
            "Parcial: el cargo de lia alcanza 1 de las 6 propuestas de la división ZZ que el informe selecciona; el "
            "informe muestra solo esas.",
            "Partial: the role of lia reaches 1 of the 6 proposals of division ZZ that the report selects; the report "
            "shows only those."};
        for (const bool parcial : {true, false}) {
            previas.clear();
            // An author is a login, a role and a coordinator's code. The login appears in the
            // note, and the code 9902 limits what the role G reaches.
            teste::entraComo(parcial ? propostas::Autor{QStringLiteral("lia"), QStringLiteral("G"), QStringLiteral("9902")}
                                     : teste::kAdministrador);
            auto* f = new relatorios::TfRAPD(nullptr);
            f->show();
            f->dblcbDivisao->setCurrentIndex(f->dblcbDivisao->findData(QStringLiteral("ZZ")));
            f->cbMoeda->setEditText(QStringLiteral("R$"));
            f->ePrefInic->setText(QStringLiteral("811"));
            f->ePrefFinal->setText(QStringLiteral("902"));
            f->RadioGroup1->setItemIndex(idioma);
            f->imprime();
            QCOMPARE(int(previas.size()), 1);
            // For the administrator the named text must be empty, so the same lookup covers both
            // the presence of the line and its absence.
            QCOMPARE(previas[0].paginas.at(0).texto(QStringLiteral("notaAlcance")),
                     parcial ? QString::fromUtf8(esperados[idioma]) : QString());
            f->close();
        }
    }

    // RAP-I and RAP-D in the print languages; RAP-M in Portuguese.
    void tresLinguas_data() { teste::linhasBanco(); }
    void tresLinguas()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        teste::imprimeEmPdf(pasta.filePath(QStringLiteral("linguas.pdf")));
        // These three arrays share one index, which is also the item set in RadioGroup1: 0
        // Portuguese, 1 Spanish, 2 English.
        const char* const sufixos[] = {"pt", "es", "en"};
        const char* const aproveitamento[] = {"Aproveitamento =>", "Aprovechamiento =>", "Hit Rate =>"};
        const char* const colchete[] = {"(Fator de Conversão:", "(Factor de Conversion:", "(Convertion Factor:"};
        for (int idioma = 0; idioma < 3; ++idioma) {
            previas.clear();
            auto* f = new relatorios::TfRAPD(nullptr);
            f->show();
            QCOMPARE(f->windowTitle(), QStringLiteral("Aproveitamento de Propostas - por Divisão"));
            QCOMPARE(teste::foraDaTela(f), QString());
            f->dblcbDivisao->setCurrentIndex(f->dblcbDivisao->findData(QStringLiteral("ZZ")));
            f->cbMoeda->setEditText(QStringLiteral("R$"));
            f->ePrefInic->setText(QStringLiteral("811"));
            f->ePrefFinal->setText(QStringLiteral("902"));
            f->RadioGroup1->setItemIndex(idioma);
            f->imprime();
            QCOMPARE(int(previas.size()), 1);
            const relatorio::Pagina& p = previas[0].paginas.at(0);
            QCOMPARE(p.texto(QStringLiteral("QRLabel75")), QStringLiteral("RAP-D"));
            QVERIFY(p.textos().contains(QString::fromUtf8(aproveitamento[idioma])));
            QVERIFY(p.texto(QStringLiteral("rotFator")).startsWith(QString::fromUtf8(colchete[idioma])));
            guarda(previas[0], QStringLiteral("rap_d_") + QString::fromLatin1(sufixos[idioma]));
            f->close();

            // Cleared between the two forms so that each run is held to exactly one preview and
            // index 0 is its own.
            previas.clear();
            auto* i = new relatorios::TfRAPI(nullptr);
            i->show();
            preencheRapI(i);
            i->seletor->adiciona(0);
            i->RadioGroup1->setItemIndex(idioma);
            i->imprime();
            QCOMPARE(int(previas.size()), 1);
            QVERIFY(previas[0].paginas.at(0).textos().contains(QString::fromUtf8(aproveitamento[idioma])));
            guarda(previas[0], QStringLiteral("rap_i_") + QString::fromLatin1(sufixos[idioma]));
            i->close();
        }

        previas.clear();
        // The runs above asked for factors. Without this the later check that the pump model
        // report asks for none would fail on their questions.
        perguntas.clear();
        auto* m = new relatorios::TfRAPM(nullptr);
        m->show();
        QCOMPARE(m->windowTitle(), QStringLiteral("RAP por Modelo de Bomba"));
        QCOMPARE(teste::foraDaTela(m), QString());
        mensagens.clear();
        m->imprime();
        QCOMPARE(teste::textosMensagens(mensagens), QStringList{"Indique um prefixo inicial."});
        m->ePrefInic->setText(QStringLiteral("811"));
        mensagens.clear();
        m->imprime();
        QCOMPARE(teste::textosMensagens(mensagens), QStringList{"Indique um prefixo final."});
        m->ePrefFinal->setText(QStringLiteral("812"));
        // Typed with its percent sign, which has to be matched as a character: ZZ%MOD is found and
        // ZZXMOD is not.
        m->eModelo->setText(QStringLiteral("ZZ%"));
        mensagens.clear();
        m->imprime();
        QCOMPARE(teste::textosMensagens(mensagens), QStringList());
        // No question although a US$ line is found: this report converts nothing and totals each
        // currency by itself.
        QCOMPARE(perguntas, QStringList());
        QCOMPARE(int(previas.size()), 1);
        const QStringList t = previas[0].paginas.at(0).textos();
        QCOMPARE(t.count(QStringLiteral("Total =>")), 2); // R$ and US$ apart
        // The two lines found are priced at 1000 in R$ and 300 in US$, one for each of the two
        // totals.
        QVERIFY(t.contains(QStringLiteral("1.000,00")));
        QVERIFY(t.contains(QStringLiteral("300,00")));
        QVERIFY(!t.contains(QStringLiteral("999,00")));
        guarda(previas[0], QStringLiteral("rap_m_pt"));
        m->close();
    }
};

// Makes the application object that the widgets need and runs the private slots in their declared
// order. The class is defined in a source file, so its moc output has to be included after it.
QTEST_MAIN(TstRap)
#include "tst_rap.moc"
