// Writes the pictures the loading benchmarks read into a folder, leaving
// those already there alone:
//   photo-WxH.jpg   baseline JPEGs (quality 90) of photo-like detail, from
//                   282 x 400 (a built-in picture's size) to 48 megapixels
//   photo-6000x4000.bmp   the 24-megapixel picture as a 24-bit BMP
//   header-30000x30000.jpg   a small JPEG whose header claims 30000 x 30000
//   make_fixtures FOLDER
#include <QBuffer>
#include <QDir>
#include <QImageWriter>
#include <QtEndian>
#include <cstdio>

#include "bench/loading/photo_like.h"

using pellamy::bench::PhotoLikePicture;

namespace {

constexpr QSize kPhotoSizes[] = {
    {282, 400}, {3000, 2000}, {4000, 3000}, {6000, 4000}, {8000, 6000}};
constexpr QSize kBmpSize(6000, 4000);
constexpr int kLyingSide = 30000;

QString SizeName(const char* stem, QSize size, const char* suffix) {
  return QStringLiteral("%1-%2x%3.%4").arg(stem).arg(size.width()).arg(size.height()).arg(suffix);
}

bool Write(const QImage& picture, const QString& path, const char* format) {
  QImageWriter writer(path, format);
  writer.setQuality(90);
  if (writer.write(picture)) return true;
  std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
  return false;
}

// A 16 x 16 JPEG with the size in its start-of-frame segment overwritten.
QByteArray LyingJpegHeader(int side) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QImage blank(16, 16, QImage::Format_RGB32);
  blank.fill(Qt::gray);
  blank.save(&buffer, "jpg");
  QByteArray jpeg = buffer.data();
  const qsizetype frame = jpeg.indexOf("\xFF\xC0");
  qToBigEndian<quint16>(side, jpeg.data() + frame + 5);  // height
  qToBigEndian<quint16>(side, jpeg.data() + frame + 7);  // width
  return jpeg;
}

bool WriteLyingHeader(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(LyingJpegHeader(kLyingSide)) > 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2 || !QDir().mkpath(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  bool written = true;
  for (const QSize size : kPhotoSizes) {
    const QString path = folder.filePath(SizeName("photo", size, "jpg"));
    if (!QFile::exists(path)) written &= Write(PhotoLikePicture(size, 1), path, "jpg");
  }
  const QString bmp = folder.filePath(SizeName("photo", kBmpSize, "bmp"));
  if (!QFile::exists(bmp)) {
    const QImage picture = PhotoLikePicture(kBmpSize, 1).convertToFormat(QImage::Format_RGB888);
    written &= Write(picture, bmp, "bmp");
  }
  written &= WriteLyingHeader(folder.filePath(SizeName("header", {kLyingSide, kLyingSide}, "jpg")));
  return written ? 0 : 1;
}
