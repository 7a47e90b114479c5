/*
 * Finds a power-of-two reduction for decoding: 4000×3000 needing 900×600 is divided by 4, giving
 * 1000×750.
 */
#include "platform/reduced_decoding.h"

namespace pellamy {

QSize ReducedDecodeSize(QSize fullSize, QSize neededSize) {
  // An empty or negative needed size counts as 1×1.
  const QSize needed = neededSize.expandedTo(QSize(1, 1));
  int divisor = 1;
  while (fullSize.width() / (2 * divisor) >= needed.width() &&
         fullSize.height() / (2 * divisor) >= needed.height()) {
    divisor *= 2;
  }
  return QSize(fullSize.width() / divisor, fullSize.height() / divisor);
}

}  // namespace pellamy
