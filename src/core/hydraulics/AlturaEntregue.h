#pragma once
// The head a pump delivers for its duty, as the selection judges and powers it and every page
// prints and draws it.
#include <QSqlRecord>

#include <optional>

namespace vortiga::hidraulica {

// The duty head plus what the pump lifts beyond it (a vertical pump's column, bend and strainer and
// its own loss, each once: what a line keeps in PERDA_COLUNA_CRIVO), in metres: in the liquid pumped
// (the head its power belongs to, the loss times the viscosity's head factor `fh1`) and in the water
// terms of the catalogue curves (the duty head over `fh1`, the loss as it is). A factor that is not
// a positive number is 1.
struct AlturaEntregue {
    double liquido = 0, agua = 0;
};
AlturaEntregue alturaEntregue(double alturaServico, double perda, double fh1);

// The same for a line the selection saved (TIPO_SELECAO "A"): its ALTURA_MANOMETRICA_TOTAL, as
// typed in the proposal's unit standard (`fatorH` to metres), PERDA_COLUNA_CRIVO in metres and FH1.
// Nothing for another line (a data sheet's or a manual editor's, whose total head is as typed) or
// one whose duty head is empty. Throws db::DataError when a figure is damaged.
std::optional<AlturaEntregue> alturaEntregueDaLinha(const QSqlRecord& linha, double fatorH, const QString& onde);

} // namespace vortiga::hidraulica
