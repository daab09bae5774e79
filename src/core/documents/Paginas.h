#pragma once
// Documents drawn page by page on a printer canvas (600-dpi units divided by the printer
// divisor). A document routine draws on `tela()` and starts further pages with `novaPagina()`;
// it never opens or ends a job. Documents are drawn first into `PaginasGravadas`, wholly in
// memory, and only then replayed on the printer or into a PDF file, so a failure half-way (a
// database error) prints nothing and leaves no file.
#include "curves/Canvas.h"

#include <memory>
#include <vector>

namespace vortiga::documentos {

class Paginador {
public:
    virtual ~Paginador() = default;
    // The canvas of the current page (the first page is open from the start).
    virtual curvas::Canvas& tela() = 0;
    // Starts a new page; the pen, brush, font and divisor carry over.
    virtual void novaPagina() = 0;
    virtual int paginas() const = 0;
};

class PaginasGravadas : public Paginador {
public:
    explicit PaginasGravadas(int divisor = 1);
    // The measure of texts of this page and the pages after it (CanvasGravador::defineMedida).
    void defineMedida(curvas::CanvasGravador::Medida m);
    curvas::Canvas& tela() override;
    void novaPagina() override;
    int paginas() const override { return int(paginas_.size()); }
    // Page i (0-based).
    const curvas::CanvasGravador& pagina(int i) const { return *paginas_.at(size_t(i)); }
    // True when nothing at all was drawn.
    bool vazio() const;

private:
    std::vector<std::unique_ptr<curvas::CanvasGravador>> paginas_;
    curvas::CanvasGravador::Medida medida_;
};

} // namespace vortiga::documentos
