// Numeric fields: a field declared numeric reads what was typed in the interface language's format
// (Portuguese and Spanish "1.200,5", English "1,200.5"), shows a value in the same format, and refuses
// by name, once, what it cannot read, keeping the text as typed and the focus on the field; a grid
// cell declared numeric does the same and keeps its editor open.
#include "session/Sessao.h"
#include "support/Formas.h"
#include "ui/CampoNumero.h"
#include "ui/Mensagens.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <QtTest>

using namespace vortiga;

class TstCamposNumericos : public QObject {
    Q_OBJECT
    teste::Mensagens mensagens;

private slots:
    void initTestCase() { teste::iniciaFormas(mensagens); }
    void init()
    {
        sessao() = Sessao{};
        mensagens.clear();
    }

    // What a declared field reads, shows and refuses, in each interface language.
    void campoLeEMostraNoIdioma_data()
    {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<bool>("lido");
        QTest::addColumn<double>("valor");
        QTest::addColumn<QString>("mostrado");
        QTest::newRow("pt 1.200") << 0 << "1.200" << true << 1200.0 << "1200";
        QTest::newRow("pt 1.200,5") << 0 << "1.200,5" << true << 1200.5 << "1200,5";
        QTest::newRow("pt 1,5") << 0 << "1,5" << true << 1.5 << "1,5";
        QTest::newRow("pt 1.5") << 0 << "1.5" << false << 0.0 << "";
        QTest::newRow("pt 1e3") << 0 << "1e3" << false << 0.0 << "";
        QTest::newRow("pt -3") << 0 << "-3" << false << 0.0 << "";
        QTest::newRow("pt blanks") << 0 << " 7 " << true << 7.0 << "7";
        QTest::newRow("es 1.200,5") << 1 << "1.200,5" << true << 1200.5 << "1200,5";
        QTest::newRow("en 1,200.5") << 2 << "1,200.5" << true << 1200.5 << "1200.5";
        QTest::newRow("en 2.5") << 2 << "2.5" << true << 2.5 << "2.5";
        QTest::newRow("en 1,200") << 2 << "1,200" << true << 1200.0 << "1200";
        QTest::newRow("en 1,5") << 2 << "1,5" << false << 0.0 << "";
    }
    void campoLeEMostraNoIdioma()
    {
        QFETCH(int, idioma);
        QFETCH(QString, digitado);
        QFETCH(bool, lido);
        QFETCH(double, valor);
        QFETCH(QString, mostrado);
        sessao().Idioma_Sistema = quint8(idioma);
        QWidget janela;
        auto* outro = new QLineEdit(&janela);
        auto* e = ui::declaraNumero(new QLineEdit(&janela), numero::Campo::decimal(), QStringLiteral("Peso"));
        QVERIFY(ui::ehCampoNumero(e));
        QVERIFY(!ui::ehCampoNumero(outro));
        outro->setFocus();
        QTest::keyClicks(e, digitado);
        QCOMPARE(e->text(), digitado); // nothing typed is dropped
        const std::optional<double> v = ui::leValor(e);
        QCOMPARE(v.has_value(), lido);
        if (lido) {
            QCOMPARE(*v, valor);
            QVERIFY(mensagens.isEmpty());
            ui::mostraNumero(e, *v);
            QCOMPARE(e->text(), mostrado);
            QCOMPARE(ui::leValor(e), v); // what it shows reads back as the same value
        } else {
            QCOMPARE(mensagens.size(), 1);
            QCOMPARE(mensagens[0].first, ui::TipoMensagem::Aviso);
            QVERIFY2(mensagens[0].second.contains(QLatin1String("\"") + digitado.trimmed() + QLatin1String("\"")),
                     qPrintable(mensagens[0].second));
            QCOMPARE(e->text(), digitado);             // kept as typed
            QCOMPARE(janela.focusWidget(), e);         // the focus back on the field
            // The same refusal met again with nothing done since is not shown twice.
            QVERIFY(!ui::leValor(e));
            QCOMPARE(mensagens.size(), 1);
        }
    }

    // A refusal names the field by its caption in the interface language.
    void recusaNomeiaOCampo()
    {
        sessao().Idioma_Sistema = 2;
        QLineEdit e;
        ui::declaraNumero(&e, numero::Campo::inteiro(), QStringLiteral("Quantidade"));
        e.setText(QStringLiteral("1.5"));
        QVERIFY(!ui::leInteiro(&e));
        QCOMPARE(mensagens.size(), 1);
        QVERIFY2(mensagens[0].second.contains(QLatin1String("whole numbers")), qPrintable(mensagens[0].second));
        mensagens.clear();
        e.setText(QStringLiteral("99999999999"));
        QVERIFY(!ui::leInteiro(&e));
        QCOMPARE(mensagens.size(), 1);
        QVERIFY2(mensagens[0].second.contains(QLatin1String("2,147,483,647")), qPrintable(mensagens[0].second));
    }

    // A grid cell declared numeric reads through the same reader; a refused text keeps its editor
    // open, as typed, and changes nothing.
    void celulaDaGrade()
    {
        sessao().Idioma_Sistema = 2;
        QStandardItemModel modelo(1, 2);
        modelo.setData(modelo.index(0, 0), QStringLiteral("Motor"));
        modelo.setData(modelo.index(0, 1), QStringLiteral("10"));
        QTableView vista;
        vista.setModel(&modelo);
        vista.setItemDelegate(new ui::DelegadoNumero(
            [](const QModelIndex& i) -> std::optional<ui::CampoNumero> {
                if (i.column() == 1)
                    return ui::CampoNumero{numero::Campo::decimal(2), QStringLiteral("Preço")};
                return std::nullopt;
            },
            &vista));
        vista.show();
        QVERIFY(QTest::qWaitForWindowExposed(&vista));
        QWidget* editor = teste::digitaNaCelula(&vista, modelo.index(0, 1), QStringLiteral("1,5"));
        QVERIFY(editor);
        QVERIFY(ui::ehCampoNumero(editor));
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(modelo.data(modelo.index(0, 1)).toString(), QStringLiteral("10"));
        QCOMPARE(vista.indexWidget(modelo.index(0, 1)), editor);
        QCOMPARE(static_cast<QLineEdit*>(editor)->text(), QStringLiteral("1,5"));
        static_cast<QLineEdit*>(editor)->setText(QStringLiteral("1,200.5"));
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(modelo.data(modelo.index(0, 1)).toString(), QStringLiteral("1,200.5"));
    }
};

QTEST_MAIN(TstCamposNumericos)
#include "tst_campos_numericos.moc"
