/*
 * Converts logical sizes to device pixels and scales images to them, smoothly for pictures and by
 * whole blocks for pixel art.
 */
#include "pictures/picture_scaling.h"

#include <algorithm>
#include <cmath>

namespace pellamy {

QSize PixelsForView(QSize logicalSize, qreal devicePixelRatio) {
  // Rounds each side to the nearest pixel: 81 at ratio 1.5 is 121.5, giving 122.
  return QSize(static_cast<int>(std::lround(logicalSize.width() * devicePixelRatio)),
               static_cast<int>(std::lround(logicalSize.height() * devicePixelRatio)));
}

QImage StretchForView(const QImage& picture, QSize logicalSize, qreal devicePixelRatio) {
  QImage scaled = picture.scaled(PixelsForView(logicalSize, devicePixelRatio),
                                 Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  scaled.setDevicePixelRatio(devicePixelRatio);
  return scaled;
}

QPixmap PixelArtForScreen(const QImage& art, qreal devicePixelRatio) {
  // Ratio 1.25 rounds up to 2; the pixmap then claims ratio 2, so it keeps the art's logical size.
  const int factor = std::max(1, static_cast<int>(std::ceil(devicePixelRatio)));
  QPixmap pixmap = QPixmap::fromImage(
      art.scaled(art.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation));
  pixmap.setDevicePixelRatio(factor);
  return pixmap;
}

}  // namespace pellamy
