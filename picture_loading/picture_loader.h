#pragma once

#include <QSize>
#include <QString>

#include "picture_loading/picture_load.h"
#include "picture_reader/load_control.h"

namespace pellamy {

// Loads the picture file the player chose. Each load runs on a thread of
// its own, so Load must be safe to call from any thread, and from several
// at once, and touch no window; tests put
// in loaders of their own (slow ones, say). A loader looks at control as it
// goes, and ends soon after a stop is requested.
class PictureLoader {
 public:
  virtual ~PictureLoader() = default;
  virtual PictureLoad Load(const QString& path, QSize neededSize, LoadControl& control) = 0;
  // A load is coming (the player is choosing a file): the loader may get
  // ready for it. Called on the user-interface thread.
  virtual void Prepare() {}
};

}  // namespace pellamy
