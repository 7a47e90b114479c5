#pragma once

#include <string_view>

#include "picture_reader/decoded_picture.h"
#include "picture_reader/jpeg_structure.h"
#include "picture_reader/load_control.h"
#include "picture_reader/picture_size.h"

namespace pellamy {

// How a JPEG is made smaller while it decodes: libjpeg-turbo scales it by
// 1/divisor (1, 2, 4 or 8) each way, and each block of boxes pixels of
// what it makes becomes one pixel, their average, row by row (BoxReducer).
struct JpegReduction {
  int divisor = 1;
  PictureSize boxes{1, 1};
};

// Decodes the JPEG in file, whose structure has been walked and accepted,
// with libjpeg-turbo, reduced as reduction says while it decodes: besides
// the file, only a few rows of pixels, the reduced picture and a
// multi-scan file's coefficients are ever held, whatever the picture's
// size. The picture comes out as stored, not yet turned upright, 32 bits a
// pixel.
//
// The decode stops at once, and the file is refused as kDamaged, at the
// first warning that picture data was lost or guessed (see
// jpeg_warnings.h), and at any error. libjpeg may take at most
// memoryAllowance bytes for the whole picture's coefficients and its own
// buffers; a file that needs more is kTooComplex. control sees the
// progress, and a stop it requests ends the decode within milliseconds
// (kStopped).
DecodedPicture DecodeJpeg(std::string_view file, const JpegStructure& structure,
                          const JpegReduction& reduction, std::int64_t memoryAllowance,
                          LoadControl& control);

// The reduction that still covers neededSize, in pixels of the picture as
// the file stores it: libjpeg-turbo's largest, then boxes of what it makes.
JpegReduction JpegReductionFor(PictureSize fileSize, PictureSize neededSize);

// The size libjpeg-turbo makes a picture of fileSize when it scales it by
// 1/divisor.
PictureSize JpegScaledSize(PictureSize fileSize, int divisor);

// The bytes a decode holds besides the file and libjpeg's own: its rows of
// pixels and the reduced picture.
std::int64_t JpegDecodingBytes(PictureSize fileSize, const JpegReduction& reduction);

}  // namespace pellamy
