/*
 * Both savers stamp a fixed resolution on their own copy of the image and write it with
 * QImageWriter, throwing std::runtime_error with the writer's message on failure. JPEGs are
 * flattened to RGB32 at quality 90, and PNGs pass -1, the writer's default.
 */
#include "image_output.h"

#include <QImageWriter>
#include <stdexcept>

namespace artwork {
namespace {

// 96 / 0.0254 is about 3779.5, rounded up.
constexpr int kDotsPerMeter = 3780;  // 96 dots per inch
constexpr int kJpegQuality = 90;

void StampResolution(QImage& image) {
  image.setDotsPerMeterX(kDotsPerMeter);
  image.setDotsPerMeterY(kDotsPerMeter);
}

void WriteImage(const QImage& image, const QString& path, const QByteArray& format, int quality) {
  QImageWriter writer(path, format);
  writer.setQuality(quality);
  if (!writer.write(image))
    throw std::runtime_error(
        QStringLiteral("cannot write %1: %2").arg(path, writer.errorString()).toStdString());
}

}  // namespace

void SaveJpeg(QImage image, const QString& path) {
  StampResolution(image);
  WriteImage(image.convertToFormat(QImage::Format_RGB32), path, "jpg", kJpegQuality);
}

void SavePng(QImage image, const QString& path) {
  StampResolution(image);
  WriteImage(image, path, "png", -1);
}

}  // namespace artwork
