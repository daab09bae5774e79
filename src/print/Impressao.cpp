#include "print/Impressao.h"

#include "ui/Dialogos.h"
#include "ui/Mensagens.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <cmath>
#include <optional>

namespace vortiga::impressao {

namespace {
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
    if (desenho)
        desenho(trabalho);
    return trabalho.encerra();
}
} // namespace

Trabalho::Trabalho(QPaintDevice& dispositivo, int divisor) : dispositivo_(dispositivo)
{
    pintor_.begin(&dispositivo_);
    const Orientacao o = dispositivo_.width() > dispositivo_.height() ? Orientacao::Paisagem
                                                                      : Orientacao::Retrato;
    tela_ = std::make_unique<Tela>(pintor_, divisor, o);
    if (pintor_.isActive())
        paginas_ = 1;
}

Trabalho::~Trabalho()
{
    if (pintor_.isActive())
        pintor_.end();
}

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

bool Trabalho::encerra()
{
    return pintor_.isActive() && pintor_.end();
}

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
    impressora.setFullPage(true);
    impressora.setCopyCount(1);
}

bool configuraImpressora(QWidget* pai, QPrinter& impressora, bool intervalo)
{
    bool aceito = false;
    if (tratador()) {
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
    pdf.setResolution(kDpiTela);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), paraQt(orientacao), QMarginsF(0, 0, 0, 0),
                                  QPageLayout::Millimeter));
    pdf.setCreator(QStringLiteral("Vortiga"));
    return executa(pdf, desenho, divisor).value_or(false);
}

QImage renderizaImagem(const Desenho& desenho, int dpi, int divisor, Orientacao orientacao)
{
    if (dpi < 1)
        dpi = 1;
    const QSize pagina = tamanhoA4(orientacao);
    const int largura = int(std::lround(pagina.width() * double(dpi) / kDpiTela));
    const int altura = int(std::lround(pagina.height() * double(dpi) / kDpiTela));
    QImage imagem(largura, altura, QImage::Format_RGB32);
    const int pontosPorMetro = int(std::lround(dpi / 0.0254));
    imagem.setDotsPerMeterX(pontosPorMetro);
    imagem.setDotsPerMeterY(pontosPorMetro);
    imagem.fill(Qt::white);
    executa(imagem, desenho, divisor);
    return imagem;
}

namespace {
// The preview's pages are drawn by the callback.
void ligaDesenho(QPrintPreviewDialog& dialogo, const Desenho& desenho, int divisor)
{
    QObject::connect(&dialogo, &QPrintPreviewDialog::paintRequested, &dialogo,
                     [desenho, divisor](QPrinter* p) { executa(*p, desenho, divisor); });
}
} // namespace

std::unique_ptr<QPrintPreviewDialog> criaVisualizacao(QWidget* pai, QPrinter& impressora,
                                                      const Desenho& desenho, int divisor)
{
    auto dialogo = std::make_unique<QPrintPreviewDialog>(&impressora, pai);
    ligaDesenho(*dialogo, desenho, divisor);
    return dialogo;
}

void visualiza(QWidget* pai, const Desenho& desenho, int divisor, Orientacao orientacao)
{
    QPrinter impressora(QPrinter::HighResolution);
    preparaImpressora(impressora, orientacao);
    ui::DialogoModal<QPrintPreviewDialog> dialogo(&impressora, pai);
    ligaDesenho(*dialogo.get(), desenho, divisor);
    dialogo.executa();
}

} // namespace vortiga::impressao
