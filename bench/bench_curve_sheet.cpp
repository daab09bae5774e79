// Characteristic-curve sheet (identification block and charts) of a demo catalogue pump, on a new
// database: time to record it on a canvas, to write it as a PDF and to render it as a 150-dpi
// picture. With a path as first argument, one sheet is also written there as a PDF.
// Runs on the offscreen platform unless another is chosen.
#include "BenchComum.h"
#include "curves/FolhaCaracteristica.h"
#include "print/Impressao.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

using namespace vortiga;
using bench::mede;
using bench::Tempos;

namespace {

// The selection is fixed so that runs can be compared. Both diameters are 195, and the speed of
// the curve equals the speed printed, 3500.
curvas::ArgumentosFolhaSelecao argumentos()
{
    curvas::ArgumentosFolhaSelecao a;
    a.numProposta = QStringLiteral("SE-0001");
    a.versao = QStringLiteral("0");
    a.linha = 1;
    a.modelo = QStringLiteral("WQB-ETA");
    a.tamanho = QStringLiteral("80-200");
    a.diamInterno = 195;
    a.diamExterno = 195;
    a.rotacaoCurva = 3500;
    a.rotacaoImpressao = 3500;
    a.vazao = 100;
    a.altura = 60;
    a.viscosidade = 1;
    a.padraoUnitario = QStringLiteral("SI");
    a.frequencia = QStringLiteral("60");
    return a;
}

// Reference, item, pump, duty point, speed and diameters are taken from `a`, so the identification
// block agrees with the charts drawn from the same arguments. The other fields are sample text.
curvas::CabecalhoFolhaCurva cabecalho(const curvas::ArgumentosFolhaSelecao& a)
{
    curvas::CabecalhoFolhaCurva c;
    c.origem = curvas::CabecalhoFolhaCurva::Origem::FormularioCaracteristica;
    c.nRef = a.numProposta;
    c.sRef = QStringLiteral("RFQ-2201");
    c.item = QString::number(a.linha);
    c.tag = QStringLiteral("P-101");
    c.projeto = QStringLiteral("ETA Vale Norte");
    c.bomba = a.modelo + QLatin1Char(' ') + a.tamanho;
    c.vazao = a.vazao;
    c.unidadeVazao = QStringLiteral("m³/h");
    c.altura = a.altura;
    c.unidadeAltura = QStringLiteral("m");
    c.npsh = 10.0;
    c.rotacao = QString::number(a.rotacaoImpressao);
    // The outer diameter comes first: the sample selection gives "195/195".
    c.diametro = QStringLiteral("%1/%2").arg(a.diamExterno).arg(a.diamInterno);
    c.viscosidade = 1.0;
    c.unidadeViscosidade = QStringLiteral("cSt");
    return c;
}

} // namespace

int main(int argc, char* argv[])
{
    // Qt picks its platform plugin while the application object is constructed, so the variable
    // has to be set before that. A value already in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Declared after `app`, so the database is closed and its folder removed while the application
    // object still exists.
    const bench::BancoBench banco(QStringLiteral("bench_folha"));
    if (!banco.aberto())
        return 1;
    banco.cria();
    const QSqlDatabase db = banco.db();

    const curvas::ArgumentosFolhaSelecao a = argumentos();
    // Checked once, ahead of the timed runs: a refused selection ends the program with its
    // message, and the check adds nothing to the times.
    const QString erro = curvas::verificaFolhaSelecao(db, a);
    if (!erro.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(erro));
        return 1;
    }
    const curvas::CabecalhoFolhaCurva c = cabecalho(a);
    // The one drawing routine behind all three measurements, so they differ only in where the
    // sheet goes. It captures by reference; `db`, `c` and `a` live until the end of main.
    auto folha = [&](curvas::Canvas& tela) {
        curvas::imprimeCabecalhoFolhaCurva(tela, db, c);
        curvas::Imprime_Curva_Selecao(tela, db, a);
    };
    const impressao::Desenho desenho = [&](impressao::Trabalho& t) { folha(t.tela()); };

    // The requested copy is written before any clock starts and is not part of the PDF figures.
    if (argc > 1) {
        const QString caminho = QString::fromLocal8Bit(argv[1]);
        if (!impressao::salvaPdf(caminho, desenho)) {
            std::fprintf(stderr, "cannot write %s\n", argv[1]);
            return 1;
        }
        std::printf("sheet written to %s\n", argv[1]);
    }

    // With 25 runs the median is the 13th shortest time.
    const int vezes = 25;
    std::size_t comandos = 0;
    const Tempos gravado = mede(
        [&] {
            // A new recorder for each run makes `comandos` the count of one sheet instead of a
            // running total.
            curvas::CanvasGravador g;
            folha(g);
            comandos = g.comandos().size();
        },
        vezes);
    const QString pdf = QDir(banco.pasta()).filePath(QStringLiteral("folha.pdf"));
    bool ok = true;
    // The call stands to the left of `&&`, so every run writes the file even after an earlier
    // failure, and one failure keeps `ok` false.
    const Tempos emPdf = mede([&] { ok = impressao::salvaPdf(pdf, desenho) && ok; }, vezes);
    int largura = 0;
    // Using the width of the picture gives a result to test: zero after the last run is reported
    // as a failed rendering.
    const Tempos emImagem = mede([&] { largura = impressao::renderizaImagem(desenho, 150).width(); }, vezes);
    if (!ok || largura == 0) {
        std::fprintf(stderr, "rendering failed\n");
        return 1;
    }

    std::printf("characteristic-curve sheet, %s %s, %zu drawing calls, %d runs each\n", qPrintable(a.modelo),
                qPrintable(a.tamanho), comandos, vezes);
    std::printf("  recorded on a canvas:  min %8.2f ms   median %8.2f ms per sheet\n", gravado.minimo, gravado.mediana);
    std::printf("  PDF (600 dpi, A4):     min %8.2f ms   median %8.2f ms per sheet\n", emPdf.minimo, emPdf.mediana);
    std::printf("  picture (150 dpi, A4): min %8.2f ms   median %8.2f ms per sheet\n", emImagem.minimo, emImagem.mediana);
    return 0;
}
