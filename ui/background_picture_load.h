#pragma once

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

#include "picture_loading/picture_load_threads.h"

class QDialog;
class QWidget;

namespace pellamy {

// Loads a picture on a thread of its own and waits for it in a nested
// event loop, as a modal dialog waits for its answer: every window keeps
// repainting, and the call returns once the picture is loaded or refused.
// Meanwhile:
// - the dialog's controls other than stillUsable are disabled, and the
//   keyboard focus rests on the dialog itself, so a Return or a space meant
//   for another control presses none;
// - from 150 ms on the pointer says the game is busy;
// - from half a second on a progress bar takes the place of placeholder.
//
// Closing the dialog (its Cancel, its close box) stops the load
// and returns nothing; the late result is never seen. Only the loader
// runs on the thread; the dialog and everything else are touched on the
// calling thread alone.
std::optional<PictureLoad> LoadInBackground(PictureLoadThreads& loads, const QString& path,
                                            QSize neededSize, QDialog& dialog,
                                            const QList<QWidget*>& stillUsable,
                                            QWidget& placeholder);

}  // namespace pellamy
