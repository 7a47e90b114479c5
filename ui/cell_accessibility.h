#pragma once

#include <QString>

namespace pellamy {

class Board;

// What a screen reader says about a board cell. Its name says where the cell
// is and which piece it holds, or that it is empty: a screen reader's review
// of the window reads names alone, so reviewing the board reads the puzzle.
// The empty parking cell's name adds its hint (first_move_hint.h). Its
// description says the piece again and whether the board still takes moves.
QString CellAccessibleName(const Board& board, int cell);
QString CellAccessibleDescription(const Board& board, int cell);

}  // namespace pellamy
