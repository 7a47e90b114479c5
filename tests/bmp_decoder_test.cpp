#include "picture_reader/bmp_decoder.h"

#include <QtTest>
#include <bit>
#include <limits>
#include <thread>

#include "picture_loading/finished_picture.h"
#include "picture_loading/picture_load.h"
#include "picture_loading/toolkit_types.h"
#include "picture_reader/bit_field.h"
#include "picture_reader/bmp_layout.h"
#include "picture_reader/picture_limits.h"
#include "tests/support/bmp_bytes.h"
#include "tests/support/bmp_run_length.h"
#include "tests/support/endian_words.h"

using namespace pellamy;
using namespace pellamy::test_support;

namespace {

// The board's 243 x 351 at a device pixel ratio of 2.
constexpr QSize kNeeded(486, 702);
// Larger than any picture here: nothing is reduced.
constexpr QSize kWhole(65'535, 65'535);

// A header of 52, 56, 108 or 124 bytes with bit fields, the masks (and
// from 56 bytes on alpha's) inside it.
QByteArray LongHeader(int bytes, QSize size, int bits, const BmpMasks& masks) {
  const QByteArray start = WindowsHeader(size.width(), size.height(), bits, 3);
  const QByteArray inside = Little32(masks.red) + Little32(masks.green) + Little32(masks.blue) +
                            Little32(masks.alpha) + "BGRs";
  return Little32(bytes) + start.mid(4) + inside.left(bytes - 40) +
         QByteArray(std::max(0, bytes - 60), '\0');
}

QImage Picture(const PixelValues& rows, QImage::Format format,
               const std::function<QRgb(quint32)>& colourOf) {
  QImage picture(int(rows.first().size()), int(rows.size()), format);
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, colourOf(rows[y][x]));
  }
  return picture;
}

// round(v * 255 / (2^n - 1)) in integers: a half never occurs, as 2^n - 1
// is odd.
int ScaledToEightBits(quint64 value, int bits) {
  const quint64 largest = (quint64{1} << bits) - 1;
  return int((2 * 255 * value + largest) / (2 * largest));
}

int Channel(quint32 pixel, quint32 mask) {
  if (mask == 0) return 0;
  return ScaledToEightBits((pixel & mask) >> std::countr_zero(mask), std::popcount(mask));
}

// What a pixel of bit fields shows; one with no alpha at all is
// transparent black, whatever its colour bits say.
QRgb BitFieldsColour(quint32 pixel, const BmpMasks& masks, bool keepAlpha) {
  const int alpha = keepAlpha ? Channel(pixel, masks.alpha) : 255;
  if (alpha == 0) return qRgba(0, 0, 0, 0);
  return qRgba(Channel(pixel, masks.red), Channel(pixel, masks.green), Channel(pixel, masks.blue),
               alpha);
}

// Every bit clear, every bit set, either side of the middle of the whole
// pixel, and patterns in between.
PixelValues TestPixels(int bits) {
  const quint32 all = bits == 32 ? 0xFFFFFFFF : (1u << bits) - 1;
  return {{0, all, all >> 1, (all >> 1) + 1},
          {0x55555555 & all, 0xAAAAAAAA & all, 0x12345678 & all, 0xFEDCBA98 & all}};
}

PixelValues WithoutAlpha(PixelValues rows, quint32 alphaMask) {
  for (auto& row : rows) {
    for (quint32& pixel : row) pixel &= ~alphaMask;
  }
  return rows;
}

// Where a picture of 16 or 32 bits a pixel has its masks.
enum class Masks { kNone, kAfterHeader, kInside52, kInside56, kInside108, kInside124 };

QByteArray WordsFile(Masks where, int bits, const BmpMasks& masks, const PixelValues& pixels) {
  const QSize size(int(pixels.first().size()), int(pixels.size()));
  const QByteArray rows = PackedRows(pixels, bits);
  switch (where) {
    case Masks::kNone:
      return BmpFile(WindowsHeader(size.width(), size.height(), bits), {}, rows);
    case Masks::kAfterHeader:
      return BitFieldsBmp(pixels, bits, masks);
    case Masks::kInside52:
      return BmpFile(LongHeader(52, size, bits, masks), {}, rows);
    case Masks::kInside56:
      return BmpFile(LongHeader(56, size, bits, masks), {}, rows);
    case Masks::kInside108:
      return BmpFile(LongHeader(108, size, bits, masks), {}, rows);
    case Masks::kInside124:
      return BmpFile(LongHeader(124, size, bits, masks), {}, rows);
  }
  return {};
}

