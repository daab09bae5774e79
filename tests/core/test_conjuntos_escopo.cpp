// Which scope set a proposal line opens, by family letter and series.
#include "scope/Conjuntos.h"

#include <gtest/gtest.h>

using namespace vortiga::escopo;

// Each row is one call of conjuntoDaLinha, so a new series rule is covered by adding a row.
TEST(ConjuntosEscopo, PorFamiliaESerie)
{
    struct Caso {
        const char* tipo;
        const char* modelo;
        Conjunto esperado;
    };
    // The " h " row shows that the letter is trimmed and its case ignored, while the series must
    // match exactly. A letter without a set, such as "P" or an empty one, gives Nenhum.
    const Caso casos[] = {
        {"H", "WQB-ETA", Conjunto::Horizontal},
        {" h ", "WQB-ETA", Conjunto::Horizontal},
        {"H", "OXRAGOLT", Conjunto::Horizontal},
        {"H", "TORVEGOLT JET", Conjunto::Pacote},
        {"H", "TORVEGOLT", Conjunto::Pacote},
        {"H", "TORVEGOL", Conjunto::Horizontal},   // not the nine letters
        {"H", "torvegolt jet", Conjunto::Horizontal}, // series are compared as stored
        {"V", "WQB-VT", Conjunto::Vertical},
        {"B", "WQB-SUB", Conjunto::Submersivel},
        {"B", "TORVEGOLT FENDRIX", Conjunto::Pacote},
        {"S", "WQB-POCO", Conjunto::Submersa},
        {"S", "TORVEGOLT SUBMERSA", Conjunto::Pacote},
        {"L", "WQB-POLPA", Conjunto::Polpa},
        {"L", "OXRAKESTGOLT", Conjunto::Polpa},
        {"P", "", Conjunto::Nenhum},
        {"", "WQB-ETA", Conjunto::Nenhum},
    };
    // EXPECT lets the remaining rows run after a mismatch, and the streamed pair says which row
    // failed.
    for (const Caso& c : casos)
        EXPECT_EQ(conjuntoDaLinha(QString::fromUtf8(c.tipo), QString::fromUtf8(c.modelo)), c.esperado)
            << c.tipo << " " << c.modelo;
}
