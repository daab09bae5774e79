// The manual lines of the demo database used as a new user would: on the demo's registered
// proposal with eight free items, one new item per family (horizontal, submersible, drainage,
// engine-driven by name and by catalogue letter, valve, submersa): model and size, duty data,
// scope boxes, the catalogue prices, a price typed into the sheet, "Gravar"; the line reopened
// unchanged shows every field and sheet cell as saved, and saved again writes the same rows; the
// data sheet printed to PDF; "Excluir Item" names the price the line is stored at and leaves the
// proposal's totals as they were before the line; "FAP" issues the proposal only after its output.
// The horizontal line goes through the header "Proposta Manual Simplificada" with its real editor.
#include "db/Sql.h"
#include "manual/Cabecalho.h"
#include "manual/EditorManual.h"
#include "manual/PropSimples.h"
#include "manual/VisaoPlanilha.h"
#include "pricing/Decimal.h"
#include "print/Impressao.h"
#include "session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/Documentos.h"
#include "support/Formas.h"
#include "support/FormasEscopo.h"
#include "text/Numero.h"
#include "ui/Mensagens.h"
#include "ui/RadioGroup.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace vortiga;
using manual::CabecalhoLinha;
using manual::EditorManual;

namespace {

// Everything a user sees on the editor, name by name: texts, ticks, choices, lists and enabled
// states of the data pages, the unit labels and every cell of the price sheet.
QStringList retrato(EditorManual& ed)
{
    QStringList r;
    auto nomeado = [](QObject* o) { return !o->objectName().isEmpty() && !o->objectName().startsWith(QLatin1String("qt_")); };
    for (QLineEdit* e : ed.findChildren<QLineEdit*>())
        if (nomeado(e))
            r << QStringLiteral("%1=%2 %3").arg(e->objectName(), e->text()).arg(int(e->isEnabled()));
    for (QComboBox* c : ed.findChildren<QComboBox*>())
        if (nomeado(c))
            r << QStringLiteral("%1=%2 %3 [%4]")
                     .arg(c->objectName(), c->currentText())
                     .arg(int(c->isEnabled()))
                     .arg(teste::itens(c).join(QLatin1Char('|')));
    for (QCheckBox* c : ed.findChildren<QCheckBox*>())
        if (nomeado(c))
            r << QStringLiteral("%1=%2 %3").arg(c->objectName()).arg(int(c->isChecked())).arg(int(c->isEnabled()));
    for (ui::RadioGroup* g : ed.findChildren<ui::RadioGroup*>())
        if (nomeado(g))
            r << QStringLiteral("%1=%2 %3").arg(g->objectName()).arg(g->itemIndex()).arg(int(g->isEnabled()));
    // The notice of the last price search is no stored value: it speaks of that search only.
    for (QLabel* l : ed.findChildren<QLabel*>())
        if (l->objectName().startsWith(QLatin1String("lbl")) && l->objectName() != QLatin1String("lblSemUPK"))
            r << QStringLiteral("%1=%2").arg(l->objectName(), l->text());
    if (auto* pl = ed.findChild<manual::VisaoPlanilha*>(QStringLiteral("plPrecos"))) {
        QAbstractItemModel* m = pl->model();
        for (int i = 0; i < m->rowCount(); ++i) {
            QStringList celulas;
            for (int j = 0; j < m->columnCount(); ++j)
                celulas << m->data(m->index(i, j), Qt::DisplayRole).toString();
            r << QStringLiteral("planilha %1: %2").arg(i).arg(celulas.join(QLatin1Char('|')));
        }
    }
    r.sort();
    return r;
}

// The rows of `tabela` for the line (every column but DATA_LINHA), as sorted texts.
QStringList linhas(const QSqlDatabase& d, const QString& tabela, const QString& numero, int linha)
{
    QSqlQuery q(d);
    q.prepare(QStringLiteral("SELECT * FROM %1 WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = '0' AND LINHA_PROPOSTA = ?")
                  .arg(tabela));
    q.addBindValue(numero);
    q.addBindValue(linha);
    if (!q.exec())
        qWarning() << tabela << q.lastError().text();
    QStringList r;
    while (q.next()) {
        const QSqlRecord rec = q.record();
        QStringList v;
        for (int i = 0; i < rec.count(); ++i)
            if (rec.fieldName(i).compare(QLatin1String("DATA_LINHA"), Qt::CaseInsensitive) != 0)
                v << rec.fieldName(i).toUpper() + QLatin1Char('=') + rec.value(i).toString();
        v.sort();
        r << v.join(QLatin1Char(';'));
    }
    r.sort();
    return r;
}

QStringList todasAsLinhas(const QSqlDatabase& d, const QString& numero, int linha)
{
    QStringList r;
    for (const char* t : {"LINHA_PROPOSTA", "HORIZONTAL", "SUBMERSIVEL", "SUBMERSA", "ACESSORIO_LIN_PROPOSTA"})
        for (const QString& l : linhas(d, QLatin1String(t), numero, linha))
            r << QLatin1String(t) + QLatin1String(": ") + l;
    return r;
}

// A duty value for a field, by what its name asks for.
QString valorPara(const QString& nome)
{
    if (nome.contains(QLatin1String("Rotacao"), Qt::CaseInsensitive))
        return QStringLiteral("1750");
    if (nome.contains(QLatin1String("Frequencia"), Qt::CaseInsensitive))
        return QStringLiteral("60");
    if (nome.contains(QLatin1String("Obs"), Qt::CaseInsensitive))
        return QStringLiteral("ensaio");
    return QStringLiteral("12,5");
}

} // namespace

