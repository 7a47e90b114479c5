#pragma once

#include <optional>

#include "picture_reader/load_failure.h"
#include "picture_reader/pixels.h"

namespace pellamy {

// What decoding a picture file gave: its pixels as the file stores them,
// with the EXIF orientation that turns them upright, or why there are none.
struct DecodedPicture {
  Pixels pixels;
  int orientation = 1;
  std::optional<LoadFailure> failure;

  static DecodedPicture Refused(LoadFailure why) { return {Pixels(), 1, why}; }
};

}  // namespace pellamy
