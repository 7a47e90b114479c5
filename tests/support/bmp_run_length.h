#pragma once

#include <QByteArray>
#include <QList>
#include <QRgb>
#include <QSize>

namespace pellamy::test_support {

// Run-length encoded BMPs, code by code, the rows from the bottom up.

// count pixels of the colour index (at 4 bits a pixel, two indices that
// alternate).
QByteArray Run(int count, int index);
// count pixels given one by one, packed as the row would hold them.
QByteArray Absolute(const QByteArray& packed, int count);
// The next pixel moves right, and up by rows; those jumped over are left out.
QByteArray Jump(int right, int up);
extern const QByteArray kEndOfLine;
extern const QByteArray kEndOfPicture;

// A BMP of the codes at 8 or 4 bits a pixel, with the colour table.
QByteArray RunLengthFile(QSize size, int bits, const QList<QRgb>& table, const QByteArray& codes);

// A column three pixels wide and as high as asked, in a kilobyte: a few
// rows of blue, then the end of the picture, the rest left out in white.
QByteArray RunLengthColumn(int height);

}  // namespace pellamy::test_support
