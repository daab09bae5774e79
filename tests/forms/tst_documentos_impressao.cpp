// Printing of laid-out documents: the printer set-up first (Cancel builds and prints nothing), a
// failure while the document is built (a message, no file), a good job (a PDF with its pages and
// its job name, the copies asked for), PDF files written whole or not at all, recorded canvas pages
// replayed into a PDF, the pictures of the documents, texts painted where the layout measured them,
// the page range of the set-up, and the fax cover printed in the three languages, its letter broken
// at the memo's width (pictures saved when VORTIGA_CAPTURAS is set).
#include "db/Sql.h"
#include "documents/CapaFax.h"
#include "documents/FolhasDados.h"
#include "print/Impressao.h"
#include "print/Recursos.h"
#include "print/Relatorios.h"
#include "session/Relogio.h"
#include "session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/Formas.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace vortiga;
using namespace vortiga::impressao;

namespace {

// Pages of a PDF file: pdfinfo when installed, else the page objects of the file.
int paginasPdf(const QString& arquivo)
{
    // When pdfinfo is missing, hangs past 30 s or prints no "Pages:" line, control falls through
    // to the scan of the file itself, so a machine without the tool still gets a count.
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    if (!pdfinfo.isEmpty()) {
        QProcess p;
        p.start(pdfinfo, {arquivo});
        if (p.waitForFinished(30000)) {
            // MultilineOption lets ^ match at the start of each output line; without it only a
            // report that begins with "Pages:" would match.
            const QRegularExpression re(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption);
            const auto m = re.match(QString::fromUtf8(p.readAllStandardOutput()));
            if (m.hasMatch())
                return m.captured(1).toInt();
        }
    }
    QFile f(arquivo);
    // A file that can't be opened gives -1, a value no expected page count can equal, so the
    // comparison in the test fails instead of passing by accident.
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QString texto = QString::fromLatin1(f.readAll());
    // The lookahead keeps the page tree nodes out of the count: "/Type /Page" counts, "/Type
    // /Pages" doesn't. A three-page file with one tree node must give 3, not 4.
    return int(texto.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))));
}

// The title of a PDF file (pdfinfo), or empty.
QString tituloPdf(const QString& arquivo)
{
    // Unlike paginasPdf there is no second way to find the title, so callers have to read an empty
    // result as "not known" and not as a wrong title.
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    if (pdfinfo.isEmpty())
        return {};
    QProcess p;
    p.start(pdfinfo, {arquivo});
    p.waitForFinished(30000);
    const QRegularExpression re(QStringLiteral("^Title:\\s+(.*)$"), QRegularExpression::MultilineOption);
    // A match that failed gives an empty captured(1), so a missing "Title:" line and a run that
    // timed out both end as an empty string.
    return re.match(QString::fromUtf8(p.readAllStandardOutput())).captured(1).trimmed();
}

// A report of `linhas` pages with a caption, a value, a frame and a right-aligned box on each.
relatorio::Documento documentoDe(int linhas, relatorio::Papel papel = relatorio::Papel::A4)
{
    relatorio::Relatorio r;
    r.nome = QStringLiteral("Teste");
    r.titulo = QStringLiteral("Documento de Teste");
    r.papel = papel;
    r.linhas = linhas;
    relatorio::Banda b;
    b.nome = QStringLiteral("Detalhe");
    // The band is 265 mm high and an A4 sheet 297 mm, so two bands never share a sheet: three
    // lines make three pages. Lowering this height far enough would break the page counts that the
    // tests expect.
    b.altura = 265;
    b.quadro(QStringLiteral("quadro"), 2, 20, 186, 40, 3);
    b.rotulo(QStringLiteral("legenda"), 5, 25, QStringLiteral("Vazão Nominal"), relatorio::fonte(10));
    // The text is left empty here because antesDetalhe fills it for each line; the item name
    // "valor" has to be the same in both places.
    b.texto(QStringLiteral("valor"), 60, 25, {}, relatorio::fonte(10, true));
    b.caixa(QStringLiteral("peso"), relatorio::TipoItem::Texto, 31.0, 40, 15.2, 5, QStringLiteral("1234,5"),
            relatorio::fonte(9, true), relatorio::Alinhamento::Direita);
    b.figura(QStringLiteral("logo"), 1, 2, 30.1, 12.9, documentos::kFiguraLogotipo);
    b.figura(QStringLiteral("marca"), 159, 2, 30, 14, documentos::kFiguraMarca);
    r.detalhe = b;
    // Called with a line index that starts at 0, so index 0 prints "Linha 1" and index 2 prints
    // "Linha 3". That gives each page a text of its own.
    r.antesDetalhe = [](relatorio::Banda& banda, int linha, const relatorio::InfoPagina&) {
        banda.item(QStringLiteral("valor")).com(QStringLiteral("Linha %1").arg(linha + 1));
    };
    return relatorio::monta(r);
}

