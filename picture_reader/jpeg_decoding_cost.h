#pragma once

#include <cstdint>

#include "picture_reader/jpeg_decoder.h"
#include "picture_reader/jpeg_structure.h"

namespace pellamy {

// The work libjpeg-turbo does to decode a JPEG at a reduction, told from
// its structure alone.
struct JpegWork {
  // Blocks of 8 x 8 samples of the sequential scans, each decoded whole.
  std::int64_t sequentialBlocks = 0;
  // Bytes of picture data of every scan but those refining AC coefficients,
  // and of those: a refining scan reads a correction bit for every
  // coefficient the scans before it found, so its bytes cost the most.
  std::int64_t dataBytes = 0;
  std::int64_t refiningBytes = 0;
  // A file of several scans keeps the whole picture's coefficients, which
  // libjpeg clears, fills scan by scan and reads back to make the pixels.
  std::int64_t coefficientBytes = 0;
  // The pixels it makes, scaled down while it decodes.
  std::int64_t scaledPixels = 0;
};
JpegWork JpegDecodingWork(const JpegStructure& structure, const JpegReduction& reduction);

// About how long decoding the JPEG at the reduction takes, in nanoseconds
// of one core of the development machine (2 cores, 2026): the work above,
// each part priced for its coding (Huffman or arithmetic) by a fit that
// made the largest error over 47 files as small as it could be, then
// raised Huffman's a tenth for the run-to-run spread of the largest files
// (phones' photos up to 200 megapixels, baseline and progressive ones of
// every sampling, with 1 to 34 scans, arithmetic ones, flat 256-megapixel
// ones, the loader's hostile files). bash bench/run-decoding-cost holds
// every file it measures within 0.5 to 2 times its real decode, and bench/run
// prints a 12-megapixel photo coded each way against its decodes, so a
// drift shows (0.95 to 1.72 times on 2026-12-14). A file the estimate
// misses by more is stopped by the decoder process's limit on CPU time.
std::int64_t JpegDecodingCost(const JpegStructure& structure, const JpegReduction& reduction);

}  // namespace pellamy
