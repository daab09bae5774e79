#pragma once
// Which scope-of-supply set a proposal line opens, by its family letter and pump series.
#include <QString>

namespace vortiga::escopo {

enum class Conjunto {
    Nenhum,      // a family without scope forms (valves, spare parts, unknown letters)
    Horizontal,  // "H", not of the package series
    Vertical,    // "V"
    Submersivel, // "B", not the package submersible
    Submersa,    // "S", not the package borehole pump
    Pacote,      // the package series of any family ("TORVEGOLT...")
    Polpa,       // "L": slurry pumps, opened from the "Escopo" menu only
};

// The set of a line of family `tipoDatasheet` ("H", "V", "B", "S" ...) and series `modelo`. The
// series is compared as stored (the package names are exact upper-case texts).
Conjunto conjuntoDaLinha(const QString& tipoDatasheet, const QString& modelo);

} // namespace vortiga::escopo
