#include "board/board.h"

#include <cassert>

namespace pellamy {

Board::Board() : Board(Cells{8, 7, 6, 5, 4, 3, 2, 1, 0, kEmpty}) {}

Board::Board(const Cells& cells) : cells_(cells) {}

void Board::Deal(const Arrangement& pieces) {
  for (int cell = 0; cell < kGridCells; ++cell) cells_[cell] = pieces[cell];
  cells_[kExtraCell] = kEmpty;
}

void Board::NewGame(const Arrangement& pieces) {
  started_ = false;
  active_ = true;
  Deal(pieces);
  started_ = true;
}

// Each column has its own list of neighbours to try, in a fixed order. Only
// one cell is empty, and after a move the clicked cell is empty itself, so
// every later attempt of the same click fails on its source: at most one
// piece moves. Targets off the board are ignored by MoveElement.
ClickOutcome Board::ImageElement_Click(int Index) {
  assert(Index >= 0 && Index < kCellCount);
  if (!active_) return {};
  moved_ = false;
  lastMove_.reset();
  bool sideDone = false;
  ClickOutcome outcome;

  if (Index == kExtraCell) {
    MoveElement(kExtraCell, 0);
    outcome.finished = CheckFinish();
  }
  if (Index == 0 && !moved_) MoveElement(0, kExtraCell);
  if (Index % 3 == 0 && !moved_ && Index != kExtraCell) {
    // Right column. Cell 6 must not reach cell 9, which only borders cell 0.
    TryMoves(Index, {Index - 3, Index + 1});
    if (Index + 3 != kExtraCell) MoveElement(Index, Index + 3);
    sideDone = true;
  }
  if ((Index + 1) % 3 == 0 && !moved_) {
    TryMoves(Index, {Index - 1, Index + 3, Index - 3});  // left column
    sideDone = true;
  }
  if (Index != 0 && Index != kExtraCell && !sideDone) {
    TryMoves(Index, {Index - 1, Index + 1, Index + 3, Index - 3});  // middle
  }
  outcome.move = lastMove_;
  return outcome;
}

void Board::TryMoves(int from, std::initializer_list<int> targets) {
  for (int to : targets) MoveElement(from, to);
}

void Board::MoveElement(int From, int To) {
  if (To < 0 || To >= kCellCount) return;
  if (!IsFull(From) || IsFull(To)) return;
  cells_[To] = cells_[From];
  cells_[From] = kEmpty;
  moved_ = true;
  lastMove_ = Move{From, To};
}

// The extra cell is empty in every solved board, and the only move that
// empties it brings piece 8 home to cell 0, so every solution ends with a
// click on cell 9 and this check runs there.
bool Board::CheckFinish() {
  for (int cell = 0; cell < kGridCells; ++cell) {
    if (cells_[cell] != 8 - cell) return false;
  }
  active_ = false;
  return true;
}

}  // namespace pellamy
