// The complete-proposal form "Impressão da Proposta": the proposal list by role, the versions of
// the picked number (the highest chosen), the items and grid of the picked version, the menu
// states, and the data-sheet commands: a PDF and the message after a good job, nothing after
// Cancel, a message and no PDF when the database fails during the job or the user's role does not
// reach the proposal; both covers printed to a file carry every value as stored.
#include "db/Sql.h"
#include "documents/Abertura.h"
// The decline letter's header beside the covers' (Completa.h): two documents whose values went by
// one name broke the covers' printed values; this file no longer compiles if they share one again.
#include "documents/CartaDeclinio.h"
#include "documents/Completa.h"
#include "documents/Estradas.h"
#include "print/Impressao.h"
#include "session/Relogio.h"
#include "session/Sessao.h"
#include "translation/Dicionario.h"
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
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QComboBox>
#include <QFile>
#include <QMenuBar>
#include <QProcess>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace vortiga;
using documentos::TfCompleta;

using teste::escolhe;
using teste::itens;
using teste::paginasPdf;

namespace {

// The text of a PDF file as pdftotext reads it, its layout kept.
QString textoPdf(const QString& pdf)
{
    QProcess p;
    p.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

class TstCompleta : public QObject {
    Q_OBJECT
    std::unique_ptr<teste::BancoTeste> banco;
    teste::Mensagens mensagens;
    QTemporaryDir pasta;

    void abreBanco(const std::string& backend)
    {
        banco = std::make_unique<teste::BancoTeste>(backend);
        const QSqlDatabase d = banco->db();
        teste::inserePropostas(d, {{"T801", "0", "RE", "101", "101"}, {"T801", "1", "RE", "101", "101"},
                                   {"T801", "2", "EM", "101", "101"}, {"T802", "0", "EM", "20", "1011"},
                                   {"T803", "0", "DE", "101", "101"}, {"T804", "0", "RE", "20", "20"}});
        teste::insereLinhas(d, QStringLiteral("T801"), QStringLiteral("WQB-ETA"),
                            {{"2", 1, "H", "A"}, {"2", 2, "V", "M"}, {"2", 3, "H", "F"}, {"1", 1, "L", "A"}});
    }

    static QStringList deTeste(const QStringList& l)
    {
        QStringList r;
        for (const QString& n : l)
            if (n.startsWith(QLatin1String("T8")))
                r << n;
        return r;
    }

    // The form open on T801 with its highest version and item `item` picked.
    std::unique_ptr<TfCompleta> formNaProposta(int item)
    {
        auto f = std::make_unique<TfCompleta>();
        f->setAttribute(Qt::WA_DeleteOnClose, false);
        f->show();
        escolhe(f->cbNum_Proposta, QStringLiteral("T801"));
        if (item > 0)
            escolhe(f->cbLinha_Proposta, QString::number(item));
        return f;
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
        mensagens.clear();
    }

    void cleanup()
    {
        impressao::defineTratadorConfiguracao(nullptr);
        banco.reset();
    }

    void listaPorCargo_data()
    {
        QTest::addColumn<std::string>("backend");
        QTest::addColumn<QString>("cargo");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QStringList>("esperado");
        for (const std::string& b : teste::backends()) {
            const QString n = QString::fromStdString(b);
            // Role "O" by prefix (estimator 1011 among them), registered or issued only; "A" every status.
            QTest::newRow(qPrintable(n + "-O-101")) << b << QStringLiteral("O") << QStringLiteral("101")
                                                    << QStringList{"T801", "T802"};
            QTest::newRow(qPrintable(n + "-C-101")) << b << QStringLiteral("C") << QStringLiteral("101")
                                                    << QStringList{"T801"};
            QTest::newRow(qPrintable(n + "-A")) << b << QStringLiteral("A") << QStringLiteral("9")
                                                << QStringList{"T801", "T802", "T803", "T804"};
            QTest::newRow(qPrintable(n + "-X")) << b << QStringLiteral("X") << QStringLiteral("101") << QStringList{};
        }
    }

    void listaPorCargo()
    {
        QFETCH(std::string, backend);
        QFETCH(QString, cargo);
        QFETCH(QString, codigo);
        QFETCH(QStringList, esperado);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        teste::entraComo({QStringLiteral("Vortiga"), cargo, codigo});
        TfCompleta f;
        f.setAttribute(Qt::WA_DeleteOnClose, false);
        f.show();
        QCOMPARE(deTeste(itens(f.cbNum_Proposta)), esperado);
        QCOMPARE(f.windowTitle(), QStringLiteral("Impressão da Proposta"));
        // Until a proposal is picked only the follow-up sheet's neighbours help and exit are usable.
        for (const char* nome : {"Relatrios1", "PropostaTcnica1", "db", "FAP1"})
            QVERIFY2(!f.acaoMenu(QString::fromUtf8(nome))->isEnabled(), nome);
        for (const char* nome : {"Ajuda1", "sair1"})
            QVERIFY2(f.acaoMenu(QString::fromUtf8(nome))->isEnabled(), nome);
        QVERIFY(mensagens.isEmpty());
    }

    void versaoMaisAltaEEscolhida_data() { teste::linhasBanco(); }
    void versaoMaisAltaEEscolhida()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        sessao().Num_Proposta_Atual = QStringLiteral("T801");
        sessao().Versao_Proposta_Atual = QStringLiteral("1");
        TfCompleta f;
        f.setAttribute(Qt::WA_DeleteOnClose, false);
        f.show();
        // The session's proposal comes chosen with the session's version, its items and lines.
        QCOMPARE(f.cbNum_Proposta->currentText(), QStringLiteral("T801"));
        QCOMPARE(itens(f.Edit1), (QStringList{"2", "1", "0"}));
        QCOMPARE(f.Edit1->currentText(), QStringLiteral("1"));
        QCOMPARE(itens(f.cbLinha_Proposta), QStringList{"1"});
        QCOMPARE(f.DBGrid1->rowCount(), 1);

        // The user's pick of the number: the highest version.
        escolhe(f.cbNum_Proposta, QStringLiteral("T801"));
        QCOMPARE(itens(f.Edit1), (QStringList{"2", "1", "0"}));
        QCOMPARE(f.Edit1->currentText(), QStringLiteral("2"));
        QCOMPARE(itens(f.cbLinha_Proposta), (QStringList{"1", "2", "3"}));
        QCOMPARE(f.DBGrid1->rowCount(), 3);
        QCOMPARE(f.DBGrid1->columnCount(), 4);
        QCOMPARE(f.DBGrid1->item(1, 0)->text(), QStringLiteral("2"));
        QCOMPARE(f.DBGrid1->item(1, 1)->text(), QStringLiteral("T801"));
        QCOMPARE(f.DBGrid1->item(1, 2)->text(), QStringLiteral("2"));
        QCOMPARE(f.DBGrid1->item(1, 3)->text(), QStringLiteral("V"));
        for (const char* nome : {"Relatrios1", "PropostaTcnica1", "db", "FAP1"})
            QVERIFY2(f.acaoMenu(QString::fromUtf8(nome))->isEnabled(), nome);
        QVERIFY(!f.acaoMenu(QStringLiteral("ListadeDesenhos1"))->isEnabled());

        // Another version: its own lines only.
        escolhe(f.Edit1, QStringLiteral("1"));
        QCOMPARE(itens(f.cbLinha_Proposta), QStringList{"1"});
        QCOMPARE(f.DBGrid1->rowCount(), 1);
        QCOMPARE(f.DBGrid1->item(0, 3)->text(), QStringLiteral("L"));
        QCOMPARE(f.chave().versao, QStringLiteral("1"));

        escolhe(f.cbLinha_Proposta, QStringLiteral("1"));
        QVERIFY(f.acaoMenu(QStringLiteral("ListadeDesenhos1"))->isEnabled());
        QCOMPARE(f.item(), 1);

        // The print language and printer choices.
        f.rgIdioma->setItemIndex(2);
        QCOMPARE(sessao().Idioma_Impressao, quint8(2));
        QCOMPARE(f.idioma(), quint8(2));
        QCOMPARE(f.divisor(), 1);
        f.RadioButton2->setChecked(true);
        QCOMPARE(f.divisor(), 2);
        QVERIFY(mensagens.isEmpty());
    }

    void painelDasPartes_data() { teste::linhasBanco(); }
    void painelDasPartes()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        auto f = formNaProposta(0);
        QVERIFY(!f->pCompleta->isVisible());
        QVERIFY(!f->MemoIngles->isVisible());
        QCOMPARE(f->MemoIngles->toPlainText().split(QLatin1Char('\n')).size(), 7);
        f->acaoMenu(QStringLiteral("db"))->trigger();
        QVERIFY(f->pCompleta->isVisible());
        QVERIFY(f->partes().capaCom && f->partes().dsheet && f->partes().pcq);
        f->cbxPrecos->setChecked(false);
        QVERIFY(!f->partes().precos);
        f->BitBtn1->click();
        QVERIFY(!f->pCompleta->isVisible());
        QVERIFY(!f->partes().dsheet && !f->partes().capaCom);
        // OK starts the chain of editors with the commercial complement.
        sessao().Pasta_Rtf = pasta.path();
        f->acaoMenu(QStringLiteral("db"))->trigger();
        f->cbxPrecos->setChecked(false);
        f->btnOKComp->click();
        QVERIFY(!f->pCompleta->isVisible());
        QVERIFY(f->cadeiaAtiva());
        QVERIFY(mensagens.isEmpty());
    }

