// A stored text is shown whole in a field whose typing limit is the column width: the limit grows
// to the text, comes back to the column width for a shorter text, and the text read back is the
// one stored (so a load and a save without typing change nothing).
#include "ui/Componentes.h"
#include "ui/TextoInteiro.h"

#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

using namespace vortiga;

class TstTextoInteiro : public QObject {
    Q_OBJECT
private slots:
    void edit_data()
    {
        QTest::addColumn<int>("limite");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("limiteMostrado");
        QTest::newRow("shorter than the column") << 10 << QStringLiteral("ABC") << 10;
        QTest::newRow("as long as the column") << 5 << QStringLiteral("ABCDE") << 5;
        QTest::newRow("longer than the column") << 5 << QStringLiteral("ABCDEFGHIJ") << 10;
        QTest::newRow("empty") << 5 << QString() << 5;
    }
    void edit()
    {
        QFETCH(int, limite);
        QFETCH(QString, texto);
        QFETCH(int, limiteMostrado);
        QLineEdit e;
        e.setMaxLength(limite);
        ui::mostraTextoInteiro(&e, texto);
        QCOMPARE(e.text(), texto);
        QCOMPARE(e.maxLength(), limiteMostrado);
    }

    // A long value then a short one: the limit is the column width again for new typing.
    void limiteVoltaAoDaColuna()
    {
        QLineEdit e;
        e.setMaxLength(4);
        ui::mostraTextoInteiro(&e, QStringLiteral("123456789"));
        QCOMPARE(e.text(), QStringLiteral("123456789"));
        ui::mostraTextoInteiro(&e, QStringLiteral("12"));
        QCOMPARE(e.maxLength(), 4);
        QTest::keyClicks(&e, QStringLiteral("3456"));
        QCOMPARE(e.text(), QStringLiteral("1234"));
    }

    void comboEditavel()
    {
        QComboBox* c = ui::novoCombo(nullptr, "cbTeste", true);
        c->lineEdit()->setMaxLength(3);
        c->addItems({QStringLiteral("A"), QStringLiteral("B")});
        const QString guardado = QStringLiteral("TEXTO LONGO");
        ui::admiteTextoInteiro(c, guardado);
        c->setEditText(guardado);
        QCOMPARE(c->currentText(), guardado);
        QCOMPARE(c->lineEdit()->maxLength(), int(guardado.size()));
        ui::admiteTextoInteiro(c, QStringLiteral("A"));
        QCOMPARE(c->lineEdit()->maxLength(), 3);
        delete c;
    }

    // A pick-only list has no typing limit: nothing happens.
    void comboSoDeEscolha()
    {
        QComboBox c;
        ui::admiteTextoInteiro(&c, QStringLiteral("QUALQUER"));
        QVERIFY(!c.lineEdit());
    }
};

QTEST_MAIN(TstTextoInteiro)
#include "tst_texto_inteiro.moc"
