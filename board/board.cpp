#include "board/board.h"

#include <algorithm>
#include <cassert>

namespace pellamy {
namespace {

Cells SolvedCells() {
  Cells cells{};
  for (int cell = 0; cell < kGridCells; ++cell) cells[cell] = HomePiece(cell);
  cells[kExtraCell] = kEmpty;
  return cells;
}

}  // namespace

Board::Board() : Board(SolvedCells()) {}

Board::Board(const Cells& cells) : cells_(cells) {}

void Board::Deal(const Arrangement& pieces) {
  assert(std::is_permutation(pieces.begin(), pieces.end(), Board().cells_.begin()));
  std::copy(pieces.begin(), pieces.end(), cells_.begin());
  cells_[kExtraCell] = kEmpty;
}

void Board::NewGame(const Arrangement& pieces) {
  active_ = true;
  Deal(pieces);
  started_ = true;
}

ClickOutcome Board::Click(int cell) {
  assert(cell >= 0 && cell < kCellCount);
  if (!active_) return {};
  ClickOutcome outcome;
  for (int to : kNeighbours[cell]) {
    if (MoveElement(cell, to)) {
      outcome.move = Move{cell, to};
      break;
    }
  }
  outcome.finished = cell == kExtraCell && CheckFinish();
  return outcome;
}

bool Board::MoveElement(int from, int to) {
  if (!IsFull(from) || IsFull(to)) return false;
  cells_[to] = cells_[from];
  cells_[from] = kEmpty;
  return true;
}

// The extra cell is empty in every solved board, and the only move that
// empties it brings piece 8 home to cell 0, so every solution ends with a
// click on cell 9 and this check runs there.
bool Board::CheckFinish() {
  for (int cell = 0; cell < kGridCells; ++cell) {
    if (cells_[cell] != HomePiece(cell)) return false;
  }
  active_ = false;
  return true;
}

}  // namespace pellamy
