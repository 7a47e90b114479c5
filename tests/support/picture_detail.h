#pragma once

#include <QImage>
#include <cstdlib>

namespace pellamy::test_support {

// Mean difference between horizontally neighbouring pixels: how much fine
// detail a picture carries. Enlarging a picture smoothly lowers it.
inline double Detail(const QImage& picture) {
  const QImage image = picture.convertToFormat(QImage::Format_Grayscale8);
  double total = 0;
  for (int y = 0; y < image.height(); ++y) {
    const uchar* row = image.constScanLine(y);
    for (int x = 1; x < image.width(); ++x) total += std::abs(row[x] - row[x - 1]);
  }
  return total / (image.height() * (image.width() - 1));
}

}  // namespace pellamy::test_support
