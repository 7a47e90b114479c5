#pragma once

#include <QRect>

#include "board/board.h"

namespace pellamy {

inline constexpr QSize kCellSize(81, 117);

// Where each cell sits in the main window. Neighbouring cells overlap by one
// pixel, so their borders share a line; cell 9 sits right of cell 0.
inline QRect CellRect(int cell) {
  const int column = cell == kExtraCell ? 3 : 2 - cell % 3;
  const int row = cell == kExtraCell ? 2 : 2 - cell / 3;
  return QRect(QPoint(16 + 80 * column, 20 + 116 * row), kCellSize);
}

}  // namespace pellamy
