#pragma once
// Print jobs of the printed sheets: the printer set-up step, a job on a printer, a PDF file or a
// picture, and the print preview. A caller draws its pages through a `Desenho` callback that
// receives the open job: it draws on `trabalho.tela()` and may start further pages with
// `trabalho.novaPagina()`; the job is begun before the callback and ended after it.
// Tests replace the printer set-up dialog with `defineTratadorConfiguracao`.
#include "print/Tela.h"

#include <QImage>
#include <QPainter>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QPaintDevice;
class QPrinter;
class QPrintPreviewDialog;
class QWidget;

namespace vortiga::impressao {

// An open print job on a paint device, with its canvas. The job begins on construction and ends
// with `encerra()` or on destruction.
class Trabalho {
public:
    // Begins painting on `dispositivo`; the orientation follows the device's proportions.
    explicit Trabalho(QPaintDevice& dispositivo, int divisor = 1);
    ~Trabalho();
    Trabalho(const Trabalho&) = delete;
    Trabalho& operator=(const Trabalho&) = delete;

    bool ativo() const { return pintor_.isActive(); }
    Tela& tela() { return *tela_; }
    // Starts a new page; false on a device without pages (a picture) or a job that is not open.
    bool novaPagina();
    int paginas() const { return paginas_; }
    // Ends the job; true when it was open and ended well.
    bool encerra();

private:
    QPaintDevice& dispositivo_;
    QPainter pintor_;
    std::unique_ptr<Tela> tela_;
    int paginas_ = 0;
};

using Desenho = std::function<void(Trabalho&)>;

// Printer set-up hook: receives the parent and the printer, returns false when cancelled.
using TratadorConfiguracao = std::function<bool(QWidget*, QPrinter&)>;
// Replaces the printer set-up dialog (nullptr restores it). Returns the previous hook.
TratadorConfiguracao defineTratadorConfiguracao(TratadorConfiguracao tratador);

// Prepares a printer for the sheets: A4, orientation, whole paper as the page (the canvas origin
// is the paper's top-left corner), margins 10 mm for the dialog, one copy.
void preparaImpressora(QPrinter& impressora, Orientacao orientacao = Orientacao::Retrato);

// The printer set-up (printer, copies, orientation, and the page range when `intervalo`: only a
// road that prints just the range asked offers it), run over `pai` as every modal dialog is
// (ui/Dialogos.h). Returns false when the user cancels, or when `pai` was asked to close while it
// ran (or had gone before); the printer is then left as it was and the caller prints nothing.
// Without `intervalo` every page prints, whatever range the printer held.
bool configuraImpressora(QWidget* pai, QPrinter& impressora, bool intervalo = false);

// Set-up, then the job on the chosen printer. False when the set-up was cancelled (the callback
// is not called) or the job could not be opened (an error message is shown).
bool imprime(QWidget* pai, QPrinter& impressora, const Desenho& desenho, int divisor = 1);

// The job written to a PDF file at 600 dpi on A4. False when the file could not be written.
bool salvaPdf(const QString& caminho, const Desenho& desenho, int divisor = 1,
              Orientacao orientacao = Orientacao::Retrato);

// The first page of the job as a white A4 picture at `dpi` dots per inch (further pages cannot
// be started on a picture).
QImage renderizaImagem(const Desenho& desenho, int dpi = 150, int divisor = 1,
                       Orientacao orientacao = Orientacao::Retrato);

// A print preview dialog over `impressora` whose pages are drawn by the callback; not shown.
std::unique_ptr<QPrintPreviewDialog> criaVisualizacao(QWidget* pai, QPrinter& impressora,
                                                      const Desenho& desenho, int divisor = 1);
// The zoom of a print preview in the interface language's number format ("38,5%" in Portuguese and
// Spanish, "38.5%" in English), read as typed in it by the one number reader; every preview the
// program shows has it.
void zoomNoIdioma(QPrintPreviewDialog& dialogo);

// Shows the preview modally on a printer prepared for the orientation.
void visualiza(QWidget* pai, const Desenho& desenho, int divisor = 1,
               Orientacao orientacao = Orientacao::Retrato);

} // namespace vortiga::impressao
