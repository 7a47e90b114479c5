#pragma once

class QWidget;

namespace pellamy {

// On Wayland Qt draws every window's title bar itself, with a minimise and a
// maximise button whatever the window's flags. A window of the game's has a
// close box alone, so there it has a title bar of its own instead: its icon,
// its caption and a close box, and a drag on the bar moves the window. The
// window grows by the bar's height and its controls move down by as much.
// Elsewhere the desktop draws the title bar and nothing changes. Run once the
// window's controls are made and its size is fixed; returns how far its
// client area moved down.
int GiveOwnTitleBarOnWayland(QWidget& window);

}  // namespace pellamy
