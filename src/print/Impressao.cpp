/*
 * Sends one drawing callback to a printer, a PDF file, an image or the print preview. Each road
 * prepares its device and passes it to executa, which opens a Trabalho on it, lets the callback
 * draw and ends the job. The Trabalho holds the painter and the page count, and the callback asks
 * it for further pages. Page size and orientation must be set before the job opens, because the
 * Trabalho takes its orientation from the device's measures. A handler shared by the whole process
 * can stand in for the print dialog.
 */
#include "print/Impressao.h"

#include "text/Numero.h"
#include "ui/Dialogos.h"
#include "ui/Mensagens.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QComboBox>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QSignalBlocker>
#include <QToolBar>

#include <algorithm>
#include <cmath>
#include <optional>

namespace vortiga::impressao {

namespace {
// Built on first use and shared by the process. While it is empty, configuraImpressora opens the
// real dialog.
TratadorConfiguracao& tratador()
{
    static TratadorConfiguracao t;
    return t;
}

QPageLayout::Orientation paraQt(Orientacao o)
{
    return o == Orientacao::Retrato ? QPageLayout::Portrait : QPageLayout::Landscape;
}

// Opens a job on the device, draws it and ends it: nothing when the job could not start,
// otherwise whether it ended well.
std::optional<bool> executa(QPaintDevice& dispositivo, const Desenho& desenho, int divisor)
{
    Trabalho trabalho(dispositivo, divisor);
    if (!trabalho.ativo())
        return std::nullopt;
    // An empty callback is accepted: the job then runs and ends with its first page blank.
    if (desenho)
        desenho(trabalho);
    // Ended here and not left to the destructor, which would drop the result.
    return trabalho.encerra();
}
} // namespace

Trabalho::Trabalho(QPaintDevice& dispositivo, int divisor) : dispositivo_(dispositivo)
{
    pintor_.begin(&dispositivo_);
    // Only a device wider than it is high counts as landscape; a square one is portrait.
    const Orientacao o = dispositivo_.width() > dispositivo_.height() ? Orientacao::Paisagem
                                                                      : Orientacao::Retrato;
    tela_ = std::make_unique<Tela>(pintor_, divisor, o);
    // Beginning to paint already opens the first page, so the count starts at 1 and novaPagina
    // adds only the later ones.
    if (pintor_.isActive())
        paginas_ = 1;
}

// Closes a job left open, for instance when the drawing threw. After encerra the painter is
// inactive and nothing is done.
Trabalho::~Trabalho()
{
    if (pintor_.isActive())
        pintor_.end();
}

// An image is not a paged device, so there this returns false and the painter stays on the same
// page. The count moves only once the device has really opened the page.
bool Trabalho::novaPagina()
{
    if (!pintor_.isActive())
        return false;
    auto* paginado = dynamic_cast<QPagedPaintDevice*>(&dispositivo_);
    if (!paginado || !paginado->newPage())
        return false;
    ++paginas_;
    return true;
}

// False also when the painter never started or was already ended, so a second call does not repeat
// the first one's success.
bool Trabalho::encerra()
{
    return pintor_.isActive() && pintor_.end();
}

// Hands back the handler it replaces, so a caller can put it back afterwards.
TratadorConfiguracao defineTratadorConfiguracao(TratadorConfiguracao novo)
{
    TratadorConfiguracao antigo = tratador();
    tratador() = std::move(novo);
    return antigo;
}

void preparaImpressora(QPrinter& impressora, Orientacao orientacao)
{
    impressora.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), paraQt(orientacao),
                                         QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
    // Full page puts the origin at the corner of the paper, so the 10 mm margins do not shift the
    // drawing.
    impressora.setFullPage(true);
    impressora.setCopyCount(1);
}

