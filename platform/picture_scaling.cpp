/*
 * Scales a picture to a view's size in device pixels, ignoring its aspect ratio, and tags the
 * result with the ratio so Qt draws it 1:1.
 */
#include "platform/picture_scaling.h"

#include <cmath>

namespace pellamy {

QImage StretchForView(const QImage& picture, QSize logicalSize, qreal devicePixelRatio) {
  // At ratio 1.5, a width of 201 gives 301.5, which rounds to 302 pixels.
  const QSize pixels(static_cast<int>(std::lround(logicalSize.width() * devicePixelRatio)),
                     static_cast<int>(std::lround(logicalSize.height() * devicePixelRatio)));
  QImage scaled = picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  scaled.setDevicePixelRatio(devicePixelRatio);
  return scaled;
}

}  // namespace pellamy
