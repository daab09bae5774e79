#pragma once
// A text that wraps is shown whole. A window does not grow by itself for a label whose text wraps
// onto more lines than its layout gave it room for: the label's least height is kept at the height
// its text takes at the width it has, whenever its text is set and whenever it is resized, so that
// the layout (and the window at its smallest size) makes room for every line.
class QLabel;

namespace vortiga::ui {

// Keeps `rotulo` (word wrap on) whole from now on; call it again after each new text.
void rotuloInteiro(QLabel* rotulo);

} // namespace vortiga::ui