class TstEnsaioManual : public QObject {
    Q_OBJECT
    std::unique_ptr<teste::BancoTeste> banco;
    teste::Mensagens mensagens;
    QTemporaryDir pasta;
    QString numero;

    void abreBanco(const std::string& backend)
    {
        banco = std::make_unique<teste::BancoTeste>(backend);
        numero = db::scalar(banco->db(),
                            "SELECT NUM_PROPOSTA FROM PROPOSTA WHERE STATUS = 'RE' AND QUANTIDADE_ITENS = 8 AND "
                            "NUM_SOLICITACAO_CLIENTE = 'RFQ-2230'")
                     .toString();
    }

    QString status() const
    {
        return db::scalar(banco->db(), "SELECT STATUS FROM PROPOSTA WHERE NUM_PROPOSTA = ?", {numero}).toString();
    }

    // The header of a new item of the demo proposal for `modelo` at its first size.
    CabecalhoLinha cabecalho(const QString& modelo, int item) const
    {
        CabecalhoLinha c;
        c.numero = numero;
        c.versao = QStringLiteral("0");
        c.linha = item;
        c.tag = QStringLiteral("P-%1").arg(item);
        c.qtdBombas = QStringLiteral("1");
        c.modelo = modelo;
        c.tamanho = db::scalar(banco->db(), "SELECT MIN(TAMANHO) FROM CONSTRUTIVOS WHERE MODELO = ?", {modelo}).toString();
        c.padraoUnitario = QStringLiteral("SI");
        c.tipoDatasheet =
            db::scalar(banco->db(), "SELECT TIPO_DATASHEET FROM MODELO_BOMBAS WHERE MODELO = ?", {modelo}).toString();
        c.letraEditor = manual::letraEditor(modelo, c.tipoDatasheet);
        return c;
    }

    QString modeloDaLetra(QChar letra) const { return teste::modeloManual(banco->db(), letra); }

    template <class T>
    static T* filho(QWidget* w, const QString& nome)
    {
        T* f = w->findChild<T*>(nome);
        if (!f)
            qWarning() << "no widget" << nome;
        return f;
    }

    static void clica(QWidget* ed, const char* botao)
    {
        auto* b = filho<QPushButton>(ed, QLatin1String(botao));
        QVERIFY2(b && b->isEnabled(), botao);
        b->click();
    }

