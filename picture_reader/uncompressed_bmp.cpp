/*
 * Reads an uncompressed BMP's rows straight from the file bytes, in stored order. Each row goes
 * through BmpPixelFormat in stack-held chunks, which are handed to the reducer. StoresAlpha scans
 * the same rows with alpha requested and stops at the first row holding any.
 */
#include "picture_reader/uncompressed_bmp.h"

#include <algorithm>

#include "picture_reader/bmp_pixel_format.h"
#include "picture_reader/pixel_chunk.h"

namespace pellamy {
namespace {

// Row i in the order the file stores them.
const std::uint8_t* StoredRow(std::string_view file, const BmpLayout& layout, int i) {
  return reinterpret_cast<const std::uint8_t*>(file.data()) + layout.pixelsStart +
         i * layout.RowBytes();
}

}  // namespace

bool StoresAlpha(std::string_view file, const BmpLayout& layout) {
  if (layout.masks.alpha == 0) return false;
  const BmpPixelFormat format(layout, true);
  for (int i = 0; i < layout.size.height; ++i) {
    if (format.AnyAlpha(StoredRow(file, layout, i), layout.size.width)) return true;
  }
  return false;
}

std::optional<LoadFailure> DecodeUncompressedBmp(std::string_view file, const BmpLayout& layout,
                                                 bool keepAlpha, BoxReducer& reducer,
                                                 RowProgress& progress) {
  const BmpPixelFormat format(layout, keepAlpha);
  const int width = layout.size.width;
  PixelChunk colours;
  for (int i = 0; i < layout.size.height; ++i) {
    const std::uint8_t* row = StoredRow(file, layout, i);
    // A row wider than kChunkPixels goes in pieces: width 2500 gives chunks of 1024, 1024 and 452.
    for (int x = 0; x < width; x += kChunkPixels) {
      const int count = std::min(kChunkPixels, width - x);
      if (!format.Convert(row, x, count, colours.data())) return LoadFailure::kDamaged;
      reducer.Add(colours.data(), count);
    }
    reducer.EndRow();
    // Passing i + 1 means the last row reports the full height.
    if (!progress.Continue(i + 1)) return LoadFailure::kStopped;
  }
  return std::nullopt;
}

}  // namespace pellamy
