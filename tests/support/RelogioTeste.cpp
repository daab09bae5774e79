// Linked into every test program: the program's date is fixed when it starts, so that the demo
// database built for it, what the program saves and shows, and what its tests expect carry one
// date, even when the run crosses midnight.
#include "session/Relogio.h"

namespace {

struct FixaHoje {
    FixaHoje() { vortiga::relogio::fixaHoje(vortiga::relogio::hoje()); }
} fixado;

} // namespace
