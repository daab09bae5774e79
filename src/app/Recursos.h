#pragma once
namespace vortiga::app {
// Registers the pictures and help shipped inside the program (safe to call more than once).
void iniciaRecursos();
} // namespace vortiga::app
