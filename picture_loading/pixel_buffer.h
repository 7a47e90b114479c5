#pragma once

#include <QImage>
#include <cstdint>

#include "picture_loading/unique_descriptor.h"
#include "picture_reader/picture_size.h"

namespace pellamy {

// The memory a decoder process writes a picture's pixels into: a memory
// file the game makes, of a size sealed against growing or shrinking
// before the decoder ever sees it, so the decoder can neither take the
// game's memory with it nor pull pages from under the game's mapping. Its
// pages cost nothing until they are written.
class PixelBuffer {
 public:
  explicit PixelBuffer(std::int64_t bytes);

  // False when the system would not make one.
  bool IsValid() const { return memory_.IsOpen(); }
  int Descriptor() const { return memory_.Get(); }
  std::int64_t Bytes() const { return bytes_; }

  // Once the decoder has ended: the picture of size it wrote, 32 bits a
  // pixel, row after row; the buffer is sealed against writes first and
  // then mapped, read-only, under the picture, which unmaps it when it
  // goes. Null when such a picture does not fit, or the buffer cannot be
  // sealed (something still maps it for writing).
  QImage Picture(PictureSize size, bool hasAlpha);

 private:
  UniqueDescriptor memory_;
  std::int64_t bytes_ = 0;
};

}  // namespace pellamy
