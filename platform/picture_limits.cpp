/*
 * Checks a picture's size against the minimum side and the maximum pixel count.
 */
#include "platform/picture_limits.h"

namespace pellamy {

std::optional<LoadFailure> SizeRefusal(QSize size) {
  // Too small is tested first, so a 10 by 100000 picture counts as too small.
  if (size.width() < kMinPictureSide || size.height() < kMinPictureSide) {
    return LoadFailure::kTooSmall;
  }
  // The product is taken in 64 bits so two large int sides cannot overflow.
  if (qint64{size.width()} * size.height() > kMaxPicturePixels) return LoadFailure::kTooLarge;
  return std::nullopt;
}

}  // namespace pellamy