// Ink columns of a picture row band: the leftmost and rightmost dark pixel between rows y0 and y1.
QPair<int, int> tintaHorizontal(const QImage& img, int x0, int x1, int y0, int y1)
{
    // -1 stands for "no ink yet". A region without dark pixels returns {-1, -1}, which the
    // callers' position checks then reject. The bounds are inclusive and not clipped, so the
    // rectangle must lie inside the picture.
    int esquerda = -1, direita = -1;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (qGray(img.pixel(x, y)) < 160) {
                // Rows are scanned one after the other, so a later row can hold ink further left
                // than the first hit; hence the comparison with x as well as the test for -1.
                if (esquerda < 0 || x < esquerda)
                    esquerda = x;
                direita = std::max(direita, x);
            }
    return {esquerda, direita};
}

// Rows of the cover letter used by the captures.
void insereCapa(const QSqlDatabase& d)
{
    // The three inserts are tied together by the client name "CAPA CLIENTE" and the contact "Ana
    // Souza". Changing either in one statement alone would leave the proposal pointing at a client
    // or contact that isn't there.
    db::exec(d, "INSERT INTO CLIENTES (NOME_FANTASIA, RAZAO_SOCIAL) VALUES (?, ?)",
             {QStringLiteral("CAPA CLIENTE"), QStringLiteral("Águas Claras Saneamento do Litoral S.A.")});
    db::exec(d, "INSERT INTO CONTATO (NOME_FANTASIA, CONTATO, DEPTO, FONE, FAX) VALUES (?, ?, ?, ?, ?)",
             {QStringLiteral("CAPA CLIENTE"), QStringLiteral("Ana Souza"), QStringLiteral("COMPRAS"),
              QStringLiteral("+55 13 5555-0001"), QStringLiteral("+55 13 5555-0002")});
    // Number "C0001" with version "0" is the pair the tests hand to capaFax to find this proposal,
    // so both must stay as they are there.
    db::exec(d,
             "INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, NOME_FANTASIA, CONTATO, DEPTO, COD_COORDENADOR, "
             "COD_ORCAMENTISTA, NUM_SOLICITACAO_CLIENTE, STATUS, MOEDA) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
             {QStringLiteral("C0001"), QStringLiteral("0"), QStringLiteral("CAPA CLIENTE"), QStringLiteral("Ana Souza"),
              QStringLiteral("COMPRAS"), QStringLiteral("101"), QStringLiteral("1011"), QStringLiteral("RFQ-2031/77"),
              QStringLiteral("RE"), QStringLiteral("R$")});
}

} // namespace

// Qt Test calls the private slots by name and in declaration order. The tests share one folder, so
// each takes file names of its own; otherwise a file left by an earlier test would upset the
// checks that nothing was written.
class TstDocumentosImpressao : public QObject {
    Q_OBJECT

    teste::Mensagens mensagens;
    // The folder and all that the tests wrote in it are deleted when the test object is destroyed.
    QTemporaryDir pasta;

    QString caminho(const QString& nome) const { return pasta.filePath(nome); }

    // The set-up dialog replaced: PDF to `arquivo` with `copias`, or Cancel.
    static void configura(const QString& arquivo, int copias = 1, bool aceita = true)
    {
        // The handler runs later, inside the print call, when configura has long returned, so it
        // captures its arguments by value. It stays in place for further jobs: one call to
        // configura serves both jobs of the cancel test.
        defineTratadorConfiguracao([arquivo, copias, aceita](QWidget*, QPrinter& p) {
            if (!aceita)
                return false;
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(arquivo);
            p.setCopyCount(copias);
            return true;
        });
    }

private slots:
    void initTestCase()
    {
        teste::iniciaFormas(mensagens);
        iniciaRecursosImpressao();
        QVERIFY(pasta.isValid());
    }

