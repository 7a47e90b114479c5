#include "picture_reader/box_reducer.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <limits>

namespace pellamy {
namespace {

// Blocks of divisor pixels along a side of full pixels, the last one
// perhaps smaller.
int Blocks(int full, int divisor) { return int((std::int64_t{full} + divisor - 1) / divisor); }

PictureSize ReducedSize(PictureSize fullSize, PictureSize divisors) {
  return {Blocks(fullSize.width, divisors.width), Blocks(fullSize.height, divisors.height)};
}

}  // namespace

// Rounded to the nearest. Divided in doubles, several times faster than
// in integers and as exact for any picture the loader decodes: a block
// holds fewer than 2^24 pixels (the loader takes at most 8 G pixels, and
// reduces each side only while it stays at least the board's), so its
// sums stay below 2^40 and its divisors below 2^32, a quotient of exactly
// a half is computed exactly, and any other lies at least
// 1 / (2 * divisor) > 2^-33 from a half, far more than the double's error
// on a value below 256, under 2^-44.
Rgb BoxReducer::Sums::Average(std::uint64_t pixels) const {
  if (alpha == 0) return MakeRgba(0, 0, 0, 0);
  const auto rounded = [](std::uint64_t sum, std::uint64_t divisor) {
    return int(double(sum) / double(divisor) + 0.5);
  };
  return MakeRgba(rounded(red, alpha), rounded(green, alpha), rounded(blue, alpha),
                  rounded(alpha, pixels));
}

BoxReducer::BoxReducer(PictureSize fullSize, PictureSize divisors, bool topDown, bool hasAlpha)
    : fullSize_(fullSize),
      divisors_(divisors),
      topDown_(topDown),
      opaque_(!hasAlpha),
      copies_(divisors == PictureSize{1, 1}),
      picture_(ReducedSize(fullSize, divisors), hasAlpha),
      at_{0, 0, std::min(divisors.width, fullSize.width)},
      blockRow_(topDown ? 0 : picture_.Size().height - 1),
      rowsToCome_(RowsInBlockRow(blockRow_)) {
  if (!picture_.IsNull() && !copies_) sums_.resize(picture_.Size().width);
}

std::int64_t BoxReducer::HeldBytes(PictureSize fullSize, PictureSize divisors) {
  const PictureSize reduced = ReducedSize(fullSize, divisors);
  const std::int64_t sumsBytes =
      divisors == PictureSize{1, 1} ? 0 : reduced.width * std::int64_t{sizeof(Sums)};
  std::int64_t pictureBytes = 0;
  std::int64_t bytes = 0;
  if (__builtin_mul_overflow(std::int64_t{reduced.width} * 4, std::int64_t{reduced.height},
                             &pictureBytes) ||
      __builtin_add_overflow(pictureBytes, sumsBytes, &bytes)) {
    return std::numeric_limits<std::int64_t>::max();
  }
  return bytes;
}

void BoxReducer::Add(const Rgb* pixels, int count) {
  if (copies_) {
    Copy(pixels, count);
  } else if (opaque_) {
    AddToBlocks<true>(pixels, count);
  } else {
    AddToBlocks<false>(pixels, count);
  }
}

// Summed in registers, in a loop the compiler vectorises. In an opaque
// picture every pixel weighs 255: the sums are multiplied by it once, not
// pixel by pixel.
template <bool kOpaque>
BoxReducer::Sums BoxReducer::Sums::Of(const Rgb* pixels, int count) {
  std::uint32_t alpha = 0;
  std::uint32_t red = 0;
  std::uint32_t green = 0;
  std::uint32_t blue = 0;
  for (int i = 0; i < count; ++i) {
    const std::uint32_t weight = kOpaque ? 1 : Alpha(pixels[i]);
    alpha += weight;
    red += Red(pixels[i]) * weight;
    green += Green(pixels[i]) * weight;
    blue += Blue(pixels[i]) * weight;
  }
  constexpr std::uint64_t kScale = kOpaque ? 255 : 1;
  return {alpha * kScale, red * kScale, green * kScale, blue * kScale};
}

template <bool kOpaque>
void BoxReducer::AddToBlocks(const Rgb* pixels, int count) {
  Position at = at_;
  while (count > 0) {
    const int taken = std::min({count, at.blockEnd - at.x, kMostPixelsSummed});
    sums_[at.column].Add(Sums::Of<kOpaque>(pixels, taken), 1);
    pixels += taken;
    count -= taken;
    at.x += taken;
    if (at.x == at.blockEnd) at.NextBlock(fullSize_.width, divisors_.width);
  }
  at_ = at;
}

// A pixel with no alpha shows nothing, whatever its colour: transparent
// black, as an average of such pixels is.
void BoxReducer::Copy(const Rgb* pixels, int count) {
  Rgb* row = picture_.Row(CurrentRow()) + at_.x;
  for (int i = 0; i < count; ++i) row[i] = opaque_ || Alpha(pixels[i]) != 0 ? pixels[i] : 0;
  at_.x += count;
}

void BoxReducer::AddRun(Rgb colour, int count) {
  if (copies_) {
    std::fill_n(picture_.Row(CurrentRow()) + at_.x, count, colour);
    at_.x += count;
    return;
  }
  const Sums each = Sums::Of(colour);
  Position at = at_;
  while (count > 0) {
    const int taken = std::min(count, at.blockEnd - at.x);
    sums_[at.column].Add(each, taken);
    at.x += taken;
    count -= taken;
    if (at.x == at.blockEnd) at.NextBlock(fullSize_.width, divisors_.width);
  }
  at_ = at;
}

void BoxReducer::AddRows(Rgb colour, int rows) {
  assert(at_.x == 0);
  while (rows > 0) {
    const int taken = std::min(rows, rowsToCome_);
    if (copies_) {
      for (int row = 0; row < taken; ++row) {
        AddRun(colour, fullSize_.width);
        at_.x = 0;
        ++rowsEnded_;
      }
    } else {
      const Sums each = Sums::Of(colour);
      for (int column = 0; column < picture_.Size().width; ++column) {
        sums_[column].Add(each, BlockWidth(column) * taken);
      }
      rowsEnded_ += taken;
    }
    rows -= taken;
    EndRows(taken);
  }
}

int BoxReducer::CurrentRow() const {
  return topDown_ ? rowsEnded_ : fullSize_.height - 1 - rowsEnded_;
}

// The last column of blocks may be narrower than the others.
std::uint64_t BoxReducer::BlockWidth(int column) const {
  const std::int64_t left = std::int64_t{column} * divisors_.width;
  return std::uint64_t(std::min<std::int64_t>(divisors_.width, fullSize_.width - left));
}

// The last row of blocks may have fewer rows than the others.
int BoxReducer::RowsInBlockRow(int blockRow) const {
  return int(std::min<std::int64_t>(divisors_.height,
                                    fullSize_.height - std::int64_t{blockRow} * divisors_.height));
}

void BoxReducer::EndRow() {
  assert(at_.x == fullSize_.width);
  at_ = {0, 0, std::min(divisors_.width, fullSize_.width)};
  ++rowsEnded_;
  EndRows(1);
}

// Rows of the current row of blocks that have had all their pixels.
void BoxReducer::EndRows(int rows) {
  rowsToCome_ -= rows;
  if (rowsToCome_ > 0) return;
  if (!copies_) WriteBlockRow();
  blockRow_ += topDown_ ? 1 : -1;
  rowsToCome_ = RowsInBlockRow(blockRow_);
}

void BoxReducer::WriteBlockRow() {
  Rgb* row = picture_.Row(blockRow_);
  const std::uint64_t rows = RowsInBlockRow(blockRow_);
  const int columns = picture_.Size().width;
  for (int column = 0; column < columns; ++column) {
    row[column] = sums_[column].Average(BlockWidth(column) * rows);
    sums_[column] = {};
  }
}

}  // namespace pellamy
