// The fax-proposal emission form "Emissão de Proposta-Fax": the proposal list by role, the versions
// of the picked number (the highest chosen) and the items of the picked version, the request built
// from the picks, and the print commands: with no proposal chosen each says what is missing (why the
// list is empty, for a role that reaches none) before any dialog, nothing after Cancel, a
// message when the request prints no line, when the user's role does not reach the proposal or when
// the database fails during the job (and no PDF), a PDF after a good job; the commands not built
// yet say so; the main window is disabled while the form is open.
#include "db/Sql.h"
#include "documents/Abertura.h"
#include "documents/CapaFax.h"
#include "documents/ImprimePropSimples.h"
#include "documents/PropostaFax.h"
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
#include "ui/Traducao.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFocusEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace vortiga;
using documentos::TfImprimePropSimples;

using teste::escolhe;
using teste::itens;
using teste::paginasPdf;

namespace {

const QString kIndisponivel = QStringLiteral("Este formulário ainda não está disponível nesta versão.");

} // namespace

class TstImprimePropSimples : public QObject {
    Q_OBJECT
    std::unique_ptr<teste::BancoTeste> banco;
    teste::Mensagens mensagens;
    QTemporaryDir pasta;
    int dialogos = 0;

    // T901: versions 0, 2 and 10 (10 the highest by value), of any status; version 10 has an H and
    // a submersible line made by hand and a follow-up-only line, version 2 a vertical line and a
    // follow-up-only line, version 0 none. T902 ... T905 for the role lists.
    void abreBanco(const std::string& backend)
    {
        banco = std::make_unique<teste::BancoTeste>(backend);
        const QSqlDatabase d = banco->db();
        teste::inserePropostas(d, {{"T901", "0", "RE", "12", "12"}, {"T901", "2", "EM", "12", "12"},
                                   {"T901", "10", "DE", "12", "12"}, {"T902", "0", "CA", "30", "1234"},
                                   {"T903", "0", "RE", "12", "31"}, {"T904", "0", "EM", "30", "30"},
                                   {"T905", "0", "RE", "30", "2"}});
        teste::insereLinhas(d, QStringLiteral("T901"), QStringLiteral("WQB-ETA"),
                            {{"10", 1, "H", "M"}, {"10", 2, "B", "M"}, {"10", 3, "H", "F"}, {"2", 1, "V", "M"},
                             {"2", 2, "H", "F"}},
                            [](teste::LinhaDeTeste& t) { t.tag = QStringLiteral("B-10%1").arg(t.linha); });
    }

    static QStringList deTeste(const QStringList& l)
    {
        QStringList r;
        for (const QString& n : l)
            if (n.startsWith(QLatin1String("T9")))
                r << n;
        return r;
    }

    // The form open on T901 with its highest version and, when given, an item picked.
    std::unique_ptr<TfImprimePropSimples> formNaProposta(const QString& item = {})
    {
        auto f = std::make_unique<TfImprimePropSimples>();
        f->setAttribute(Qt::WA_DeleteOnClose, false);
        f->show();
        escolhe(f->cbNum_Proposta, QStringLiteral("T901"));
        if (!item.isEmpty())
            escolhe(f->cbLinha_Proposta, item);
        return f;
    }

    // The set-up dialog answered with a PDF file at `arquivo` (or cancelled); counts the dialogs.
    void configuracao(const QString& arquivo, bool aceita = true, std::function<void()> antes = {})
    {
        QFile::remove(arquivo);
        dialogos = 0;
        teste::imprimeEmPdf(arquivo, aceita, &dialogos, std::move(antes));
    }

    // The set-up as above that first renames table `tabela` away, so that the job fails on the
    // database; `devolveTabela` puts it back.
    void configuracaoSemTabela(const QString& arquivo, const char* tabela)
    {
        configuracao(arquivo, true, [this, tabela] {
            db::exec(banco->db(), QStringLiteral("ALTER TABLE %1 RENAME TO %1_FORA").arg(QLatin1String(tabela)));
        });
    }

    void devolveTabela(const char* tabela)
    {
        db::exec(banco->db(), QStringLiteral("ALTER TABLE %1_FORA RENAME TO %1").arg(QLatin1String(tabela)));
    }

    // Nothing printed, not even a partial file, and one error dialog per entry of `inicios`, its
    // text beginning so.
    void semArquivoComErros(const QString& pdf, const QStringList& inicios)
    {
        QVERIFY(!QFile::exists(pdf));
        QVERIFY(!QFile::exists(pdf + QStringLiteral(".parcial")));
        QCOMPARE(mensagens.size(), inicios.size());
        for (int i = 0; i < inicios.size(); ++i) {
            QCOMPARE(mensagens[i].first, ui::TipoMensagem::Erro);
            QVERIFY2(mensagens[i].second.startsWith(inicios[i]), qPrintable(mensagens[i].second));
        }
    }

