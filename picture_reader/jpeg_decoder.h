#pragma once

#include <QByteArrayView>

#include "picture_reader/jpeg_structure.h"
#include "picture_reader/load_control.h"
#include "picture_reader/picture_load.h"

namespace pellamy {

// Decodes the JPEG in file, whose structure has been walked and accepted,
// with libjpeg-turbo, reduced by divisor (1, 2, 4 or 8) each way while it
// decodes. The picture comes out as stored, not yet turned upright: 32 bits
// a pixel, or 8 for a greyscale one.
//
// The decode stops at once, and the file is refused as kDamaged, at the
// first warning that picture data was lost or guessed (see
// jpeg_warnings.h), and at any error. libjpeg may take at most
// memoryAllowance bytes for the whole picture's coefficients and its own
// buffers; a file that needs more is kTooComplex. control sees the
// progress, and a stop it requests ends the decode within milliseconds
// (kStopped).
PictureLoad DecodeJpeg(QByteArrayView file, const JpegStructure& structure, int divisor,
                       qint64 memoryAllowance, LoadControl& control);

}  // namespace pellamy
