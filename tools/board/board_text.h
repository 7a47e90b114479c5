#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "board/board.h"

namespace pellamy {

// A board as ten characters, cell 0 first: a piece number or '.' for the
// empty cell. The solved board is "876543210.".
Cells ParseCells(std::string_view text);
std::string FormatCells(const Cells& cells);

// A board packed into one number, four bits a cell: for sets of boards.
std::uint64_t PackCells(const Cells& cells);

}  // namespace pellamy