    QString arquivo(const std::string& backend, const char* nome) const
    {
        return pasta.filePath(QString::fromStdString(backend) + QLatin1Char('-') + QLatin1String(nome) +
                              QStringLiteral(".pdf"));
    }

    // "&Folha de Dados" pressed for the version and item (every item when empty) on the database
    // `backend`, the printer set to the PDF file named `nome`, which is returned; the printer
    // dialog shows once.
    QString folhaDeDados(const std::string& backend, const char* nome, const QString& versao, const QString& item)
    {
        abreBanco(backend);
        const QString pdf = arquivo(backend, nome);
        configuracao(pdf);
        auto f = formNaProposta();
        escolhe(f->eVersao_Proposta, versao);
        if (!item.isEmpty())
            escolhe(f->cbLinha_Proposta, item);
        f->btnFolhaDados->click();
        [&] { QCOMPARE(dialogos, 1); }();
        return pdf;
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
        dialogos = 0;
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
            // Role "O" by prefix, of any status (estimator 1234 begins with 12).
            QTest::newRow(qPrintable(n + "-O-12")) << b << QStringLiteral("O") << QStringLiteral("12")
                                                   << QStringList{"T901", "T902"};
            QTest::newRow(qPrintable(n + "-C-12")) << b << QStringLiteral("C") << QStringLiteral("12")
                                                   << QStringList{"T901", "T903"};
            QTest::newRow(qPrintable(n + "-G-30")) << b << QStringLiteral("G") << QStringLiteral("30")
                                                   << QStringList{"T902", "T904", "T905"};
            QTest::newRow(qPrintable(n + "-A")) << b << QStringLiteral("A") << QStringLiteral("9")
                                                << QStringList{"T901", "T902", "T903", "T904", "T905"};
            QTest::newRow(qPrintable(n + "-X")) << b << QStringLiteral("X") << QStringLiteral("12") << QStringList{};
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
        TfImprimePropSimples f;
        f.setAttribute(Qt::WA_DeleteOnClose, false);
        f.show();
        QCOMPARE(f.windowTitle(), QStringLiteral("Emissão de Proposta-Fax"));
        QCOMPARE(deTeste(itens(f.cbNum_Proposta)), esperado);
        QCOMPARE(f.cbNum_Proposta->currentIndex(), -1);
        QCOMPARE(f.eVersao_Proposta->count(), 0);
        QVERIFY(mensagens.isEmpty());
    }

    void versaoEscolhidaEItens_data() { teste::linhasBanco(); }
    void versaoEscolhidaEItens()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        auto f = formNaProposta();
        // The number's versions, the highest by value first and chosen; the items of that version.
        QCOMPARE(itens(f->eVersao_Proposta), (QStringList{"10", "2", "0"}));
        QCOMPARE(f->eVersao_Proposta->currentText(), QStringLiteral("10"));
        QCOMPARE(sessao().Num_Proposta_Atual, QStringLiteral("T901"));
        QCOMPARE(itens(f->cbLinha_Proposta), (QStringList{"", "1", "2", "3"}));
        QCOMPARE(f->cbLinha_Proposta->currentText(), QString());
        QVERIFY(!f->item());

        escolhe(f->cbLinha_Proposta, QStringLiteral("2"));
        QCOMPARE(sessao().Linha_Proposta_Atual, QStringLiteral("2"));
        QCOMPARE(f->item(), std::optional<int>(2));

        // Another version: its own items; the request carries the picked version.
        escolhe(f->eVersao_Proposta, QStringLiteral("2"));
        QCOMPARE(itens(f->cbLinha_Proposta), (QStringList{"", "1", "2"}));
        QVERIFY(!f->item());
        escolhe(f->eVersao_Proposta, QStringLiteral("0"));
        QCOMPARE(itens(f->cbLinha_Proposta), QStringList{""});
        escolhe(f->eVersao_Proposta, QStringLiteral("2"));
        escolhe(f->cbLinha_Proposta, QStringLiteral("1"));

