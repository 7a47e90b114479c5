// Writes the fuzzer's seed corpus into the folder given: small JPEGs and
// BMPs of every kind the game may be handed, so the fuzzer starts from
// files that reach deep into each decoder. The test fixtures come first;
// the BMP kinds Qt's writer never makes are put together by hand.

#include <QDir>
#include <QFile>
#include <QtEndian>
#include <cstdio>

#include "tests/support/picture_fixtures.h"

using namespace pellamy::testing;

namespace {

constexpr QSize kSeedSize(12, 9);
// tools/fuzz runs with -max_len=65536; a longer seed would only be cut.
constexpr qsizetype kMaxSeedBytes = 65536;

template <typename Word>
QByteArray Little(qint64 value) {
  QByteArray bytes(sizeof(Word), '\0');
  qToLittleEndian<Word>(Word(value), bytes.data());
  return bytes;
}
const auto Little16 = Little<quint16>;
const auto Little32 = Little<quint32>;

QByteArray PaddedRow(QByteArray row) { return row + QByteArray(-row.size() & 3, '\0'); }

// The file header, then the info header and what follows it.
QByteArray BmpFile(const QByteArray& infoHeader, const QByteArray& table,
                   const QByteArray& pixels) {
  const int offset = 14 + infoHeader.size() + table.size();
  return "BM" + Little32(offset + pixels.size()) + Little32(0) + Little32(offset) + infoHeader +
         table + pixels;
}

// A Windows info header; a negative height stores the rows top-down.
QByteArray InfoHeader(QSize size, int bitsPerPixel, int compression, int imageBytes) {
  return Little32(40) + Little32(size.width()) + Little32(size.height()) + Little16(1) +
         Little16(bitsPerPixel) + Little32(compression) + Little32(imageBytes) + Little32(2835) +
         Little32(2835) + Little32(0) + Little32(0);
}

QByteArray BgrRow(const QImage& picture, int y) {
  QByteArray row;
  for (int x = 0; x < picture.width(); ++x) {
    const QRgb pixel = picture.pixel(x, y);
    row += char(qBlue(pixel));
    row += char(qGreen(pixel));
    row += char(qRed(pixel));
  }
  return PaddedRow(row);
}

QByteArray TopDown24(const QImage& picture) {
  QByteArray pixels;
  for (int y = 0; y < picture.height(); ++y) pixels += BgrRow(picture, y);
  const QSize stored(picture.width(), -picture.height());
  return BmpFile(InfoHeader(stored, 24, 0, pixels.size()), {}, pixels);
}

// The old OS/2 header: 12 bytes, 16-bit width and height, no compression.
QByteArray Os2Bmp(const QImage& picture) {
  QByteArray pixels;
  for (int y = picture.height() - 1; y >= 0; --y) pixels += BgrRow(picture, y);
  const QByteArray header = Little32(12) + Little16(picture.width()) + Little16(picture.height()) +
                            Little16(1) + Little16(24);
  return BmpFile(header, {}, pixels);
}

// 16 bits a pixel, red 5, green 6, blue 5, named by bit-field masks.
QByteArray Bitfields565(const QImage& picture) {
  QByteArray pixels;
  for (int y = picture.height() - 1; y >= 0; --y) {
    QByteArray row;
    for (int x = 0; x < picture.width(); ++x) {
      const QRgb pixel = picture.pixel(x, y);
      row += Little16((qRed(pixel) >> 3) << 11 | (qGreen(pixel) >> 2) << 5 | qBlue(pixel) >> 3);
    }
    pixels += PaddedRow(row);
  }
  const QByteArray masks = Little32(0xF800) + Little32(0x07E0) + Little32(0x001F);
  return BmpFile(InfoHeader(picture.size(), 16, 3, pixels.size()), masks, pixels);
}

QByteArray ColourTable(const QImage& indexed) {
  QByteArray table;
  for (const QRgb colour : indexed.colorTable()) {
    table += char(qBlue(colour));
    table += char(qGreen(colour));
    table += char(qRed(colour));
    table += '\0';
  }
  return table;
}

// Run-length encoded rows, bottom-up: a count and a colour byte per run
// (two 4-bit indexes in RLE4), an end-of-line after each row and an
// end-of-bitmap after the last.
QByteArray RunLengthBmp(const QImage& indexed, int bitsPerPixel) {
  const int compression = bitsPerPixel == 8 ? 1 : 2;
  QByteArray pixels;
  for (int y = indexed.height() - 1; y >= 0; --y) {
    for (int x = 0; x < indexed.width();) {
      const int index = indexed.pixelIndex(x, y);
      int run = 1;
      while (x + run < indexed.width() && run < 255 && indexed.pixelIndex(x + run, y) == index) {
        ++run;
      }
      pixels += char(run);
      pixels += char(bitsPerPixel == 8 ? index : index << 4 | index);
      x += run;
    }
    pixels += QByteArray("\0\0", 2);
  }
  pixels += QByteArray("\0\1", 2);
  return BmpFile(InfoHeader(indexed.size(), bitsPerPixel, compression, pixels.size()),
                 ColourTable(indexed), pixels);
}

QImage Indexed(const QImage& picture, int colours) {
  QImage indexed = picture.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
  indexed.setColorCount(colours);
  return indexed;
}

struct Seed {
  QString name;
  QByteArray bytes;
};

std::vector<Seed> HandMadeSeeds() {
  const QImage picture = BlocksPicture(kSeedSize, 3, 3);
  const QImage sixteen = Indexed(picture, 16);
  return {
      {"small.jpg", Encoded(picture, "jpeg")},
      {"small-progressive.jpg", Encoded(picture, "jpeg", true)},
      {"small-on-its-side.jpg", WithExif(Encoded(picture, "jpeg"), 8)},
      {"mono.bmp", Encoded(picture.convertToFormat(QImage::Format_Mono), "bmp")},
      {"sixteen-colours.bmp", Encoded(sixteen, "bmp")},
      {"with-alpha.bmp", Encoded(picture.convertToFormat(QImage::Format_ARGB32), "bmp")},
      {"top-down.bmp", TopDown24(picture)},
      {"os2.bmp", Os2Bmp(picture)},
      {"bitfields-565.bmp", Bitfields565(picture)},
      {"rle8.bmp", RunLengthBmp(Indexed(picture, 256), 8)},
      {"rle4.bmp", RunLengthBmp(sixteen, 4)},
  };
}

std::vector<Seed> AllSeeds() {
  std::vector<Seed> seeds = HandMadeSeeds();
  for (const GoodFixture& fixture : GoodFixtures()) seeds.push_back({fixture.name, fixture.bytes});
  for (const BadFixture& fixture : BadFixtures()) {
    if (fixture.bytes && !fixture.bytes->isEmpty()) seeds.push_back({fixture.name, *fixture.bytes});
  }
  return seeds;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  if (!folder.mkpath(".")) return 1;
  int written = 0;
  for (const Seed& seed : AllSeeds()) {
    if (seed.bytes.size() > kMaxSeedBytes) continue;
    QFile file(folder.filePath(QString(seed.name).replace('/', '_').replace(' ', '_')));
    if (!file.open(QIODevice::WriteOnly) || file.write(seed.bytes) != seed.bytes.size()) return 1;
    ++written;
  }
  std::printf("%d seeds in %s\n", written, argv[1]);
  return 0;
}
