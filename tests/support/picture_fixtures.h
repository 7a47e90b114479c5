#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>

namespace pellamy::test_support {

// A picture of columns x rows flat blocks, block k (row by row from the
// top-left) in BlockColour(k): turning, mirroring, swapped channels and
// wrong cuts all show in it.
QImage BlocksPicture(QSize size, int columns, int rows);
QColor BlockColour(int block);

// Whether two colours are the same, give or take JPEG's losses.
bool AboutTheSame(QColor got, QColor want);

// Whether a decoded picture shows the expected one: same size, and the same
// colours, give or take JPEG's losses, at points away from block edges.
bool LooksLike(const QImage& decoded, const QImage& expected);

QByteArray Encoded(const QImage& picture, const char* format, bool progressive = false);

// The picture with more than 16 colours in its table, so that it is
// written as a BMP with 8 bits a pixel rather than 4.
QImage WithFullPalette(const QImage& picture);

}  // namespace pellamy::test_support