// A picture of 16 or 32 bits a pixel whose channels are masks (the file's
// or, without bit fields, the ones it must be read with), and what it
// shows: alpha is kept when some pixel has any.
void AddWords(const char* name, Masks where, int bits, const BmpMasks& masks,
              const PixelValues& pixels) {
  const bool alpha = WithoutAlpha(pixels, masks.alpha) != pixels;
  QTest::newRow(name) << WordsFile(where, bits, masks, pixels)
                      << Picture(
                             pixels, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32,
                             [&](quint32 pixel) { return BitFieldsColour(pixel, masks, alpha); });
}

QRgb TableColour(int i) {
  return qRgb((i * 67 + 13) % 256, (i * 131 + 7) % 256, (i * 29 + 200) % 256);
}

QList<QRgb> TestTable(int colours) {
  QList<QRgb> table;
  for (int i = 0; i < colours; ++i) table.append(TableColour(i));
  return table;
}

// Every index of a table of colours, in a pattern.
PixelValues TestIndices(QSize size, int colours) {
  PixelValues rows;
  for (int y = 0; y < size.height(); ++y) {
    rows.append(QList<quint32>());
    for (int x = 0; x < size.width(); ++x) rows.last().append((x * 3 + y * 5) % colours);
  }
  return rows;
}

QImage IndexedPicture(const PixelValues& indices, const QList<QRgb>& table) {
  return Picture(indices, QImage::Format_RGB32, [&](quint32 index) { return table[index]; });
}

// A picture of size naming every colour of a table of colours, which
// follows header at entryBytes a colour, then padding, then the pixels at
// bits a pixel: the pixel offset points past the padding.
void AddIndexed(const char* name, const QByteArray& header, QSize size, int bits, int colours,
                int entryBytes = 4, const QByteArray& padding = {}) {
  const QList<QRgb> table = TestTable(colours);
  const PixelValues indices = TestIndices(size, colours);
  QTest::newRow(name) << BmpFile(header, ColourTable(table, entryBytes) + padding,
                                 PackedRows(indices, bits))
                      << IndexedPicture(indices, table);
}

// The same after the 40-byte header, which counts the colours.
void AddIndexed(const char* name, QSize size, int bits, int colours) {
  AddIndexed(name, WindowsHeader(size.width(), size.height(), bits, 0, colours), size, bits,
             colours);
}

// 24 bits a pixel, every pixel different.
QImage NoisePicture(QSize size) {
  QImage picture(size, QImage::Format_RGB32);
  quint32 state = 2024;
  for (int y = 0; y < size.height(); ++y) {
    for (int x = 0; x < size.width(); ++x) {
      state = state * 1664525 + 1013904223;
      picture.setPixel(x, y, 0xFF000000 | state >> 8);
    }
  }
  return picture;
}

// The mean of a block's pixels, each colour weighted by its alpha, each
// channel rounded to the nearest; transparent black without any alpha.
QRgb Mean(const QImage& picture, const QRect& block) {
  qint64 alpha = 0;
  qint64 sums[3] = {};
  for (int y = block.top(); y <= block.bottom(); ++y) {
    for (int x = block.left(); x <= block.right(); ++x) {
      const QRgb pixel = picture.pixel(x, y);
      alpha += qAlpha(pixel);
      sums[0] += qRed(pixel) * qAlpha(pixel);
      sums[1] += qGreen(pixel) * qAlpha(pixel);
      sums[2] += qBlue(pixel) * qAlpha(pixel);
    }
  }
  if (alpha == 0) return qRgba(0, 0, 0, 0);
  const auto rounded = [](qint64 sum, qint64 count) {
    return int((2 * sum + count) / (2 * count));
  };
  return qRgba(rounded(sums[0], alpha), rounded(sums[1], alpha), rounded(sums[2], alpha),
               rounded(alpha, qint64{block.width()} * block.height()));
}

