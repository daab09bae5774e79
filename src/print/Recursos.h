#pragma once
// Resources of the printed sheets: the maker's logo and the fonts shipped with the program.

namespace vortiga::impressao {

// Registers the logo and the fonts once (needs the application object for the fonts). The
// Windows faces the sheets name ("Arial", "MS Sans Serif") are served by Liberation Sans.
void iniciaRecursosImpressao();

} // namespace vortiga::impressao