    // Types the duty data of the first page, ticks two scope boxes, prices the sheet and saves.
    void preencheEGrava(EditorManual& ed)
    {
        const manual::Descritor& d = manual::familia(ed.estado().cab.letraEditor)->descritor();
        ed.paginas()->setCurrentIndex(0);
        for (const manual::Controle& c : d.paginas[0].controles) {
            if (c.tipo == manual::TipoControle::Edit) {
                auto* e = ed.findChild<QLineEdit*>(c.nome);
                if (e && e->isEnabled() && !e->isReadOnly() && e->text().isEmpty())
                    QTest::keyClicks(e, valorPara(c.nome));
            } else if (c.tipo == manual::TipoControle::Combo || c.tipo == manual::TipoControle::ComboLista) {
                auto* cb = ed.findChild<QComboBox*>(c.nome);
                if (cb && cb->isEnabled() && cb->currentText().isEmpty() && cb->count() > 0)
                    cb->setCurrentIndex(0);
            }
        }
        // Two scope boxes of the last data page.
        ed.paginas()->setCurrentIndex(3);
        int marcadas = 0;
        for (const manual::Controle& c : d.paginas[3].controles) {
            if (c.tipo != manual::TipoControle::Caixa || marcadas == 2)
                continue;
            auto* cx = ed.findChild<QCheckBox*>(c.nome);
            if (cx && cx->isEnabled() && !cx->isChecked()) {
                cx->click();
                ++marcadas;
            }
        }
        QVERIFY2(marcadas > 0, "no scope box to tick");
        ed.paginas()->setCurrentIndex(ed.paginas()->indexOf(filho<QWidget>(&ed, QStringLiteral("TabSheet5"))));
        clica(&ed, "btnPesqUPK");
        clica(&ed, "btnAplicaUPK");
        auto* pl = filho<manual::VisaoPlanilha>(&ed, QStringLiteral("plPrecos"));
        QVERIFY(pl);
        QAbstractItemModel* m = pl->model();
        QVERIFY(m->setData(m->index(0, 3), QStringLiteral("1234,50"), Qt::EditRole));
        QVERIFY(m->setData(m->index(0, 0), QStringLiteral("1"), Qt::EditRole));
        // A packing charge and a rounding value typed on the sheet: the reopened line keeps them.
        const int n = ed.estado().planilha.n();
        QVERIFY(m->setData(m->index(n + 1, 2), QStringLiteral("4"), Qt::EditRole));
        QVERIFY(m->setData(m->index(n + 6, 7), QStringLiteral("-7"), Qt::EditRole));
        QVERIFY2(mensagens.isEmpty(), qPrintable(teste::textosMensagens(mensagens).join('\n')));
        clica(&ed, "btnGravar");
        QVERIFY2(mensagens.isEmpty(), qPrintable(teste::textosMensagens(mensagens).join('\n')));
        QCOMPARE(ed.saida(), manual::SaidaEditor::Gravado);
    }

    // With VORTIGA_CAPTURAS each page of the editor is saved as a picture.
    static void capturaPaginas(EditorManual& ed, const QString& prefixo)
    {
        const QString capturas = qEnvironmentVariable("VORTIGA_CAPTURAS");
        if (capturas.isEmpty())
            return;
        QDir().mkpath(capturas);
        const int atual = ed.paginas()->currentIndex();
        for (int i = 0; i < ed.paginas()->count(); ++i) {
            ed.paginas()->setCurrentIndex(i);
            QCoreApplication::processEvents();
            ed.grab().save(QDir(capturas).filePath(
                QStringLiteral("%1_%2_%3.png").arg(prefixo).arg(i).arg(ed.paginas()->widget(i)->objectName())));
        }
        ed.paginas()->setCurrentIndex(atual);
    }

