#pragma once

#include <QString>

namespace pellamy {

// What a screen reader says about a board cell: where it is, and which piece
// it holds or that it is empty, and whether the board still takes moves.
QString CellAccessibleName(int cell);
QString CellAccessibleDescription(int piece, bool active);

}  // namespace pellamy
