#pragma once

#include <QtGlobal>

#include "picture_reader/jpeg_structure.h"

namespace pellamy {

// About how long libjpeg-turbo takes to decode the JPEG at a reduced size,
// in nanoseconds on the development machine (2 cores, 2026), from its
// structure alone, so that a file too costly to decode is refused before
// decoding starts. Each term is the dearest of its kind measured there
// (bench/run-decoding-cost):
// - visiting a block in a scan, even one that codes nothing: libjpeg
//   visits every block of the scan's components in every scan. An
//   arithmetic-coded block costs ten times a Huffman-coded one, because the
//   arithmetic decoder makes a decision for every coefficient up to the
//   last one known, where a Huffman decoder skips runs of empty blocks;
// - decoding each byte of picture data, again far dearer for arithmetic
//   coding;
// - allocating and clearing the whole picture's coefficients, for a file
//   of several scans.
qint64 JpegDecodingCost(const JpegStructure& structure);

// A file may keep the loader busy for a second and a half; with the
// reading and reducing around it, no accepted file takes over two. A
// 48-megapixel progressive photo from a camera or an editor costs about a
// third of this.
inline constexpr qint64 kMaxJpegDecodingCost = 1'500'000'000;

}  // namespace pellamy
