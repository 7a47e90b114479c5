/*
 * Scans an indexed picture row by row for any index at or past its colour count.
 */
#include "platform/colour_table_check.h"

#include <algorithm>

namespace pellamy {
namespace {

bool IsIndexed(QImage::Format format) {
  return format == QImage::Format_Indexed8 || format == QImage::Format_Mono ||
         format == QImage::Format_MonoLSB;
}

int HighestIndexInRow(const QImage& picture, int y) {
  if (picture.format() == QImage::Format_Indexed8) {
    const uchar* row = picture.constScanLine(y);
    // Indexed8 stores one byte per pixel, so the row's bytes are its indexes; the Mono formats go
    // through pixelIndex.
    return *std::max_element(row, row + picture.width());
  }
  int highest = 0;
  for (int x = 0; x < picture.width(); ++x) highest = std::max(highest, picture.pixelIndex(x, y));
  return highest;
}

}  // namespace

bool NamesColoursPastItsTable(const QImage& picture) {
  if (picture.isNull() || !IsIndexed(picture.format())) return false;
  const int colours = picture.colorCount();
  // A table as large as the depth allows, such as 256 colours at 8 bits, leaves no index past it.
  if (colours >= 1 << picture.depth()) return false;
  for (int y = 0; y < picture.height(); ++y) {
    if (HighestIndexInRow(picture, y) >= colours) return true;
  }
  return false;
}

}  // namespace pellamy
