// The price sheet of a manual line on screen and printed: the rows and columns of the view, a
// typed value updating the row and the totals, a refused text that leaves the cell as it was,
// cells that are computed and cannot be edited, and the price memorial printed to PDF (Cancel
// prints nothing) in the three interface languages.
#include "manual/Memorial.h"
#include "manual/VisaoPlanilha.h"
#include "print/Impressao.h"
#include "session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/Documentos.h"
#include "support/FormasEscopo.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QProcess>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using namespace vortiga;
using namespace vortiga::manual;

namespace {

Decimal dec(const char* t)
{
    return *Decimal::deTexto(QString::fromLatin1(t));
}

// The text pdftotext reads from a PDF file; empty when it is not installed.
QString textoPdf(const QString& pdf)
{
    const QString programa = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (programa.isEmpty())
        return {};
    QProcess p;
    p.start(programa, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

class TstPlanilhaManual : public QObject {
    Q_OBJECT

    std::unique_ptr<teste::BancoTeste> banco; // the dictionary
    teste::Mensagens mensagens;
    QTemporaryDir pasta;
    PlanilhaManual planilha;
    std::unique_ptr<QWidget> janela;
    VisaoPlanilha* visao = nullptr;

    CabecalhoLinha cabecalho() const
    {
        CabecalhoLinha c;
        c.numero = QStringLiteral("510SE09001");
        c.versao = QStringLiteral("0");
        c.linha = 3;
        c.modelo = QStringLiteral("OXRAGOLT");
        c.tamanho = QStringLiteral("40-250");
        return c;
    }

    QString texto(int linha1, char coluna) const
    {
        return visao->model()->index(linha1 - 1, coluna - 'A').data().toString();
    }

    // Types `t` into a cell through its editor, as a user would, and presses Enter.
    void digita(int linha1, char coluna, const QString& t)
    {
        const QModelIndex i = visao->model()->index(linha1 - 1, coluna - 'A');
        visao->setCurrentIndex(i);
        visao->edit(i);
        auto* editor = qobject_cast<QLineEdit*>(visao->indexWidget(i));
        QVERIFY2(editor, "no editor opened");
        editor->selectAll();
        editor->setText(t);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase()
    {
        teste::iniciaFormas(mensagens);
        banco = std::make_unique<teste::BancoTeste>();
        QVERIFY(pasta.isValid());
    }

    void init()
    {
        mensagens.clear();
        sessao().Idioma_Sistema = 0;
        planilha = PlanilhaManual(13);
        planilha.formata(true);
        janela = std::make_unique<QWidget>();
        janela->resize(880, 520);
        visao = new VisaoPlanilha(janela.get());
        visao->setGeometry(0, 0, 880, 520);
        visao->mostra(&planilha);
        visao->defineNome(nomePlanilha(3).texto());
        janela->show();
        QVERIFY(QTest::qWaitForWindowExposed(janela.get()));
    }

    void cleanup()
    {
        impressao::defineTratadorConfiguracao(nullptr);
        teste::gravaMensagens(mensagens);
        sessao().Idioma_Sistema = 0;
        janela.reset();
        visao = nullptr;
    }

    // The rows of a new H line, the headings, no row headings, Arial 8 and the row fonts, and
    // the whole sheet within the editor's width without a horizontal scroll bar.
    void mostraAsLinhas()
    {
        QCOMPARE(visao->objectName(), QStringLiteral("plPrecos"));
        QCOMPARE(visao->nome(), QStringLiteral("Item 3"));
        QCOMPARE(visao->model()->rowCount(), 21);
        QCOMPARE(visao->model()->columnCount(), 8);
        QStringList titulos;
        for (int c = 0; c < 8; ++c)
            titulos << visao->model()->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(titulos, (QStringList{"Qtde.", "Descrição", "UPK", "Vl. Unitário", "Fator", "% Desc.", "Vl. c/ Desc.",
                                       "Vl. Total"}));
        QVERIFY(visao->verticalHeader()->isHidden());
        QCOMPARE(texto(1, 'E'), QStringLiteral("1,0"));
        QCOMPARE(texto(1, 'A'), QString());
        QCOMPARE(texto(14, 'B'), QStringLiteral("Sub-Total"));
        QCOMPARE(texto(15, 'C'), QStringLiteral("3,0%"));
        QCOMPARE(texto(17, 'C'), QStringLiteral("2,5%"));
        QCOMPARE(texto(20, 'B'), QStringLiteral("Valor para Arredondamento"));
        QCOMPARE(texto(21, 'B'), QStringLiteral("Total"));

        auto fonte = [&](int linha1, char coluna) {
            return visao->model()->index(linha1 - 1, coluna - 'A').data(Qt::FontRole).value<QFont>();
        };
        QCOMPARE(visao->font().family(), QStringLiteral("Arial"));
        QCOMPARE(visao->font().pointSize(), 8);
        QCOMPARE(fonte(1, 'B').pointSize(), 8);
        QVERIFY(!fonte(1, 'B').bold());
        QVERIFY(fonte(14, 'H').bold());
        QVERIFY(fonte(20, 'B').italic());
        QCOMPARE(fonte(21, 'H').pointSize(), 10);
        QVERIFY(fonte(21, 'D').bold());

        // Widths: 1/256 of the font's average character.
        const double caractere = QFontMetrics(visao->font()).averageCharWidth();
        QVERIFY(visao->columnWidth(1) > visao->columnWidth(0));
        QCOMPARE(visao->columnWidth(0), visao->columnWidth(2));
        QVERIFY(std::abs(visao->columnWidth(1) - 31 * caractere) <= 10);
        QVERIFY(std::abs(visao->columnWidth(3) - 15 * caractere) <= 10);
        QVERIFY2(visao->larguraColunas() <= visao->viewport()->width(),
                 qPrintable(QStringLiteral("%1 > %2").arg(visao->larguraColunas()).arg(visao->viewport()->width())));
        QCOMPARE(visao->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(visao->horizontalScrollBar()->maximum(), 0);
        QVERIFY(visao->minimumWidth() <= 880);

        const QString capturas = qEnvironmentVariable("VORTIGA_CAPTURAS");
        if (!capturas.isEmpty()) {
            planilha.itens[0] = ItemManual{Decimal(1), QStringLiteral("Bomba OXRAGOLT 40-250"), Decimal(20), Decimal(210),
                                           dec("1.1"), dec("0.1")};
            planilha.itens[1] = ItemManual{Decimal(1), QStringLiteral("Motor elétrico"), Decimal(0), dec("1234.5"), Decimal(1),
                                           Decimal(0)};
            planilha.arredondamento = dec("-5.4");
            visao->mostra(&planilha);
            QDir().mkpath(capturas);
            janela->grab().save(QDir(capturas).filePath(QStringLiteral("planilha_manual.png")));
        }
    }

    // A typed value updates its row, the sub-total, the charges and the total, and tells the form.
    void edicaoAtualizaOsTotais()
    {
        QSignalSpy alterada(visao, &VisaoPlanilha::alterada);
        digita(1, 'D', QStringLiteral("1000"));
        QCOMPARE(alterada.count(), 1);
        QCOMPARE(planilha.itens[0].valor, Decimal(1000));
        QCOMPARE(texto(1, 'D'), QStringLiteral(" 1.000,00"));
        QCOMPARE(texto(1, 'G'), QStringLiteral(" 1.000,00"));
        QCOMPARE(texto(1, 'H'), QString()); // A1 still 0
        digita(1, 'A', QStringLiteral("1"));
        QCOMPARE(texto(1, 'H'), QStringLiteral(" 1.000,00"));
        QCOMPARE(texto(14, 'H'), QStringLiteral(" 1.000,00"));
        QCOMPARE(texto(15, 'H'), QStringLiteral(" 30,00"));
        QCOMPARE(texto(21, 'H'), QStringLiteral(" 1.075,00"));
        QCOMPARE(texto(21, 'D'), QStringLiteral(" 1.075,00"));
        digita(20, 'H', QStringLiteral("-5"));
        QCOMPARE(texto(20, 'H'), QStringLiteral("-5,00"));
        QCOMPARE(texto(21, 'H'), QStringLiteral(" 1.070,00"));
        digita(1, 'A', QStringLiteral("2"));
        QCOMPARE(texto(21, 'H'), QStringLiteral(" 2.145,00"));
        QCOMPARE(texto(21, 'D'), QStringLiteral(" 1.072,50"));
        digita(18, 'C', QStringLiteral("10%"));
        QCOMPARE(texto(18, 'C'), QStringLiteral("10,0%"));
        QCOMPARE(texto(18, 'H'), QStringLiteral(" 200,00"));
        QCOMPARE(alterada.count(), 5);
        QVERIFY(mensagens.isEmpty());
    }

    // A text that is not a number is refused with a message; the cell keeps its value.
    void textoRuimRecusado_data()
    {
        QTest::addColumn<int>("linha");
        QTest::addColumn<QChar>("coluna");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("mensagem");
        // Each refusal names the cell by its column (or its row) and says why.
        QTest::newRow("valor") << 1 << QChar('D') << "mil" << "O valor de \"Vl. Unitário\" não é um número: \"mil\".";
        QTest::newRow("quantidade") << 1 << QChar('A') << "1,5"
                                    << "\"Qtde.\" aceita só números inteiros: \"1,5\" não foi lido.";
        QTest::newRow("UPK") << 2 << QChar('C') << "x" << "O valor de \"UPK\" não é um número: \"x\".";
        QTest::newRow("embalagem") << 15 << QChar('C') << "três" << "O valor de \"Embalagem\" não é um número: \"três\".";
        QTest::newRow("expoente") << 1 << QChar('D') << "1e3"
                                  << "O valor de \"Vl. Unitário\" não foi lido: \"1e3\" tem expoente; escreva o número por "
                                     "extenso (1000, não 1e3).";
        // Too large: the limit named, not "no number".
        QTest::newRow("valor grande") << 1 << QChar('D') << "9999999999999"
                                      << "\"Vl. Unitário\" aceita valores de -999.999.999.999,99 a 999.999.999.999,99: "
                                         "\"9999999999999\" não foi lido."; // beyond every amount held: as typed
        QTest::newRow("UPK grande") << 2 << QChar('C') << "99999999999999999999"
                                    << "\"UPK\" aceita valores de -999.999.999.999,99 a 999.999.999.999,99: "
                                       "\"99999999999999999999\" não foi lido.";
        // A quantity whose total passes the money the program holds names that limit.
        QTest::newRow("quantidade grande") << 1 << QChar('A') << "2147483647"
                                           << "\"Qtde.\" não foi aceito: com \"2.147.483.647\" um total da planilha passaria "
                                              "do maior valor que o programa guarda, 999.999.999.999,99 (de um ou outro "
                                              "sinal).";
    }
    void textoRuimRecusado()
    {
        QFETCH(int, linha);
        QFETCH(QChar, coluna);
        QFETCH(QString, digitado);
        QFETCH(QString, mensagem);
        planilha.itens[0].quantidade = Decimal(1);
        planilha.itens[0].valor = Decimal(500);
        visao->mostra(&planilha);
        const QString antes = texto(linha, char(coluna.unicode()));
        const QString totalAntes = texto(21, 'H');
        QSignalSpy alterada(visao, &VisaoPlanilha::alterada);
        digita(linha, char(coluna.unicode()), digitado);
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens.first().first, ui::TipoMensagem::Aviso);
        QCOMPARE(mensagens.first().second, mensagem);
        QCOMPARE(alterada.count(), 0);
        QCOMPARE(texto(linha, char(coluna.unicode())), antes);
        QCOMPARE(texto(21, 'H'), totalAntes);
    }

    // Computed cells and captions offer no editor.
    void celulasCalculadasNaoSeEditam()
    {
        for (const auto& [linha, coluna] : std::vector<std::pair<int, char>>{{1, 'G'}, {1, 'H'}, {14, 'H'}, {15, 'H'},
                                                                            {21, 'H'}, {21, 'D'}, {14, 'B'}}) {
            const QModelIndex i = visao->model()->index(linha - 1, coluna - 'A');
            QVERIFY(!(visao->model()->flags(i) & Qt::ItemIsEditable));
            visao->setCurrentIndex(i);
            QTest::ignoreMessage(QtWarningMsg, "edit: editing failed");
            visao->edit(i);
            QVERIFY(!visao->indexWidget(i));
        }
        for (const auto& [linha, coluna] : std::vector<std::pair<int, char>>{{1, 'A'}, {1, 'B'}, {13, 'F'}, {19, 'C'}, {20, 'H'}})
            QVERIFY(visao->model()->flags(visao->model()->index(linha - 1, coluna - 'A')) & Qt::ItemIsEditable);
    }

    // The sheet of a line another road made is priced by the build-up sheet's rule with the
    // proposal's charges: they show and cannot be typed over; the rows, the rounding value and the
    // figures they drive can, and the total is cut to units before the rounding value.
    void linhaDeOutraEstradaComOsPercentuaisDaProposta()
    {
        planilha.regra = precos::RegraPreco::Planilha;
        planilha.familia = QStringLiteral("H");
        planilha.encargos = {dec("0.01"), dec("0.02"), dec("0.025"), Decimal(), Decimal()};
        planilha.itens[0] = ItemManual{Decimal(1), QStringLiteral("BOMBA"), Decimal(0), dec("1000.5"), Decimal(1), Decimal(0),
                                       QStringLiteral("BOMBA")};
        visao->mostra(&planilha);
        for (int linha = 15; linha <= 19; ++linha)
            QVERIFY(!(visao->model()->flags(visao->model()->index(linha - 1, 'C' - 'A')) & Qt::ItemIsEditable));
        QCOMPARE(texto(15, 'C'), QStringLiteral("1,0%"));
        digita(20, 'H', QStringLiteral("0,4"));
        QCOMPARE(texto(21, 'H'), QStringLiteral(" 1.055,40")); // TRUNC(1.000,50 x 1,055) + 0,40
        const QString capturas = qEnvironmentVariable("VORTIGA_CAPTURAS");
        if (!capturas.isEmpty()) {
            QDir().mkpath(capturas);
            janela->grab().save(QDir(capturas).filePath(QStringLiteral("planilha_manual_outra_estrada.png")));
        }
    }

    // The sheet changed from outside (a lookup, "Aplica UPK") shows once it is shown again.
    void mudancaDeForaAparece()
    {
        planilha.itens[0].quantidade = Decimal(1);
        planilha.itens[0].upk = Decimal(20);
        QVERIFY(!planilha.aplicaUPK(QStringLiteral("10,50")));
        visao->mostra(&planilha);
        QCOMPARE(texto(1, 'D'), QStringLiteral(" 210,00"));
        QCOMPARE(texto(1, 'C'), QStringLiteral("20,0"));
        const int largura = visao->columnWidth(1);
        PlanilhaManual outra(5);
        outra.formata(false);
        visao->mostra(&outra);
        QCOMPARE(visao->model()->rowCount(), 13);
        QCOMPARE(visao->columnWidth(1), largura);
        QCOMPARE(texto(7, 'C'), QString()); // a stored line's charges until the proposal's are put in
        visao->mostra(nullptr);
        QCOMPARE(visao->model()->rowCount(), 0);
    }

    // "Memorial Preços" to a PDF file: one A4 page with the sheet's rows, the column headings and
    // the model and size at its foot; Cancel prints nothing.
    void memorialImpresso_data() { teste::linhasIdioma(); }
    void memorialImpresso()
    {
        QFETCH(int, idioma);
        const teste::Dicionario dicionario = teste::dicionario(banco->db());
        auto traduzido = [&](const char* pt) {
            const QString t = QString::fromUtf8(pt);
            if (idioma == 0)
                return t;
            if (!dicionario.contains(t))
                qFatal("no dictionary row: %s", pt);
            return dicionario.value(t).value(idioma - 1);
        };
        sessao().Idioma_Sistema = quint8(idioma);
        planilha.itens[0] = ItemManual{Decimal(1), QStringLiteral("Bomba OXRAGOLT 40-250"), Decimal(0), Decimal(1000),
                                       Decimal(1), Decimal(0)};
        planilha.itens[1] = ItemManual{Decimal(2), QStringLiteral("Acoplamento"), Decimal(0), dec("12.5"), dec("1.2"),
                                       dec("0.1")};
        planilha.arredondamento = dec("-34.025"); // 1.027,00 + 7,5 % - 34,025 = 1.070,00

        const QString arquivo = pasta.filePath(QStringLiteral("memorial_%1.pdf").arg(idioma));
        teste::imprimeEmPdf(arquivo, false);
        QCOMPARE(imprimeMemorial(janela.get(), planilha, cabecalho()), impressao::Resultado::Cancelado);
        QVERIFY(!QFile::exists(arquivo));

        int dialogos = 0;
        teste::imprimeEmPdf(arquivo, true, &dialogos);
        QCOMPARE(imprimeMemorial(janela.get(), planilha, cabecalho()), impressao::Resultado::Impresso);
        QCOMPARE(dialogos, 1);
        QVERIFY(QFile::exists(arquivo));
        QCOMPARE(teste::paginasPdf(arquivo), 1);
        QVERIFY2(mensagens.isEmpty(), qPrintable(teste::textosMensagens(mensagens).join('\n')));
        teste::capturaPdf(arquivo, QStringLiteral("memorial_precos_%1").arg(idioma), 80);

        const impressao::FolhaImpressa f =
            folhaMemorial(planilha, cabecalho(), [](const QString& t) { return ui::tr_(t); });
        QCOMPARE(f.nome, traduzido("Item %1").arg(3));
        QCOMPARE(f.linhas.size(), std::size_t(21));
        QCOMPARE(f.titulos.size(), 8);
        QCOMPARE(f.titulos[3], traduzido("Vl. Unitário"));
        QCOMPARE(f.linhas[13][1].texto, traduzido("Sub-Total"));
        // Figures in the interface language's number format, as its captions.
        const bool ingles = idioma == 2;
        QCOMPARE(f.linhas[20][7].texto, ingles ? QStringLiteral(" 1,070.00") : QStringLiteral(" 1.070,00"));
        QCOMPARE(f.rodape, QStringLiteral("&C&14&B%1 OXRAGOLT        %2 40-250").arg(traduzido("Modelo:"), traduzido("Tamanho:")));

        const QString lido = textoPdf(arquivo);
        if (lido.isEmpty())
            return; // pdftotext not installed
        for (const QString& t : {traduzido("Item %1").arg(3), traduzido("Modelo:"), QStringLiteral("OXRAGOLT"),
                                 traduzido("Tamanho:"), QStringLiteral("40-250"), traduzido("Sub-Total"),
                                 ingles ? QStringLiteral("1,070.00") : QStringLiteral("1.070,00"),
                                 QStringLiteral("Bomba OXRAGOLT 40-250"), ingles ? QStringLiteral("10.0%") : QStringLiteral("10,0%"),
                                 traduzido("Valor para Arredondamento")})
            QVERIFY2(lido.contains(t), qPrintable(t));
        QVERIFY(!lido.contains(QStringLiteral("&C")));
        QVERIFY(!lido.contains(QStringLiteral("&14")));
    }

    // A model or size with "&" prints as it stands.
    void memorialComECommercial()
    {
        CabecalhoLinha c = cabecalho();
        c.modelo = QStringLiteral("A&B");
        const impressao::FolhaImpressa f = folhaMemorial(planilha, c);
        const impressao::SecoesPagina s = impressao::leCodigosPagina(f.rodape);
        QString centro;
        for (const impressao::Trecho& t : s.centro) {
            centro += t.texto;
            QCOMPARE(t.pontos, 14);
            QVERIFY(t.negrito);
        }
        QCOMPARE(centro, QStringLiteral("Modelo: A&B        Tamanho: 40-250"));
    }
};

QTEST_MAIN(TstPlanilhaManual)
#include "tst_planilha_manual.moc"
