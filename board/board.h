#pragma once

#include <array>
#include <optional>

namespace pellamy {

// Ten cells: nine in a 3 x 3 grid and an extra parking cell beside the
// bottom-right one. The cells are numbered against the reading order of the
// picture: cell 8 is top-left, cell 0 bottom-right, and cell 9 lies right of
// cell 0.
//
//     8 7 6
//     5 4 3
//     2 1 0 9
inline constexpr int kCellCount = 10;
inline constexpr int kGridCells = 9;
inline constexpr int kExtraCell = 9;
inline constexpr int kEmpty = -1;

// Piece k is the k-th ninth of the picture, row by row from the top-left, so
// piece k belongs in cell 8 - k and the solved grid shows the whole picture.
constexpr int HomeCell(int piece) { return 8 - piece; }

// Which piece lies in each of cells 0-8 after a deal; cell 9 starts empty.
using Arrangement = std::array<int, kGridCells>;
using Cells = std::array<int, kCellCount>;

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

  ClickOutcome ImageElement_Click(int Index);

  int Piece(int cell) const { return cells_[cell]; }
  bool IsFull(int cell) const { return cells_[cell] != kEmpty; }
  const Cells& cells() const { return cells_; }
  bool Active() const { return active_; }
  bool Moved() const { return moved_; }
  bool Started() const { return started_; }

 private:
  void MoveElement(int From, int To);
  void TryMoves(int from, std::initializer_list<int> targets);
  bool CheckFinish();

  Cells cells_;
  bool active_ = true;
  bool moved_ = false;
  bool started_ = false;
  std::optional<Move> lastMove_;
};

}  // namespace pellamy
