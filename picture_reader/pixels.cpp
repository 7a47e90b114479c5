/*
 * Allocates without throwing; an empty size or failed allocation leaves the object null and
 * empty-sized.
 */
#include "picture_reader/pixels.h"

#include <new>

namespace pellamy {

Pixels::Pixels(PictureSize size, bool hasAlpha) : hasAlpha_(hasAlpha) {
  if (size.IsEmpty()) return;
  data_.reset(new (std::nothrow) Rgb[std::size_t(size.width) * std::size_t(size.height)]);
  if (data_) size_ = size;
}

}  // namespace pellamy
