/*
 * Refuses a picture only for a side under kMinPictureSide; no upper bound is checked here.
 */
#include "picture_reader/picture_limits.h"

namespace pellamy {

std::optional<LoadFailure> SizeRefusal(PictureSize size) {
  if (size.width < kMinPictureSide || size.height < kMinPictureSide) {
    return LoadFailure::kTooSmall;
  }
  return std::nullopt;
}

}  // namespace pellamy
