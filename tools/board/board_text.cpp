/*
 * Validates and converts the ten-character board text to and from Cells, and packs a board into a
 * 64-bit key for sets and maps.
 */
#include "tools/board/board_text.h"

#include <stdexcept>

namespace pellamy {

Cells ParseCells(std::string_view text) {
  // Any other length throws before a cell is read.
  if (text.size() != kCellCount) {
    throw std::invalid_argument("a board has ten cells");
  }
  Cells cells{};
  for (int cell = 0; cell < kCellCount; ++cell) {
    const char c = text[cell];
    if (c == '.') {
      cells[cell] = kEmpty;
    } else if (c >= '0' && c < '0' + kGridCells) {
      cells[cell] = c - '0';
    } else {
      throw std::invalid_argument("a cell is a piece 0-8 or '.'");
    }
  }
  return cells;
}

std::string FormatCells(const Cells& cells) {
  std::string text;
  for (int piece : cells) {
    text += piece == kEmpty ? '.' : static_cast<char>('0' + piece);
  }
  return text;
}

std::uint64_t PackCells(const Cells& cells) {
  std::uint64_t key = 0;
  // Pieces 0–8 become 1–9 in their own four bits; ten cells use 40 bits.
  for (int piece : cells) key = key * 16 + static_cast<std::uint64_t>(piece + 1);
  return key;
}

}  // namespace pellamy
