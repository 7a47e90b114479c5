#include "picture_reader/box_reducer.h"

#include <QtNumeric>
#include <algorithm>
#include <limits>

namespace pellamy {
namespace {

// Blocks of divisor pixels along a side of full pixels, the last one
// perhaps smaller.
int Blocks(int full, int divisor) { return int((qint64{full} + divisor - 1) / divisor); }

QSize ReducedSize(QSize fullSize, QSize divisors) {
  return {Blocks(fullSize.width(), divisors.width()), Blocks(fullSize.height(), divisors.height())};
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
QRgb BoxReducer::Sums::Average(quint64 pixels) const {
  if (alpha == 0) return qRgba(0, 0, 0, 0);
  const auto rounded = [](quint64 sum, quint64 divisor) {
    return int(double(sum) / double(divisor) + 0.5);
  };
  return qRgba(rounded(red, alpha), rounded(green, alpha), rounded(blue, alpha),
               rounded(alpha, pixels));
}

BoxReducer::BoxReducer(QSize fullSize, QSize divisors, bool topDown, QImage::Format format)
    : fullSize_(fullSize),
      divisors_(divisors),
      topDown_(topDown),
      opaque_(format == QImage::Format_RGB32),
      copies_(divisors == QSize(1, 1)),
      picture_(ReducedSize(fullSize, divisors), format),
      at_{0, 0, std::min(divisors.width(), fullSize.width())},
      blockRow_(topDown ? 0 : picture_.height() - 1),
      rowsToCome_(RowsInBlockRow(blockRow_)) {
  if (!picture_.isNull() && !copies_) sums_.resize(picture_.width());
}

qint64 BoxReducer::HeldBytes(QSize fullSize, QSize divisors) {
  const QSize reduced = ReducedSize(fullSize, divisors);
  const qint64 sumsBytes = divisors == QSize(1, 1) ? 0 : reduced.width() * qint64{sizeof(Sums)};
  qint64 pictureBytes = 0;
  qint64 bytes = 0;
  if (qMulOverflow(qint64{reduced.width()} * 4, qint64{reduced.height()}, &pictureBytes) ||
      qAddOverflow(pictureBytes, sumsBytes, &bytes)) {
    return std::numeric_limits<qint64>::max();
  }
  return bytes;
}

void BoxReducer::Add(const QRgb* pixels, int count) {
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
BoxReducer::Sums BoxReducer::Sums::Of(const QRgb* pixels, int count) {
  quint32 alpha = 0;
  quint32 red = 0;
  quint32 green = 0;
  quint32 blue = 0;
  for (int i = 0; i < count; ++i) {
    const quint32 weight = kOpaque ? 1 : qAlpha(pixels[i]);
    alpha += weight;
    red += qRed(pixels[i]) * weight;
    green += qGreen(pixels[i]) * weight;
    blue += qBlue(pixels[i]) * weight;
  }
  constexpr quint64 kScale = kOpaque ? 255 : 1;
  return {alpha * kScale, red * kScale, green * kScale, blue * kScale};
}

template <bool kOpaque>
void BoxReducer::AddToBlocks(const QRgb* pixels, int count) {
  Position at = at_;
  while (count > 0) {
    const int taken = std::min({count, at.blockEnd - at.x, kMostPixelsSummed});
    sums_[at.column].Add(Sums::Of<kOpaque>(pixels, taken), 1);
    pixels += taken;
    count -= taken;
    at.x += taken;
    if (at.x == at.blockEnd) at.NextBlock(fullSize_.width(), divisors_.width());
  }
  at_ = at;
}

// A pixel with no alpha shows nothing, whatever its colour: transparent
// black, as an average of such pixels is.
void BoxReducer::Copy(const QRgb* pixels, int count) {
  QRgb* row = reinterpret_cast<QRgb*>(picture_.scanLine(CurrentRow())) + at_.x;
  for (int i = 0; i < count; ++i) row[i] = opaque_ || qAlpha(pixels[i]) != 0 ? pixels[i] : 0;
  at_.x += count;
}

void BoxReducer::AddRun(QRgb colour, int count) {
  if (copies_) {
    std::fill_n(reinterpret_cast<QRgb*>(picture_.scanLine(CurrentRow())) + at_.x, count, colour);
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
    if (at.x == at.blockEnd) at.NextBlock(fullSize_.width(), divisors_.width());
  }
  at_ = at;
}

void BoxReducer::AddRows(QRgb colour, int rows) {
  Q_ASSERT(at_.x == 0);
  while (rows > 0) {
    const int taken = std::min(rows, rowsToCome_);
    if (copies_) {
      for (int row = 0; row < taken; ++row) {
        AddRun(colour, fullSize_.width());
        at_.x = 0;
        ++rowsEnded_;
      }
    } else {
      const Sums each = Sums::Of(colour);
      for (int column = 0; column < picture_.width(); ++column) {
        sums_[column].Add(each, BlockWidth(column) * taken);
      }
      rowsEnded_ += taken;
    }
    rows -= taken;
    EndRows(taken);
  }
}

int BoxReducer::CurrentRow() const {
  return topDown_ ? rowsEnded_ : fullSize_.height() - 1 - rowsEnded_;
}

// The last column of blocks may be narrower than the others.
quint64 BoxReducer::BlockWidth(int column) const {
  const qint64 left = qint64{column} * divisors_.width();
  return quint64(std::min<qint64>(divisors_.width(), fullSize_.width() - left));
}

// The last row of blocks may have fewer rows than the others.
int BoxReducer::RowsInBlockRow(int blockRow) const {
  return int(std::min<qint64>(divisors_.height(),
                              fullSize_.height() - qint64{blockRow} * divisors_.height()));
}

void BoxReducer::EndRow() {
  Q_ASSERT(at_.x == fullSize_.width());
  at_ = {0, 0, std::min(divisors_.width(), fullSize_.width())};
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
  auto* row = reinterpret_cast<QRgb*>(picture_.scanLine(blockRow_));
  const quint64 rows = RowsInBlockRow(blockRow_);
  const int columns = picture_.width();
  for (int column = 0; column < columns; ++column) {
    row[column] = sums_[column].Average(BlockWidth(column) * rows);
    sums_[column] = {};
  }
}

}  // namespace pellamy
