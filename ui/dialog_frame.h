#pragma once

#include <QSize>
#include <QString>

class QDialog;

namespace pellamy {

// Gives a dialog the frame both of the game's dialogs share: its caption, a
// fixed client size, a close box and nothing else on the title bar, the
// dialogs' icon, and a place centred on its owner (the main window); and
// screen readers the places of its controls in screen pixels. Run once the
// dialog's controls are made.
void SetUpFixedDialog(QDialog& dialog, const QString& caption, QSize clientSize);

}  // namespace pellamy
