#pragma once

class QApplication;

namespace pellamy {

// Keeps the game alive when a Wayland compositor maximises one of its
// windows of fixed size, or fills the screen with it: by the compositor's
// own key bindings, or through the maximise button that the title bar Qt
// draws there puts on every window, whatever the window's flags. The
// compositor then ends the program whose next frame is not the size it
// gave. Every window of fixed size the application shows, the game's
// dialogs and message boxes too, takes that size, and asks at once to be
// back at its own. Elsewhere the windows manager keeps a fixed window as it
// is, and this does nothing.
void LetFixedWindowsBeMaximisedOnWayland(QApplication& app);

}  // namespace pellamy
