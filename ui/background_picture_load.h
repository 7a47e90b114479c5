#pragma once

#include <QList>
#include <QSize>
#include <QString>
#include <optional>

#include "platform/picture_loading.h"

class QDialog;
class QWidget;

namespace pellamy {

// Loads a picture on a worker thread and waits for it in a nested event
// loop, as a modal dialog waits for its answer: every window keeps
// repainting, and the call returns once the picture is loaded or refused.
// Meanwhile the dialog's controls other than stillUsable are disabled,
// and from 150 ms on the pointer says the game is busy.
//
// Returns nothing when the dialog was closed (its Cancel, its close box)
// before the load finished: the late result is dropped unseen. Only the
// loader runs on the worker; the dialog and everything else are touched
// on the calling thread alone.
std::optional<PictureLoad> LoadInBackground(PictureLoader& loader, const QString& path,
                                            QSize neededSize, QDialog& dialog,
                                            const QList<QWidget*>& stillUsable);

}  // namespace pellamy
