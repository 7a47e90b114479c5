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

void BoxReducer::Sums::Add(QRgb pixel, quint64 times) {
  const quint64 weight = qAlpha(pixel);
  alpha += weight * times;
  red += qRed(pixel) * weight * times;
  green += qGreen(pixel) * weight * times;
  blue += qBlue(pixel) * weight * times;
}

void BoxReducer::Sums::Add(const Sums& other) {
  alpha += other.alpha;
  red += other.red;
  green += other.green;
  blue += other.blue;
}

// Rounded to the nearest; a block with no alpha at all is transparent black.
QRgb BoxReducer::Sums::Average(quint64 pixels) const {
  if (alpha == 0) return qRgba(0, 0, 0, 0);
  const auto colour = [this](quint64 sum) { return int((sum + alpha / 2) / alpha); };
  return qRgba(colour(red), colour(green), colour(blue), int((alpha + pixels / 2) / pixels));
}

BoxReducer::BoxReducer(QSize fullSize, QSize divisors, bool topDown, QImage::Format format)
    : fullSize_(fullSize),
      divisors_(divisors),
      topDown_(topDown),
      picture_(ReducedSize(fullSize, divisors), format),
      blockEnd_(std::min(divisors.width(), fullSize.width())) {
  if (!picture_.isNull()) sums_.resize(picture_.width());
}

qint64 BoxReducer::HeldBytes(QSize fullSize, QSize divisors) {
  const QSize reduced = ReducedSize(fullSize, divisors);
  qint64 pictureBytes = 0;
  qint64 bytes = 0;
  if (qMulOverflow(qint64{reduced.width()} * 4, qint64{reduced.height()}, &pictureBytes) ||
      qAddOverflow(pictureBytes, qint64{reduced.width()} * qint64{sizeof(Sums)}, &bytes)) {
    return std::numeric_limits<qint64>::max();
  }
  return bytes;
}

void BoxReducer::Add(const QRgb* pixels, int count) {
  while (count > 0) {
    const int taken = std::min(count, blockEnd_ - x_);
    AddToBlock(pixels, taken);
    pixels += taken;
    count -= taken;
  }
}

// Summed apart first, so the loop keeps its sums in registers.
void BoxReducer::AddToBlock(const QRgb* pixels, int count) {
  Sums added;
  for (int i = 0; i < count; ++i) added.Add(pixels[i], 1);
  sums_[column_].Add(added);
  MoveRight(count);
}

void BoxReducer::AddRun(QRgb colour, int count) {
  while (count > 0) {
    const int taken = std::min(count, blockEnd_ - x_);
    sums_[column_].Add(colour, taken);
    MoveRight(taken);
    count -= taken;
  }
}

void BoxReducer::MoveRight(int count) {
  x_ += count;
  if (x_ < blockEnd_) return;
  ++column_;
  blockEnd_ = int(std::min<qint64>(qint64{blockEnd_} + divisors_.width(), fullSize_.width()));
}

void BoxReducer::EndRow() {
  Q_ASSERT(x_ == fullSize_.width());
  x_ = 0;
  column_ = 0;
  blockEnd_ = std::min(divisors_.width(), fullSize_.width());
  ++rowsEnded_;
  ++rowsInSums_;
  const int y = topDown_ ? rowsEnded_ - 1 : fullSize_.height() - rowsEnded_;
  if (EndsBlockRow(y)) WriteBlockRow(y / divisors_.height());
}

// Whether the next row the file gives (if any) falls in another row of
// blocks than row y.
bool BoxReducer::EndsBlockRow(int y) const {
  if (!topDown_) return y % divisors_.height() == 0;
  return y == fullSize_.height() - 1 || (y + 1) % divisors_.height() == 0;
}

void BoxReducer::WriteBlockRow(int y) {
  auto* row = reinterpret_cast<QRgb*>(picture_.scanLine(y));
  for (int column = 0; column < picture_.width(); ++column) {
    const qint64 left = qint64{column} * divisors_.width();
    const qint64 width = std::min<qint64>(divisors_.width(), fullSize_.width() - left);
    row[column] = sums_[column].Average(quint64(width) * rowsInSums_);
    sums_[column] = {};
  }
  rowsInSums_ = 0;
}

}  // namespace pellamy