    // Qt Test runs this after each test function and after each data row, also when the test
    // failed, so both hooks are reset before the next one starts.
    void cleanup()
    {
        defineTratadorConfiguracao(nullptr);
        defineResolvedorFiguras(nullptr);
    }

    void cancelarNaoMontaNemImprime()
    {
        const QString arquivo = caminho(QStringLiteral("cancelado.pdf"));
        configura(arquivo, 1, false);
        // The builder sets this flag by reference. Looking at the result alone wouldn't show
        // whether the document had been built before the Cancel was noticed.
        bool montou = false;
        const SaidaImpressao s = imprimeDocumento(nullptr, relatorio::Papel::A4, [&](const relatorio::Medidor&) {
            montou = true;
            return documentoDe(2);
        });
        QCOMPARE(s.resultado, Resultado::Cancelado);
        QVERIFY(!montou);
        QVERIFY(!QFile::exists(arquivo));

        // The same check for the canvas route, where the callback draws straight onto pages
        // instead of returning a laid-out document. The handler from above still answers Cancel.
        bool desenhou = false;
        const SaidaImpressao p = imprimePaginas(nullptr, 1, QStringLiteral("Proposta"), [&](documentos::Paginador&) {
            desenhou = true;
            return true;
        });
        QCOMPARE(p.resultado, Resultado::Cancelado);
        QVERIFY(!desenhou);
        QVERIFY(!QFile::exists(arquivo));
        QVERIFY(mensagens.isEmpty());
    }

    void falhaAoMontarNaoDeixaArquivo()
    {
        const QString arquivo = caminho(QStringLiteral("falhou.pdf"));
        configura(arquivo);
        // The return type is spelled out because the body only throws: the lambda would otherwise
        // be deduced as void and couldn't serve as a builder of documents.
        const SaidaImpressao s = imprimeDocumento(nullptr, relatorio::Papel::A4, [](const relatorio::Medidor&) -> relatorio::Documento {
            throw db::DbError(QStringLiteral("A tabela COORDENADOR não existe."));
        });
        QCOMPARE(s.resultado, Resultado::Falhou);
        QVERIFY2(s.erro.texto().contains(QStringLiteral("COORDENADOR")), qPrintable(s.erro.texto()));
        // A DbError is reported apart from other failures through this flag, so the caller can
        // tell a database problem from a printing one.
        QVERIFY(s.falhaBanco);
        QVERIFY(!QFile::exists(arquivo));

        // Text is drawn before the error is thrown, so the job already has content when it breaks
        // off. The checks below require that this half page leaves no file behind.
        const SaidaImpressao p = imprimePaginas(nullptr, 2, QStringLiteral("Proposta"), [](documentos::Paginador& pg) -> bool {
            pg.tela().texto(100, 100, QStringLiteral("meia página"));
            throw db::DbError(QStringLiteral("Falha no meio da proposta."));
        });
        QCOMPARE(p.resultado, Resultado::Falhou);
        QCOMPARE(p.erro.texto(), QStringLiteral("Falha no meio da proposta."));
        QVERIFY(!QFile::exists(arquivo));
        QVERIFY(mensagens.isEmpty()); // the caller shows the failure
    }

    // Each row runs the test on its own database, and the row's name goes into the PDF file name
    // too, so the two runs don't meet in the same file.
    void erroDoBancoNoMeioDaCapa_data()
    {
        QTest::addColumn<QString>("banco");
        QTest::newRow("sqlite") << QStringLiteral("sqlite");
        QTest::newRow("postgres") << QStringLiteral("postgres");
    }

    void erroDoBancoNoMeioDaCapa()
    {
        QFETCH(QString, banco);
        EXIGE_BANCO(banco.toStdString());
        teste::BancoTeste b(banco.toStdString());
        insereCapa(b.db());
        // The table is dropped after the rows are in, so the proposal itself can be found and the
        // failure is a real error from the database, raised while the cover is being built, not
        // one thrown by the test.
        db::exec(b.db(), "DROP TABLE DIV_VENDAS");
        const QString arquivo = caminho(QStringLiteral("capa-%1.pdf").arg(banco));
        configura(arquivo);
        const SaidaImpressao s = imprimeDocumento(nullptr, relatorio::Papel::Carta, [&](const relatorio::Medidor& m) {
            return documentos::capaFax(b.db(), {QStringLiteral("C0001"), QStringLiteral("0")}, 0,
                                       relogio::hoje(), &m);
        });
        QCOMPARE(s.resultado, Resultado::Falhou);
        // Only the presence of a message is checked, since SQLite and PostgreSQL word a missing
        // table differently.
        QVERIFY(!s.erro.vazia());
        QVERIFY(!QFile::exists(arquivo));
    }

