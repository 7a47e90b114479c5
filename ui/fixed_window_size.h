#pragma once

#include <QSize>

class QWidget;

namespace pellamy {

// Gives a window the one size it has, which the player cannot change.
// Where the window system keeps a window of fixed size as it is (X11, or no
// window system at all), that is all. A Wayland compositor may maximise or
// fill the screen with any window, a fixed one too (by a key binding, or by
// the maximise button Qt draws on its own title bar there), and it ends the
// program when the window's next frame is not the size it gave. There the
// window takes whatever size the compositor gives it, so the game goes on,
// and asks at once to be back at its own size.
void FixWindowSize(QWidget& window, QSize size);

}  // namespace pellamy
