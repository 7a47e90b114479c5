// Writes a photo-like picture (PhotoLikePicture) of the given size as a
// PPM file, for cjpeg to encode in whatever way a benchmark needs.
//   make_photo WIDTHxHEIGHT SEED OUTPUT.ppm
#include <QImageWriter>
#include <QString>
#include <cstdio>

#include "bench/loading/photo_like.h"

int main(int argc, char* argv[]) {
  const QStringList size = argc == 4 ? QString::fromLocal8Bit(argv[1]).split('x') : QStringList();
  if (size.size() != 2) {
    std::fprintf(stderr, "usage: %s WIDTHxHEIGHT SEED OUTPUT.ppm\n", argv[0]);
    return 2;
  }
  const QImage picture = pellamy::bench::PhotoLikePicture(QSize(size[0].toInt(), size[1].toInt()),
                                                          QString::fromLocal8Bit(argv[2]).toUInt());
  QImageWriter writer(QString::fromLocal8Bit(argv[3]), "ppm");
  if (writer.write(picture.convertToFormat(QImage::Format_RGB888))) return 0;
  std::fprintf(stderr, "cannot write %s: %s\n", argv[3], qPrintable(writer.errorString()));
  return 1;
}
