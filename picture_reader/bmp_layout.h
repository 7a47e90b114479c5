#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "picture_reader/load_failure.h"
#include "picture_reader/picture_size.h"
#include "picture_reader/rgb.h"

namespace pellamy {

// Where the channels of a 16-, 24- or 32-bit pixel lie in it, as read
// little-endian; a zero mask is a channel the picture does not have.
struct BmpMasks {
  std::uint32_t red = 0;
  std::uint32_t green = 0;
  std::uint32_t blue = 0;
  std::uint32_t alpha = 0;
};

// What a BMP's headers say, read the way the decoder reads them.
struct BmpLayout {
  PictureSize size;      // upright; invalid when the headers cannot be read
  bool topDown = false;  // rows stored from the top, as a negative height says
  int bitsPerPixel = 0;
  int compression = 0;           // see IsRunLength
  std::vector<Rgb> colours;      // the colour table of a picture of 1 to 8 bits a pixel
  BmpMasks masks;                // the channels of a picture of 16 to 32 bits a pixel
  std::int64_t pixelsStart = 0;  // where the pixel data begins
  // kDamaged for headers the decoder would misread and for rows of pixels
  // the file ends before.
  std::optional<LoadFailure> refusal;

  // Run-length encoded: 8 bits a pixel (compression 1) or 4 (compression 2).
  bool IsRunLength() const { return compression == 1 || compression == 2; }
  // The bytes of an uncompressed row, padded to a multiple of four.
  std::int64_t RowBytes() const { return (std::int64_t{size.width} * bitsPerPixel + 31) / 32 * 4; }
};

// Reads the file header, the information header (the old OS/2 one or any
// of the Windows ones) and the colour table or channel masks of the BMP in
// file, and checks that an uncompressed one holds all its rows.
//
// The colour table holds the colours the header counts, or as many as the
// depth allows when it counts none (the OS/2 header never does), but ends
// early at a pixel offset that points into it, as image viewers read it:
// the pixels start there, and a pixel naming a colour past that end is
// damaged. The OS/2 header's sizes are unsigned, up to 65535.
//
// Without bit fields the channels are the usual ones: 5-5-5 at 16 bits,
// 8-8-8 at 24, and 8-8-8 with the top byte as alpha at 32, as browsers read
// it. Bit fields come after a 40- or 64-byte header, or inside the 52-,
// 56-, 108- and 124-byte ones, all but the first of which also give an
// alpha mask. Masks may overlap (each
// channel reads its own bits: three equal masks make a grey picture), but
// a mask broken into several runs of bits, or reaching past the pixel's
// bits, is refused as damaged: no encoder writes one, and no reading of it
// could be the picture its maker meant.
BmpLayout ReadBmpLayout(std::string_view file);

}  // namespace pellamy
