// The accessory catalogue register "Cadastro de Acessórios": choosing a code shows its item at once
// (so no item's fields are written onto another), the weight with a decimal comma, the prices shown
// and never written, a weight that is not a number refused, the delete after its question (refused
// when another workstation changed the item after the form read it), captions in three languages
// and the window on a 1366 x 768 screen.
#include "db/Sql.h"
#include "support/BancoTeste.h"
#include "support/Formas.h"
#include "support/FormasEscopo.h"
#include "ui/Mensagens.h"
#include "vendas/Abertura.h"
#include "vendas/Acessorios.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

using namespace vortiga;
using teste::escolhe;
using vendas::TfAcessorios;

// Drives the accessory form through its own widgets and then reads the table directly, so what the
// screen shows and what is stored are checked separately. Test slots run once per row of their
// data slot, the rows naming the database backend, and each run builds a fresh database with the
// same two items. The database has to be open before the form is created. The form is local to the
// test and is gone before the clean-up drops the database. Messages are collected in a shared list
// instead of being shown, and the tests count them to tell a refusal from a silent success.
class TstAcessorios : public QObject {
    Q_OBJECT
    std::unique_ptr<teste::BancoTeste> banco;
    teste::Mensagens mensagens;
    // Stands in for the application's main window. The opening function receives it, disables it
    // while the register is open and enables it again on closing.
    QWidget principal;

    void abreBanco(const std::string& backend)
    {
        banco = std::make_unique<teste::BancoTeste>(backend);
        const QSqlDatabase d = banco->db();
        // This item fills every field, with fractions that tell the display formats apart: the
        // weight is padded to two decimals, the prices are not.
        db::exec(d,
                 "INSERT INTO ACESSORIOS (COD_SYMIX, DESCRICAO_ACESSORIO, NORMA_ACESSORIO, ACESSORIO_PESO, "
                 "DESC_MATL_ACE, PRECO_UNITARIO_ACESSORIO, PRECO_UNITARIO_USS, PRECO_UNITARIO_FPK) "
                 "VALUES ('TST-001', 'VALVULA DE RETENCAO', 'DIN', 12.5, 'FOFO', 1000.5, 192.4, 780.39)");
        // Two prices are left out here, so a value left over from TST-001 would be visible in
        // those fields.
        db::exec(d,
                 "INSERT INTO ACESSORIOS (COD_SYMIX, DESCRICAO_ACESSORIO, NORMA_ACESSORIO, ACESSORIO_PESO, "
                 "DESC_MATL_ACE, PRECO_UNITARIO_ACESSORIO) VALUES ('TST-002', 'MANOMETRO', 'NBR', 1, 'INOX', 50)");
    }

    std::unique_ptr<TfAcessorios> abreForm()
    {
        auto f = std::make_unique<TfAcessorios>();
        // The unique_ptr owns the form. With delete-on-close left on, closing the window would
        // free it a second time.
        f->setAttribute(Qt::WA_DeleteOnClose, false);
        f->show();
        return f;
    }

    // Reads one stored column as text. A column name cannot be a bound parameter, so it is pasted
    // into the SQL and must be a literal from the test; the code is bound. NULL comes back as an
    // empty string, the same as empty text.
    QString coluna(const char* nome, const char* codigo)
    {
        return db::scalar(banco->db(), QStringLiteral("SELECT %1 FROM ACESSORIOS WHERE COD_SYMIX = ?").arg(nome),
                          {QString::fromLatin1(codigo)})
            .toString();
    }

private slots:
    void initTestCase() { teste::iniciaFormas(mensagens); }
    // Runs before every data row. The recorder is installed each time because the delete test
    // swaps in a handler of its own, which could otherwise outlive a failed run.
    void init()
    {
        teste::entraComo(teste::kAdministrador);
        mensagens.clear();
        teste::gravaMensagens(mensagens);
    }
    // Also runs after a failed check, which returns early from the test, so a language set there
    // cannot leak into the next row.
    void cleanup()
    {
        sessao().Idioma_Sistema = 0;
        banco.reset();
    }

