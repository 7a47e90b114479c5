/*
 * Converts a premultiplied ARGB32 image to straight ARGB32, pixel by pixel. The input format is
 * only asserted, so a debug build checks it.
 */
#include "straight_alpha.h"

namespace artwork {

QImage StraightAlpha(const QImage& premultiplied) {
  Q_ASSERT(premultiplied.format() == QImage::Format_ARGB32_Premultiplied);
  QImage straight(premultiplied.size(), QImage::Format_ARGB32);
  for (int y = 0; y < premultiplied.height(); ++y) {
    // Both formats hold one 32-bit QRgb per pixel, so rows map one to one.
    const auto* from = reinterpret_cast<const QRgb*>(premultiplied.constScanLine(y));
    auto* to = reinterpret_cast<QRgb*>(straight.scanLine(y));
    // qUnpremultiply divides with integers and a table.
    for (int x = 0; x < premultiplied.width(); ++x) to[x] = qUnpremultiply(from[x]);
  }
  return straight;
}

}  // namespace artwork
