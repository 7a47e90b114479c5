#pragma once

#include <cstdint>
#include <memory>

#include "picture_reader/picture_size.h"
#include "picture_reader/rgb.h"

namespace pellamy {

// A decoded picture's pixels, row by row from the top with no gap between
// rows. An opaque picture has every alpha at 255; one with alpha keeps its
// colours unpremultiplied.
class Pixels {
 public:
  Pixels() = default;
  // Room for size pixels, not yet written; null when the system has not
  // that much memory.
  Pixels(PictureSize size, bool hasAlpha);

  bool IsNull() const { return !data_; }
  PictureSize Size() const { return size_; }
  bool HasAlpha() const { return hasAlpha_; }
  std::int64_t Bytes() const { return std::int64_t{size_.width} * size_.height * sizeof(Rgb); }

  Rgb* Row(int y) { return data_.get() + std::int64_t{y} * size_.width; }
  const Rgb* Row(int y) const { return data_.get() + std::int64_t{y} * size_.width; }

 private:
  std::unique_ptr<Rgb[]> data_;
  PictureSize size_;
  bool hasAlpha_ = false;
};

}  // namespace pellamy
