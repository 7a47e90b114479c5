/*
 * Assembles BMP files from little-endian words. The header builders make the information header,
 * ColourTable or MasksAfterHeader what follows it, and PixelsOf or BitFieldValues turn a QImage
 * into per-pixel values that PackedRows lays out as padded rows. BmpFile then puts the 14-byte
 * file header in front, with offsets taken from the pieces' sizes. TrueColourBmp, Os2Bmp and
 * BitFieldsBmp chain these steps for common layouts.
 */
#include "tests/support/bmp_bytes.h"

#include <bit>
#include <cmath>

#include "tests/support/endian_words.h"

namespace pellamy::test_support {
namespace {

// The colour value (0-255) scaled to a field of the mask's width, in its
// place; nothing for a channel the pixels do not have.
quint32 InField(int value, quint32 mask) {
  if (mask == 0) return 0;
  // Computed in 64 bits so a full 32-bit mask, whose shift is by 32, does not overflow.
  const quint64 largest = (quint64{1} << std::popcount(mask)) - 1;
  // The value is scaled by its field's largest value and shifted to the mask's lowest bit: mask
  // 0x000003FF has 10 bits, so 255 gives 1023 and 128 gives round(513.5) = 514; mask 0xFFE00000
  // has 11 bits, shifted by 21.
  return quint32(std::llround(value * double(largest) / 255)) << std::countr_zero(mask);
}

}  // namespace

QByteArray BmpFile(const QByteArray& header, const QByteArray& table, const QByteArray& pixels) {
  // The 14-byte file header plus the information header and table; a 40-byte header with no table
  // puts the pixels at 54.
  const qsizetype offset = 14 + header.size() + table.size();
  // "BM", the whole file's size, a reserved zero, then the pixels' offset.
  return "BM" + Little32(offset + pixels.size()) + Little32(0) + Little32(offset) + header + table +
         pixels;
}

QByteArray WindowsHeader(qint64 width, qint64 height, int bits, int compression, int colours) {
  // Header size 40, one plane, an image size of zero, 2835 pixels a metre each way, the colours
  // used, and zero important colours.
  return Little32(40) + Little32(width) + Little32(height) + Little16(1) + Little16(bits) +
         Little32(compression) + Little32(0) + Little32(2835) + Little32(2835) + Little32(colours) +
         Little32(0);
}

QByteArray Os2Header(QSize size, int bits) {
  return Little32(12) + Little16(size.width()) + Little16(size.height()) + Little16(1) +
         Little16(bits);
}

QByteArray ColourTable(const QList<QRgb>& colours, int entryBytes) {
  QByteArray table;
  for (const QRgb colour : colours) {
    // Each entry is blue, green, red and a zero; entryBytes of 3 drops the zero.
    const char entry[] = {char(qBlue(colour)), char(qGreen(colour)), char(qRed(colour)), 0};
    table.append(entry, entryBytes);
  }
  return table;
}

QByteArray MasksAfterHeader(const BmpMasks& masks) {
  return Little32(masks.red) + Little32(masks.green) + Little32(masks.blue);
}

PixelValues PixelsOf(const QImage& picture) {
  // Converted first so each scanline holds exactly width QRgb values, whatever the source format.
  const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
  PixelValues rows;
  for (int y = 0; y < argb.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    rows.append(QList<quint32>(line, line + argb.width()));
  }
  return rows;
}

QByteArray PackedRows(const PixelValues& rows, int bits, bool topDown) {
  const qsizetype width = rows.first().size();
  // Each row is rounded up to whole 32-bit words: width 3 at 24 bits is 72 bits, giving 3 words,
  // or 12 bytes.
  const qsizetype rowBytes = (width * bits + 31) / 32 * 4;
  QByteArray packed(rowBytes * rows.size(), '\0');
  for (qsizetype i = 0; i < rows.size(); ++i) {
    // Bottom-up files store the picture's last row first.
    const QList<quint32>& values = rows[topDown ? i : rows.size() - 1 - i];
    auto* row = reinterpret_cast<uchar*>(packed.data()) + i * rowBytes;
    for (qsizetype x = 0; x < width; ++x) {
      const qsizetype bit = x * bits;
      // Below 8 bits the pixel is ORed into its byte from the top: at 4 bits, pixel 1 starts at
      // bit 4 and shifts by 8 - 4 - 4 = 0 into the low nibble. For these depths bits / 8 is 0, so
      // the loop below writes nothing.
      if (bits < 8) row[bit / 8] |= uchar(values[x] << (8 - bits - bit % 8));
      // From 8 bits up, bytes go out lowest first; at 24 bits 0xAARRGGBB gives BB GG RR, dropping
      // alpha.
      for (int byte = 0; byte < bits / 8; ++byte)
        row[bit / 8 + byte] = uchar(values[x] >> 8 * byte);
    }
  }
  return packed;
}

QByteArray TrueColourBmp(const QImage& picture, int bits, bool topDown) {
  // A negative height marks rows stored from the top.
  const int height = topDown ? -picture.height() : picture.height();
  return BmpFile(WindowsHeader(picture.width(), height, bits), {},
                 PackedRows(PixelsOf(picture), bits, topDown));
}

QByteArray Os2Bmp(const QImage& picture) {
  return BmpFile(Os2Header(picture.size(), 24), {}, PackedRows(PixelsOf(picture), 24));
}

PixelValues BitFieldValues(const QImage& picture, const BmpMasks& masks) {
  PixelValues rows = PixelsOf(picture);
  for (QList<quint32>& row : rows) {
    for (quint32& pixel : row) {
      pixel = InField(qRed(pixel), masks.red) | InField(qGreen(pixel), masks.green) |
              InField(qBlue(pixel), masks.blue);
    }
  }
  return rows;
}

QByteArray BitFieldsBmp(const PixelValues& pixels, int bits, const BmpMasks& masks) {
  const qint64 width = pixels.first().size();
  // Compression 3 means bit fields; the masks sit where a colour table would.
  return BmpFile(WindowsHeader(width, pixels.size(), bits, 3), MasksAfterHeader(masks),
                 PackedRows(pixels, bits));
}

QByteArray BitFieldsBmp(const QImage& picture, int bits, const BmpMasks& masks) {
  return BitFieldsBmp(BitFieldValues(picture, masks), bits, masks);
}

}  // namespace pellamy::test_support
