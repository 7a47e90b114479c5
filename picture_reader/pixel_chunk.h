#pragma once

#include <array>

#include "picture_reader/rgb.h"

namespace pellamy {

// Row decoders turn a BMP's pixels into colours a chunk at a time, on the
// stack, on their way to a BoxReducer: a long row needs no buffer of its own.
inline constexpr int kChunkPixels = 1024;
using PixelChunk = std::array<Rgb, kChunkPixels>;

}  // namespace pellamy
