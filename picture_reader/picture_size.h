#pragma once

namespace pellamy {

// A picture's width and height in pixels. Empty when either is not
// positive, as before a header has been read.
struct PictureSize {
  int width = 0;
  int height = 0;

  bool IsEmpty() const { return width <= 0 || height <= 0; }
  PictureSize Transposed() const { return {height, width}; }
  friend bool operator==(PictureSize, PictureSize) = default;
};

}  // namespace pellamy
