/*
 * Records a document in memory as one CanvasGravador per page. The constructor opens the first
 * page, so there is always a last element to draw on, and each new page starts with the drawing
 * state of the one before.
 */
#include "documents/Paginas.h"

namespace vortiga::documentos {

PaginasGravadas::PaginasGravadas(int divisor)
{
    paginas_.push_back(std::make_unique<curvas::CanvasGravador>());
    paginas_.back()->defineDivisor(divisor);
}

void PaginasGravadas::defineMedida(curvas::CanvasGravador::Medida m)
{
    medida_ = std::move(m);
    // The open page is set here; novaPagina gives later pages the stored measure, and earlier
    // pages keep theirs.
    paginas_.back()->defineMedida(medida_);
}

curvas::Canvas& PaginasGravadas::tela()
{
    return *paginas_.back();
}

void PaginasGravadas::novaPagina()
{
    const curvas::CanvasGravador& anterior = *paginas_.back();
    auto nova = std::make_unique<curvas::CanvasGravador>();
    const auto& e = anterior.estado();
    nova->defineDivisor(anterior.divisor());
    nova->defineLarguraCaneta(e.larguraCaneta);
    nova->defineCorCaneta(e.corCaneta);
    nova->defineEstiloCaneta(e.estiloCaneta);
    nova->defineCorPincel(e.corPincel);
    nova->defineEstiloPincel(e.estiloPincel);
    nova->defineNomeFonte(e.nomeFonte);
    nova->defineTamanhoFonte(e.tamanhoFonte);
    nova->defineEstiloFonte(e.estiloFonte);
    nova->defineCorFonte(e.corFonte);
    nova->defineMedida(medida_);
    paginas_.push_back(std::move(nova));
}

bool PaginasGravadas::vazio() const
{
    // An opened page with no commands does not count as drawn.
    for (const auto& p : paginas_)
        if (!p->comandos().empty())
            return false;
    return true;
}

} // namespace vortiga::documentos
