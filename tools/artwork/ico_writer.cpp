#include "ico_writer.h"

#include <stdexcept>

#include "palette.h"

namespace artwork {
namespace {

constexpr int kDirectoryHeaderSize = 6;
constexpr int kDirectoryEntrySize = 16;
constexpr int kInfoHeaderSize = 40;
constexpr quint16 kIconResourceType = 1;

void appendU8(QByteArray& bytes, quint8 value) { bytes.append(static_cast<char>(value)); }

void appendU16(QByteArray& bytes, quint16 value) {
  appendU8(bytes, value & 0xff);
  appendU8(bytes, value >> 8);
}

void appendU32(QByteArray& bytes, quint32 value) {
  appendU16(bytes, value & 0xffff);
  appendU16(bytes, value >> 16);
}

// Bitmap rows are padded to whole 32-bit words.
int rowBytes(int width, int bitsPerPixel) { return (width * bitsPerPixel + 31) / 32 * 4; }

QList<QRgb> paletteFor(int bitsPerPixel) {
  switch (bitsPerPixel) {
    case 4:
      return vgaPalette();
    case 8:
      return colourCubePalette();
    case 32:
      return {};
  }
  throw std::invalid_argument("icons hold 4, 8 or 32 bits per pixel");
}

// Packs small values most significant bits first, as bitmaps store them.
QByteArray packRow(const QList<int>& values, int bitsPerValue) {
  QByteArray row(rowBytes(values.size(), bitsPerValue), '\0');
  for (int index = 0; index < values.size(); ++index) {
    const int bitOffset = index * bitsPerValue;
    const int shift = 8 - bitsPerValue - bitOffset % 8;
    row[bitOffset / 8] = static_cast<char>(row[bitOffset / 8] | (values[index] << shift));
  }
  return row;
}

QByteArray packBgraRow(const QImage& argb, int y) {
  QByteArray row;
  const auto* pixels = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
  for (int x = 0; x < argb.width(); ++x) {
    appendU8(row, qBlue(pixels[x]));
    appendU8(row, qGreen(pixels[x]));
    appendU8(row, qRed(pixels[x]));
    appendU8(row, qAlpha(pixels[x]));
  }
  return row;
}

QList<int> indexRow(const QImage& indexed, int y) {
  const uchar* indices = indexed.constScanLine(y);
  return QList<int>(indices, indices + indexed.width());
}

QList<int> maskRow(const QImage& argb, int y) {
  const auto* pixels = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
  QList<int> mask;
  for (int x = 0; x < argb.width(); ++x) mask << (isMostlyTransparent(pixels[x]) ? 1 : 0);
  return mask;
}

// Bitmaps list their rows from the bottom of the picture up.
template <typename RowEncoder>
QByteArray bottomUpRows(int height, RowEncoder encodeRow) {
  QByteArray rows;
  for (int y = height - 1; y >= 0; --y) rows += encodeRow(y);
  return rows;
}

QByteArray colourRows(const QImage& argb, int bitsPerPixel, const QList<QRgb>& palette) {
  if (palette.isEmpty())
    return bottomUpRows(argb.height(), [&](int y) { return packBgraRow(argb, y); });
  constexpr int kTransparentIndex = 0;  // black, so the mask alone decides what shows through
  const QImage indexed = reduceToPalette(argb, palette, kTransparentIndex);
  return bottomUpRows(argb.height(),
                      [&](int y) { return packRow(indexRow(indexed, y), bitsPerPixel); });
}

QByteArray maskRows(const QImage& argb) {
  return bottomUpRows(argb.height(), [&](int y) { return packRow(maskRow(argb, y), 1); });
}

void appendInfoHeader(QByteArray& bytes, QSize size, int bitsPerPixel, int pixelDataSize) {
  appendU32(bytes, kInfoHeaderSize);
  appendU32(bytes, size.width());
  appendU32(bytes, size.height() * 2);  // colour rows plus mask rows
  appendU16(bytes, 1);                  // planes
  appendU16(bytes, bitsPerPixel);
  appendU32(bytes, 0);  // uncompressed
  appendU32(bytes, pixelDataSize);
  appendU32(bytes, 0);  // horizontal resolution
  appendU32(bytes, 0);  // vertical resolution
  appendU32(bytes, 0);  // palette size: all 2^bitsPerPixel entries
  appendU32(bytes, 0);  // important colours: all
}

void appendPalette(QByteArray& bytes, const QList<QRgb>& palette) {
  for (const QRgb colour : palette) {
    appendU8(bytes, qBlue(colour));
    appendU8(bytes, qGreen(colour));
    appendU8(bytes, qRed(colour));
    appendU8(bytes, 0);
  }
}

QByteArray encodeBitmap(const IcoImage& image) {
  const QImage argb = image.picture.convertToFormat(QImage::Format_ARGB32);
  const QList<QRgb> palette = paletteFor(image.bitsPerPixel);
  const QByteArray pixelData = colourRows(argb, image.bitsPerPixel, palette) + maskRows(argb);
  QByteArray bitmap;
  appendInfoHeader(bitmap, argb.size(), image.bitsPerPixel, pixelData.size());
  appendPalette(bitmap, palette);
  return bitmap + pixelData;
}

void appendDirectoryEntry(QByteArray& bytes, const IcoImage& image, int bitmapSize,
                          int bitmapOffset) {
  const int paletteSize = static_cast<int>(paletteFor(image.bitsPerPixel).size());
  appendU8(bytes, image.picture.width() & 0xff);  // 0 stands for 256
  appendU8(bytes, image.picture.height() & 0xff);
  appendU8(bytes, paletteSize < 256 ? paletteSize : 0);
  appendU8(bytes, 0);   // reserved
  appendU16(bytes, 1);  // planes
  appendU16(bytes, image.bitsPerPixel);
  appendU32(bytes, bitmapSize);
  appendU32(bytes, bitmapOffset);
}

}  // namespace

QByteArray encodeIco(const std::vector<IcoImage>& images) {
  QByteArray directory;
  appendU16(directory, 0);  // reserved
  appendU16(directory, kIconResourceType);
  appendU16(directory, images.size());
  QByteArray bitmaps;
  const int firstBitmapOffset =
      kDirectoryHeaderSize + kDirectoryEntrySize * static_cast<int>(images.size());
  for (const IcoImage& image : images) {
    const QByteArray bitmap = encodeBitmap(image);
    appendDirectoryEntry(directory, image, bitmap.size(), firstBitmapOffset + bitmaps.size());
    bitmaps += bitmap;
  }
  return directory + bitmaps;
}

}  // namespace artwork