bool configuraImpressora(QWidget* pai, QPrinter& impressora, bool intervalo)
{
    bool aceito = false;
    if (tratador()) {
        // The handler's answer counts as the dialog's, and the page range rule below applies to it
        // too.
        aceito = tratador()(pai, impressora);
    } else {
        ui::DialogoModal<QPrintDialog> dialogo(&impressora, pai);
        dialogo->setOption(QAbstractPrintDialog::PrintToFile, true);
        dialogo->setOption(QAbstractPrintDialog::PrintPageRange, intervalo);
        // A window asked to go meanwhile prints nothing either.
        aceito = dialogo.executa().aceito();
    }
    // A road that prints every page never keeps a range it would not honour.
    if (aceito && !intervalo)
        impressora.setPrintRange(QPrinter::AllPages);
    return aceito;
}

// False covers a declined dialog, a job that did not start and one that ended badly; only the
// second shows a message here.
bool imprime(QWidget* pai, QPrinter& impressora, const Desenho& desenho, int divisor)
{
    if (!configuraImpressora(pai, impressora))
        return false;
    const std::optional<bool> feito = executa(impressora, desenho, divisor);
    if (!feito)
        ui::erro(pai, QStringLiteral("Não foi possível iniciar a impressão."));
    return feito.value_or(false);
}

bool salvaPdf(const QString& caminho, const Desenho& desenho, int divisor, Orientacao orientacao)
{
    QPdfWriter pdf(caminho);
    // Same density that renderizaImagem takes as the base of tamanhoA4. With the zero margins
    // below, drawing starts at the paper's corner.
    pdf.setResolution(kDpiTela);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), paraQt(orientacao), QMarginsF(0, 0, 0, 0),
                                  QPageLayout::Millimeter));
    pdf.setCreator(QStringLiteral("Vortiga"));
    return executa(pdf, desenho, divisor).value_or(false);
}

QImage renderizaImagem(const Desenho& desenho, int dpi, int divisor, Orientacao orientacao)
{
    // Zero or less would give an image without pixels, on which no painter can begin.
    if (dpi < 1)
        dpi = 1;
    const QSize pagina = tamanhoA4(orientacao);
    const int largura = int(std::lround(pagina.width() * double(dpi) / kDpiTela));
    const int altura = int(std::lround(pagina.height() * double(dpi) / kDpiTela));
    QImage imagem(largura, altura, QImage::Format_RGB32);
    // An inch is 0.0254 m, so 96 dpi becomes 3780 dots per metre. It is set before painting
    // because the painter sizes point-based fonts by the device's density.
    const int pontosPorMetro = int(std::lround(dpi / 0.0254));
    imagem.setDotsPerMeterX(pontosPorMetro);
    imagem.setDotsPerMeterY(pontosPorMetro);
    // A new QImage holds undefined pixels; without this, whatever the drawing leaves uncovered
    // would show garbage.
    imagem.fill(Qt::white);
    executa(imagem, desenho, divisor);
    return imagem;
}

namespace {
// The preview's pages are drawn by the callback.
void ligaDesenho(QPrintPreviewDialog& dialogo, const Desenho& desenho, int divisor)
{
    // The callback and divisor are captured by value because the signal comes after this function
    // has returned, and again whenever the preview rebuilds its pages. Each time a new job opens
    // and reads the orientation afresh.
    QObject::connect(&dialogo, &QPrintPreviewDialog::paintRequested, &dialogo,
                     [desenho, divisor](QPrinter* p) { executa(*p, desenho, divisor); });
}
} // namespace