// The picture in blocks from its top-left corner, those at the right and
// bottom edges perhaps smaller, each the mean of its pixels.
QImage BlockMeans(const QImage& picture, QSize block) {
  const QSize reduced((picture.width() + block.width() - 1) / block.width(),
                      (picture.height() + block.height() - 1) / block.height());
  QImage means(reduced, picture.format());
  for (int y = 0; y < reduced.height(); ++y) {
    for (int x = 0; x < reduced.width(); ++x) {
      const QRect area(QPoint(x * block.width(), y * block.height()), block);
      means.setPixel(x, y, Mean(picture, area.intersected(picture.rect())));
    }
  }
  return means;
}

// Where two pictures differ first, if they do.
QString Difference(const QImage& got, const QImage& want) {
  if (got.size() != want.size() || got.format() != want.format()) {
    return QString("got %1 x %2 in format %3, want %4 x %5 in format %6")
        .arg(got.width())
        .arg(got.height())
        .arg(int(got.format()))
        .arg(want.width())
        .arg(want.height())
        .arg(int(want.format()));
  }
  for (int y = 0; y < want.height(); ++y) {
    for (int x = 0; x < want.width(); ++x) {
      if (got.pixel(x, y) != want.pixel(x, y)) {
        return QString("at (%1, %2): got %3, want %4")
            .arg(x)
            .arg(y)
            .arg(got.pixel(x, y), 8, 16, QChar('0'))
            .arg(want.pixel(x, y), 8, 16, QChar('0'));
      }
    }
  }
  return {};
}

// The decoder's pixels as the toolkit's picture, not yet finished.
PictureLoad Decode(const QByteArray& file, QSize neededSize, LoadControl& control) {
  DecodedPicture decoded =
      DecodeBmp(BytesOf(file), ReadBmpLayout(BytesOf(file)), PictureSizeOf(neededSize), control);
  if (decoded.failure) return PictureLoad::Refused(*decoded.failure);
  return {ImageOf(std::move(decoded.pixels)), std::nullopt};
}
PictureLoad Decode(const QByteArray& file, QSize neededSize = kWhole) {
  LoadControl control;
  return Decode(file, neededSize, control);
}

}  // namespace

class BmpDecoderTest : public QObject {
  Q_OBJECT

 private slots:
  // Every value of every width up to 16 bits, and values at both ends and
  // on either side of the middle for the wider ones, where rounding is
  // closest to a tie.
  void bitFieldsScaleExactlyToEightBits() {
    for (int bits = 1; bits <= 32; ++bits) {
      const quint64 largest = (quint64{1} << bits) - 1;
      const BitField field(quint32(largest) << (32 - bits));
      QList<quint64> values = {0, 1, largest / 2, largest / 2 + 1, largest - 1, largest};
      for (quint64 value = 0; bits <= 16 && value <= largest; ++value) values.append(value);
      for (const quint64 value : values) {
        if (field.Scaled(quint32(value << (32 - bits))) != ScaledToEightBits(value, bits)) {
          QFAIL(qPrintable(QString("%1 of %2 bits").arg(value).arg(bits)));
        }
      }
    }
    QCOMPARE(BitField(0x001F).Scaled(16), 132);  // 16 * 255 / 31 = 131.6
    QCOMPARE(BitField(0xFFFFFFFF).Scaled(0x7FFFFFFF), 127);
    QCOMPARE(BitField(0xFFFFFFFF).Scaled(0x80000000), 128);
    QCOMPARE(BitField(0).Scaled(0xFFFFFFFF), 0);
  }

  void layoutsShowTheirColours_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QImage>("shows");

