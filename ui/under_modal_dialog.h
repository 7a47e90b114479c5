#pragma once

class QWidget;

namespace pellamy {

// Whether a modal dialog or message box other than the widget's own window
// is open, so that the mouse and the keyboard cannot reach the widget. A
// screen reader's press still can: Qt carries out a press action on any
// window, blocked or not, so a handler that must do what a click does asks
// this first.
bool UnderModalDialog(const QWidget& widget);

}  // namespace pellamy
