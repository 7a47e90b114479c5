#pragma once

#include <QImage>
#include <optional>

#include "picture_reader/load_failure.h"

namespace pellamy {

// A decoded picture, or why there is none.
struct PictureLoad {
  QImage picture;
  std::optional<LoadFailure> failure;

  static PictureLoad Refused(LoadFailure why) { return {QImage(), why}; }
};

}  // namespace pellamy
