#pragma once

class QWidget;

namespace pellamy {

// Qt's bridge to the desktop's screen readers on Linux hands them each
// control's place on the screen in Qt's logical pixels, which a screen
// scaled by 1.5 or 2 does not use: a screen reader that clicks a control
// where it was told (as flat review's click does) clicks beside it, or on
// another control. This gives the window and every control in it, as they
// are now, a place in the screen's own pixels. Everything else a screen
// reader hears of them stays as Qt says it. Run on a window once its
// controls are made, before it shows.
void ReportScreenPixels(QWidget& window);

}  // namespace pellamy
