// The printer canvas and its print jobs: the 600-dpi printer units mapped to the device, the
// printer divisor, the colour numbers, text placed by its top-left corner, rectangles, stretched
// pictures, pen styles, PDF files, pictures, the printer set-up (cancelling prints nothing) and
// the print preview. No check depends on the exact pixel metrics of a font.
#include "print/Impressao.h"
#include "print/Tela.h"
#include "session/Sessao.h"
#include "ui/Mensagens.h"

#include <QComboBox>
#include <QFile>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QScopeGuard>
#include <QPrinter>
#include <QTemporaryDir>
#include "ui/Traducao.h"

#include <QApplication>
#include <QTimer>
#include <QtTest>

using namespace vortiga;
using namespace vortiga::impressao;

namespace {
bool escuro(const QImage& img, int x, int y) { return qGray(img.pixel(x, y)) < 128; }

// True when some pixel of column x within two rows of y is dark.
bool escuroPerto(const QImage& img, int x, int y)
{
    for (int yy = qMax(0, y - 2); yy <= qMin(img.height() - 1, y + 2); ++yy)
        if (escuro(img, x, yy))
            return true;
    return false;
}

// Bounding box of the non-white pixels.
QRect caixaTinta(const QImage& img)
{
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != qRgb(255, 255, 255))
                r = r.united(QRect(x, y, 1, 1));
    return r;
}
} // namespace