    void datasheetItemImprime_data() { teste::linhasBanco(); }
    void datasheetItemImprime()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        const QString arquivo = pasta.filePath(QString::fromStdString(backend) + QStringLiteral("-item.pdf"));
        QFile::remove(arquivo);
        int dialogos = 0;
        teste::imprimeEmPdf(arquivo, true, &dialogos);
        auto f = formNaProposta(1);
        f->acaoMenu(QStringLiteral("DatasheetItem1"))->trigger();
        QCOMPARE(dialogos, 1);
        QVERIFY(QFile::exists(arquivo));
        QCOMPARE(paginasPdf(arquivo), 1);
        QCOMPARE(teste::textosMensagens(mensagens), QStringList{"Folha de Dados enviada à impressora."});

        // The proposal: lines 1 (H) and 2 (V) of version 2; the follow-up-only line 3 is left out.
        QFile::remove(arquivo);
        mensagens.clear();
        f->acaoMenu(QStringLiteral("DatasheetProposta1"))->trigger();
        QVERIFY(QFile::exists(arquivo));
        QCOMPARE(paginasPdf(arquivo), 2);
        QCOMPARE(teste::textosMensagens(mensagens), QStringList{"Folha de Dados enviada à impressora."});

        // A follow-up-only item has no data sheet: the user is told why, no dialog.
        QFile::remove(arquivo);
        mensagens.clear();
        escolhe(f->cbLinha_Proposta, QStringLiteral("3"));
        f->acaoMenu(QStringLiteral("DatasheetItem1"))->trigger();
        QCOMPARE(dialogos, 2);
        QVERIFY(!QFile::exists(arquivo));
        QCOMPARE(mensagens.size(), 1);
        QVERIFY(mensagens.first().second.startsWith(QStringLiteral("Não há folha de dados a imprimir")));
    }

    // Both covers of the demo proposal printed to a file from the form's menu, in each language:
    // every value filled from the database prints as it is stored (the commercial cover passes
    // the titles and the division through the dictionary).
    void capasComOsValoresGravados_data() { teste::linhasBancoEIdioma(); }
    void capasComOsValoresGravados()
    {
        QFETCH(std::string, backend);
        QFETCH(int, idioma);
        EXIGE_BANCO(backend);
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        banco = std::make_unique<teste::BancoTeste>(backend);
        const QSqlDatabase d = banco->db();
        const QString numero =
            db::scalar(d, "SELECT NUM_PROPOSTA FROM PROPOSTA WHERE COMENTARIOS_PROPOSTA = ?",
                       {QStringLiteral("Proposta de demonstração da proposta completa.")})
                .toString();
        QVERIFY(!numero.isEmpty());
        const auto prop = db::first(d, "SELECT * FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = '0'", {numero});
        QVERIFY(prop);
        auto col = [](const std::optional<QSqlRecord>& r, const char* c) { return db::text(*r, QLatin1String(c)); };
        const auto cli = db::first(d, "SELECT * FROM CLIENTES WHERE NOME_FANTASIA = ?", {col(prop, "NOME_FANTASIA")});
        const auto coord =
            db::first(d, "SELECT * FROM COORDENADOR WHERE COD_COORDENADOR = ?", {col(prop, "COD_COORDENADOR")});
        QVERIFY(cli && coord);
        const auto div = db::first(d, "SELECT * FROM DIV_VENDAS WHERE COD_DIV_VENDAS = ? AND ANO = ?",
                                   {col(coord, "COD_DIV_VENDAS"), relogio::hoje().year()});
        const auto inst = db::first(d, "SELECT * FROM INSTALACAO WHERE NOME_FANTASIA = 'WQB'");
        QVERIFY(div && inst);
        const auto dic = Dicionario::le(d);
        // The stored values, each as the cover prints it.
        const QStringList comuns{
            col(cli, "RAZAO_SOCIAL"), col(cli, "ENDERECO1"), col(cli, "MUNICIPIO"), col(cli, "CEP"),
            col(cli, "UF") == QLatin1String("EX") ? col(cli, "PAIS") : col(cli, "UF"),
            col(prop, "NUM_SOLICITACAO_CLIENTE"), col(prop, "NUM_PROPOSTA"), col(prop, "NOME_PROJETO"),
            col(prop, "CONTATO"), col(div, "GERENTE"), col(coord, "NOME") + QLatin1Char(' ') + col(coord, "SOBRENOME"),
            col(inst, "RAZAO_SOCIAL"),
            col(inst, "MUNICIPIO") + QStringLiteral(", ") + relogio::hoje().toString(QStringLiteral("dd/MM/yyyy"))};
        QVERIFY(!col(cli, "RAZAO_SOCIAL").isEmpty() && !col(div, "GERENTE").isEmpty());
        const QStringList titulos{col(div, "CARGO"), col(coord, "CARGO"), col(div, "DIV_VENDAS")};

        auto f = std::make_unique<TfCompleta>();
        f->setAttribute(Qt::WA_DeleteOnClose, false);
        f->show();
        escolhe(f->cbNum_Proposta, numero);
        f->rgIdioma->setItemIndex(idioma);
        // The commercial cover, then the technical one.
        for (const char* comando : {"Modelo31", "Capa1"}) {
            const QString arquivo =
                pasta.filePath(QStringLiteral("capa-%1-%2-%3.pdf").arg(QLatin1String(comando)).arg(idioma).arg(
                    QString::fromStdString(backend)));
            QFile::remove(arquivo);
            int dialogos = 0;
            teste::imprimeEmPdf(arquivo, true, &dialogos);
            f->acaoMenu(QLatin1String(comando))->trigger();
            QCOMPARE(dialogos, 1);
            QVERIFY2(mensagens.isEmpty(), qPrintable(teste::textosMensagens(mensagens).join(QLatin1Char('\n'))));
            QCOMPARE(paginasPdf(arquivo), 1);
            // The printed lines, blanks between words made single.
            QStringList linhas;
            for (const QString& l : textoPdf(arquivo).split(QLatin1Char('\n')))
                linhas << l.simplified();
            const QString impresso = linhas.join(QLatin1Char('\n'));
            QStringList esperados = comuns;
            // Both covers print the titles and the division in the print language.
            for (const QString& t : titulos)
                esperados << dic->traduz(t, quint8(idioma));
            for (const QString& v : esperados)
                QVERIFY2(impresso.contains(v.simplified()),
                         qPrintable(QStringLiteral("%1: \"%2\" not printed in:\n%3").arg(QLatin1String(comando), v, impresso)));
            teste::capturaPdf(arquivo, QStringLiteral("capa_%1_%2").arg(QLatin1String(comando)).arg(idioma), 60);
        }
    }

    // A line of the version turned manual: "Datasheet Proposta" and the data-sheet section of the
    // complete proposal both print every line, the manual one by its one-page sheet.
    void linhaManualImprime_data() { teste::linhasBanco(); }
    void linhaManualImprime()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        teste::insereLinhas(banco->db(), QStringLiteral("T801"), QStringLiteral("WQB-ETA"), {{"2", 4, "H", "S"}});
        const QString arquivo = pasta.filePath(QString::fromStdString(backend) + QStringLiteral("-manual.pdf"));
        QFile::remove(arquivo);
        int dialogos = 0;
        teste::imprimeEmPdf(arquivo, true, &dialogos);
        auto f = formNaProposta(0);
        f->acaoMenu(QStringLiteral("DatasheetProposta1"))->trigger();
        QCOMPARE(dialogos, 1);
        QCOMPARE(paginasPdf(arquivo), 3); // lines 1 (H) and 2 (V), and the manual line 4
        QCOMPARE(teste::textosMensagens(mensagens), QStringList{"Folha de Dados enviada à impressora."});

        // The data-sheet section of the complete proposal.
        QFile::remove(arquivo);
        mensagens.clear();
        documentos::ContextoImpressao c =
            documentos::contextoDaProposta(db::database(), {QStringLiteral("T801"), QStringLiteral("2")}, 0, 1);
        c.partes.dsheet = true;
        QCOMPARE(documentos::imprimeCompostoFolhas(nullptr, c), impressao::Resultado::Impresso);
        QCOMPARE(dialogos, 2);
        QCOMPARE(paginasPdf(arquivo), 3);
    }

    void canceladoNadaImprime_data() { teste::linhasBanco(); }
    void canceladoNadaImprime()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        const QString arquivo = pasta.filePath(QString::fromStdString(backend) + QStringLiteral("-cancelado.pdf"));
        int dialogos = 0;
        teste::imprimeEmPdf(arquivo, false, &dialogos);
        auto f = formNaProposta(1);
        f->acaoMenu(QStringLiteral("DatasheetItem1"))->trigger();
        f->acaoMenu(QStringLiteral("DatasheetProposta1"))->trigger();
        QCOMPARE(dialogos, 2);
        QVERIFY(!QFile::exists(arquivo));
        QVERIFY(mensagens.isEmpty());
    }

    void falhaDoBancoDuranteOTrabalho_data() { teste::linhasBanco(); }
    void falhaDoBancoDuranteOTrabalho()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        const QString arquivo = pasta.filePath(QString::fromStdString(backend) + QStringLiteral("-falha.pdf"));
        QFile::remove(arquivo);
        auto f = formNaProposta(1);
        // The dictionary every sheet reads at the start of its job disappears after the set-up.
        teste::imprimeEmPdf(arquivo, true, nullptr, [this] {
            db::exec(banco->db(), QStringLiteral("ALTER TABLE DICIONARIO RENAME TO DICIONARIO_FORA"));
        });
        f->acaoMenu(QStringLiteral("DatasheetItem1"))->trigger();
        db::exec(banco->db(), QStringLiteral("ALTER TABLE DICIONARIO_FORA RENAME TO DICIONARIO"));
        QVERIFY(!QFile::exists(arquivo));
        QVERIFY(!QFile::exists(arquivo + QStringLiteral(".parcial")));
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens.first().first, ui::TipoMensagem::Erro);
        QVERIFY2(mensagens.first().second.startsWith(QStringLiteral("A folha de dados não foi impressa: ")),
                 qPrintable(mensagens.first().second));
    }

    void cargoSemAcessoAvisado_data() { teste::linhasBanco(); }
    void cargoSemAcessoAvisado()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        const QString arquivo = pasta.filePath(QString::fromStdString(backend) + QStringLiteral("-recusa.pdf"));
        int dialogos = 0;
        teste::imprimeEmPdf(arquivo, true, &dialogos);
        auto f = formNaProposta(1);
        // The user's rights are checked when the proposal is opened for print, not only in the list.
        teste::entraComo({QStringLiteral("Vortiga"), QStringLiteral("C"), QStringLiteral("20")});
        f->acaoMenu(QStringLiteral("DatasheetItem1"))->trigger();
        QCOMPARE(dialogos, 0);
        QVERIFY(!QFile::exists(arquivo));
        QCOMPARE(teste::textosMensagens(mensagens), QStringList{"O seu cargo não permite abrir a proposta T801 revisão 2."});
    }

    void estradaDaFolhaConfereDireitos_data() { teste::linhasBanco(); }
    void estradaDaFolhaConfereDireitos()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        const QString arquivo = pasta.filePath(QString::fromStdString(backend) + QStringLiteral("-estrada.pdf"));
        teste::imprimeEmPdf(arquivo);
        // The data-sheet road checks the user's right itself, whoever calls it.
        const documentos::ContextoImpressao c =
            documentos::contextoDaProposta(db::database(), {QStringLiteral("T801"), QStringLiteral("2")}, 0, 1);
        QVERIFY(!c.familias.vazio());
        teste::entraComo({QStringLiteral("Vortiga"), QStringLiteral("C"), QStringLiteral("20")});
        QCOMPARE(documentos::imprimeFolhasDados(nullptr, c), impressao::Resultado::Vazio);
        QVERIFY(!QFile::exists(arquivo));
        QCOMPARE(teste::textosMensagens(mensagens), QStringList{"O seu cargo não permite abrir a proposta T801 revisão 2."});
    }

    void abertaPelaPrincipal_data() { teste::linhasBanco(); }
    void abertaPelaPrincipal()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        teste::Tela1366 tela;
        QWidget principal;
        principal.show();
        documentos::abreCompleta(&principal);
        QVERIFY(!principal.isEnabled());
        TfCompleta* f = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* c = qobject_cast<TfCompleta*>(w))
                f = c;
        QVERIFY(f);
        QVERIFY(f->isVisible());
        QVERIFY(f->isMaximized());
        escolhe(f->cbNum_Proposta, QStringLiteral("T801"));
        // Screenshots of the form in Portuguese and English (VORTIGA_CAPTURAS), the part panel shown.
        f->acaoMenu(QStringLiteral("db"))->trigger();
        const QString fora = teste::foraDaTela(f, QStringLiteral("completa_pt_") + QString::fromStdString(backend));
        QVERIFY2(fora.isEmpty(), qPrintable(fora));
        sessao().Idioma_Sistema = 2;
        ui::Traduz_Form(f);
        QCOMPARE(f->windowTitle(), QStringLiteral("Proposal Printing"));
        QCOMPARE(f->menuBar()->actions().first()->text(), QStringLiteral("&Commercial Proposal"));
        const QString foraEn = teste::foraDaTela(f, QStringLiteral("completa_en_") + QString::fromStdString(backend));
        QVERIFY2(foraEn.isEmpty(), qPrintable(foraEn));
        sessao().Idioma_Sistema = 0;
        f->acaoMenu(QStringLiteral("sair1"))->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(principal.isEnabled());
    }
};

QTEST_MAIN(TstCompleta)
#include "tst_completa.moc"