    // The whole round of one line: entered, priced, saved; reopened equal; saved again equal;
    // its sheet printed. Gives the sheet's PDF.
    void ensaio(const CabecalhoLinha& cab, const QString& prefixo, EditorManual* editor = nullptr)
    {
        std::unique_ptr<EditorManual> proprio;
        if (!editor) {
            const manual::Familia* f = manual::familia(cab.letraEditor);
            QVERIFY2(f, qPrintable(cab.modelo));
            proprio = std::make_unique<EditorManual>(nullptr, *f, cab);
            QVERIFY(proprio->carrega());
            proprio->show();
            QVERIFY(QTest::qWaitForWindowExposed(proprio.get()));
            editor = proprio.get();
        }
        EditorManual& ed = *editor;
        preencheEGrava(ed);
        if (QTest::currentTestFailed())
            return;
        capturaPaginas(ed, prefixo);
        const QStringList antes = retrato(ed);
        const QStringList gravadas = todasAsLinhas(banco->db(), numero, cab.linha);
        QVERIFY(gravadas.size() >= 3);
        auto totais = [this] {
            const auto r = db::first(banco->db(),
                                     "SELECT VALOR_TOTAL_PROPOSTA, VALOR_ABERTO, QTD_BOMBAS_PROPOSTA FROM PROPOSTA "
                                     "WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = '0'",
                                     {numero});
            return r ? QStringList{r->value(0).toString(), r->value(1).toString(), r->value(2).toString()} : QStringList();
        };
        const QStringList totaisAntes = totais();

        CabecalhoLinha existe = ed.estado().cab;
        existe.linhaExiste = true;
        EditorManual outro(nullptr, *manual::familia(cab.letraEditor), existe);
        QVERIFY(outro.carrega());
        outro.show();
        QVERIFY(QTest::qWaitForWindowExposed(&outro));
        const QStringList depois = retrato(outro);
        for (qsizetype i = 0; i < std::max(antes.size(), depois.size()); ++i)
            if (antes.value(i) != depois.value(i))
                qWarning().noquote() << "saved:   " << antes.value(i) << "\nreopened:" << depois.value(i);
        QCOMPARE(depois, antes);

        clica(&outro, "btnGravar");
        QVERIFY2(mensagens.isEmpty(), qPrintable(teste::textosMensagens(mensagens).join('\n')));
        const QStringList regravadas = todasAsLinhas(banco->db(), numero, cab.linha);
        for (qsizetype i = 0; i < std::max(gravadas.size(), regravadas.size()); ++i)
            if (gravadas.value(i) != regravadas.value(i))
                qWarning().noquote() << "first: " << gravadas.value(i) << "\nsecond:" << regravadas.value(i);
        QCOMPARE(regravadas, gravadas);
        QCOMPARE(outro.estado().planilha.total(), ed.estado().planilha.total());
        QCOMPARE(totais(), totaisAntes);

        // "Folha de Dados" to PDF.
        const QString pdf = pasta.filePath(prefixo + QStringLiteral(".pdf"));
        teste::imprimeEmPdf(pdf, true);
        clica(&outro, "btnImprFD");
        QVERIFY2(QFile::exists(pdf), qPrintable(pdf));
        QVERIFY(QFile(pdf).size() > 1000);
        teste::capturaPdf(pdf, prefixo + QStringLiteral("_folha"), 60);
        QCOMPARE(teste::textosMensagens(mensagens), QStringList{"Folha de Dados enviada à impressora."});
        mensagens.clear();
    }

    // The data sheet in Spanish and English; "FAP" cancelled, then accepted.
    void idiomasEFap(EditorManual* ed, const QString& banco_)
    {
        // The data sheet in Spanish and English, from the editor's language choice.
        for (int idioma : {1, 2}) {
            filho<QRadioButton>(ed, QStringLiteral("rgIdioma_item%1").arg(idioma))->click();
            const QString pdf = pasta.filePath(QStringLiteral("H_%1_%2.pdf").arg(banco_).arg(idioma));
            teste::imprimeEmPdf(pdf, true);
            clica(ed, "btnImprFD");
            QVERIFY(QFile::exists(pdf));
            mensagens.clear();
            teste::capturaPdf(pdf, QStringLiteral("ensaio_H_%1_idioma%2").arg(banco_).arg(idioma), 60);
        }
        filho<QRadioButton>(ed, QStringLiteral("rgIdioma_item0"))->click();
        // "FAP": a cancelled set-up leaves the proposal registered; an accepted one issues it.
        const QString fap = pasta.filePath(QStringLiteral("fap_%1.pdf").arg(banco_));
        int dialogos = 0;
        teste::imprimeEmPdf(fap, false, &dialogos);
        clica(ed, "btnFap");
        QCOMPARE(dialogos, 1);
        QVERIFY(!QFile::exists(fap));
        QCOMPARE(status(), QStringLiteral("RE"));
        teste::imprimeEmPdf(fap, true, &dialogos);
        clica(ed, "btnFap");
        QCOMPARE(dialogos, 2);
        QVERIFY(QFile::exists(fap));
        QCOMPARE(status(), QStringLiteral("EM"));
        teste::capturaPdf(fap, QStringLiteral("ensaio_fap_") + banco_, 60);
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
        teste::gravaMensagens(mensagens);
        impressao::defineTratadorConfiguracao(nullptr);
        sessao().Idioma_Sistema = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        banco.reset();
    }