void zoomNoIdioma(QPrintPreviewDialog& dialogo)
{
    // Qt's own zoom list writes and reads its figures with a decimal point in every language: it
    // stays, hidden, as what the preview keeps in step (its zoom buttons and fits write into it),
    // and a list of the interface's format stands in its place.
    auto* doQt = dialogo.findChild<QComboBox*>();
    auto* vista = dialogo.findChild<QPrintPreviewWidget*>();
    auto* barra = dialogo.findChild<QToolBar*>();
    // If any expected piece is absent, Qt's list stays as it is. The search by name keeps a second
    // call from adding another list.
    if (!doQt || !doQt->lineEdit() || !vista || !barra || dialogo.findChild<QComboBox*>(QStringLiteral("zoomNoIdioma")))
        return;
    // A toolbar shows and hides its widgets through their actions, so the action that carries Qt's
    // list is what must be found.
    const QList<QAction*> acoes = barra->actions();
    qsizetype posicao = -1;
    for (qsizetype i = 0; i < acoes.size(); ++i)
        if (barra->widgetForAction(acoes[i]) == doQt)
            posicao = i;
    if (posicao < 0)
        return;
    // Reads Qt's own text, which uses a decimal point: "62.5%" gives 62.5, and text that is no
    // number gives nothing.
    const auto figura = [](const QString& texto) {
        bool lido = false;
        const double v = QString(texto).remove(QLatin1Char('%')).trimmed().toDouble(&lido);
        return lido ? std::optional<double>(v) : std::nullopt;
    };
    auto* zoom = new QComboBox(barra);
    zoom->setObjectName(QStringLiteral("zoomNoIdioma"));
    zoom->setEditable(true);
    zoom->setInsertPolicy(QComboBox::NoInsert);
    zoom->setMinimumContentsLength(7);
    zoom->setToolTip(doQt->toolTip());
    for (int i = 0; i < doQt->count(); ++i)
        if (const auto v = figura(doQt->itemText(i)))
            zoom->addItem(numero::mostra(*v) + QLatin1Char('%'));
    // When Qt's list is the last action, value() returns a null pointer and insertWidget appends
    // at the end.
    barra->insertWidget(acoes.value(posicao + 1), zoom);
    acoes[posicao]->setVisible(false);
    // Carries Qt's zoom text into the new list, with its signals blocked so that the copy is not
    // taken for a choice by the user.
    const auto espelha = [doQt, zoom, figura] {
        if (const auto v = figura(doQt->lineEdit()->text())) {
            const QSignalBlocker bloqueio(zoom);
            zoom->setEditText(numero::mostra(*v, 1) + QLatin1Char('%'));
        }
    };
    QObject::connect(doQt->lineEdit(), &QLineEdit::textChanged, zoom, espelha);
    espelha();
    // Applies what was typed or picked, held between 1 and 1000 percent: 1500 becomes 1000, a
    // factor of 10. The text is written back to Qt's list with a decimal point, as figura needs,
    // and its change runs espelha, which shows the figure in the interface's format.
    const auto aplica = [doQt, vista, espelha](const QString& texto) {
        const numero::Leitura l = numero::le(QString(texto).remove(QLatin1Char('%')), numero::Campo::decimal());
        if (!l.valor) {
            espelha(); // what does not read goes back to the zoom shown
            return;
        }
        const double v = std::clamp(*l.valor, 1.0, 1000.0);
        vista->setZoomMode(QPrintPreviewWidget::CustomZoom);
        vista->setZoomFactor(v / 100.0);
        doQt->lineEdit()->setText(QString::asprintf("%.1f%%", v));
    };
    QObject::connect(zoom, &QComboBox::textActivated, zoom, aplica);
    QObject::connect(zoom->lineEdit(), &QLineEdit::editingFinished, zoom, [zoom, aplica] { aplica(zoom->currentText()); });
}

// The dialog comes back unopened and keeps using the printer, so the printer must outlive it.
std::unique_ptr<QPrintPreviewDialog> criaVisualizacao(QWidget* pai, QPrinter& impressora,
                                                      const Desenho& desenho, int divisor)
{
    auto dialogo = std::make_unique<QPrintPreviewDialog>(&impressora, pai);
    ligaDesenho(*dialogo, desenho, divisor);
    zoomNoIdioma(*dialogo);
    return dialogo;
}

void visualiza(QWidget* pai, const Desenho& desenho, int divisor, Orientacao orientacao)
{
    // Declared before the dialog so that it is destroyed after it, since the preview paints
    // through this printer.
    QPrinter impressora(QPrinter::HighResolution);
    preparaImpressora(impressora, orientacao);
    ui::DialogoModal<QPrintPreviewDialog> dialogo(&impressora, pai);
    ligaDesenho(*dialogo.get(), desenho, divisor);
    zoomNoIdioma(*dialogo.get());
    dialogo.executa();
}

} // namespace vortiga::impressao
