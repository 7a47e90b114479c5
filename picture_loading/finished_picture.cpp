#include "picture_loading/finished_picture.h"

#include <QTransform>

namespace pellamy {
namespace {

QImage Turned(const QImage& picture, int degrees) {
  return picture.transformed(QTransform().rotate(degrees));
}

QImage Upright(const QImage& stored, int orientation) {
  switch (orientation) {
    case 2:
      return stored.mirrored(true, false);
    case 3:
      return stored.mirrored(true, true);
    case 4:
      return stored.mirrored(false, true);
    case 5:  // mirrored along the diagonal from the top-left
      return Turned(stored, 90).mirrored(true, false);
    case 6:
      return Turned(stored, 90);
    case 7:  // mirrored along the other diagonal
      return Turned(stored, 90).mirrored(false, true);
    case 8:
      return Turned(stored, 270);
    default:
      return stored;
  }
}

// Both decoders hand over 32 bits a pixel; smooth scaling would convert
// one with unpremultiplied alpha to a copy, so it is converted first.
QImage Reduced(QImage picture, QSize neededSize) {
  const QSize reduced = picture.size().boundedTo(neededSize.expandedTo(QSize(1, 1)));
  if (reduced == picture.size()) return picture;
  if (picture.format() == QImage::Format_ARGB32) {
    picture = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  }
  if (picture.isNull()) return picture;
  return picture.scaled(reduced, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void FreePixels(void* pixels) { delete static_cast<Pixels*>(pixels); }

}  // namespace

// Each of the toolkit's transformations gives a null picture when it
// cannot allocate its result.
PictureLoad FinishedPicture(QImage stored, int orientation, QSize neededSize) {
  QImage picture = Reduced(Upright(stored, orientation), neededSize);
  if (picture.isNull()) return PictureLoad::Refused(LoadFailure::kTooLarge);
  return {std::move(picture), std::nullopt};
}

QImage ImageOf(Pixels pixels) {
  if (pixels.IsNull()) return {};
  const PictureSize size = pixels.Size();
  const auto format = pixels.HasAlpha() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
  auto* owned = new Pixels(std::move(pixels));
  return QImage(reinterpret_cast<const uchar*>(owned->Row(0)), size.width, size.height,
                qsizetype(size.width) * qsizetype(sizeof(Rgb)), format, FreePixels, owned);
}

}  // namespace pellamy