    void escolhaCarrega_data() { teste::linhasBanco(); }
    void escolhaCarrega()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        auto f = abreForm();
        QCOMPARE(f->windowTitle(), QStringLiteral("Cadastro de Acessórios"));
        QCOMPARE(f->cbCod_Symix->currentIndex(), -1);
        QVERIFY(f->cbCod_Symix->findText(QStringLiteral("TST-001")) >= 0);
        QVERIFY(!f->ePreco_Unitario_Acessorio->isEnabled() && !f->ePreco_Unitario_Uss->isEnabled() &&
                !f->ePreco_Unitario_Fpk->isEnabled());
        // With no code chosen there is no item to write or delete, so both buttons must start
        // disabled.
        QVERIFY(!f->btnGravar->isEnabled() && !f->btnExcluir->isEnabled());

        escolhe(f->cbCod_Symix, QStringLiteral("TST-001"));
        QCOMPARE(f->eDescricao_Acessorio->text(), QStringLiteral("VALVULA DE RETENCAO"));
        QCOMPARE(f->eNorma_Acessorio->text(), QStringLiteral("DIN"));
        QCOMPARE(f->eAcessorio_Peso->text(), QStringLiteral("12,50"));
        QCOMPARE(f->eDesc_Matl_Ace->text(), QStringLiteral("FOFO"));
        QCOMPARE(f->ePreco_Unitario_Acessorio->text(), QStringLiteral("1000,5"));
        QCOMPARE(f->ePreco_Unitario_Uss->text(), QStringLiteral("192,4"));
        QCOMPARE(f->ePreco_Unitario_Fpk->text(), QStringLiteral("780,39"));
        QVERIFY(f->btnGravar->isEnabled());