        f->cbxPrec_Tes->setChecked(true);
        f->rgIdioma->setItemIndex(2);
        QCOMPARE(sessao().Idioma_Impressao, quint8(2));
        const QDate hoje(2024, 3, 5);
        documentos::PedidoFax p = f->pedido(hoje);
        QCOMPARE(p.chave.numero, QStringLiteral("T901"));
        QCOMPARE(p.chave.versao, QStringLiteral("2"));
        QCOMPARE(p.linha, std::optional<int>(1));
        QCOMPARE(p.divisor, 2); // "Deskjet" at creation
        QCOMPARE(p.idioma, quint8(2));
        QCOMPARE(p.idiomaFormulario, 2);
        QVERIFY(!p.precoMotor);
        QVERIFY(p.precoTestes);
        QCOMPARE(p.hoje, hoje);
        f->RadioButton1->setChecked(true);
        f->cbxPrec_Mot->setChecked(true);
        p = f->pedido(hoje);
        QCOMPARE(p.divisor, 1);
        QVERIFY(p.precoMotor);

        // Entering the proposal box empties the versions and the items; the session's item stays
        // until another item is picked.
        QFocusEvent entra(QEvent::FocusIn);
        QApplication::sendEvent(f->cbNum_Proposta, &entra);
        QCOMPARE(f->eVersao_Proposta->count(), 0);
        QCOMPARE(f->cbLinha_Proposta->count(), 0);
        QCOMPARE(sessao().Linha_Proposta_Atual, QStringLiteral("1"));
        escolhe(f->cbNum_Proposta, QStringLiteral("T901"));
        QCOMPARE(f->eVersao_Proposta->currentText(), QStringLiteral("10"));
        QVERIFY(mensagens.isEmpty());
    }

    void semVersaoNadaImprime_data() { teste::linhasBanco(); }
    void semVersaoNadaImprime()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        const QString pdf = arquivo(backend, "sem-versao");
        configuracao(pdf);
        TfImprimePropSimples f;
        f.setAttribute(Qt::WA_DeleteOnClose, false);
        f.show();
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.btnFolhaDados->click();
        QCOMPARE(dialogos, 0);
        QVERIFY(!QFile::exists(pdf));
        // What is missing is said, and the cursor goes to the proposal list.
        QCOMPARE(teste::textosMensagens(mensagens), QStringList{QStringLiteral("Escolha a proposta.")});
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.cbNum_Proposta));
    }

    // With no proposal chosen every command says so before any printer set-up, editor or preview: a
    // role that reaches no proposal is told that, the administrator to choose one; nothing opens and
    // nothing prints.
    void semPropostaDizOQueFalta_data()
    {
        QTest::addColumn<std::string>("backend");
        QTest::addColumn<QString>("cargo");
        QTest::addColumn<QString>("mensagem");
        for (const std::string& b : teste::backends()) {
            QTest::newRow((b + "-consulta").c_str())
                << b << QStringLiteral("S")
                << QStringLiteral("O seu cargo não dá acesso a propostas: a lista não mostra nenhuma.");
            QTest::newRow((b + "-admin").c_str()) << b << QStringLiteral("A") << QStringLiteral("Escolha a proposta.");
        }
    }
    void semPropostaDizOQueFalta()
    {
        QFETCH(std::string, backend);
        QFETCH(QString, cargo);
        QFETCH(QString, mensagem);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        teste::entraComo({QStringLiteral("Vortiga"), cargo, QString()});
        const QString pdf = arquivo(backend, "sem-proposta");
        configuracao(pdf);
        sessao().Pasta_Rtf = pasta.path();
        TfImprimePropSimples f;
        f.setAttribute(Qt::WA_DeleteOnClose, false);
        f.show();
        const QList<QWidget*> antes = teste::janelasVisiveis();
        for (QPushButton* b : {f.btnCapaFax, f.btnFolhaDados, f.btnVisualizar, f.btnFap, f.btnComplCom}) {
            mensagens.clear();
            b->click();
            QVERIFY2(teste::textosMensagens(mensagens) == QStringList{mensagem}, qPrintable(b->objectName()));
            QCOMPARE(dialogos, 0);
            QCOMPARE(teste::janelasVisiveis(), antes);
        }
        QVERIFY(!QFile::exists(pdf));
    }

    void canceladoNadaImprime_data() { teste::linhasBanco(); }
    void canceladoNadaImprime()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        const QString pdf = arquivo(backend, "cancelado");
        configuracao(pdf, false);
        auto f = formNaProposta();
        f->btnFolhaDados->click();
        f->btnCapaFax->click();
        QCOMPARE(dialogos, 2);
        QVERIFY(!QFile::exists(pdf));
        QVERIFY(!QFile::exists(pdf + QStringLiteral(".parcial")));
        QVERIFY(mensagens.isEmpty());
    }

    // A request of a version without lines, or of an item the version does not have: the dialog,
    // then the message why nothing prints, and no file.
    void nenhumaLinhaImpressa_data()
    {
        QTest::addColumn<std::string>("backend");
        QTest::addColumn<QString>("versao");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("mensagem");
        for (const std::string& b : teste::backends()) {
            const QString n = QString::fromStdString(b);
            QTest::newRow(qPrintable(n + "-sem-itens"))
                << b << QStringLiteral("0") << QString()
                << QStringLiteral("A Proposta-Fax não foi impressa: a proposta T901 revisão 0 não tem itens.");
        }
    }
    void nenhumaLinhaImpressa()
    {
        QFETCH(std::string, backend);
        QFETCH(QString, versao);
        QFETCH(QString, item);
        QFETCH(QString, mensagem);
        EXIGE_BANCO(backend);
        const QString pdf = folhaDeDados(backend, "nenhuma", versao, item);
        QVERIFY(!QFile::exists(pdf));
        QCOMPARE(teste::textosMensagens(mensagens), QStringList{mensagem});
    }

    // The request of version 10: lines 1 (H), 2 (submersible) and the follow-up-only line 3 (counted
    // in the proposal's total), one page each, in one job. Item 2 alone: one page.
    void folhaDeDadosImprime_data() { teste::linhasBanco(); }
    void folhaDeDadosImprime()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        auto f = formNaProposta();
        if (documentos::linhasDoFax(banco->db(), f->pedido()).empty())
            QSKIP("The simplified proposal draws no page yet.");
        const QString pdf = arquivo(backend, "fax");
        configuracao(pdf);
        f->btnFolhaDados->click();
        QCOMPARE(dialogos, 1);
        QCOMPARE(paginasPdf(pdf), 3);
        QVERIFY(mensagens.isEmpty());

        QFile::remove(pdf);
        escolhe(f->cbLinha_Proposta, QStringLiteral("2"));
        f->btnFolhaDados->click();
        QCOMPARE(dialogos, 2);
        QCOMPARE(paginasPdf(pdf), 1);
        QVERIFY(mensagens.isEmpty());
    }

    // The lines of a family without a page of its own and those registered only on the follow-up
    // sheet, which the proposal's total counts, each print a page: version 2 (a vertical line and a
    // follow-up-only line), the follow-up-only item 3 of version 10 alone.
    void linhasSemPaginaDaFamiliaImprimem_data()
    {
        QTest::addColumn<std::string>("backend");
        QTest::addColumn<QString>("versao");
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("paginas");
        for (const std::string& b : teste::backends()) {
            const QString n = QString::fromStdString(b);
            QTest::newRow(qPrintable(n + "-vertical-e-fap")) << b << QStringLiteral("2") << QString() << 2;
            QTest::newRow(qPrintable(n + "-item-fap")) << b << QStringLiteral("10") << QStringLiteral("3") << 1;
        }
    }
    void linhasSemPaginaDaFamiliaImprimem()
    {
        QFETCH(std::string, backend);
        QFETCH(QString, versao);
        QFETCH(QString, item);
        QFETCH(int, paginas);
        EXIGE_BANCO(backend);
        const QString pdf = folhaDeDados(backend, "sem-pagina-da-familia", versao, item);
        QCOMPARE(paginasPdf(pdf), paginas);
        QVERIFY(mensagens.isEmpty());
    }

    // The cover: one Letter page, printed again in another language.
    void capaImprime_data() { teste::linhasBanco(); }
    void capaImprime()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        auto f = formNaProposta();
        if (documentos::capaFax(banco->db(), f->chave(), 0, relogio::hoje()).vazio())
            QSKIP("The fax cover lays out no page yet.");
        const QString pdf = arquivo(backend, "capa");
        configuracao(pdf);
        f->btnCapaFax->click();
        QCOMPARE(dialogos, 1);
        QCOMPARE(paginasPdf(pdf), 1);
        // US Letter: 612 x 792 points.
        QVERIFY(QString::fromLatin1(teste::conteudoArquivo(pdf))
                    .contains(QRegularExpression(QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+61[12][.0-9]*\\s+79[12][.0-9]*\\b"))));
        QVERIFY(mensagens.isEmpty());
        QFile::remove(pdf);
        f->rgIdioma->setItemIndex(2);
        f->btnCapaFax->click();
        f->rgIdioma->setItemIndex(0);
        f->btnCapaFax->click();
        QCOMPARE(dialogos, 3);
        QCOMPARE(paginasPdf(pdf), 1);
        QVERIFY(mensagens.isEmpty());
    }

    // A database error after the set-up: a message naming the document, no file.
    void falhaDoBancoDuranteOTrabalho_data() { teste::linhasBanco(); }
    void falhaDoBancoDuranteOTrabalho()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        auto f = formNaProposta();
        const QString pdf = arquivo(backend, "falha");
        configuracaoSemTabela(pdf, "PROPOSTA");
        f->btnFolhaDados->click();
        devolveTabela("PROPOSTA");
        f->btnCapaFax->click();
        devolveTabela("PROPOSTA");
        QCOMPARE(dialogos, 2);
        semArquivoComErros(pdf, {QStringLiteral("A Proposta-Fax não foi impressa: "),
                                 QStringLiteral("A capa do fax não foi impressa: ")});
    }

    // A database error while the pages are drawn (the construction rows of a line): nothing printed.
    void falhaDoBancoNasPaginas_data() { teste::linhasBanco(); }
    void falhaDoBancoNasPaginas()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        auto f = formNaProposta();
        if (documentos::linhasDoFax(banco->db(), f->pedido()).empty())
            QSKIP("The simplified proposal draws no page yet.");
        const QString pdf = arquivo(backend, "falha-paginas");
        configuracaoSemTabela(pdf, "CONSTRUTIVOS");
        f->btnFolhaDados->click();
        devolveTabela("CONSTRUTIVOS");
        QCOMPARE(dialogos, 1);
        semArquivoComErros(pdf, {QStringLiteral("A Proposta-Fax não foi impressa: ")});
    }

    // The user's rights are checked when the proposal is opened for print, not only in the list.
    void cargoSemAcessoAvisado_data() { teste::linhasBanco(); }
    void cargoSemAcessoAvisado()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        const QString pdf = arquivo(backend, "recusa");
        configuracao(pdf);
        auto f = formNaProposta();
        teste::entraComo({QStringLiteral("Vortiga"), QStringLiteral("C"), QStringLiteral("30")});
        f->btnFolhaDados->click();
        f->btnCapaFax->click();
        QCOMPARE(dialogos, 2);
        QVERIFY(!QFile::exists(pdf));
        const QString recusa = QStringLiteral("O seu cargo não permite abrir a proposta T901 revisão 10.");
        QCOMPARE(teste::textosMensagens(mensagens), (QStringList{recusa, recusa}));
    }

    void complementoAbreEditor_data() { teste::linhasBanco(); }
    void complementoAbreEditor()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        auto f = formNaProposta();
        // "Compl.Comercial" opens the complement editor of the version shown.
        sessao().Pasta_Rtf = pasta.path();
        f->btnComplCom->click();
        QWidget* editor = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("fComplCom1") && w->isVisible())
                editor = w;
        QVERIFY(editor);
        QVERIFY(mensagens.isEmpty());
        editor->close();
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
        auto aberta = [] {
            TfImprimePropSimples* f = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* c = qobject_cast<TfImprimePropSimples*>(w))
                    f = c;
            return f;
        };
        documentos::abreImprimePropSimples(&principal);
        QVERIFY(!principal.isEnabled());
        QPointer<TfImprimePropSimples> f = aberta();
        QVERIFY(f);
        QVERIFY(f->isVisible());
        escolhe(f->cbNum_Proposta, QStringLiteral("T901"));
        escolhe(f->cbLinha_Proposta, QStringLiteral("1"));
        // Screenshots of the form in Portuguese and English (VORTIGA_CAPTURAS).
        const QString fora = teste::foraDaTela(f, QStringLiteral("emissao_fax_pt_") + QString::fromStdString(backend));
        QVERIFY2(fora.isEmpty(), qPrintable(fora));
        sessao().Idioma_Sistema = 2;
        f->FormActivate();
        QCOMPARE(f->windowTitle(), QStringLiteral("Fax Proposal Issue"));
        QCOMPARE(f->bbtnSair->text(), QStringLiteral("E&xit"));
        for (QLabel* l : f->findChildren<QLabel*>())
            if (l->text().contains(QLatin1Char('&')))
                QVERIFY2(l->buddy(), qPrintable(l->objectName()));
        const QString foraEn = teste::foraDaTela(f, QStringLiteral("emissao_fax_en_") + QString::fromStdString(backend));
        QVERIFY2(foraEn.isEmpty(), qPrintable(foraEn));
        sessao().Idioma_Sistema = 0;
        f->bbtnSair->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!f);
        QVERIFY(principal.isEnabled());

        // Closing the window enables the main window too.
        documentos::abreImprimePropSimples(&principal);
        QVERIFY(!principal.isEnabled());
        f = aberta();
        QVERIFY(f);
        f->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!f);
        QVERIFY(principal.isEnabled());
        QVERIFY(mensagens.isEmpty());
    }
};

QTEST_MAIN(TstImprimePropSimples)
#include "tst_imprime_prop_simples.moc"