class TstImpressao : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        defineTratadorConfiguracao(nullptr);
        ui::defineTratadorMensagem(nullptr);
    }

    void coresDoSistema()
    {
        QCOMPARE(corDoSistema(32896), QColor(128, 128, 0)); // olive
        QCOMPARE(corDoSistema(255), QColor(255, 0, 0));     // red
        QCOMPARE(corDoSistema(65280), QColor(0, 255, 0));   // lime
        QCOMPARE(corDoSistema(16711680), QColor(0, 0, 255)); // blue
        QCOMPARE(corDoSistema(0), QColor(0, 0, 0));         // black
        QCOMPARE(corDoSistema(cores::Marinho), QColor(0, 0, 128));
        for (int n : {0, 255, 32896, 65280, 8388608, 16711680, 16777215})
            QCOMPARE(numeroDaCor(corDoSistema(n)), n);
    }

    void tamanhosDaPagina()
    {
        QCOMPARE(tamanhoA4(Orientacao::Retrato), QSize(4961, 7016));
        QCOMPARE(tamanhoA4(Orientacao::Paisagem), QSize(7016, 4961));
        const QImage retrato = renderizaImagem({}, 150);
        QCOMPARE(retrato.size(), QSize(1240, 1754));
        const QImage paisagem = renderizaImagem({}, 150, 1, Orientacao::Paisagem);
        QCOMPARE(paisagem.size(), QSize(1754, 1240));
        Orientacao vista = Orientacao::Retrato;
        renderizaImagem([&](Trabalho& t) { vista = t.tela().orientacao(); }, 150, 1, Orientacao::Paisagem);
        QCOMPARE(vista, Orientacao::Paisagem);
    }

    void divisorDivideComoInteiro()
    {
        QImage img(100, 100, QImage::Format_RGB32);
        img.setDotsPerMeterX(int(std::lround(600 / 0.0254)));
        img.setDotsPerMeterY(int(std::lround(600 / 0.0254)));
        QPainter p(&img);
        Tela tela(p, 2);
        QCOMPARE(tela.divisor(), 2);
        QCOMPARE(tela.divide(7), 3);
        QCOMPARE(tela.divide(-7), -3);
        QCOMPARE(tela.divide(4961), 2480);
        // The divided units are those of a 300-dpi printer: two device pixels each at 600 dpi.
        QCOMPARE(tela.paraDispositivo(7, 9), QPoint(6, 8));
        QVERIFY(qAbs(tela.escala() - 2.0) < 0.001);
        tela.defineDivisor(1);
        QCOMPARE(tela.divide(7), 7);
        QCOMPARE(tela.paraDispositivo(7, 9), QPoint(7, 9));
        tela.defineDivisor(0);
        QCOMPARE(tela.divisor(), 1);
        QVERIFY(qAbs(tela.escala() - 1.0) < 0.001);
    }

    void linhaOcupaALarguraDaPagina()
    {
        const QImage img = renderizaImagem(
            [](Trabalho& t) {
                t.tela().defineLarguraCaneta(4);
                t.tela().moveTo(0, 400);
                t.tela().lineTo(4961, 400);
                QCOMPARE(t.tela().posicao(), QPoint(4961, 400));
            },
            150);
        QCOMPARE(img.width(), 1240);
        for (int x = 0; x < img.width(); ++x)
            QVERIFY2(escuroPerto(img, x, 100), qPrintable(QString::number(x)));
        QVERIFY(!escuroPerto(img, 600, 200));
    }

    // The ink-jet divisor halves every coordinate, and the halved units are those of a 300-dpi
    // printer: the page keeps its size on paper.
    void divisorDoisMantemAPagina()
    {
        const QImage img = renderizaImagem(
            [](Trabalho& t) {
                t.tela().defineLarguraCaneta(4);
                t.tela().moveTo(0, 801);
                t.tela().lineTo(4961, 801);
            },
            150, 2);
        // 801 div 2 = 400 units of 300 dpi = row 200; 4961 div 2 = 2480 units = column 1240.
        for (int x : {0, 600, 1235})
            QVERIFY2(escuroPerto(img, x, 200), qPrintable(QString::number(x)));
        QVERIFY(!escuroPerto(img, 600, 100));
        QVERIFY(!escuroPerto(img, 600, 300));
    }

    void textoPeloCantoSuperiorEsquerdo()
    {
        int alturaFonte = 0;
        const QImage img = renderizaImagem(
            [&](Trabalho& t) {
                Tela& tela = t.tela();
                tela.defineEstiloPincel(EstiloPincel::Vazio);
                tela.defineTamanhoFonte(12);
                tela.texto(1000, 2000, QStringLiteral("HMEW"));
                alturaFonte = int(QFontMetricsF(t.tela().pintor().font(), t.tela().pintor().device()).height());
                QVERIFY(tela.tamanhoTexto(QStringLiteral("HMEW")).width() > 0);
            },
            150);
        // (1000, 2000) is the device point (250, 500): the ink lies right of and below it,
        // within one line of the font.
        const QRect tinta = caixaTinta(img);
        QVERIFY(!tinta.isNull());
        QVERIFY2(tinta.left() >= 250 && tinta.left() <= 250 + alturaFonte, qPrintable(QString::number(tinta.left())));
        QVERIFY2(tinta.top() >= 500 && tinta.top() < 500 + alturaFonte, qPrintable(QString::number(tinta.top())));
        QVERIFY(tinta.bottom() <= 500 + alturaFonte);
    }

    void textoComPincelSolidoPreencheOFundo()
    {
        const QImage img = renderizaImagem(
            [](Trabalho& t) {
                t.tela().defineCorPincel(cores::Lima);
                t.tela().defineTamanhoFonte(12);
                t.tela().texto(1000, 2000, QStringLiteral("HMEW"));
            },
            150);
        // The text's box starts exactly at the corner.
        QCOMPARE(QColor(img.pixel(250, 500)), QColor(0, 255, 0));
        QCOMPARE(QColor(img.pixel(249, 500)), QColor(Qt::white));
        QCOMPARE(QColor(img.pixel(250, 499)), QColor(Qt::white));
    }

    void retanguloComPincelSolido()
    {
        const QImage img = renderizaImagem(
            [](Trabalho& t) {
                Tela& tela = t.tela();
                tela.defineLarguraCaneta(4);
                tela.defineCorPincel(cores::Oliva);
                tela.retangulo(400, 400, 1200, 800); // device (100,100)-(300,200)
            },
            150);
        QCOMPARE(QColor(img.pixel(200, 150)), QColor(128, 128, 0));
        QVERIFY(escuroPerto(img, 200, 100));
        QVERIFY(escuroPerto(img, 200, 200));
        QCOMPARE(QColor(img.pixel(200, 220)), QColor(Qt::white));
        QCOMPARE(QColor(img.pixel(320, 150)), QColor(Qt::white));

        const QImage vazio = renderizaImagem(
            [](Trabalho& t) {
                t.tela().defineEstiloPincel(EstiloPincel::Vazio);
                t.tela().retangulo(400, 400, 1200, 800);
            },
            150);
        QCOMPARE(QColor(vazio.pixel(200, 150)), QColor(Qt::white));
    }

    void figuraEsticada()
    {
        QImage logo(2, 2, QImage::Format_RGB32);
        logo.fill(QColor(0, 0, 255));
        const QImage img = renderizaImagem(
            [&](Trabalho& t) { t.tela().copiaEsticada(400, 400, 800, 800, logo); }, 150);
        QCOMPARE(QColor(img.pixel(150, 150)), QColor(0, 0, 255));
        QCOMPARE(QColor(img.pixel(101, 101)), QColor(0, 0, 255));
        QCOMPARE(QColor(img.pixel(198, 198)), QColor(0, 0, 255));
        QCOMPARE(QColor(img.pixel(95, 150)), QColor(Qt::white));
        QCOMPARE(QColor(img.pixel(205, 150)), QColor(Qt::white));

        // With the divisor 2 the corners are halved, in units of a 300-dpi printer: same place.
        const QImage metade = renderizaImagem(
            [&](Trabalho& t) { t.tela().copiaEsticada(400, 400, 800, 800, logo); }, 150, 2);
        QCOMPARE(QColor(metade.pixel(150, 150)), QColor(0, 0, 255));
        QCOMPARE(QColor(metade.pixel(75, 75)), QColor(Qt::white));
    }

    void corEEstiloDaCaneta()
    {
        const QImage img = renderizaImagem(
            [](Trabalho& t) {
                Tela& tela = t.tela();
                tela.defineLarguraCaneta(8);
                tela.defineCorCaneta(cores::Vermelho);
                tela.moveTo(400, 400);
                tela.lineTo(4000, 400);
                tela.defineCorCaneta(cores::Azul);
                tela.defineEstiloCaneta(EstiloCaneta::TracoPonto);
                QCOMPARE(tela.estiloCaneta(), EstiloCaneta::TracoPonto);
                tela.moveTo(400, 2000);
                tela.lineTo(4000, 2000);
            },
            150);
        QCOMPARE(QColor(img.pixel(500, 100)), QColor(255, 0, 0));
        int azuis = 0, brancos = 0;
        for (int x = 110; x < 990; ++x) {
            const QColor c(img.pixel(x, 500));
            if (c == QColor(0, 0, 255))
                ++azuis;
            else if (c == QColor(Qt::white))
                ++brancos;
        }
        QVERIFY(azuis > 0);
        QVERIFY(brancos > 0); // the gaps of the dash-dot line
    }

    // A dash-dot curve drawn as many short strokes keeps its dashes: the pattern goes on from
    // stroke to stroke instead of starting again (which would make it look solid).
    void tracoPontoEmTracosCurtos()
    {
        const QImage img = renderizaImagem(
            [](Trabalho& t) {
                Tela& tela = t.tela();
                tela.defineLarguraCaneta(8);
                tela.defineCorCaneta(cores::Azul);
                tela.defineEstiloCaneta(EstiloCaneta::TracoPonto);
                tela.moveTo(400, 2000);
                for (int x = 420; x <= 4000; x += 20)
                    tela.lineTo(x, 2000);
            },
            150);
        int azuis = 0, brancos = 0;
        for (int x = 110; x < 990; ++x) {
            const QColor c(img.pixel(x, 500));
            if (c == QColor(0, 0, 255))
                ++azuis;
            else if (c == QColor(Qt::white))
                ++brancos;
        }
        QVERIFY(azuis > 200);
        QVERIFY(brancos > 100);
    }

    void fonteDaTela()
    {
        QImage img(10, 10, QImage::Format_RGB32);
        QPainter p(&img);
        Tela tela(p);
        tela.defineNomeFonte(QStringLiteral("Courier New"));
        tela.defineTamanhoFonte(8);
        tela.defineEstiloFonte(Negrito | Italico);
        QCOMPARE(tela.nomeFonte(), QStringLiteral("Courier New"));
        QCOMPARE(p.font().pointSize(), 8);
        QVERIFY(p.font().bold());
        QVERIFY(p.font().italic());
        QVERIFY(!p.font().underline());
        tela.defineEstiloFonte(Normal);
        QVERIFY(!p.font().bold());
    }

    // The maker's logo ships with the program; the sheets stretch it into a rectangle, the
    // association sheet copies it at its own size, which the printer divisor does not shrink.
    void logotipoDoFabricante()
    {
        const QImage logo = logotipoPadrao();
        QVERIFY(!logo.isNull());
        const QImage img = renderizaImagem([](Trabalho& t) { t.tela().logotipo(200, 80, 950, 500); }, 150);
        QVERIFY(caixaTinta(img).isValid());
        QVERIFY(caixaTinta(img).right() <= 950 / 4 + 1);
        QVERIFY(caixaTinta(img).bottom() <= 500 / 4 + 1);

        // At its own size: one picture pixel per device unit of the printer, 600 dpi for the
        // laser, 300 dpi for the ink-jet.
        for (int divisor : {1, 2}) {
            const QImage natural = renderizaImagem([](Trabalho& t) { t.tela().logotipoNatural(0, 0); }, 150, divisor);
            const QRect tinta = caixaTinta(natural);
            QVERIFY(tinta.isValid());
            const int largura = logo.width() * divisor / 4;
            QVERIFY2(tinta.right() < largura + 1, qPrintable(QString::number(tinta.right())));
            QVERIFY(tinta.right() > largura * 3 / 4);
        }
    }

    // The Windows faces the sheets name are served by the Liberation Sans shipped with the
    // program, so a sheet looks the same on every machine.
    void fontesDasFolhas()
    {
        QImage img(10, 10, QImage::Format_RGB32);
        QPainter p(&img);
        Tela tela(p);
        for (const char* nome : {"Arial", "MS Sans Serif"}) {
            const QFontInfo info(QFont(QLatin1String(nome), 10));
            QCOMPARE(info.family(), QStringLiteral("Liberation Sans"));
        }
    }

    void imagemNaoTemNovaPagina()
    {
        bool nova = true;
        renderizaImagem([&](Trabalho& t) { nova = t.novaPagina(); }, 72);
        QVERIFY(!nova);
    }

    void pdfEmPastaTemporaria()
    {
        QTemporaryDir pasta;
        QVERIFY(pasta.isValid());
        const QString caminho = pasta.filePath(QStringLiteral("folha.pdf"));
        int paginas = 0;
        QVERIFY(salvaPdf(caminho, [&](Trabalho& t) {
            QVERIFY(qAbs(t.tela().escala() - 1.0) < 0.001);
            t.tela().retangulo(200, 1400, 4650, 6150);
            t.tela().texto(200, 200, QStringLiteral("Vortiga"));
            QVERIFY(t.novaPagina());
            t.tela().moveTo(0, 0);
            t.tela().lineTo(4961, 7016);
            paginas = t.paginas();
        }));
        QCOMPARE(paginas, 2);
        QFile f(caminho);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.size() > 0);
        QVERIFY(f.read(4) == "%PDF");
    }

    void cancelarAConfiguracaoNaoImprime()
    {
        QTemporaryDir pasta;
        const QString caminho = pasta.filePath(QStringLiteral("cancelado.pdf"));
        QPrinter impressora;
        preparaImpressora(impressora);
        impressora.setOutputFormat(QPrinter::PdfFormat);
        impressora.setOutputFileName(caminho);
        int configuracoes = 0;
        defineTratadorConfiguracao([&](QWidget*, QPrinter&) {
            ++configuracoes;
            return false;
        });
        bool chamado = false;
        QVERIFY(!imprime(nullptr, impressora, [&](Trabalho&) { chamado = true; }));
        QCOMPARE(configuracoes, 1);
        QVERIFY(!chamado);
        QVERIFY(!QFile::exists(caminho));
        QCOMPARE(impressora.outputFileName(), caminho);
    }

    void configuracaoAceitaImprime()
    {
        QTemporaryDir pasta;
        const QString caminho = pasta.filePath(QStringLiteral("impresso.pdf"));
        QPrinter impressora(QPrinter::HighResolution);
        preparaImpressora(impressora, Orientacao::Paisagem);
        QVERIFY(impressora.fullPage());
        defineTratadorConfiguracao([&](QWidget*, QPrinter& p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(caminho);
            return true;
        });
        bool chamado = false;
        Orientacao vista = Orientacao::Retrato;
        QVERIFY(imprime(nullptr, impressora, [&](Trabalho& t) {
            chamado = true;
            vista = t.tela().orientacao();
            t.tela().retangulo(100, 100, 7000, 4900);
        }));
        QVERIFY(chamado);
        QCOMPARE(vista, Orientacao::Paisagem);
        QFile f(caminho);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.read(4) == "%PDF");
    }

    void visualizacaoDesenhaAsPaginas()
    {
        QTemporaryDir pasta;
        QPrinter impressora;
        preparaImpressora(impressora);
        int chamadas = 0;
        auto dialogo = criaVisualizacao(nullptr, impressora, [&](Trabalho& t) {
            ++chamadas;
            t.tela().texto(200, 200, QStringLiteral("Vortiga"));
        });
        QVERIFY(dialogo);
        QPrinter alvo;
        alvo.setOutputFormat(QPrinter::PdfFormat);
        alvo.setOutputFileName(pasta.filePath(QStringLiteral("previa.pdf")));
        emit dialogo->paintRequested(&alvo);
        QCOMPARE(chamadas, 1);
        QVERIFY(QFile(alvo.outputFileName()).size() > 0);
    }

    // The preview's zoom reads and writes its figures in the interface language's format: in
    // Spanish a comma ("38,5%", never "38.5%"), a zoom typed as the user types it in Spanish is the
    // preview's, and in English a point.
    void zoomDaVisualizacaoNoIdioma_data()
    {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QChar>("decimal");
        QTest::newRow("es") << 1 << QStringLiteral("62,5") << QChar(u',');
        QTest::newRow("en") << 2 << QStringLiteral("62.5") << QChar(u'.');
    }
    void zoomDaVisualizacaoNoIdioma()
    {
        QFETCH(int, idioma);
        QFETCH(QString, digitado);
        QFETCH(QChar, decimal);
        sessao().Idioma_Sistema = quint8(idioma);
        const auto volta = qScopeGuard([] { sessao().Idioma_Sistema = 0; });
        QPrinter impressora;
        preparaImpressora(impressora);
        auto dialogo = criaVisualizacao(nullptr, impressora, [](Trabalho& t) { t.tela().texto(200, 200, QStringLiteral("Vortiga")); });
        dialogo->resize(900, 700);
        dialogo->show();
        QCoreApplication::processEvents();
        auto* vista = dialogo->findChild<QPrintPreviewWidget*>();
        QVERIFY(vista);
        // The zoom lists the user sees: each figure in the language's format.
        QStringList mostrados;
        for (QComboBox* c : dialogo->findChildren<QComboBox*>())
            if (c->isVisible()) {
                mostrados << c->currentText();
                for (int i = 0; i < c->count(); ++i)
                    mostrados << c->itemText(i);
            }
        QVERIFY(!mostrados.isEmpty());
        const QChar alheio = decimal == u',' ? u'.' : u',';
        for (const QString& m : std::as_const(mostrados))
            QVERIFY2(!m.contains(alheio), qPrintable(mostrados.join(QStringLiteral(" | "))));
        QVERIFY2(mostrados.contains(QStringLiteral("12") + decimal + QStringLiteral("5%")), qPrintable(mostrados.join(QStringLiteral(" | "))));
        // A zoom typed in the language's format is the preview's, and is shown in it.
        auto* zoom = dialogo->findChild<QComboBox*>(QStringLiteral("zoomNoIdioma"));
        QVERIFY(zoom);
        zoom->lineEdit()->setText(digitado);
        emit zoom->lineEdit()->editingFinished();
        QCOMPARE(vista->zoomFactor(), 0.625);
        QCOMPARE(zoom->currentText(), digitado + QLatin1Char('%'));
        // Qt's own fit changes the zoom: the list shows it in the language's format too.
        vista->fitInView();
        vista->setZoomMode(QPrintPreviewWidget::FitInView);
        dialogo->findChild<QComboBox*>()->lineEdit()->setText(QString::asprintf("%.1f%%", 38.5));
        QCOMPARE(zoom->currentText(), QStringLiteral("38") + decimal + QStringLiteral("5%"));
        dialogo->close();
    }

    // The preview as the program opens it (modal, Qt's own translations loaded for the interface's
    // language): the zoom the user sees offers and shows its figures in Spanish as Spanish writes
    // them, list and field alike.
    void zoomDaVisualizacaoModalEmEspanhol()
    {
        sessao().Idioma_Sistema = 1;
        const bool qt = ui::carregaTraducaoQt(1);
        const auto volta = qScopeGuard([qt] {
            sessao().Idioma_Sistema = 0;
            if (qt)
                ui::carregaTraducaoQt(0);
        });
        QStringList mostrados;
        QTimer::singleShot(0, [&mostrados] {
            QWidget* dialogo = QApplication::activeModalWidget();
            if (!dialogo)
                return;
            for (QComboBox* c : dialogo->findChildren<QComboBox*>())
                if (c->isVisibleTo(dialogo)) {
                    mostrados << c->currentText();
                    for (int i = 0; i < c->count(); ++i)
                        mostrados << c->itemText(i);
                }
            dialogo->close();
        });
        visualiza(nullptr, [](Trabalho& t) { t.tela().texto(200, 200, QStringLiteral("Vortiga")); });
        QVERIFY(mostrados.size() > 1);
        QVERIFY2(mostrados.contains(QStringLiteral("12,5%")), qPrintable(mostrados.join(QStringLiteral(" | "))));
        for (const QString& m : std::as_const(mostrados))
            QVERIFY2(!m.contains(QLatin1Char('.')), qPrintable(mostrados.join(QStringLiteral(" | "))));
    }
};

QTEST_MAIN(TstImpressao)
#include "tst_impressao.moc"