        // Choosing another code replaces every field: a save writes that item's own fields.
        f->eDescricao_Acessorio->setText(QStringLiteral("TEXTO DIGITADO"));
        escolhe(f->cbCod_Symix, QStringLiteral("TST-002"));
        QCOMPARE(f->itemCarregado(), QStringLiteral("TST-002"));
        QCOMPARE(f->eDescricao_Acessorio->text(), QStringLiteral("MANOMETRO"));
        QCOMPARE(f->eAcessorio_Peso->text(), QStringLiteral("1,00"));
        QCOMPARE(f->ePreco_Unitario_Uss->text(), QString());
        // The save runs with TST-002 loaded. The text typed over TST-001 must reach neither row:
        // it was discarded when the second code was chosen.
        f->btnGravar->click();
        QCOMPARE(coluna("DESCRICAO_ACESSORIO", "TST-001"), QStringLiteral("VALVULA DE RETENCAO"));
        QCOMPARE(coluna("DESCRICAO_ACESSORIO", "TST-002"), QStringLiteral("MANOMETRO"));
        QCOMPARE(coluna("NORMA_ACESSORIO", "TST-002"), QStringLiteral("NBR"));
        QVERIFY(mensagens.isEmpty());
    }

    void gravacao_data() { teste::linhasBanco(); }
    void gravacao()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        auto f = abreForm();
        escolhe(f->cbCod_Symix, QStringLiteral("TST-001"));

        // A weight that is not a number: a message, nothing written.
        f->eAcessorio_Peso->setText(QStringLiteral("doze"));
        // A valid change goes along with the bad weight, so finding DIN still stored shows that
        // the whole save was refused and not just the weight.
        f->eNorma_Acessorio->setText(QStringLiteral("ISO"));
        f->btnGravar->click();
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens.last().second, QStringLiteral("O valor de \"Peso\" não é um número: \"doze\"."));
        QCOMPARE(f->focusWidget(), f->eAcessorio_Peso);
        QCOMPARE(coluna("NORMA_ACESSORIO", "TST-001"), QStringLiteral("DIN"));

        // The text has 45 characters. The first 19, "VALVULA DE RETENCAO", go to DESC_ACES and the
        // next 21, " PORTINHOLA DN 150 PN" with its leading blank, to TXT_ACES. The last five, "
        // 16 X", fit in neither and are kept only in the full description.
        const QString d45 = QStringLiteral("VALVULA DE RETENCAO PORTINHOLA DN 150 PN 16 X");
        f->eDescricao_Acessorio->setText(d45);
        f->eAcessorio_Peso->setText(QStringLiteral("7,75"));
        f->btnGravar->click();
        // The one message is still the earlier refusal; a successful save adds none.
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(coluna("DESCRICAO_ACESSORIO", "TST-001"), d45);
        QCOMPARE(coluna("DESC_ACES", "TST-001"), d45.left(19));
        QCOMPARE(coluna("TXT_ACES", "TST-001"), d45.mid(19, 21));
        QCOMPARE(coluna("NORMA_ACESSORIO", "TST-001"), QStringLiteral("ISO"));
        QCOMPARE(db::scalar(banco->db(), "SELECT ACESSORIO_PESO FROM ACESSORIOS WHERE COD_SYMIX = 'TST-001'").toDouble(),
                 7.75);
        // The price was on screen during the save, so an unchanged 192.4 shows that saving leaves
        // the price column alone.
        QCOMPARE(db::scalar(banco->db(), "SELECT PRECO_UNITARIO_USS FROM ACESSORIOS WHERE COD_SYMIX = 'TST-001'")
                     .toDouble(),
                 192.4);
        // After a save the fields (prices included) are empty until the next choice.
        QCOMPARE(f->cbCod_Symix->currentIndex(), -1);
        QCOMPARE(f->ePreco_Unitario_Acessorio->text(), QString());
        QCOMPARE(f->eDescricao_Acessorio->text(), QString());
        QVERIFY(!f->btnGravar->isEnabled());
    }

    // The weight is read as the interface writes numbers: "2.000" is two thousand kg in Portuguese,
    // "2,000.5" in English; an exponent is refused by name and nothing is written. What the field
    // shows on reopening is what is stored.
    void pesoLidoComoDigitado_data()
    {
        QTest::addColumn<std::string>("backend");
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<double>("guardado");
        QTest::addColumn<QString>("mostrado");
        for (const std::string& b : teste::backends()) {
            // Language 0 takes the dot as a thousands separator; reading it as a decimal point
            // would store 2 instead of 2000. The display has no grouping, hence "2000,00".
            QTest::newRow((b + "-pt").c_str()) << b << 0 << "2.000" << 2000.0 << "2000,00";
            QTest::newRow((b + "-en").c_str()) << b << 2 << "2,000.5" << 2000.5 << "2000.50";
        }
    }
    void pesoLidoComoDigitado()
    {
        QFETCH(std::string, backend);
        QFETCH(int, idioma);
        QFETCH(QString, digitado);
        QFETCH(double, guardado);
        QFETCH(QString, mostrado);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        sessao().Idioma_Sistema = quint8(idioma);
        auto f = abreForm();
        escolhe(f->cbCod_Symix, QStringLiteral("TST-001"));
        // An ordinary text-to-double conversion would accept this as 1000, so the form has to
        // reject the exponent itself.
        f->eAcessorio_Peso->setText(QStringLiteral("1e3"));
        f->btnGravar->click();
        QCOMPARE(mensagens.size(), 1);
        QVERIFY2(mensagens[0].second.contains(QStringLiteral("\"1e3\"")), qPrintable(mensagens[0].second));
        QCOMPARE(coluna("ACESSORIO_PESO", "TST-001").toDouble(), 12.5);
        // The refused save left the item loaded, so the weight can be corrected without choosing
        // the code again.
        f->eAcessorio_Peso->setText(digitado);
        f->btnGravar->click();
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(coluna("ACESSORIO_PESO", "TST-001").toDouble(), guardado);
        // The successful save cleared the choice; choosing the code again makes the field show the
        // stored number rather than the typed text.
        escolhe(f->cbCod_Symix, QStringLiteral("TST-001"));
        QCOMPARE(f->eAcessorio_Peso->text(), mostrado);
    }

    void exclusao_data() { teste::linhasBanco(); }
    void exclusao()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        auto f = abreForm();
        escolhe(f->cbCod_Symix, QStringLiteral("TST-002"));
        // Returning false answers No to the question, so the row must survive. The usual recorder
        // is put back afterwards, and its answer lets the delete go ahead.
        ui::defineTratadorMensagem([this](ui::TipoMensagem t, const QString& texto) {
            mensagens.append({t, texto});
            return false;
        });
        f->btnExcluir->click();
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens.last().second, QStringLiteral("Confirma Exclusão ?"));
        QCOMPARE(teste::conta("SELECT COUNT(*) FROM ACESSORIOS WHERE COD_SYMIX = 'TST-002'"), 1);
        teste::gravaMensagens(mensagens);
        // Another workstation changes the item after the form read it: the delete is refused with one
        // sentence, nothing is deleted and the form still shows the item.
        db::exec(banco->db(), "UPDATE ACESSORIOS SET NORMA_ACESSORIO = 'ISO' WHERE COD_SYMIX = 'TST-002'");
        mensagens.clear();
        f->btnExcluir->click();
        // Two messages are the question and then the refusal: the user confirms and the delete is
        // still stopped.
        QCOMPARE(mensagens.size(), 2);
        QCOMPARE(mensagens.last().second,
                 QStringLiteral("Nada foi excluído: outra gravação alterou o acessório TST-002 depois que esta tela leu "
                                "os dados. Escolha o registro de novo para ver o que está gravado."));
        QCOMPARE(teste::conta("SELECT COUNT(*) FROM ACESSORIOS WHERE COD_SYMIX = 'TST-002'"), 1);
        QCOMPARE(coluna("NORMA_ACESSORIO", "TST-002"), QStringLiteral("ISO"));
        QCOMPARE(f->eDescricao_Acessorio->text(), QStringLiteral("MANOMETRO"));
        // Chosen again, the item goes.
        escolhe(f->cbCod_Symix, QStringLiteral("TST-002"));
        // The new norm on screen shows that the item was read again, which is what allows the next
        // delete to pass.
        QCOMPARE(f->eNorma_Acessorio->text(), QStringLiteral("ISO"));
        f->btnExcluir->click();
        QCOMPARE(teste::conta("SELECT COUNT(*) FROM ACESSORIOS WHERE COD_SYMIX = 'TST-002'"), 0);
        QCOMPARE(f->cbCod_Symix->findText(QStringLiteral("TST-002")), -1);
        QCOMPARE(f->eDescricao_Acessorio->text(), QString());
        QCOMPARE(teste::conta("SELECT COUNT(*) FROM ACESSORIOS WHERE COD_SYMIX = 'TST-001'"), 1);
    }

    void idiomasETela_data() { teste::linhasBanco(); }
    void idiomasETela()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        // A named object lives until the end of the test; an unnamed temporary would be destroyed
        // on this same line.
        const teste::Tela1366 tela;
        vendas::abreAcessorios(&principal);
        QVERIFY(!principal.isEnabled());
        // The form deletes itself on closing. QPointer turns null at that moment, which the end of
        // the test relies on.
        QPointer<TfAcessorios> f = teste::janelaVisivel<TfAcessorios>();
        QVERIFY(f);
        escolhe(f->cbCod_Symix, QStringLiteral("TST-001"));
        // QLabel treats the ampersand as a shortcut mark only when it has a buddy; without one the
        // character is shown in the caption.
        for (QLabel* l : f->findChildren<QLabel*>())
            if (l->text().contains(QLatin1Char('&')))
                QVERIFY2(l->buddy(), qPrintable(l->objectName()));
        const QString fora = teste::foraDaTela(f, QStringLiteral("acessorios_pt_") + QString::fromStdString(backend));
        QVERIFY2(fora.isEmpty(), qPrintable(fora));

        const teste::Dicionario dic = teste::dicionario(banco->db());
        QStringList semLinha;
        for (int idioma : {1, 2}) {
            sessao().Idioma_Sistema = quint8(idioma);
            const QStringList erradas = teste::legendasErradas({f.data()}, dic, idioma, semLinha);
            QVERIFY2(erradas.isEmpty(), qPrintable(erradas.join(QLatin1Char('\n'))));
        }
        QVERIFY2(semLinha.isEmpty(), qPrintable(semLinha.join(QLatin1Char('\n'))));
        // The loop ended on language 2, so this title and the screen measurement after it are the
        // English ones.
        QCOMPARE(f->windowTitle(), QStringLiteral("Accessory Register"));
        const QString foraEn = teste::foraDaTela(f, QStringLiteral("acessorios_en_") + QString::fromStdString(backend));
        QVERIFY2(foraEn.isEmpty(), qPrintable(foraEn));
        sessao().Idioma_Sistema = 0;

        f->btnSair->click();
        // Deferred deletes wait for an event loop, and none is running here, so they are delivered
        // by hand before the pointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!f);
        QVERIFY(principal.isEnabled());
        QVERIFY(mensagens.isEmpty());
    }
};

// The moc include that follows is needed because the Q_OBJECT class is defined in a .cpp file and
// not in a header.
QTEST_MAIN(TstAcessorios)
#include "tst_acessorios.moc"
