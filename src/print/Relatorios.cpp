/*
 * Measures, paints, previews and saves report pages. Documents come from builder callbacks that
 * receive a `Medidor` in millimetres; `pintaPagina` draws their items and `reproduzPagina` replays
 * recorded canvas pages. Both go through `pintaTrabalho`, which serves printers and PDF files
 * alike. The printing functions run the set-up first, then the builder, then the painting, and
 * report the outcome in a `SaidaImpressao`. Two replaceable hooks, for figures and for the
 * preview, are shared by the whole program.
 */
#include "print/Relatorios.h"

#include "db/Sql.h"
#include "print/Recursos.h"
#include "session/Sessao.h"
#include "ui/Dialogos.h"
#include "ui/Mensagens.h"

#include <QDir>
#include <QHash>
#include <memory>
#include <utility>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageRanges>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSaveFile>

#include <algorithm>
#include <cmath>

namespace vortiga::impressao {

namespace {

constexpr double kMmPorPolegada = 25.4;

bool mesmoNome(const QString& a, const char* b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

// The shipped face that prints a face the layouts name: Liberation Sans for the sans-serif
// faces, Liberation Serif for Times New Roman, and its bold for the display face of the titles.
QString familia(const QString& nome, bool* negrito = nullptr)
{
    if (mesmoNome(nome, "Arial") || mesmoNome(nome, "MS Sans Serif"))
        return QStringLiteral("Liberation Sans");
    if (mesmoNome(nome, "Times New Roman"))
        return QStringLiteral("Liberation Serif");
    if (mesmoNome(nome, "Algerian")) {
        // Only ever switches bold on, so a caller passes its own flag in and keeps it for the
        // other faces.
        if (negrito)
            *negrito = true;
        return QStringLiteral("Liberation Serif");
    }
    return nome;
}

// Not painted on: it gives the font metrics a fixed device, so measuring needs no printer.
QImage& referenciaMedida()
{
    static QImage img = [] {
        QImage i(8, 8, QImage::Format_RGB32);
        const int ppm = int(std::lround(600 / 0.0254));
        i.setDotsPerMeterX(ppm);
        i.setDotsPerMeterY(ppm);
        return i;
    }();
    return img;
}

// Holds the figure hook; empty means the built-in look-up of `figura`. Being local, it is made on
// first use, whatever the start-up order.
ResolvedorFiguras& resolvedor()
{
    static ResolvedorFiguras r;
    return r;
}

QPageSize tamanhoQt(relatorio::Papel p)
{
    return QPageSize(p == relatorio::Papel::Carta ? QPageSize::Letter : QPageSize::A4);
}

// Zero margins, because item positions count from the corner of the paper.
QPageLayout layoutDe(relatorio::Papel p, bool paisagem)
{
    return QPageLayout(tamanhoQt(p), paisagem ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
}

TratadorVisualizacao& tratadorVisualizacao()
{
    static TratadorVisualizacao t;
    return t;
}

} // namespace

// A size of zero or less becomes 10 points, the same fallback as in `criaFonteExata`; the two must
// agree.
QFont fonteQt(const relatorio::Fonte& f)
{
    iniciaRecursosImpressao(); // the shipped fonts, for measuring and painting alike
    bool negrito = f.negrito;
    QFont q(familia(f.nome, &negrito));
    q.setPointSizeF(f.pontos > 0 ? f.pontos : 10);
    q.setBold(negrito);
    q.setItalic(f.italico);
    q.setUnderline(f.sublinhado);
    // Unhinted outlines: a text is as wide on a 60-dpi picture as on a 1200-dpi printer, so the
    // widths measured for the layout hold on every device.
    q.setHintingPreference(QFont::PreferNoHinting);
    return q;
}

namespace {

// Texts are measured and painted in a font sized in pixels of a 7200-dpi grid (a point is 100 of
// them): a font sized in points gets a whole pixel size on each device, so the same text came out
// up to half a percent wider or narrower on a 600-dpi measure, a 1200-dpi printer and a 100-dpi
// picture, and a run of a formatted text ran over the blank before the next run. Painting scales
// the 7200-dpi text down to the device, so every device shows the widths the layout measured.
constexpr double kDpiTexto = 7200.0;

QFont criaFonteExata(const relatorio::Fonte& f)
{
    QFont q = fonteQt(f);
    // Replaces the point size set by `fonteQt`: 10 points become 10 * 7200 / 72 = 1000 pixels, and
    // 8.25 points become 825.
    q.setPixelSize(int(std::lround((f.pontos > 0 ? f.pontos : 10) * kDpiTexto / 72.0)));
    return q;
}

// Must hold every field that `fonteQt` reads, or two different fonts would share one cache entry.
// Arial at 10 points in bold gives "Arial|10|b--".
QString chaveFonte(const relatorio::Fonte& f)
{
    return f.nome + QLatin1Char('|') + QString::number(f.pontos) + QLatin1Char('|') +
           QLatin1Char(f.negrito ? 'b' : '-') + QLatin1Char(f.italico ? 'i' : '-') + QLatin1Char(f.sublinhado ? 'u' : '-');
}

// A document uses a handful of fonts over thousands of texts: each is made (and measured) once.
struct FonteGuardada {
    QFont fonte;
    std::unique_ptr<QFontMetricsF> medida;
};

FonteGuardada& fonteGuardada(const relatorio::Fonte& f)
{
    // One cache per thread, so no lock is needed. The entries sit behind pointers, so a reference
    // handed out stays valid when the table grows.
    thread_local QHash<QString, std::shared_ptr<FonteGuardada>> fontes;
    std::shared_ptr<FonteGuardada>& g = fontes[chaveFonte(f)];
    if (!g) {
        g = std::make_shared<FonteGuardada>();
        g->fonte = criaFonteExata(f);
        g->medida = std::make_unique<QFontMetricsF>(g->fonte, &referenciaMedida());
    }
    return *g;
}

const QFont& fonteExata(const relatorio::Fonte& f)
{
    return fonteGuardada(f).fonte;
}

} // namespace

// The advance comes in dots of the 7200-dpi grid: 3600 of them are half an inch, 12.7 mm.
double MedidorImpressao::largura(const QString& texto, const relatorio::Fonte& f) const
{
    return fonteGuardada(f).medida->horizontalAdvance(texto) / kDpiTexto * kMmPorPolegada;
}

// The font's ascent plus descent, without extra space between lines.
double MedidorImpressao::alturaLinha(const relatorio::Fonte& f) const
{
    return fonteGuardada(f).medida->height() / kDpiTexto * kMmPorPolegada;
}

const MedidorImpressao& medidorImpressao()
{
    static const MedidorImpressao m;
    return m;
}

// Hands back the former hook so that a caller can restore it; an empty function brings back the
// built-in look-up.
ResolvedorFiguras defineResolvedorFiguras(ResolvedorFiguras r)
{
    ResolvedorFiguras antigo = resolvedor();
    resolvedor() = std::move(r);
    return antigo;
}

// A hook, when set, answers for every key and its result is final. Otherwise the two known names
// are looked up first, and any other key is taken as the path of an image file. An image that
// cannot be loaded comes back null, and `pintaPagina` then draws nothing for it.
QImage figura(const QString& chave)
{
    iniciaRecursosImpressao();
    if (resolvedor())
        return resolvedor()(chave);
    if (chave == QLatin1String("logotipo")) {
        const QString pasta = sessao().Pasta_Rtf;
        if (!pasta.isEmpty()) {
            const QString arquivo = QDir(pasta).filePath(QStringLiteral("Logotipo.bmp"));
            QImage i;
            // A file that exists but cannot be read falls through to the built-in logo.
            if (QFileInfo(arquivo).isFile() && i.load(arquivo))
                return i;
        }
        return logotipoPadrao();
    }
    if (chave == QLatin1String("marca")) {
        iniciaRecursosImpressao();
        return QImage(QStringLiteral(":/impressao/marca.png"));
    }
    return QImage(chave);
}

// Item positions are millimetres, turned into dots by the device's own resolution: 25.4 mm are 600
// dots at 600 dpi. Items are painted in list order, so a later one covers an earlier one. The
// painter's state is put back at the end.
void pintaPagina(QPainter& pintor, const relatorio::Pagina& pagina)
{
    QPaintDevice* d = pintor.device();
    const double ex = d->logicalDpiX() / kMmPorPolegada;
    const double ey = d->logicalDpiY() / kMmPorPolegada;
    auto r = [&](double x, double y, double w, double h) { return QRectF(x * ex, y * ey, w * ex, h * ey); };
    pintor.save();
    for (const relatorio::ItemPosto& i : pagina.itens) {
        switch (i.tipo) {
        case relatorio::TipoItem::Quadro:
        case relatorio::TipoItem::Regua: {
            // A pen of 3 is 6 pixels wide at 1200 dpi; at 100 dpi it would be 0.5 and is raised to
            // 1.
            QPen caneta(Qt::black);
            // Pen widths are dots of a 600-dpi printer, never thinner than one device pixel.
            caneta.setWidthF(std::max(1.0, i.caneta / 600.0 * kMmPorPolegada * ex));
            pintor.setPen(caneta);
            pintor.setBrush(i.preenchido ? QBrush(Qt::black) : QBrush(Qt::NoBrush));
            if (i.tipo == relatorio::TipoItem::Quadro)
                pintor.drawRect(r(i.x, i.y, i.largura, i.altura));
            else
                pintor.drawLine(QPointF(i.x * ex, i.y * ey), QPointF((i.x + i.largura) * ex, (i.y + i.altura) * ey));
            break;
        }
        case relatorio::TipoItem::Figura: {
            const QImage img = figura(i.texto);
            if (!img.isNull())
                pintor.drawImage(r(i.x, i.y, i.largura, i.altura), img);
            break;
        }
        // Every item type not handled above is painted as text.
        default: {
            pintor.save();
            // In the 7200-dpi grid of the measure, scaled down to the device.
            const double k = kDpiTexto / kMmPorPolegada; // grid units per mm
            // The origin moves first, while the units are still device dots; after the scaling,
            // coordinates are grid units counted from the item's corner. At 600 dpi the scale is
            // 1/12, so the 1000-pixel font of a 10-point text comes out about 83 dots high.
            pintor.translate(i.x * ex, i.y * ey);
            pintor.scale(ex / k, ey / k);
            pintor.setFont(fonteExata(i.fonte));
            pintor.setPen(QColor::fromRgba(i.cor));
            const QStringList linhas = i.texto.split(QLatin1Char('\n'));
            // A line height given by the item wins; otherwise the item's height is shared equally
            // among its lines.
            const double passo = i.alturaLinha > 0 ? i.alturaLinha : i.altura / std::max<qsizetype>(1, linhas.size());
            int flag = Qt::AlignLeft;
            if (i.alinhamento == relatorio::Alinhamento::Direita)
                flag = Qt::AlignRight;
            else if (i.alinhamento == relatorio::Alinhamento::Centro)
                flag = Qt::AlignHCenter;
            for (qsizetype n = 0; n < linhas.size(); ++n) {
                // The box serves the alignment, not the clipping: a text wider than it is still
                // painted whole. The minimum of 0.1 mm keeps the box from being empty when an item
                // has no width.
                const QRectF caixa(0, n * passo * k, std::max(i.largura, 0.1) * k, passo * k);
                pintor.drawText(caixa, flag | Qt::AlignTop | Qt::TextDontClip, linhas.at(n));
            }
            // Undoes the grid scale, without which the next item would be placed and sized in the
            // wrong units.
            pintor.restore();
            break;
        }
        }
    }
    pintor.restore();
}

// Each command carries the full drawing state it was recorded with, and all of it is applied
// before the command, so none depends on what was drawn earlier.
void reproduzPagina(const curvas::CanvasGravador& pagina, Tela& tela)
{
    using T = curvas::CanvasGravador::Tipo;
    for (const auto& c : pagina.comandos()) {
        const auto& e = c.estado;
        tela.defineLarguraCaneta(e.larguraCaneta);
        tela.defineCorCaneta(e.corCaneta);
        tela.defineEstiloCaneta(e.estiloCaneta);
        tela.defineCorPincel(e.corPincel);
        tela.defineEstiloPincel(e.estiloPincel);
        tela.defineNomeFonte(e.nomeFonte);
        tela.defineTamanhoFonte(e.tamanhoFonte);
        tela.defineEstiloFonte(e.estiloFonte);
        tela.defineCorFonte(e.corFonte);
        switch (c.tipo) {
        case T::Linha:
            tela.moveTo(c.ox1, c.oy1);
            tela.lineTo(c.ox2, c.oy2);
            break;
        case T::Retangulo:
            tela.retangulo(c.ox1, c.oy1, c.ox2, c.oy2);
            break;
        case T::Texto:
            tela.texto(c.ox1, c.oy1, c.texto);
            break;
        case T::Logotipo:
            // A second corner of -1, -1 marks a logo recorded at its natural size rather than
            // fitted to a box.
            if (c.x2 == -1 && c.y2 == -1)
                tela.logotipoNatural(c.ox1, c.oy1);
            else
                tela.logotipo(c.ox1, c.oy1, c.ox2, c.oy2);
            break;
        }
    }
}

namespace {

// One job of banded pages followed by recorded canvas pages (either may be absent), painted
// `copias` times (collated); `indices` are the pages to paint, 0-based over the banded pages and
// then the recorded ones, in order.
bool pintaTrabalho(QPagedPaintDevice& dispositivo, const relatorio::Documento* doc,
                   const documentos::PaginasGravadas* gravadas, const std::vector<int>& indices, int copias = 1)
{
    // Splits the index range: with 3 banded pages, index 2 is the last of them and index 4 is
    // recorded page 1. Without a document every index is a recorded page.
    const int nDoc = doc ? int(doc->paginas.size()) : 0;
    QPainter pintor;
    std::unique_ptr<Tela> tela;
    bool primeira = true;
    for (int c = 0; c < std::max(1, copias); ++c) {
        for (int i : indices) {
            // Set before the page is opened, because a paged device applies a layout to the page
            // that starts next. Recorded pages set none and keep the one in force.
            if (i < nDoc)
                dispositivo.setPageLayout(layoutDe(doc->paginas[size_t(i)].papel, doc->paginas[size_t(i)].paisagem));
            // The painter starts at the first page painted, not before the loop, so that page's
            // layout is already in place; every later page, in further copies too, asks for a new
            // one.
            if (primeira) {
                if (!pintor.begin(&dispositivo))
                    return false;
                primeira = false;
            } else if (!dispositivo.newPage()) {
                pintor.end();
                return false;
            }
            if (i < nDoc) {
                pintaPagina(pintor, doc->paginas[size_t(i)]);
                continue;
            }
            const curvas::CanvasGravador& g = gravadas->pagina(i - nDoc);
            // Made at the first recorded page, since it needs a painter already begun, and kept
            // for the remaining pages and copies. Its orientation is that of the device at that
            // moment.
            if (!tela) {
                const Orientacao o =
                    dispositivo.width() > dispositivo.height() ? Orientacao::Paisagem : Orientacao::Retrato;
                tela = std::make_unique<Tela>(pintor, g.divisor(), o);
            }
            // Pages may have been recorded with different divisors, so it is set again for each.
            tela->defineDivisor(g.divisor());
            reproduzPagina(g, *tela);
        }
    }
    // With no page to paint the painter was not begun, and ending it would report a failure; such
    // a job counts as done.
    return primeira || pintor.end();
}

std::vector<int> todas(int n)
{
    std::vector<int> r(size_t(std::max(0, n)));
    for (int i = 0; i < n; ++i)
        r[size_t(i)] = i;
    return r;
}

// Paints the document `copias` times (collated) on the device.
bool pintaDocumento(QPagedPaintDevice& dispositivo, const relatorio::Documento& doc, int copias = 1)
{
    return pintaTrabalho(dispositivo, &doc, nullptr, todas(int(doc.paginas.size())), copias);
}

bool pintaGravadas(QPagedPaintDevice& dispositivo, const documentos::PaginasGravadas& paginas, int copias = 1)
{
    // `pintaTrabalho` reports success for an empty list, so a job without recorded pages is
    // refused here.
    if (paginas.paginas() == 0)
        return false;
    return pintaTrabalho(dispositivo, nullptr, &paginas, todas(paginas.paginas()), copias);
}

// The copies the job must paint itself: those asked in the set-up when the printer (a PDF file,
// for one) cannot make them; one when it makes them itself.
int copiasPintadas(const QPrinter& impressora)
{
    return impressora.supportsMultipleCopies() ? 1 : std::max(1, impressora.copyCount());
}

// Full page puts the origin at the paper's corner instead of the printable area, as the layout
// positions expect. Called before the set-up, so the user's choices there are not overwritten.
void preparaPapel(QPrinter& impressora, relatorio::Papel papel, bool paisagem = false)
{
    impressora.setPageLayout(layoutDe(papel, paisagem));
    impressora.setFullPage(true);
    impressora.setCopyCount(1);
}

// Runs a builder, turning its exceptions into the failure of `s`: a database's with its code and kind.
template <class F>
bool protegido(F&& f, SaidaImpressao& s)
{
    // On failure just the error fields are filled; `resultado` keeps its value and the caller
    // returns `s` as it is. Exceptions of other types pass through.
    try {
        f();
        return true;
    } catch (const db::DbError& e) {
        s.erro = e.aviso();
        s.falhaBanco = e;
    } catch (const std::exception& e) {
        s.erro = Mensagem(QString::fromUtf8(e.what()));
    }
    return false;
}

} // namespace

// Speaks up for failures alone: a cancelled or empty job shows nothing here. A database error is
// passed on whole, with `quadro` as its frame; any other error text is inserted into `quadro`.
void avisaFalha(QWidget* pai, const SaidaImpressao& s, const Mensagem& quadro)
{
    if (s.resultado != Resultado::Falhou)
        return;
    if (s.falhaBanco)
        ui::erro(pai, *s.falhaBanco, quadro);
    else
        ui::erro(pai, Mensagem(quadro).parte(s.erro));
}

SaidaImpressao imprimeDocumento(QWidget* pai, relatorio::Papel papel,
                                const std::function<relatorio::Documento(const relatorio::Medidor&)>& monta)
{
    return imprimeDocumento(pai, papel, false, monta);
}

// The set-up comes before the builder, so a cancelled job costs no building. No page range is
// offered, since the preview shows the whole document.
SaidaImpressao visualizaComConfiguracao(QWidget* pai, relatorio::Papel papel, bool paisagem,
                                        const std::function<relatorio::Documento(const relatorio::Medidor&)>& monta)
{
    SaidaImpressao s;
    QPrinter impressora(QPrinter::HighResolution);
    preparaPapel(impressora, papel, paisagem);
    if (!configuraImpressora(pai, impressora)) {
        s.resultado = Resultado::Cancelado;
        return s;
    }
    relatorio::Documento doc;
    if (!protegido([&] { doc = monta(medidorImpressao()); }, s))
        return s;
    if (doc.vazio()) {
        s.resultado = Resultado::Vazio;
        return s;
    }
    // The hook takes the place of the preview window and is treated as having shown the document.
    if (tratadorVisualizacao())
        tratadorVisualizacao()(pai, doc);
    else if (!visualizaNaImpressora(pai, impressora, doc)) {
        s.resultado = Resultado::Cancelado; // the window is going: nothing more is said over it
        return s;
    }
    // Here the result means that the preview ran; the page counts are not filled in.
    s.resultado = Resultado::Impresso;
    return s;
}

namespace {

// Paints the pages the set-up asked for on the printer (the PDF file it writes to is removed
// when the job fails).
SaidaImpressao pintaNaImpressora(QPrinter& impressora, const relatorio::Documento* doc,
                                 const documentos::PaginasGravadas* gravadas, const QString& nome)
{
    SaidaImpressao s;
    // Counts banded and recorded pages together, so a page range chosen by the user runs on across
    // both.
    const int total = (doc ? int(doc->paginas.size()) : 0) + (gravadas ? gravadas->paginas() : 0);
    std::vector<int> indices;
    // Printer pages count from 1 and the indices from 0: pages 2 to 3 become 1 and 2.
    for (int n : paginasPedidas(impressora, total))
        indices.push_back(n - 1);
    // A range wholly outside the document, such as 7 to 9 of 5 pages, is reported before the
    // printer is opened.
    if (indices.empty()) {
        s.erro = total == 1 ? Mensagem("o intervalo de páginas pedido não existe: o documento tem 1 página.")
                            : Mensagem("o intervalo de páginas pedido não existe: o documento tem %1 páginas.").arg(total);
        return s;
    }
    impressora.setDocName(nome);
    // Empty when the job goes to a real printer; there is then no file to remove on failure.
    const QString arquivo = impressora.outputFileName();
    if (!pintaTrabalho(impressora, doc, gravadas, indices, copiasPintadas(impressora))) {
        if (!arquivo.isEmpty())
            QFile::remove(arquivo);
        s.erro = Mensagem("Não foi possível imprimir o documento.");
        return s;
    }
    s.resultado = Resultado::Impresso;
    // `paginas` is the length of the document, `impressas` the pages chosen, copies not counted:
    // pages 2 to 3 of 5 in two copies give 5 and 2.
    s.paginas = total;
    s.impressas = int(indices.size());
    return s;
}

} // namespace

// Returns 1-based page numbers in ascending order. Without a range chosen, every page is returned;
// otherwise the list of ranges decides, and the first and last page serve when that list is empty.
// From 2 to 4 in a document of 3 pages gives 2 and 3.
std::vector<int> paginasPedidas(const QPrinter& impressora, int total)
{
    std::vector<int> r;
    const bool intervalo = impressora.printRange() == QPrinter::PageRange;
    const QPageRanges faixas = impressora.pageRanges();
    for (int n = 1; n <= total; ++n) {
        if (!intervalo)
            r.push_back(n);
        else if (!faixas.isEmpty() ? faixas.contains(n) : (n >= impressora.fromPage() && n <= impressora.toPage()))
            r.push_back(n);
    }
    return r;
}

// The builder runs once the set-up is accepted, and the range chosen there is applied by
// `pintaNaImpressora`, after the number of pages is known.
SaidaImpressao imprimeDocumento(QWidget* pai, relatorio::Papel papel, bool paisagem,
                                const std::function<relatorio::Documento(const relatorio::Medidor&)>& monta)
{
    SaidaImpressao s;
    QPrinter impressora(QPrinter::HighResolution);
    preparaPapel(impressora, papel, paisagem);
    if (!configuraImpressora(pai, impressora, true)) {
        s.resultado = Resultado::Cancelado;
        return s;
    }
    relatorio::Documento doc;
    if (!protegido([&] { doc = monta(medidorImpressao()); }, s))
        return s;
    if (doc.vazio()) {
        s.resultado = Resultado::Vazio;
        return s;
    }
    return pintaNaImpressora(impressora, &doc, nullptr, doc.nome);
}

// Prints the banded document followed by recorded pages as one job. Both are prepared before
// anything is painted, so an exception in either callback leaves the printer untouched.
SaidaImpressao imprimeDocumentoComPaginas(QWidget* pai, relatorio::Papel papel,
                                          const std::function<relatorio::Documento(const relatorio::Medidor&)>& monta,
                                          int divisor, const std::function<bool(documentos::Paginador&)>& desenha)
{
    SaidaImpressao s;
    QPrinter impressora(QPrinter::HighResolution);
    preparaPapel(impressora, papel);
    if (!configuraImpressora(pai, impressora, true)) {
        s.resultado = Resultado::Cancelado;
        return s;
    }
    relatorio::Documento doc;
    documentos::PaginasGravadas paginas(divisor);
    paginas.defineMedida(medidaTela());
    bool algo = false;
    if (!protegido(
            [&] {
                doc = monta(medidorImpressao());
                // The drawing callback is optional and is skipped for an empty document, which
                // ends as `Vazio` without extra pages.
                if (!doc.vazio() && desenha)
                    algo = desenha(paginas);
            },
            s))
        return s;
    if (doc.vazio()) {
        s.resultado = Resultado::Vazio;
        return s;
    }
    // When the callback returned false, its recorded pages are left out and the document prints
    // alone.
    return pintaNaImpressora(impressora, &doc, algo ? &paginas : nullptr, doc.nome);
}

// Just the set-up lives here; the recording and painting are in `imprimePaginasNaImpressora`,
// which also serves a printer that is already configured.
SaidaImpressao imprimePaginas(QWidget* pai, int divisor, const QString& nomeTrabalho,
                              const std::function<bool(documentos::Paginador&)>& desenha)
{
    QPrinter impressora(QPrinter::HighResolution);
    preparaImpressora(impressora);
    if (!configuraImpressora(pai, impressora, true)) {
        SaidaImpressao s;
        s.resultado = Resultado::Cancelado;
        return s;
    }
    return imprimePaginasNaImpressora(impressora, divisor, nomeTrabalho, desenha);
}

// The pages are recorded in full before painting, because the page range needs their total and a
// failing callback must not leave half a job printed.
SaidaImpressao imprimePaginasNaImpressora(QPrinter& impressora, int divisor, const QString& nomeTrabalho,
                                          const std::function<bool(documentos::Paginador&)>& desenha)
{
    SaidaImpressao s;
    documentos::PaginasGravadas paginas(divisor);
    paginas.defineMedida(medidaTela());
    bool algo = false;
    if (!protegido([&] { algo = desenha(paginas); }, s))
        return s;
    // Both count as empty: a callback that reports nothing to print and one that recorded no page.
    if (!algo || paginas.paginas() == 0) {
        s.resultado = Resultado::Vazio;
        return s;
    }
    return pintaNaImpressora(impressora, nullptr, &paginas, nomeTrabalho);
}

// Writes to a neighbouring ".parcial" file and moves it into place once complete, so a failed
// painting leaves an existing PDF as it was.
bool salvaDocumentoPdf(const QString& caminho, const relatorio::Documento& doc)
{
    if (doc.vazio())
        return false;
    const QString parcial = caminho + QStringLiteral(".parcial");
    bool ok = false;
    {
        // The inner block ends the writer's life before the file is removed or renamed below.
        QPdfWriter pdf(parcial);
        pdf.setResolution(600);
        pdf.setCreator(QStringLiteral("Vortiga"));
        pdf.setTitle(doc.nome);
        pdf.setPageLayout(layoutDe(doc.paginas.front().papel, doc.paginas.front().paisagem));
        ok = pintaDocumento(pdf, doc);
    }
    if (!ok) {
        QFile::remove(parcial);
        return false;
    }
    // `QFile::rename` does not overwrite, so the old file has to go first.
    QFile::remove(caminho);
    return QFile::rename(parcial, caminho);
}

// Same route through a partial file as `salvaDocumentoPdf`, but on A4 portrait throughout, because
// recorded pages set no layout of their own. Without pages, `pintaGravadas` fails and no PDF is
// left.
bool salvaPaginasPdf(const QString& caminho, const documentos::PaginasGravadas& paginas, const QString& nome)
{
    const QString parcial = caminho + QStringLiteral(".parcial");
    bool ok = false;
    {
        QPdfWriter pdf(parcial);
        pdf.setResolution(600);
        pdf.setCreator(QStringLiteral("Vortiga"));
        pdf.setTitle(nome);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                      QPageLayout::Millimeter));
        ok = pintaGravadas(pdf, paginas);
    }
    if (!ok) {
        QFile::remove(parcial);
        return false;
    }
    QFile::remove(caminho);
    return QFile::rename(parcial, caminho);
}

// `i` counts from 0; outside the document the result is a null image. A width of 210 mm at 100 dpi
// gives 827 pixels.
QImage renderizaPagina(const relatorio::Documento& doc, int i, int dpi)
{
    if (i < 0 || size_t(i) >= doc.paginas.size())
        return {};
    const relatorio::Pagina& p = doc.paginas.at(size_t(i));
    const int w = int(std::lround(relatorio::larguraPagina(p.papel, p.paisagem) / kMmPorPolegada * dpi));
    const int h = int(std::lround(relatorio::alturaPagina(p.papel, p.paisagem) / kMmPorPolegada * dpi));
    QImage img(w, h, QImage::Format_RGB32);
    // `pintaPagina` takes its scale from the resolution of the image, so this has to be set before
    // the painter starts.
    const int ppm = int(std::lround(dpi / 0.0254));
    img.setDotsPerMeterX(ppm);
    img.setDotsPerMeterY(ppm);
    img.fill(Qt::white);
    QPainter pintor(&img);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setRenderHint(QPainter::TextAntialiasing);
    pintaPagina(pintor, p);
    return img;
}

// With a hook set, no printer is created at all. Otherwise the printer takes the paper of the
// first page, and the painting sets it again page by page.
void visualizaDocumento(QWidget* pai, const relatorio::Documento& doc)
{
    if (doc.vazio())
        return;
    if (tratadorVisualizacao()) {
        tratadorVisualizacao()(pai, doc);
        return;
    }
    QPrinter impressora(QPrinter::HighResolution);
    preparaPapel(impressora, doc.paginas.front().papel, doc.paginas.front().paisagem);
    visualizaNaImpressora(pai, impressora, doc);
}

// Swaps in the new hook and returns the old one, so a caller can put it back.
TratadorVisualizacao defineTratadorVisualizacao(TratadorVisualizacao tratador)
{
    return std::exchange(tratadorVisualizacao(), std::move(tratador));
}

// The dialog asks for the pages whenever it has to redraw them, and each request paints the whole
// document. `doc` is captured by reference, which holds because the dialog runs to its end inside
// this function.
bool visualizaNaImpressora(QWidget* pai, QPrinter& impressora, const relatorio::Documento& doc)
{
    ui::DialogoModal<QPrintPreviewDialog> dialogo(&impressora, pai);
    QObject::connect(dialogo.get(), &QPrintPreviewDialog::paintRequested, dialogo.get(),
                     [&doc](QPrinter* p) { pintaDocumento(*p, doc); });
    zoomNoIdioma(*dialogo.get());
    // False when the parent window went away during the preview; callers should then show nothing
    // more over it.
    return !dialogo.executa().donoSaiu;
}

} // namespace vortiga::impressao
