#pragma once

#include "board/board.h"
#include "board/uniform_source.h"

namespace pellamy {

// Draws the arrangement of a new game: piece 8 at home in cell 0, pieces 0-7
// spread over cells 1-8 so that each of the 20,160 solvable arrangements is
// equally likely.
Arrangement Shuffle(UniformSource& random);

// True when the pieces of a deal (piece 8 in cell 0) can be slid home.
bool IsSolvableDeal(const Arrangement& pieces);

}  // namespace pellamy