    // Each family through its editor: by model name, or the first offered model of the letter.
    void familias_data()
    {
        QTest::addColumn<std::string>("backend");
        QTest::addColumn<QString>("letra");
        QTest::addColumn<QString>("modelo");
        QTest::addColumn<int>("item");
        QTest::newRow("B") << std::string("sqlite") << QStringLiteral("B") << QString() << 2;
        QTest::newRow("D") << std::string("sqlite") << QStringLiteral("D") << QString() << 3;
        QTest::newRow("E-nome") << std::string("sqlite") << QStringLiteral("E") << QStringLiteral("OXRAPOLDEN") << 4;
        QTest::newRow("E-letra") << std::string("sqlite") << QStringLiteral("E") << QStringLiteral("OXRADIESEL") << 5;
        QTest::newRow("F") << std::string("sqlite") << QStringLiteral("F") << QStringLiteral("WQB-BORBOLETA") << 6;
        QTest::newRow("S") << std::string("sqlite") << QStringLiteral("S") << QStringLiteral("TORVEGOLT SUBMERSA") << 7;
        QTest::newRow("E-letra-postgres") << std::string("postgres") << QStringLiteral("E") << QStringLiteral("OXRADIESEL") << 5;
    }
    void familias()
    {
        QFETCH(std::string, backend);
        QFETCH(QString, letra);
        QFETCH(QString, modelo);
        QFETCH(int, item);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        QVERIFY(!numero.isEmpty());
        if (modelo.isEmpty())
            modelo = modeloDaLetra(letra.at(0));
        QVERIFY2(!modelo.isEmpty(), qPrintable(letra));
        const CabecalhoLinha cab = cabecalho(modelo, item);
        QVERIFY2(!cab.tamanho.isEmpty(), qPrintable(modelo));
        QCOMPARE(cab.letraEditor, letra.at(0));
        const auto totais = [this] {
            const auto r = db::first(banco->db(),
                                     "SELECT VALOR_TOTAL_PROPOSTA, VALOR_TOTAL_ALTERNATIVA FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND "
                                     "VERSAO_PROPOSTA = '0'",
                                     {numero});
            return r ? QStringList{r->value(0).toString(), r->value(1).toString()} : QStringList();
        };
        const QStringList totaisAntes = totais();
        ensaio(cab, QStringLiteral("ensaio_%1").arg(QString::fromLatin1(QTest::currentDataTag())));
        if (QTest::currentTestFailed())
            return;

        // "Excluir Item" on the line opened again: the question names the price it is stored at; the
        // line goes and the proposal's totals are what they were before it.
        CabecalhoLinha existe = cab;
        existe.linhaExiste = true;
        EditorManual ed(nullptr, *manual::familia(cab.letraEditor), existe);
        QVERIFY(ed.carrega());
        ed.show();
        const QString guardado = db::scalar(banco->db(), "SELECT VALOR_UNITARIO FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND "
                                                         "VERSAO_PROPOSTA = '0' AND LINHA_PROPOSTA = ?",
                                            {numero, item})
                                     .toString();
        const std::optional<Decimal> valor = Decimal::deTexto(guardado);
        QVERIFY2(valor && *valor > Decimal(), qPrintable(guardado));
        mensagens.clear();
        clica(&ed, "btnExcluir");
        QCOMPARE(ed.saida(), manual::SaidaEditor::Excluido);
        QVERIFY(!mensagens.isEmpty());
        QVERIFY2(mensagens.first().second.contains(QStringLiteral("O item está gravado a %1; o total da proposta perde esse valor.")
                                                       .arg(numero::quantiaExata(*valor))),
                 qPrintable(mensagens.first().second));
        QVERIFY(todasAsLinhas(banco->db(), numero, item).isEmpty());
        QCOMPARE(totais(), totaisAntes);
    }