    const BmpMasks tenBits{0x3FF00000, 0x000FFC00, 0x000003FF, 0xC0000000};
    AddWords("10-10-10-2, inside a 124-byte header", Masks::kInside124, 32, tenBits,
             TestPixels(32));
    AddWords("11-11-10", Masks::kAfterHeader, 32, {0xFFE00000, 0x001FFC00, 0x000003FF, 0},
             TestPixels(32));
    AddWords("7-18-7", Masks::kAfterHeader, 32, {0xFE000000, 0x01FFFF80, 0x0000007F, 0},
             TestPixels(32));
    AddWords("16-16, blue absent", Masks::kAfterHeader, 32, {0xFFFF0000, 0x0000FFFF, 0, 0},
             TestPixels(32));
    AddWords("one channel of 32 bits", Masks::kAfterHeader, 32, {0xFFFFFFFF, 0, 0, 0},
             TestPixels(32));
    AddWords("overlapping masks make grey", Masks::kAfterHeader, 16, {0xFFFF, 0xFFFF, 0xFFFF, 0},
             TestPixels(16));
    AddWords("1-1-1-1, inside a 108-byte header", Masks::kInside108, 16, {0x4, 0x2, 0x1, 0x8},
             TestPixels(16));
    AddWords("5-6-5", Masks::kAfterHeader, 16, {0xF800, 0x07E0, 0x001F, 0}, TestPixels(16));
    AddWords("5-6-5, inside a 52-byte header", Masks::kInside52, 16, {0xF800, 0x07E0, 0x001F, 0},
             TestPixels(16));
    AddWords("4-4-4-4, inside a 56-byte header", Masks::kInside56, 16,
             {0x0F00, 0x00F0, 0x000F, 0xF000}, TestPixels(16));
    const BmpMasks argb{0xFF0000, 0xFF00, 0xFF, 0xFF000000};
    AddWords("8-8-8-8 with alpha zero everywhere, inside a 108-byte header", Masks::kInside108, 32,
             argb, WithoutAlpha(TestPixels(32), argb.alpha));
    AddWords("32 bits, the top byte alpha", Masks::kNone, 32, argb, TestPixels(32));
    AddWords("32 bits with alpha zero everywhere", Masks::kNone, 32, argb,
             WithoutAlpha(TestPixels(32), argb.alpha));
    AddWords("16 bits, 5-5-5, the top bit unused", Masks::kNone, 16, {0x7C00, 0x03E0, 0x001F, 0},
             TestPixels(16));

    const QImage noise = NoisePicture(QSize(5, 3));
    QTest::newRow("24 bits") << TrueColourBmp(noise, 24) << noise;
    QTest::newRow("24 bits, top-down") << TrueColourBmp(noise, 24, true) << noise;

    AddIndexed("1 bit, rows of two bytes", QSize(11, 3), 1, 2);
    AddIndexed("4 bits, odd width, short table", QSize(5, 3), 4, 7);
    AddIndexed("8 bits", QSize(6, 4), 8, 200);
    const QList<QRgb> table = TestTable(16);
    const PixelValues indices = TestIndices(QSize(5, 3), 16);
    QTest::newRow("OS/2, 4 bits, three bytes a colour")
        << BmpFile(Os2Header(QSize(5, 3), 4), ColourTable(table, 3), PackedRows(indices, 4))
        << IndexedPicture(indices, table);
    QTest::newRow("8 bits, top-down")
        << BmpFile(WindowsHeader(5, -3, 8, 0, 16), ColourTable(table), PackedRows(indices, 8, true))
        << IndexedPicture(indices, table);

    // Tables the pixel offset ends before the colours the header counts,
    // or the depth allows when it counts none, run out; an offset inside a
    // colour leaves that colour out.
    const QSize size(5, 3);
    AddIndexed("OS/2, 8 bits, a table of 5 colours", Os2Header(size, 8), size, 8, 5, 3);
    AddIndexed("OS/2, 1 bit, a table of 1 colour and 2 bytes", Os2Header(size, 1), size, 1, 1, 3,
               QByteArray(2, '\x77'));
    AddIndexed("8 bits, no colour count, a table of 5", WindowsHeader(5, 3, 8), size, 8, 5);
    AddIndexed("4 bits, no colour count, a table of 3 and 2 bytes", WindowsHeader(5, 3, 4), size, 4,
               3, 4, QByteArray(2, '\x77'));
    AddIndexed("8 bits, 200 colours counted, 5 written", WindowsHeader(5, 3, 8, 0, 200), size, 8,
               5);
    QTest::newRow("run-length, 200 colours counted, 5 written")
        << BmpFile(WindowsHeader(4, 2, 8, 1, 200), ColourTable(TestTable(5)),
                   Run(4, 4) + kEndOfLine + Run(4, 3) + kEndOfPicture)
        << IndexedPicture({{3, 3, 3, 3}, {4, 4, 4, 4}}, TestTable(5));

