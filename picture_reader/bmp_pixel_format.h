#pragma once

#include <vector>

#include "picture_reader/bit_field.h"
#include "picture_reader/bmp_layout.h"
#include "picture_reader/rgb.h"

namespace pellamy {

// How the pixels of an uncompressed BMP's rows become colours: an index
// into the colour table at 1, 4 and 8 bits a pixel (the leftmost pixel in
// a byte's highest bits), and channels through the layout's masks at 16,
// 24 and 32, each scaled to 8 bits (BitField).
class BmpPixelFormat {
 public:
  // Without keepAlpha the alpha mask is ignored and every pixel is opaque.
  BmpPixelFormat(const BmpLayout& layout, bool keepAlpha);

  // Whether any of the first width pixels of row has alpha bits other than
  // zero; never for a picture without an alpha channel.
  bool AnyAlpha(const std::uint8_t* row, int width) const;

  // The colours of count pixels of row from its x-th on; false when one
  // of them names a colour past the table.
  bool Convert(const std::uint8_t* row, int x, int count, Rgb* colours) const;

 private:
  bool ConvertIndices(const std::uint8_t* row, int x, int count, Rgb* colours) const;
  template <int kBytes>
  void ConvertWords(const std::uint8_t* row, int x, int count, Rgb* colours) const;
  Rgb Colour(std::uint32_t pixel) const;

  const int bits_;
  const std::vector<Rgb> colours_;
  const BitField red_;
  const BitField green_;
  const BitField blue_;
  const BitField alpha_;
  // Channels of 8 bits where Rgb has them, as nearly every 24- and 32-bit
  // file stores them: a pixel is its colour, no scaling needed.
  const bool qtLayout_;
};

}  // namespace pellamy
