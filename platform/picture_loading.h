#pragma once

#include <QSize>
#include <QString>

#include "platform/picture_loader.h"

namespace pellamy {

// Loads the picture file the player chose. The settings dialog calls it on
// a worker thread, so Load must be safe to call from any thread and touch
// no window; tests put in loaders of their own (slow ones, say).
class PictureLoader {
 public:
  virtual ~PictureLoader() = default;
  virtual PictureLoad Load(const QString& path, QSize neededSize) = 0;
};

}  // namespace pellamy