    // OS/2 sizes are unsigned, its rows always from the bottom.
    for (const QSize os2Size : {QSize(32768, 3), QSize(65535, 3), QSize(3, 32768)}) {
      const QImage picture = NoisePicture(os2Size);
      QTest::addRow("OS/2, %d x %d", os2Size.width(), os2Size.height())
          << Os2Bmp(picture) << picture;
    }

    // From the bottom row up: a short run ended early; a run of absolute
    // pixels, a run and a run past the row's end; a pixel, then a jump two
    // right and a row up, a run, and the end of the picture.
    QTest::newRow("run-length, 8 bits, with skipped pixels")
        << RunLengthFile(QSize(6, 4), 8, table,
                         Run(4, 1) + kEndOfLine + Absolute("\x02\x03\x02", 3) + Run(2, 3) +
                             Run(10, 4) + kEndOfLine + Run(1, 5) + Jump(2, 1) + Run(2, 6) +
                             kEndOfPicture)
        << IndexedPicture(
               {{0, 0, 0, 6, 6, 0}, {5, 0, 0, 0, 0, 0}, {2, 3, 2, 3, 3, 4}, {1, 1, 1, 1, 0, 0}},
               table);
    QTest::newRow("run-length, 4 bits, ending with the last row")
        << RunLengthFile(QSize(5, 2), 4, table,
                         Run(5, 0x12) + kEndOfLine + Absolute("\x9A\xB0", 3) + kEndOfLine)
        << IndexedPicture({{9, 10, 11, 0, 0}, {1, 2, 1, 2, 1}}, table);
  }
  void layoutsShowTheirColours() {
    QFETCH(QByteArray, file);
    QFETCH(QImage, shows);
    const PictureLoad load = Decode(file);
    QCOMPARE(load.failure, std::nullopt);
    const QString difference = Difference(load.picture, shows);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
  }

  // Halved each way, every layout shows the means of its blocks of 2 x 2,
  // skipped pixels and transparent ones included.
  void layoutsAreAveragedWhenHalved_data() { layoutsShowTheirColours_data(); }
  void layoutsAreAveragedWhenHalved() {
    QFETCH(QByteArray, file);
    QFETCH(QImage, shows);
    const PictureLoad load = Decode(file, QSize(shows.width() / 2, shows.height() / 2));
    QCOMPARE(load.failure, std::nullopt);
    const QString difference = Difference(load.picture, BlockMeans(shows, QSize(2, 2)));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
  }

  void damagedPixelsAreRefused_data() {
    QTest::addColumn<QByteArray>("file");
    const QList<QRgb> two = TestTable(2);
    QTest::newRow("8 bits, a colour past the table")
        << BmpFile(WindowsHeader(3, 3, 8, 0, 2), ColourTable(two),
                   PackedRows({{0, 1, 0}, {1, 2, 1}, {0, 0, 0}}, 8));
    QTest::newRow("1 bit, a table of one colour") << BmpFile(
        WindowsHeader(9, 3, 1, 0, 1), ColourTable(TestTable(1)),
        PackedRows({QList<quint32>(9, 0), QList<quint32>(9, 0), {0, 0, 0, 0, 0, 0, 0, 0, 1}}, 1));
    // The colours past the pixel offset are pixels, not a table.
    const QSize size(5, 3);
    QTest::newRow("OS/2, a colour past the table the pixel offset ends") << BmpFile(
        Os2Header(size, 8), ColourTable(TestTable(5), 3), PackedRows(TestIndices(size, 6), 8));
    QTest::newRow("no colour count, a colour past the table the pixel offset ends") << BmpFile(
        WindowsHeader(5, 3, 4), ColourTable(TestTable(3)), PackedRows(TestIndices(size, 4), 4));
    QTest::newRow("run-length, the pixel offset inside the first colour")
        << BmpFile(WindowsHeader(3, 3, 8, 1), QByteArray(2, '\0'), kEndOfPicture);
    QTest::newRow("run-length, a colour past the table")
        << RunLengthFile(QSize(3, 3), 8, two, Run(3, 1) + kEndOfLine + Run(2, 2) + kEndOfPicture);
    QTest::newRow("run-length, 4 bits, a colour past the table")
        << RunLengthFile(QSize(3, 3), 4, two, Run(3, 0x12) + kEndOfPicture);
    QTest::newRow("mask in two pieces")
        << BmpFile(WindowsHeader(3, 3, 32, 3), MasksAfterHeader({0xF0F000, 0xF00, 0xF, 0}),
                   QByteArray(36, '\0'));
    QTest::newRow("mask past a 16-bit pixel")
        << BmpFile(WindowsHeader(3, 3, 16, 3), MasksAfterHeader({0x1F800, 0x7E0, 0x1F, 0}),
                   QByteArray(24, '\0'));
  }
  void damagedPixelsAreRefused() {
    QFETCH(QByteArray, file);
    const PictureLoad load = Decode(file);
    QCOMPARE(load.failure, std::optional(LoadFailure::kDamaged));
    QVERIFY(load.picture.isNull());
  }

  // Cut anywhere before its last row ends, in a code or between two, the
  // data is damaged; whole, it decodes.
  void runLengthDataEndingEarlyIsDamaged() {
    const QByteArray data =
        Run(2, 1) + Jump(1, 1) + Absolute("\x01\x02\x01", 3) + kEndOfLine + Run(5, 2) + kEndOfLine;
    const QList<QRgb> table = TestTable(3);
    for (int cut = 0; cut < data.size(); ++cut) {
      QVERIFY2(Decode(RunLengthFile(QSize(4, 3), 8, table, data.left(cut))).failure ==
                   LoadFailure::kDamaged,
               qPrintable(QString("cut after %1 bytes").arg(cut)));
    }
    QCOMPARE(Decode(RunLengthFile(QSize(4, 3), 8, table, data)).failure, std::nullopt);
  }

  // Each axis on its own: a column keeps its width, a strip its height.
  void eachAxisIsReducedOnItsOwn_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QSize>("reduced");
    QTest::newRow("run-length column") << RunLengthColumn(30'000) << QSize(3, 938);
    QTest::newRow("strip") << TrueColourBmp(NoisePicture(QSize(30'000, 3)), 24) << QSize(938, 3);
  }
  void eachAxisIsReducedOnItsOwn() {
    QFETCH(QByteArray, file);
    QFETCH(QSize, reduced);
    const PictureLoad load = Decode(file, kNeeded);
    QCOMPARE(load.failure, std::nullopt);
    QCOMPARE(load.picture.size(), reduced);
    QVERIFY(BmpDecodingBytes(ReadBmpLayout(BytesOf(file)), PictureSizeOf(kNeeded)) >=
            load.picture.sizeInBytes());
  }

  // 22 x 13 down to at least 5 x 3: blocks of 4 x 4, the last column of
  // blocks 2 wide, the last row 1 high; rows from the top or the bottom.
  void blocksAreAveraged_data() {
    QTest::addColumn<bool>("topDown");
    QTest::newRow("from the bottom") << false;
    QTest::newRow("from the top") << true;
  }
  void blocksAreAveraged() {
    QFETCH(bool, topDown);
    const QImage picture = NoisePicture(QSize(22, 13));
    const PictureLoad load = Decode(TrueColourBmp(picture, 24, topDown), QSize(5, 3));
    QCOMPARE(load.failure, std::nullopt);
    const QString difference = Difference(load.picture, BlockMeans(picture, QSize(4, 4)));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
  }

  // Half of the left block is transparent red: the block is blue, half
  // transparent, not purple.
  void coloursAreAveragedByTheirAlpha() {
    const QByteArray file = BmpFile(WindowsHeader(4, 2, 32), {},
                                    PackedRows({{0x00FF0000, 0xFF0000FF, 0xFF00FF00, 0xFF00FF00},
                                                {0xFF0000FF, 0x00FF0000, 0xFF00FF00, 0xFF00FF00}},
                                               32));
    const PictureLoad load = Decode(file, QSize(2, 1));
    QCOMPARE(load.failure, std::nullopt);
    QCOMPARE(load.picture.format(), QImage::Format_ARGB32);
    QCOMPARE(load.picture.size(), QSize(2, 1));
    QCOMPARE(load.picture.pixel(0, 0), qRgba(0, 0, 255, 128));
    QCOMPARE(load.picture.pixel(1, 0), qRgba(0, 255, 0, 255));
  }

  // What the decoder holds besides the file stays small for pictures of
  // any shape, and is counted without overflowing for the vastest header.
  void decodingBytesAreCounted_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QSize>("neededSize");
    QTest::addColumn<bool>("withinTheLimit");
    QTest::newRow("column of 21 million rows") << RunLengthColumn(21'333'333) << kNeeded << true;
    const QByteArray vast = BmpFile(WindowsHeader(2147483647, -2147483647, 32), {}, {});
    QTest::newRow("2147483647 x 2147483647") << vast << kNeeded << true;
    QTest::newRow("2147483647 x 2147483647, one pixel needed") << vast << QSize(1, 1) << true;
    QTest::newRow("2147483647 x 2147483647, all of it needed")
        << vast << QSize(2147483647, 2147483647) << false;
  }
  void decodingBytesAreCounted() {
    QFETCH(QByteArray, file);
    QFETCH(QSize, neededSize);
    QFETCH(bool, withinTheLimit);
    const qint64 bytes = BmpDecodingBytes(ReadBmpLayout(BytesOf(file)), PictureSizeOf(neededSize));
    QVERIFY(bytes > 0);
    QCOMPARE(bytes < kMaxLoadBytes / 16, withinTheLimit);
  }

  void aStopBeforeDecodingStopsIt_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("24 bits") << TrueColourBmp(NoisePicture(QSize(5, 3)), 24);
    QTest::newRow("run-length") << RunLengthColumn(30'000);
  }
  void aStopBeforeDecodingStopsIt() {
    QFETCH(QByteArray, file);
    LoadControl control;
    control.StartPart(1);
    control.RequestStop();
    QCOMPARE(Decode(file, kNeeded, control).failure, std::optional(LoadFailure::kStopped));
    QCOMPARE(control.Done(), 0.0);
  }

  // Asked as soon as progress shows, with two million rows, each coded, to
  // go.
  void aStopDuringDecodingStopsIt() {
    constexpr int kRows = 2'000'000;
    const QByteArray file =
        RunLengthFile(QSize(3, kRows), 8, {qRgb(255, 255, 255), qRgb(0, 0, 255)},
                      (Run(3, 1) + kEndOfLine).repeated(kRows) + kEndOfPicture);
    LoadControl control;
    control.StartPart(1);
    PictureLoad load;
    std::thread decoding([&] { load = Decode(file, kNeeded, control); });
    while (control.Done() == 0) std::this_thread::yield();
    control.RequestStop();
    decoding.join();
    QCOMPARE(load.failure, std::optional(LoadFailure::kStopped));
    QVERIFY(control.Done() < 1);
  }

  // Heights that are not a multiple of the rows between reports.
  void progressReachesTheEnd_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("24 bits") << TrueColourBmp(NoisePicture(QSize(7, 3001)), 24);
    QTest::newRow("run-length") << RunLengthColumn(30'001);
  }
  void progressReachesTheEnd() {
    QFETCH(QByteArray, file);
    LoadControl control;
    control.StartPart(1);
    QCOMPARE(Decode(file, kNeeded, control).failure, std::nullopt);
    QCOMPARE(control.Done(), 1.0);
  }
};

QTEST_GUILESS_MAIN(BmpDecoderTest)
#include "bmp_decoder_test.moc"
