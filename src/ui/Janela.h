#pragma once
// Windows: sizes that fit the screen: a form asks for the size it is laid out for and gets at most
// the room its screen leaves free (a 1366 x 768 display less a taskbar leaves about 1366 x 728), so
// that no button of it ends up off the screen; and the end of the cell edits of a window going away.
#include <QMargins>
#include <QRect>
#include <QSize>

#include <optional>

class QWidget;

namespace vortiga::ui {

// The room the window manager takes around a window's client area (title bar and borders), counted
// before the window is shown and its own frame is known.
inline constexpr QMargins kMolduraJanela{8, 40, 8, 8};

// The client size of a window that asks for `desejado` on a screen whose free area is `livre`: no
// larger than the free area less the frame, and never smaller than the window's `minimo`.
QSize tamanhoNaTela(QSize desejado, QSize minimo, const QRect& livre);

// Resizes the window `janela` to `desejado`, bounded by the free area of its screen (or by `livre`,
// when given), and places it inside that area.
void dimensionaJanela(QWidget* janela, QSize desejado, std::optional<QRect> livre = std::nullopt);

// Closes the cell editors still open in the item views of `janela`, dropping what they hold: a
// form whose views edit data it holds itself calls it in its destructor, before that data goes.
// Otherwise the editor, losing its focus as the window's widgets are taken down, would write what
// was typed into data already destroyed; and nothing a window going away is given can still be
// kept or refused on its screen.
void encerraEdicoes(QWidget* janela);

// Tests size the windows for the free area of another screen than the one they run on (nothing: the
// window's own screen again).
void defineAreaLivre(std::optional<QRect> livre);

} // namespace vortiga::ui
