/*
 * Assembles a Windows icon file in memory: a 6-byte header, one 16-byte directory entry per image,
 * then each image's bitmap in the same order. A bitmap is a 40-byte info header, an optional
 * palette, bottom-up colour rows (BGRA or palette indices) and then 1-bit mask rows. The directory
 * size depends only on the image count, so each entry's offset is that size plus the bitmaps
 * already appended. All multi-byte values are written least significant byte first.
 */
#include "ico_writer.h"

#include <stdexcept>

#include "palette.h"

namespace artwork {
namespace {

constexpr int kDirectoryHeaderSize = 6;
constexpr int kDirectoryEntrySize = 16;
constexpr int kInfoHeaderSize = 40;
constexpr quint16 kIconResourceType = 1;

void AppendU8(QByteArray& bytes, quint8 value) { bytes.append(static_cast<char>(value)); }

// Little-endian: 0x0102 becomes bytes 02 01.
void AppendU16(QByteArray& bytes, quint16 value) {
  AppendU8(bytes, value & 0xff);
  AppendU8(bytes, value >> 8);
}

void AppendU32(QByteArray& bytes, quint32 value) {
  AppendU16(bytes, value & 0xffff);
  AppendU16(bytes, value >> 16);
}

// Bitmap rows are padded to whole 32-bit words.
int RowBytes(int width, int bitsPerPixel) { return (width * bitsPerPixel + 31) / 32 * 4; }

// An empty list for 32 bits means no palette is written and pixels are stored directly.
QList<QRgb> PaletteFor(int bitsPerPixel) {
  switch (bitsPerPixel) {
    case 4:
      return VgaPalette();
    case 8:
      return ColourCubePalette();
    case 32:
      return {};
  }
  throw std::invalid_argument("icons hold 4, 8 or 32 bits per pixel");
}

// Packs small values most significant bits first, as bitmaps store them.
QByteArray PackRow(const QList<int>& values, int bitsPerValue) {
  // The row starts zeroed and padded; values must fit in bitsPerValue bits, which must divide 8.
  // For 4 bits, index 0 shifts by 4 into the high nibble and index 1 by 0 into the low one. For 1
  // bit, index 9 lands in byte 1 with shift 6.
  QByteArray row(RowBytes(values.size(), bitsPerValue), '\0');
  for (int index = 0; index < values.size(); ++index) {
    const int bitOffset = index * bitsPerValue;
    const int shift = 8 - bitsPerValue - bitOffset % 8;
    row[bitOffset / 8] = static_cast<char>(row[bitOffset / 8] | (values[index] << shift));
  }
  return row;
}

// Needs no padding, since each pixel is already a whole 32-bit word.
QByteArray PackBgraRow(const QImage& argb, int y) {
  QByteArray row;
  const auto* pixels = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
  for (int x = 0; x < argb.width(); ++x) {
    AppendU8(row, qBlue(pixels[x]));
    AppendU8(row, qGreen(pixels[x]));
    AppendU8(row, qRed(pixels[x]));
    AppendU8(row, qAlpha(pixels[x]));
  }
  return row;
}

QList<int> IndexRow(const QImage& indexed, int y) {
  const uchar* indices = indexed.constScanLine(y);
  return QList<int>(indices, indices + indexed.width());
}

// 1 marks a pixel that shows through, using the same threshold as palette reduction.
QList<int> MaskRow(const QImage& argb, int y) {
  const auto* pixels = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
  QList<int> mask;
  for (int x = 0; x < argb.width(); ++x) mask << (IsMostlyTransparent(pixels[x]) ? 1 : 0);
  return mask;
}

// Bitmaps list their rows from the bottom of the picture up.
template <typename RowEncoder>
QByteArray BottomUpRows(int height, RowEncoder encodeRow) {
  QByteArray rows;
  for (int y = height - 1; y >= 0; --y) rows += encodeRow(y);
  return rows;
}

QByteArray ColourRows(const QImage& argb, int bitsPerPixel, const QList<QRgb>& palette) {
  if (palette.isEmpty())
    return BottomUpRows(argb.height(), [&](int y) { return PackBgraRow(argb, y); });
  constexpr int kTransparentIndex = 0;  // black, so the mask alone decides what shows through
  // ReduceToPalette gives see-through pixels index 0, which is black in both palettes.
  const QImage indexed = ReduceToPalette(argb, palette, kTransparentIndex);
  return BottomUpRows(argb.height(),
                      [&](int y) { return PackRow(IndexRow(indexed, y), bitsPerPixel); });
}

QByteArray MaskRows(const QImage& argb) {
  return BottomUpRows(argb.height(), [&](int y) { return PackRow(MaskRow(argb, y), 1); });
}

void AppendInfoHeader(QByteArray& bytes, QSize size, int bitsPerPixel, int pixelDataSize) {
  AppendU32(bytes, kInfoHeaderSize);
  AppendU32(bytes, size.width());
  AppendU32(bytes, size.height() * 2);  // colour rows plus mask rows
  AppendU16(bytes, 1);                  // planes
  AppendU16(bytes, bitsPerPixel);
  AppendU32(bytes, 0);  // uncompressed
  // This size covers the mask rows as well as the colour rows.
  AppendU32(bytes, pixelDataSize);
  AppendU32(bytes, 0);  // horizontal resolution
  AppendU32(bytes, 0);  // vertical resolution
  AppendU32(bytes, 0);  // palette size: all 2^bitsPerPixel entries
  AppendU32(bytes, 0);  // important colours: all
}

void AppendPalette(QByteArray& bytes, const QList<QRgb>& palette) {
  for (const QRgb colour : palette) {
    AppendU8(bytes, qBlue(colour));
    AppendU8(bytes, qGreen(colour));
    AppendU8(bytes, qRed(colour));
    // The fourth byte of each entry is reserved and written as zero.
    AppendU8(bytes, 0);
  }
}

QByteArray EncodeBitmap(const IcoImage& image) {
  // ARGB32 lets PackBgraRow and MaskRow read each scanline as straight QRgb values.
  const QImage argb = image.picture.convertToFormat(QImage::Format_ARGB32);
  const QList<QRgb> palette = PaletteFor(image.bitsPerPixel);
  const QByteArray pixelData = ColourRows(argb, image.bitsPerPixel, palette) + MaskRows(argb);
  QByteArray bitmap;
  AppendInfoHeader(bitmap, argb.size(), image.bitsPerPixel, pixelData.size());
  AppendPalette(bitmap, palette);
  return bitmap + pixelData;
}

void AppendDirectoryEntry(QByteArray& bytes, const IcoImage& image, int bitmapSize,
                          int bitmapOffset) {
  // A 16-colour palette writes 16, while 256 colours and no palette both write 0. A width of 256
  // masks to 0.
  const int paletteSize = static_cast<int>(PaletteFor(image.bitsPerPixel).size());
  AppendU8(bytes, image.picture.width() & 0xff);  // 0 stands for 256
  AppendU8(bytes, image.picture.height() & 0xff);
  AppendU8(bytes, paletteSize < 256 ? paletteSize : 0);
  AppendU8(bytes, 0);   // reserved
  AppendU16(bytes, 1);  // planes
  AppendU16(bytes, image.bitsPerPixel);
  AppendU32(bytes, bitmapSize);
  AppendU32(bytes, bitmapOffset);
}

}  // namespace

QByteArray EncodeIco(const std::vector<IcoImage>& images) {
  QByteArray directory;
  AppendU16(directory, 0);  // reserved
  AppendU16(directory, kIconResourceType);
  AppendU16(directory, images.size());
  QByteArray bitmaps;
  const int firstBitmapOffset =
      kDirectoryHeaderSize + kDirectoryEntrySize * static_cast<int>(images.size());
  for (const IcoImage& image : images) {
    const QByteArray bitmap = EncodeBitmap(image);
    AppendDirectoryEntry(directory, image, bitmap.size(), firstBitmapOffset + bitmaps.size());
    bitmaps += bitmap;
  }
  return directory + bitmaps;
}

}  // namespace artwork
