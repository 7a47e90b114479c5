#include "picture_reader/bmp_decoder.h"

#include <algorithm>
#include <limits>

#include "picture_reader/box_reducer.h"
#include "picture_reader/pixel_chunk.h"
#include "picture_reader/reduction_divisor.h"
#include "picture_reader/row_progress.h"
#include "picture_reader/run_length_bmp.h"
#include "picture_reader/uncompressed_bmp.h"

namespace pellamy {
namespace {

PictureSize Divisors(PictureSize fullSize, PictureSize neededSize) {
  return {ReductionDivisor(fullSize.width, neededSize.width),
          ReductionDivisor(fullSize.height, neededSize.height)};
}

// Decoding a pixel, from the file's bytes to the reducer's sums, takes
// about this long at most, in nanoseconds on the development machine; the
// reducer fills the pixels a run-length file skips a block at a time, but
// each is counted all the same. Ending a row the file codes takes about
// as long as this besides.
constexpr double kPerPixel = 3;
constexpr double kPerCodedRow = 45;

// The decoders trust the layout's checks.
std::optional<LoadFailure> Undecodable(const BmpLayout& layout) {
  if (layout.size.IsEmpty()) return LoadFailure::kDamaged;
  return layout.refusal;
}

std::optional<LoadFailure> DecodeRows(std::string_view file, const BmpLayout& layout,
                                      bool keepAlpha, BoxReducer& reducer, RowProgress& progress) {
  if (layout.IsRunLength()) return DecodeRunLengthBmp(file, layout, reducer, progress);
  return DecodeUncompressedBmp(file, layout, keepAlpha, reducer, progress);
}

}  // namespace

DecodedPicture DecodeBmp(std::string_view file, const BmpLayout& layout, PictureSize neededSize,
                         LoadControl& control) {
  if (const auto refusal = Undecodable(layout)) return DecodedPicture::Refused(*refusal);
  RowProgress progress(control, layout.size);
  if (!progress.Continue(0)) return DecodedPicture::Refused(LoadFailure::kStopped);
  const bool alpha = StoresAlpha(file, layout);
  BoxReducer reducer(layout.size, Divisors(layout.size, neededSize), layout.topDown, alpha);
  if (reducer.IsNull()) return DecodedPicture::Refused(LoadFailure::kTooLarge);
  if (const auto failure = DecodeRows(file, layout, alpha, reducer, progress)) {
    return DecodedPicture::Refused(*failure);
  }
  return {reducer.TakePicture(), 1, std::nullopt};
}

// Every row of an uncompressed file is in the file; a run-length file codes
// each of its rows in two bytes at least, but for the rows it skips.
std::int64_t BmpDecodingCost(const BmpLayout& layout, std::int64_t fileBytes) {
  const std::int64_t rows = layout.size.height;
  const std::int64_t codedRows = layout.IsRunLength() ? std::min(rows, fileBytes / 2) : rows;
  const double cost = kPerPixel * layout.size.width * rows + kPerCodedRow * codedRows;
  constexpr auto kMost = std::numeric_limits<std::int64_t>::max();
  return cost < double(kMost) ? std::int64_t(cost) : kMost;
}

// The reducer's sums and picture, and a chunk of pixels on the stack.
std::int64_t BmpDecodingBytes(const BmpLayout& layout, PictureSize neededSize) {
  const std::int64_t reducerBytes =
      BoxReducer::HeldBytes(layout.size, Divisors(layout.size, neededSize));
  return std::min(reducerBytes,
                  std::numeric_limits<std::int64_t>::max() - std::int64_t{sizeof(PixelChunk)}) +
         std::int64_t{sizeof(PixelChunk)};
}

}  // namespace pellamy
