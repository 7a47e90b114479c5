#pragma once

#include <optional>
#include <vector>

#include "board/board.h"

namespace pellamy {

// The shortest run of clicks that takes an active board to a finished game
// (the last click is the one on the parking cell that completes it), or
// nothing when no run of clicks can.
std::optional<std::vector<int>> Solve(const Cells& start);

}  // namespace pellamy