    void trabalhoBomImprimeAsPaginas()
    {
        const QString arquivo = caminho(QStringLiteral("bom.pdf"));
        configura(arquivo);
        const SaidaImpressao s = imprimeDocumento(nullptr, relatorio::Papel::A4,
                                                  [](const relatorio::Medidor&) { return documentoDe(3); });
        QCOMPARE(s.resultado, Resultado::Impresso);
        QVERIFY(s.ok());
        QVERIFY(QFile::exists(arquivo));
        QCOMPARE(paginasPdf(arquivo), 3);
        const QString titulo = tituloPdf(arquivo);
        // The title is compared only when pdfinfo could supply one; without the tool the job name
        // goes unchecked and the test still passes.
        if (!titulo.isEmpty())
            QCOMPARE(titulo, QStringLiteral("Documento de Teste")); // the job name

        // The copies asked for in the set-up.
        const QString copias = caminho(QStringLiteral("copias.pdf"));
        configura(copias, 2);
        QCOMPARE(imprimeDocumento(nullptr, relatorio::Papel::A4, [](const relatorio::Medidor&) { return documentoDe(3); })
                     .resultado,
                 Resultado::Impresso);
        // Copies show up in a PDF as repeated pages: 3 pages times 2 copies make 6.
        QCOMPARE(paginasPdf(copias), 6);

        // Nothing to print: said so, no file.
        const QString vazio = caminho(QStringLiteral("vazio.pdf"));
        // Zero lines give a document without pages. The result is then Vazio, which is neither
        // Impresso nor Falhou, so a caller can tell "nothing to print" from an error.
        configura(vazio);
        QCOMPARE(imprimeDocumento(nullptr, relatorio::Papel::A4, [](const relatorio::Medidor&) { return documentoDe(0); })
                     .resultado,
                 Resultado::Vazio);
        QVERIFY(!QFile::exists(vazio));
    }

    void paginasGravadasImpressasEReproduzidas()
    {
        // One drawing routine serves both the printer and the recorder below, since both are
        // passed as a Paginador. The first page is there from the start, so a single novaPagina
        // makes two pages.
        auto desenha = [](documentos::Paginador& pg) {
            pg.tela().texto(200, 200, QStringLiteral("Página um"));
            pg.tela().retangulo(200, 400, 4000, 1200);
            pg.novaPagina();
            pg.tela().texto(200, 200, QStringLiteral("Página dois"));
            return true;
        };
        const QString arquivo = caminho(QStringLiteral("canvas.pdf"));
        configura(arquivo);
        const SaidaImpressao s = imprimePaginas(nullptr, 2, QStringLiteral("Proposta-Fax"), desenha);
        QCOMPARE(s.resultado, Resultado::Impresso);
        QCOMPARE(paginasPdf(arquivo), 2);

        documentos::PaginasGravadas gravadas(1);
        desenha(gravadas);
        QCOMPARE(gravadas.paginas(), 2);
        // Page indexes start at 0, so pagina(1) is the second page; finding its text there shows
        // that novaPagina really moved the drawing on.
        QVERIFY(gravadas.pagina(1).textoIgual(QStringLiteral("Página dois")));
        const QString salvo = caminho(QStringLiteral("gravadas.pdf"));
        QVERIFY(salvaPaginasPdf(salvo, gravadas, QStringLiteral("Proposta-Fax")));
        QCOMPARE(paginasPdf(salvo), 2);
        // The ".parcial" name must be gone once a save has succeeded; finding it would mean that
        // the work file was left beside the finished PDF.
        QVERIFY(!QFile::exists(salvo + QStringLiteral(".parcial")));

        const QString nada = caminho(QStringLiteral("nada.pdf"));
        QCOMPARE(imprimePaginas(nullptr, 1, QStringLiteral("x"), [](documentos::Paginador&) { return false; }).resultado,
                 Resultado::Vazio);
        QVERIFY(!QFile::exists(nada));
    }

