#pragma once

#include <QString>

namespace pellamy {

class Board;

// While the parking cell of a board in play is empty, the one move there is
// the bottom-right piece sliding into it, which a new player does not guess.
// This says so then, and nothing otherwise. The window shows it only when
// asked: as the empty parking cell's tool tip, where the pointer rests, and
// in that cell's accessible name. A click that moves nothing shows nothing.
QString FirstMoveHint(const Board& board);

}  // namespace pellamy
