#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRgb>
#include <QSize>

#include "picture_reader/bmp_layout.h"

namespace pellamy::test_support {

// BMP files put together byte by byte, for the layouts Qt's writer never
// makes and the damage no encoder writes.

// Pixel values, the top row first.
using PixelValues = QList<QList<quint32>>;

// The file header, then the information header, the colour table or the
// masks, and the pixels.
QByteArray BmpFile(const QByteArray& header, const QByteArray& table, const QByteArray& pixels);

// The 40-byte information header; a negative height stores the rows from
// the top.
QByteArray WindowsHeader(qint64 width, qint64 height, int bits, int compression = 0,
                         int colours = 0);

// The 12-byte OS/2 1.x information header.
QByteArray Os2Header(QSize size, int bits);

// Four bytes a colour, or three in an OS/2 1.x file.
QByteArray ColourTable(const QList<QRgb>& colours, int entryBytes = 4);

// The red, green and blue masks, as bit fields give them after the 40-byte
// header.
QByteArray MasksAfterHeader(const BmpMasks& masks);

// The picture's pixels as 0xAARRGGBB values.
PixelValues PixelsOf(const QImage& picture);

// The rows at bits a pixel (the leftmost pixel in a byte's highest bits
// below 8, little-endian above), each padded to four bytes, stored from the
// bottom unless topDown.
QByteArray PackedRows(const PixelValues& rows, int bits, bool topDown = false);

// The picture at 24 or 32 bits a pixel, uncompressed.
QByteArray TrueColourBmp(const QImage& picture, int bits, bool topDown = false);

// The picture at 24 bits a pixel after an OS/2 1.x header.
QByteArray Os2Bmp(const QImage& picture);

// The picture's colours in the bit fields of the masks, each colour scaled
// to its field's width.
PixelValues BitFieldValues(const QImage& picture, const BmpMasks& masks);

// Pixels of 16 or 32 bits in the bit fields of the masks, which follow the
// 40-byte header.
QByteArray BitFieldsBmp(const PixelValues& pixels, int bits, const BmpMasks& masks);
QByteArray BitFieldsBmp(const QImage& picture, int bits, const BmpMasks& masks);

}  // namespace pellamy::test_support
