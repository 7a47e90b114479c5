#pragma once

#include <QtGlobal>
#include <array>

#include "picture_reader/jpeg_decoder.h"
#include "picture_reader/jpeg_structure.h"

namespace pellamy {

inline constexpr int kJpegScanKinds = 5;

// The work libjpeg-turbo does to decode a JPEG at a reduction, told from
// its structure alone: for each kind of scan (JpegScanKind), the blocks of
// 8 x 8 samples it visits and the bytes of picture data it decodes; for a
// file of several scans, the whole picture's coefficients, which it clears
// and reads back to make the pixels; and the pixels it makes.
struct JpegWork {
  std::array<qint64, kJpegScanKinds> blocks{};
  std::array<qint64, kJpegScanKinds> dataBytes{};
  qint64 coefficientBytes = 0;
  qint64 scaledPixels = 0;
};
JpegWork JpegDecodingWork(const JpegStructure& structure, const JpegReduction& reduction);

// About how long decoding the JPEG at the reduction takes, in nanoseconds
// of one core of the development machine (2 cores, 2026): the work above,
// each part priced as measured for its coding (Huffman or arithmetic).
// bench/run prints the estimate against real decodes of many encodings.
qint64 JpegDecodingCost(const JpegStructure& structure, const JpegReduction& reduction);

}  // namespace pellamy
