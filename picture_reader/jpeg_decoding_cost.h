#pragma once

#include <QtGlobal>

#include "picture_reader/jpeg_structure.h"

namespace pellamy {

// About how long libjpeg-turbo takes, at most, to decode the JPEG at a
// reduced size, in nanoseconds on the development machine (2 cores, 2026),
// told from its structure alone, so that a file too costly to decode is
// refused before decoding starts. The estimate adds up what libjpeg does:
// - it visits every block of 8 x 8 samples of a scan's components in
//   every scan, even a scan that codes nothing for them;
// - it decodes every byte of picture data, at a cost that depends on the
//   coding: an arithmetic decoder makes its decisions a bit at a time and
//   costs forty times as much a byte as a Huffman decoder;
// - for a file of several scans, it allocates and clears the whole
//   picture's coefficients, and reads them all again to make the pixels.
// Each cost is the dearest seen over photos and crafted files, from
// baseline files at the highest quality to progressive ones with every
// refinement scan, plus a third: the same decode takes up to a fifth
// longer from one run to the next on a shared machine.
// bench/run-decoding-cost measures decodes against the estimate.
qint64 JpegDecodingCost(const JpegStructure& structure);

// With the reading and the reducing around it, no accepted file keeps the
// loader busy for much more than this. A 48-megapixel progressive photo
// is estimated at about 1.4 s, a 64-megapixel one at the highest quality
// with full-resolution colour about the same; an arithmetic-coded photo
// of 12 megapixels about 1 s.
inline constexpr qint64 kMaxJpegDecodingCost = 1'800'000'000;

}  // namespace pellamy
