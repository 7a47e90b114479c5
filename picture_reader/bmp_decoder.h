#pragma once

#include <string_view>

#include "picture_reader/bmp_layout.h"
#include "picture_reader/decoded_picture.h"
#include "picture_reader/load_control.h"
#include "picture_reader/picture_size.h"

namespace pellamy {

// Decodes the pixels of the BMP in file, whose layout ReadBmpLayout has
// read and accepted, row by row from the file's bytes, and reduces them as
// it goes: each axis is divided by the largest power of two that still
// covers neededSize along it (ReductionDivisor), each pixel the average of
// the block of pixels it covers (BoxReducer), so a picture millions of
// pixels high and a few wide keeps its width. Besides the file it holds
// only the sums of one row of blocks and the reduced picture.
//
// Every layout ReadBmpLayout accepts is decoded here: 1, 4 and 8 bits a
// pixel through the colour table, run-length encoded 4 and 8 bits (pixels
// the encoding skips take the table's first colour), 16 and 32 bits with
// the default channels or bit fields of any width from 1 to 32 bits
// (scaled to 8 bits exactly), and 24 bits. A picture with an alpha
// channel comes out as Format_ARGB32, unless its alpha is zero everywhere:
// then it is opaque, as browsers show it, and comes out as Format_RGB32
// like every other picture.
//
// kDamaged for a pixel naming a colour past the table and for run-length
// data that ends early; kStopped soon after control asks for a stop, which
// also sees the rows decoded so far.
DecodedPicture DecodeBmp(std::string_view file, const BmpLayout& layout, PictureSize neededSize,
                         LoadControl& control);

// About how long DecodeBmp takes at most for the file of fileBytes, in
// nanoseconds on the development machine: as long for every pixel, whether
// it comes from the file or a run-length file skips it, and more for every
// row the file codes.
std::int64_t BmpDecodingCost(const BmpLayout& layout, std::int64_t fileBytes);

// The bytes DecodeBmp holds besides the file while it decodes.
std::int64_t BmpDecodingBytes(const BmpLayout& layout, PictureSize neededSize);

}  // namespace pellamy