    // The page range of the set-up: pages 2 to 3 of a six-page document print two pages, banded or
    // drawn on the canvas; a range past the document prints nothing and says why.
    void intervaloDePaginas()
    {
        // Works as configura does, but also sets a page range. PageRange is set together with the
        // two numbers, which count from 1 and include both ends.
        auto comIntervalo = [](const QString& arquivo, int de, int ate) {
            defineTratadorConfiguracao([arquivo, de, ate](QWidget*, QPrinter& p) {
                p.setOutputFormat(QPrinter::PdfFormat);
                p.setOutputFileName(arquivo);
                p.setPrintRange(QPrinter::PageRange);
                p.setFromTo(de, ate);
                return true;
            });
        };
        const QString banda = caminho(QStringLiteral("intervalo-banda.pdf"));
        comIntervalo(banda, 2, 3);
        QCOMPARE(imprimeDocumento(nullptr, relatorio::Papel::A4, [](const relatorio::Medidor&) { return documentoDe(6); })
                     .resultado,
                 Resultado::Impresso);
        QCOMPARE(paginasPdf(banda), 2);

        auto seis = [](documentos::Paginador& pg) {
            for (int i = 1; i <= 6; ++i) {
                // A new page is asked for only before pages 2 to 6; asking before the first as
                // well would put a blank page in front and make seven.
                if (i > 1)
                    pg.novaPagina();
                pg.tela().texto(200, 200, QStringLiteral("Página %1").arg(i));
            }
            return true;
        };
        const QString tela = caminho(QStringLiteral("intervalo-tela.pdf"));
        comIntervalo(tela, 2, 3);
        QCOMPARE(imprimePaginas(nullptr, 1, QStringLiteral("Proposta-Fax"), seis).resultado, Resultado::Impresso);
        QCOMPARE(paginasPdf(tela), 2);

        // Which pages: the set-up's range, every page without one.
        QPrinter impressora;
        // A printer with no range set asks for the whole document, listed as page numbers from 1.
        QCOMPARE(paginasPedidas(impressora, 6), (std::vector<int>{1, 2, 3, 4, 5, 6}));
        impressora.setPrintRange(QPrinter::PageRange);
        impressora.setFromTo(2, 3);
        QCOMPARE(paginasPedidas(impressora, 6), (std::vector<int>{2, 3}));
        // A range that runs past the end is cut to what exists: 5 to 9 of six pages leaves 5 and
        // 6.
        impressora.setFromTo(5, 9);
        QCOMPARE(paginasPedidas(impressora, 6), (std::vector<int>{5, 6}));

        const QString fora = caminho(QStringLiteral("intervalo-fora.pdf"));
        // Here not even the first page asked for exists: 7 to 9 of six pages leaves nothing. That
        // counts as Falhou, not Vazio, because the document does have pages and the user needs to
        // hear why none came out.
        comIntervalo(fora, 7, 9);
        const SaidaImpressao s =
            imprimeDocumento(nullptr, relatorio::Papel::A4, [](const relatorio::Medidor&) { return documentoDe(6); });
        QCOMPARE(s.resultado, Resultado::Falhou);
        QCOMPARE(s.erro.texto(), QStringLiteral("o intervalo de páginas pedido não existe: o documento tem 6 páginas."));
        QVERIFY(!QFile::exists(fora));
        QVERIFY(mensagens.isEmpty());
    }

    void pdfEscritoInteiroOuNada()
    {
        const QString arquivo = caminho(QStringLiteral("documento.pdf"));
        QVERIFY(salvaDocumentoPdf(arquivo, documentoDe(2, relatorio::Papel::Carta)));
        QCOMPARE(paginasPdf(arquivo), 2);
        QVERIFY(!QFile::exists(arquivo + QStringLiteral(".parcial")));

        // An empty document writes nothing and leaves an older file alone.
        QVERIFY(!salvaDocumentoPdf(arquivo, documentoDe(0)));
        // The path still holds the two-page file from the first save, so a count of 2 shows that
        // the refused save neither emptied nor replaced it.
        QCOMPARE(paginasPdf(arquivo), 2);
        const QString naoHa = caminho(QStringLiteral("nao-ha.pdf"));
        QVERIFY(!salvaDocumentoPdf(naoHa, documentoDe(0)));
        QVERIFY(!QFile::exists(naoHa));
        // A folder that does not exist: false, nothing left.
        const QString semPasta = caminho(QStringLiteral("nao/existe/doc.pdf"));
        QVERIFY(!salvaDocumentoPdf(semPasta, documentoDe(1)));
        QVERIFY(!QFile::exists(semPasta));
    }

