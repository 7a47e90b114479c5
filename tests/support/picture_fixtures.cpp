/*
 * Makes and checks test pictures: BlocksPicture paints flat blocks in BlockColour, Encoded writes
 * one through Qt's image writer, and LooksLike compares a decoded picture with the expected one
 * through AboutTheSame.
 */
#include "tests/support/picture_fixtures.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <cstdlib>

namespace pellamy::test_support {

// Hue steps 40 degrees and value 15 a block: block 3 is hue 120, value 165.
QColor BlockColour(int block) { return QColor::fromHsv(block * 40 % 360, 255, 120 + block * 15); }

QImage BlocksPicture(QSize size, int columns, int rows) {
  QImage picture(size, QImage::Format_RGB32);
  QPainter painter(&picture);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const QPoint from(size.width() * column / columns, size.height() * row / rows);
      const QPoint to(size.width() * (column + 1) / columns, size.height() * (row + 1) / rows);
      // The rectangle ends one pixel before the next block's start: 100 wide in 3 columns, column
      // 0 covers x 0 to 32, column 1 x 33 to 65.
      painter.fillRect(QRect(from, to - QPoint(1, 1)), BlockColour(row * columns + column));
    }
  }
  return picture;
}

bool AboutTheSame(QColor got, QColor want) {
  constexpr int kTolerance = 24;
  return std::abs(got.red() - want.red()) <= kTolerance &&
         std::abs(got.green() - want.green()) <= kTolerance &&
         std::abs(got.blue() - want.blue()) <= kTolerance;
}

bool LooksLike(const QImage& decoded, const QImage& expected) {
  if (decoded.size() != expected.size()) return false;
  // Odd eighths give 16 points, the centres of a 4 by 4 grid.
  for (int i = 1; i < 8; i += 2) {
    for (int j = 1; j < 8; j += 2) {
      const QPoint at(expected.width() * i / 8, expected.height() * j / 8);
      if (!AboutTheSame(decoded.pixelColor(at), expected.pixelColor(at))) return false;
    }
  }
  return true;
}

QByteArray Encoded(const QImage& picture, const char* format, bool progressive) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  writer.setProgressiveScanWrite(progressive);
  writer.write(picture);
  return bytes;
}

QImage WithFullPalette(const QImage& picture) {
  QImage indexed = picture.convertToFormat(QImage::Format_Indexed8);
  // Pads the colour table to 256 entries.
  indexed.setColorCount(256);
  return indexed;
}

}  // namespace pellamy::test_support
