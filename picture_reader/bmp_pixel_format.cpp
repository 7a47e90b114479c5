/*
 * Turns rows of uncompressed BMP pixels into Rgb colours, set up once from a BmpLayout and then
 * called row by row. Indexed depths look each pixel up in a copy of the colour table, and 16-, 24-
 * and 32-bit pixels go through the channels' BitFields. Masks already in Rgb's own order skip the
 * BitFields and copy each pixel whole.
 */
#include "picture_reader/bmp_pixel_format.h"

#include "picture_reader/byte_order.h"

namespace pellamy {
namespace {

template <int kBytes>
std::uint32_t Pixel(const std::uint8_t* row, int x) {
  // Pixels are read little-endian; at 3 bytes the first byte is the lowest.
  const std::uint8_t* bytes = row + std::int64_t{x} * kBytes;
  if constexpr (kBytes == 2) {
    return LittleEndian<std::uint16_t>(bytes);
  } else if constexpr (kBytes == 3) {
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16;
  } else {
    return LittleEndian<std::uint32_t>(bytes);
  }
}

// Alpha may be missing or in the top byte; either way red, green and blue already sit where Rgb
// keeps them.
bool IsQtLayout(const BmpMasks& masks) {
  return masks.red == 0xFF0000 && masks.green == 0xFF00 && masks.blue == 0xFF &&
         (masks.alpha == 0 || masks.alpha == 0xFF000000);
}

}  // namespace

BmpPixelFormat::BmpPixelFormat(const BmpLayout& layout, bool keepAlpha)
    : bits_(layout.bitsPerPixel),
      colours_(layout.colours),
      red_(layout.masks.red),
      green_(layout.masks.green),
      blue_(layout.masks.blue),
      alpha_(keepAlpha ? layout.masks.alpha : 0),
      qtLayout_(IsQtLayout(layout.masks)) {}

// The pixels' bits are or-ed together first: a loop without a branch,
// which the compiler vectorises.
bool BmpPixelFormat::AnyAlpha(const std::uint8_t* row, int width) const {
  std::uint32_t anyBits = 0;
  if (bits_ == 16) {
    for (int x = 0; x < width; ++x) anyBits |= Pixel<2>(row, x);
  } else if (bits_ == 32) {
    for (int x = 0; x < width; ++x) anyBits |= Pixel<4>(row, x);
  }
  // Or-ing keeps every set bit, so the alpha field of the combined value is non-zero exactly when
  // some pixel's is. At 24 bits no pixel is read and anyBits stays 0.
  return alpha_.Value(anyBits) != 0;
}

bool BmpPixelFormat::Convert(const std::uint8_t* row, int x, int count, Rgb* colours) const {
  switch (bits_) {
    case 16:
      ConvertWords<2>(row, x, count, colours);
      return true;
    case 24:
      ConvertWords<3>(row, x, count, colours);
      return true;
    case 32:
      ConvertWords<4>(row, x, count, colours);
      return true;
    default:
      return ConvertIndices(row, x, count, colours);
  }
}

bool BmpPixelFormat::ConvertIndices(const std::uint8_t* row, int x, int count, Rgb* colours) const {
  const int valueMask = (1 << bits_) - 1;
  for (int i = 0; i < count; ++i) {
    // For example, at 4 bits pixel 3 starts at bit 12: byte 1, shifted by 8 - 4 - 4 = 0, its low
    // nibble.
    const std::int64_t bit = std::int64_t{x + i} * bits_;
    const int index = row[bit / 8] >> (8 - bits_ - bit % 8) & valueMask;
    // Colours already written for earlier pixels stay in colours.
    if (index >= std::ssize(colours_)) return false;
    colours[i] = colours_[index];
  }
  return true;
}

inline Rgb BmpPixelFormat::Colour(std::uint32_t pixel) const {
  const int alpha = alpha_.IsAbsent() ? 255 : alpha_.Scaled(pixel);
  return MakeRgba(red_.Scaled(pixel), green_.Scaled(pixel), blue_.Scaled(pixel), alpha);
}

template <int kBytes>
void BmpPixelFormat::ConvertWords(const std::uint8_t* row, int x, int count, Rgb* colours) const {
  if (qtLayout_) {
    // Without an alpha mask the top byte is forced to 255; with one it is kept as stored.
    const std::uint32_t opaque = alpha_.IsAbsent() ? 0xFF000000 : 0;
    for (int i = 0; i < count; ++i) colours[i] = Pixel<kBytes>(row, x + i) | opaque;
  } else {
    for (int i = 0; i < count; ++i) colours[i] = Colour(Pixel<kBytes>(row, x + i));
  }
}

}  // namespace pellamy