    // The horizontal line through the header and its real, modal editor: proposal, item, model
    // and size picked; the editor opened by the size; the sheet in three languages; "FAP"
    // cancelled, then accepted.
    void pelaCabecalho_data()
    {
        QTest::addColumn<std::string>("backend");
        for (const std::string& b : teste::backends())
            QTest::newRow(b.c_str()) << b;
    }
    void pelaCabecalho()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        const QString modelo = modeloDaLetra(QLatin1Char('H'));
        QVERIFY(!modelo.isEmpty());
        manual::defineAbridorEditor(nullptr);
        manual::TfPropSimples f;
        f.setAttribute(Qt::WA_DeleteOnClose, false);
        f.show();
        QVERIFY(teste::itens(f.cbNum_Proposta).contains(numero));
        teste::escolhe(f.cbNum_Proposta, numero);
        QCOMPARE(f.eStatus->text(), QStringLiteral("RE"));
        QCOMPARE(teste::itens(f.cbLinha_Proposta), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8"}));
        teste::escolhe(f.cbLinha_Proposta, QStringLiteral("1"));
        QVERIFY(!f.itemExiste());
        QVERIFY2(teste::itens(f.cbModelo).contains(modelo), qPrintable(teste::itens(f.cbModelo).join(',')));
        f.eTag->setText(QStringLiteral("P-1"));
        teste::escolhe(f.cbModelo, modelo);
        QVERIFY(f.cbTamanho->count() > 0);

        // The editor runs modally: driven from inside its own event loop.
        bool visto = false;
        QTimer vigia;
        vigia.setInterval(20);
        connect(&vigia, &QTimer::timeout, this, [&] {
            auto* ed = qobject_cast<EditorManual*>(QApplication::activeModalWidget());
            if (!ed || visto)
                return;
            visto = true;
            vigia.stop();
            QCOMPARE(ed->estado().cab.letraEditor, QChar(QLatin1Char('H')));
            ensaio(ed->estado().cab, QStringLiteral("ensaio_H_%1").arg(QString::fromStdString(backend)), ed);
            if (!QTest::currentTestFailed())
                idiomasEFap(ed, QString::fromStdString(backend));
            // Every window the test opened above the editor goes, then the editor.
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w != ed && w != &f && w->isVisible() && w->isModal())
                    w->close();
            clica(ed, "btnSair");
            if (ed->isVisible())
                ed->reject();
        });
        vigia.start();
        teste::escolhe(f.cbTamanho, 0);
        vigia.stop();
        QVERIFY(visto);
        QVERIFY(!QTest::currentTestFailed());
        // Back in the header: the item exists now.
        QVERIFY(f.itemExiste());
        QCOMPARE(status(), QStringLiteral("EM"));
    }

    // The editor of each family in Spanish and English, for the pictures (VORTIGA_CAPTURAS).
    void idiomas_data()
    {
        QTest::addColumn<int>("idioma");
        QTest::newRow("es") << 1;
        QTest::newRow("en") << 2;
    }
    void idiomas()
    {
        QFETCH(int, idioma);
        abreBanco("sqlite");
        for (const char* l : {"H", "B", "D", "E", "F", "S"}) {
            const QChar letra = QLatin1Char(l[0]);
            const QString modelo = letra == QLatin1Char('E') ? QStringLiteral("OXRADIESEL") : modeloDaLetra(letra);
            QVERIFY2(!modelo.isEmpty(), l);
            const CabecalhoLinha cab = cabecalho(modelo, 8);
            sessao().Idioma_Sistema = quint8(idioma);
            EditorManual ed(nullptr, *manual::familia(letra), cab);
            sessao().Idioma_Sistema = 0;
            QVERIFY(ed.carrega());
            ed.show();
            QVERIFY(QTest::qWaitForWindowExposed(&ed));
            capturaPaginas(ed, QStringLiteral("ensaio_%1_%2").arg(QLatin1String(l)).arg(QLatin1String(idioma == 1 ? "es" : "en")));
            QVERIFY2(mensagens.isEmpty(), qPrintable(teste::textosMensagens(mensagens).join('\n')));
        }
    }
};

QTEST_MAIN(TstEnsaioManual)
#include "tst_ensaio_manual.moc"
