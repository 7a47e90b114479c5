#pragma once

#include <string_view>

namespace pellamy {

// The orientation tag of the first directory of an EXIF block's TIFF
// data: 1 for a picture stored upright, 2 to 8 for one stored mirrored or
// turned (6: turn it a quarter clockwise to stand it upright). 1 when the
// block has no such tag or cannot be read.
int ExifOrientation(std::string_view tiff);

// Whether a picture of this orientation is stored on its side, with its
// width and height swapped.
constexpr bool IsStoredOnItsSide(int orientation) { return orientation >= 5 && orientation <= 8; }

}  // namespace pellamy
