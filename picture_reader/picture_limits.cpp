#include "picture_reader/picture_limits.h"

namespace pellamy {

// Too large goes first: a picture of 2147483647 x 1 is above all huge.
std::optional<LoadFailure> SizeRefusal(QSize size) {
  if (qint64{size.width()} * size.height() > kMaxPicturePixels) return LoadFailure::kTooLarge;
  if (size.width() < kMinPictureSide || size.height() < kMinPictureSide) {
    return LoadFailure::kTooSmall;
  }
  return std::nullopt;
}

}  // namespace pellamy
