#pragma once

#include <array>
#include <optional>

#include "board/neighbours.h"

namespace pellamy {

// Which piece lies in each of cells 0-8 after a deal; cell 9 starts empty.
using Arrangement = std::array<int, kGridCells>;
// Which piece lies in each of the ten cells, kEmpty for none.
using Cells = std::array<int, kCellCount>;
inline constexpr int kEmpty = -1;

struct Move {
  int from;
  int to;
  friend bool operator==(const Move&, const Move&) = default;
};

// What one click did: at most one piece slides, and a click on the extra cell
// may complete the puzzle, which freezes the board until the next game.
struct ClickOutcome {
  std::optional<Move> move;
  bool finished = false;
};

class Board {
 public:
  // A solved, active board with no game started yet.
  Board();
  explicit Board(const Cells& cells);

  // The first deal of a run: the board stays as active as it was, and
  // Started() stays false.
  void Deal(const Arrangement& pieces);
  // The New game command: re-activates the board, deals, and marks the game
  // as started by the player.
  void NewGame(const Arrangement& pieces);

  // The player clicks a cell. A frozen board ignores it; otherwise the
  // piece in the cell slides into the empty neighbour, if there is one, and
  // a click on the parking cell checks whether the picture is whole.
  ClickOutcome Click(int cell);

  int Piece(int cell) const { return cells_[cell]; }
  bool IsFull(int cell) const { return cells_[cell] != kEmpty; }
  const Cells& AllCells() const { return cells_; }
  // Whether the board takes moves: from every deal until the puzzle is
  // solved.
  bool Active() const { return active_; }
  // Whether the player has dealt with New game since the program started.
  bool Started() const { return started_; }

 private:
  bool MoveElement(int from, int to);
  bool CheckFinish();

  Cells cells_;
  bool active_ = true;
  bool started_ = false;
};

}  // namespace pellamy
