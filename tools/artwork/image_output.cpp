#include "image_output.h"

#include <QFile>
#include <QImageWriter>
#include <stdexcept>

namespace artwork {
namespace {

constexpr int kDotsPerMeter = 3780;  // 96 dots per inch
constexpr int kJpegQuality = 90;

void stampResolution(QImage& image) {
  image.setDotsPerMeterX(kDotsPerMeter);
  image.setDotsPerMeterY(kDotsPerMeter);
}

void writeImage(const QImage& image, const QString& path, const QByteArray& format, int quality) {
  QImageWriter writer(path, format);
  writer.setQuality(quality);
  if (!writer.write(image))
    throw std::runtime_error(
        QStringLiteral("cannot write %1: %2").arg(path, writer.errorString()).toStdString());
}

}  // namespace

void saveJpeg(QImage image, const QString& path) {
  stampResolution(image);
  writeImage(image.convertToFormat(QImage::Format_RGB32), path, "jpg", kJpegQuality);
}

void savePng(QImage image, const QString& path) {
  stampResolution(image);
  writeImage(image, path, "png", -1);
}

void saveBytes(const QByteArray& bytes, const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
    throw std::runtime_error(
        QStringLiteral("cannot write %1: %2").arg(path, file.errorString()).toStdString());
}

}  // namespace artwork
