#include "tests/support/picture_fixtures.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>
#include <QtEndian>

#include "tests/support/jpeg_encoding.h"

namespace pellamy::testing {
namespace {

constexpr QSize kSmallSize(60, 90);

QByteArray BigEndian16(int value) {
  QByteArray bytes(2, '\0');
  qToBigEndian<quint16>(quint16(value), bytes.data());
  return bytes;
}

// A TIFF block holding one entry, the orientation tag.
QByteArray ExifOrientation(int orientation) {
  return QByteArray("MM\0\x2A\0\0\0\x08", 8) + BigEndian16(1) + BigEndian16(0x0112) +
         BigEndian16(3) + QByteArray("\0\0\0\x01", 4) + BigEndian16(orientation) + BigEndian16(0) +
         QByteArray(4, '\0');
}

// Start of image, a frame header claiming the size with three components,
// a scan header, end of image: enough for a decoder to read the size.
QByteArray JpegHeaderOnly(QSize claimed) {
  const QByteArray frame = QByteArray("\xFF\xC0") + BigEndian16(17) + QByteArray(1, 8) +
                           BigEndian16(claimed.height()) + BigEndian16(claimed.width()) +
                           QByteArray("\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 10);
  const QByteArray scan = QByteArray("\xFF\xDA") + BigEndian16(12) +
                          QByteArray("\x03\x01\x00\x02\x11\x03\x11\x00\x3F\x00", 10);
  return QByteArray("\xFF\xD8") + frame + scan + QByteArray("\xFF\xD9");
}

// The 54-byte header of a 24-bit BMP claiming the size, with no pixels.
QByteArray BmpHeaderOnly(QSize claimed) {
  QByteArray header(54, '\0');
  header[0] = 'B';
  header[1] = 'M';
  char* data = header.data();
  qToLittleEndian<quint32>(54, data + 10);
  qToLittleEndian<quint32>(40, data + 14);
  qToLittleEndian<qint32>(claimed.width(), data + 18);
  qToLittleEndian<qint32>(claimed.height(), data + 22);
  qToLittleEndian<quint16>(1, data + 26);
  qToLittleEndian<quint16>(24, data + 28);
  return header;
}

// More than 16 colours in the table, so the BMP is written with 8 bits a
// pixel rather than 4.
QImage WithFullPalette(const QImage& picture) {
  QImage indexed = picture.convertToFormat(QImage::Format_Indexed8);
  indexed.setColorCount(256);
  return indexed;
}

QByteArray CutInHalf(const QByteArray& file) { return file.left(file.size() / 2); }

// The JPEG with its frame header's marker changed, and its precision if
// given: the same picture data in a coding process it does not follow.
QByteArray WithFrame(QByteArray jpeg, uchar marker, int precision = 8) {
  const qsizetype frame = jpeg.indexOf("\xFF\xC0");
  jpeg[frame + 1] = char(marker);
  jpeg[frame + 4] = char(precision);
  return jpeg;
}

QByteArray Written(const QImage& picture, void (*adjust)(JpegEncoding&)) {
  JpegEncoding encoding;
  adjust(encoding);
  return EncodeJpeg(picture, encoding);
}

// The BMP with its colour table cut to its first colours, while its
// pixels still name the others.
QByteArray WithShortColourTable(QByteArray bmp, int colours) {
  qToLittleEndian<quint32>(colours, bmp.data() + 46);  // colours used
  return bmp;
}

}  // namespace

QColor BlockColour(int block) { return QColor::fromHsv(block * 40 % 360, 255, 120 + block * 15); }

QImage BlocksPicture(QSize size, int columns, int rows) {
  QImage picture(size, QImage::Format_RGB32);
  QPainter painter(&picture);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const QPoint from(size.width() * column / columns, size.height() * row / rows);
      const QPoint to(size.width() * (column + 1) / columns, size.height() * (row + 1) / rows);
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

QByteArray WithExif(const QByteArray& jpeg, int orientation, const QByteArray& thumbnail) {
  const QByteArray payload = QByteArray("Exif\0\0", 6) + ExifOrientation(orientation) + thumbnail;
  return jpeg.left(2) + QByteArray("\xFF\xE1") + BigEndian16(2 + payload.size()) + payload +
         jpeg.mid(2);
}

std::vector<GoodFixture> GoodFixtures() {
  const QImage upright = BlocksPicture(kSmallSize, 2, 2);
  const QImage grey = upright.convertToFormat(QImage::Format_Grayscale8);
  const QImage onItsSide = upright.transformed(QTransform().rotate(-90));
  const QImage smallest = BlocksPicture(QSize(3, 3), 3, 3);
  const QByteArray jpeg = Encoded(upright, "jpeg");
  return {
      {"baseline JPEG", "baseline.jpg", jpeg, upright},
      {"progressive JPEG", "progressive.jpg", Encoded(upright, "jpeg", true), upright},
      {"greyscale JPEG", "grey.jpg", Encoded(grey, "jpeg"), grey},
      {"24-bit BMP", "colours.bmp", Encoded(upright, "bmp"), upright},
      {"8-bit BMP", "palette.bmp", Encoded(WithFullPalette(upright), "bmp"), upright},
      {"arithmetic-coded JPEG", "arithmetic.jpg",
       Written(upright, [](JpegEncoding& e) { e.arithmetic = true; }), upright},
      {"progressive arithmetic-coded JPEG", "arithmetic-progressive.jpg",
       Written(upright, [](JpegEncoding& e) { e.arithmetic = e.progressive = true; }), upright},
      {"arithmetic-coded JPEG with restart markers", "arithmetic-restarts.jpg",
       Written(upright, [](JpegEncoding& e) { e.arithmetic = true, e.restartRows = 1; }), upright},
      {"JPEG with restart markers", "restarts.jpg",
       Written(upright, [](JpegEncoding& e) { e.restartRows = 1; }), upright},
      {"full-resolution colour", "444.jpg",
       Written(upright,
               [](JpegEncoding& e) {
                 e.lumaSampling = {1, 1};
               }),
       upright},
      {"colour a quarter as wide", "411.jpg",
       Written(upright,
               [](JpegEncoding& e) {
                 e.lumaSampling = {4, 1};
               }),
       upright},
      {"colour half as high only", "440.jpg",
       Written(upright,
               [](JpegEncoding& e) {
                 e.lumaSampling = {1, 2};
               }),
       upright},
      {"CMYK JPEG", "cmyk.jpg",
       Written(upright, [](JpegEncoding& e) { e.colours = JpegEncoding::Colours::kCmyk; }),
       upright},
      {"YCCK JPEG", "ycck.jpg",
       Written(upright, [](JpegEncoding& e) { e.colours = JpegEncoding::Colours::kYcck; }),
       upright},
      {"phone photo on its side, EXIF says turn it", "phone.jpg",
       WithExif(Encoded(onItsSide, "jpeg"), 6), upright},
      {"upper-case extension", "IMG_0001.JPG", jpeg, upright},
      {"Chinese names, spaces and dashes", "我的 图片-夹/第1张 照片-新.jpg", jpeg, upright},
      {"data appended after the JPEG's end", "motion.jpg", jpeg + QByteArray(5000, 'v'), upright},
      {"smallest puzzle, 3 x 3", "tiny.bmp", Encoded(smallest, "bmp"), smallest},
  };
}

std::vector<BadFixture> BadFixtures() {
  const QImage picture = BlocksPicture(QSize(240, 360), 3, 3);
  const QByteArray jpeg = Encoded(picture, "jpeg");
  const QByteArray bmp = Encoded(picture, "bmp");
  QByteArray brokenBmp = bmp;
  qToLittleEndian<quint32>(0x7F7F, brokenBmp.data() + 14);  // info header size
  const QByteArray withThumbnail =
      WithExif(jpeg, 1, Encoded(BlocksPicture(kSmallSize, 2, 2), "jpeg"));
  return {
      {"missing file", "gone.jpg", std::nullopt, LoadFailure::kCannotOpen},
      {"empty file", "empty.jpg", QByteArray(), LoadFailure::kEmpty},
      {"PNG named .jpg", "really-a-png.jpg", Encoded(picture, "png"), LoadFailure::kNotAPicture},
      {"garbage", "notes.jpg", QByteArray("Shopping list: rice, tea, eggs.\n").repeated(20),
       LoadFailure::kNotAPicture},
      {"JPEG cut off halfway", "cut.jpg", CutInHalf(jpeg), LoadFailure::kDamaged},
      {"12-bit JPEG", "12-bit.jpg", WithFrame(jpeg, 0xC1, 12), LoadFailure::kDamaged},
      {"lossless JPEG", "lossless.jpg", WithFrame(jpeg, 0xC3), LoadFailure::kDamaged},
      {"hierarchical JPEG", "hierarchical.jpg", WithFrame(jpeg, 0xC5), LoadFailure::kDamaged},
      {"JPEG with a thumbnail, cut off", "cut-thumbnail.jpg",
       withThumbnail.left(withThumbnail.size() - jpeg.size() / 2), LoadFailure::kDamaged},
      {"BMP cut off halfway", "cut.bmp", CutInHalf(bmp), LoadFailure::kDamaged},
      {"BMP with a broken header", "broken.bmp", brokenBmp, LoadFailure::kDamaged},
      {"1 x 1 picture", "dot.jpg", Encoded(BlocksPicture(QSize(1, 1), 1, 1), "jpeg"),
       LoadFailure::kTooSmall},
      {"JPEG header claiming 30000 x 30000", "huge.jpg", JpegHeaderOnly(QSize(30000, 30000)),
       LoadFailure::kTooLarge},
      {"BMP header claiming 9000 x 9000", "huge.bmp", BmpHeaderOnly(QSize(9000, 9000)),
       LoadFailure::kTooLarge},
      {"8-bit BMP naming colours past its table", "short-table.bmp",
       WithShortColourTable(Encoded(WithFullPalette(picture), "bmp"), 2), LoadFailure::kDamaged},
      {"big 8-bit BMP naming colours past its table", "short-table-big.bmp",
       WithShortColourTable(Encoded(WithFullPalette(BlocksPicture(QSize(1200, 1800), 3, 3)), "bmp"),
                            2),
       LoadFailure::kDamaged},
      {"1-bit BMP naming a colour past its table", "short-table-mono.bmp",
       WithShortColourTable(Encoded(picture.convertToFormat(QImage::Format_Mono), "bmp"), 1),
       LoadFailure::kDamaged},
  };
}

QString WriteFixture(const QTemporaryDir& dir, const QString& fileName,
                     const std::optional<QByteArray>& bytes) {
  const QString path = dir.filePath(fileName);
  if (bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(*bytes);
  }
  return path;
}

}  // namespace pellamy::testing