    void figurasDosDocumentos()
    {
        const QImage marca = figura(documentos::kFiguraMarca);
        QVERIFY(!marca.isNull());
        // 600 by 280 pixels has the same proportions as the 30 by 14 mm box documentoDe gives this
        // picture: 20 pixels to the millimetre both ways, so it isn't stretched.
        QCOMPARE(marca.size(), QSize(600, 280));

        // The logo: "Logotipo.bmp" of the rich-text folder when it reads as a picture.
        QTemporaryDir rtf;
        // The session is shared by the whole program, so its folder is kept here and put back on
        // the last line of the test.
        const QString antes = sessao().Pasta_Rtf;
        sessao().Pasta_Rtf = rtf.path();
        const QImage padrao = logotipoPadrao();
        // The new folder is still empty, so the lookup has to fall back to the shipped logo. The
        // pictures are told apart by size alone in this test.
        QCOMPARE(figura(documentos::kFiguraLogotipo).size(), padrao.size());
        QImage propria(64, 20, QImage::Format_RGB32);
        propria.fill(Qt::red);
        QVERIFY(propria.save(rtf.filePath(QStringLiteral("Logotipo.bmp")), "BMP"));
        QCOMPARE(figura(documentos::kFiguraLogotipo).size(), QSize(64, 20));
        // A damaged file: the shipped logo.
        QFile ruim(rtf.filePath(QStringLiteral("Logotipo.bmp")));
        // The file keeps its name but loses its picture data, so existence alone can't decide. As
        // the same path has just given a 64 by 20 picture, a result remembered by path would also
        // fail here.
        QVERIFY(ruim.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ruim.write("not a picture");
        ruim.close();
        QCOMPARE(figura(documentos::kFiguraLogotipo).size(), padrao.size());
        sessao().Pasta_Rtf = antes;
    }

    void textoPintadoOndeFoiMedido()
    {
        // At 300 dpi: a right-aligned value ends at its box's right edge, a caption starts at its x
        // and is as wide as measured, its ink below its top.
        relatorio::Relatorio r;
        r.linhas = 1;
        relatorio::Banda b;
        b.altura = 50;
        b.caixa(QStringLiteral("peso"), relatorio::TipoItem::Texto, 31.0, 10, 15.2, 5, QStringLiteral("1234,5"),
                relatorio::fonte(9, true), relatorio::Alinhamento::Direita);
        b.rotulo(QStringLiteral("legenda"), 5, 30, QStringLiteral("MMMMMMMMMM"), relatorio::fonte(10));
        r.detalhe = b;
        relatorio::Opcoes o;
        // The layout measures with the printer's own measurer; with other font metrics the
        // positions compared below would not be those the painter uses.
        o.medidor = &medidorImpressao();
        const relatorio::Documento doc = relatorio::monta(r, o);
        const QImage img = renderizaPagina(doc, 0, 300);
        // Pixels per millimetre: 300 / 25.4 is about 11.8, so the 15.2 mm box is some 180 pixels
        // wide and the 0.6 mm tolerance about 7 pixels.
        const double px = 300 / 25.4;
        const relatorio::ItemPosto* peso = doc.paginas[0].procura(QStringLiteral("peso"));
        // The search goes 20 pixels beyond the box on both sides, so text that spills over an edge
        // is found and measured instead of being cut off at the border.
        const auto [pe, pd] = tintaHorizontal(img, int(peso->x * px) - 20, int((peso->x + peso->largura) * px) + 20,
                                              int(peso->y * px), int((peso->y + 4) * px));
        // The short value must leave room at the left of its box, which shows it was pushed right;
        // a box without ink gives -1 and fails here as well.
        QVERIFY(pe > int(peso->x * px));
        QVERIFY2(std::abs(pd - (peso->x + peso->largura) * px) < 0.6 * px, qPrintable(QString::number(pd)));

        const relatorio::ItemPosto* leg = doc.paginas[0].procura(QStringLiteral("legenda"));
        const auto [le, ld] = tintaHorizontal(img, int(leg->x * px) - 20, int((leg->x + leg->largura) * px) + 40,
                                              int(leg->y * px), int((leg->y + leg->altura) * px));
        QVERIFY(std::abs(le - leg->x * px) < 0.6 * px);
        // The ink may differ from the measured width by 3 percent plus 3 pixels, which allows for
        // the blank edges of the letters and rounding: a width of 200 pixels may be off by less
        // than 9.
        QVERIFY2(std::abs((ld - le) - leg->largura * px) < 0.03 * leg->largura * px + 3,
                 qPrintable(QStringLiteral("%1 %2").arg(ld - le).arg(leg->largura * px)));
    }

    void capaEmTresIdiomas()
    {
        teste::BancoTeste b("sqlite");
        insereCapa(b.db());
        const QString capturas = qEnvironmentVariable("VORTIGA_CAPTURAS");
        const char* idiomas[] = {"pt", "es", "en"};
        // The number is both the language passed to capaFax and the index into idiomas, so the
        // order pt, es, en must stay.
        for (quint8 idioma = 0; idioma < 3; ++idioma) {
            const relatorio::Documento doc = documentos::capaFax(
                b.db(), {QStringLiteral("C0001"), QStringLiteral("0")}, idioma, relogio::hoje(), &medidorImpressao());
            QCOMPARE(int(doc.paginas.size()), 1);
            // The letter's paragraphs break at the memo's width as the printer measures them: no line
            // but a paragraph's last holds a word alone ("consideración" was left so in Spanish).
            const QStringList linhas = doc.paginas[0].texto(QStringLiteral("QRMemo1")).split(QLatin1Char('\n'));
            QVERIFY(linhas.size() >= 4);
            // Compares each line with the next and stops one short of the end. A single word is
            // allowed when a blank line or the end of the letter follows, since it then closes its
            // paragraph; with more text after it, it was broken too early.
            for (qsizetype n = 0; n + 1 < linhas.size(); ++n)
                if (!linhas[n].trimmed().isEmpty() && !linhas[n + 1].trimmed().isEmpty())
                    QVERIFY2(linhas[n].split(QLatin1Char(' '), Qt::SkipEmptyParts).size() > 1,
                             qPrintable(QStringLiteral("%1: \"%2\" alone before \"%3\"")
                                            .arg(QLatin1String(idiomas[idioma]), linhas[n], linhas[n + 1])));
            const QString arquivo = caminho(QStringLiteral("capa-%1.pdf").arg(QLatin1String(idiomas[idioma])));
            QVERIFY(salvaDocumentoPdf(arquivo, doc));
            QCOMPARE(paginasPdf(arquivo), 1);
            // Nothing printed outside the Letter page.
            for (const relatorio::ItemPosto& i : doc.paginas[0].itens) {
                // The right and lower limits keep 10 mm of the sheet free; the 1e-6 only absorbs
                // rounding in the sums, so an item that ends exactly on the limit passes.
                QVERIFY2(i.x >= 0 && i.x + i.largura <= relatorio::larguraPapel(relatorio::Papel::Carta) - 10 + 1e-6,
                         qPrintable(i.nome));
                QVERIFY2(i.y + i.altura <= relatorio::alturaPapel(relatorio::Papel::Carta) - 10 + 1e-6,
                         qPrintable(i.nome));
            }
            // The pictures are for looking at and take no part in the checks: an unset variable
            // skips them and a failed save doesn't fail the test.
            if (!capturas.isEmpty()) {
                QDir().mkpath(capturas);
                renderizaPagina(doc, 0, 100).save(
                    QDir(capturas).filePath(QStringLiteral("capa_fax_%1.png").arg(QLatin1String(idiomas[idioma]))));
            }
        }
        if (!capturas.isEmpty())
            renderizaPagina(documentoDe(1), 0, 100).save(QDir(capturas).filePath(QStringLiteral("relatorio_teste.png")));
    }
};

// Supplies main with the application object that fonts and painting need. The moc file is included
// after it because the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_MAIN(TstDocumentosImpressao)
#include "tst_documentos_impressao.moc"
