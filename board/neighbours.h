#pragma once

#include <algorithm>
#include <array>
#include <initializer_list>

#include "board/board_shape.h"

namespace pellamy {

// The cells beside one cell, in the order a click on it tries them.
class Neighbours {
 public:
  constexpr Neighbours(std::initializer_list<int> cells) : count_(int(cells.size())) {
    std::copy(cells.begin(), cells.end(), cells_.begin());
  }
  constexpr const int* begin() const { return cells_.data(); }
  constexpr const int* end() const { return cells_.data() + count_; }

 private:
  std::array<int, 4> cells_{};
  int count_;
};

// Where a click on each cell may slide its piece. Only one cell is ever
// empty, so at most one of them can take it; the order only decides
// between several empty cells, which play never makes. The parking cell 9
// borders cell 0 alone: nothing lies above it, and cell 6, at the end of
// the top row, is not its neighbour.
inline constexpr std::array<Neighbours, kCellCount> kNeighbours = {{
    {9, 1, 3},     // cell 0
    {0, 2, 4},     // cell 1
    {1, 5},        // cell 2
    {0, 4, 6},     // cell 3
    {3, 5, 7, 1},  // cell 4
    {4, 8, 2},     // cell 5
    {3, 7},        // cell 6
    {6, 8, 4},     // cell 7
    {7, 5},        // cell 8
    {0},           // cell 9
}};

constexpr bool ShareASide(int cell, int other) {
  const CellPlace a = PlaceOf(cell);
  const CellPlace b = PlaceOf(other);
  const int rows = a.row > b.row ? a.row - b.row : b.row - a.row;
  const int columns = a.column > b.column ? a.column - b.column : b.column - a.column;
  return rows + columns == 1;
}

// The table lists, for every cell, exactly the cells that share a side
// with it on the board.
constexpr bool NeighboursFollowTheBoard() {
  for (int cell = 0; cell < kCellCount; ++cell) {
    const Neighbours& listed = kNeighbours[cell];
    for (int other = 0; other < kCellCount; ++other) {
      const bool isListed = std::find(listed.begin(), listed.end(), other) != listed.end();
      if (isListed != ShareASide(cell, other)) return false;
    }
  }
  return true;
}
static_assert(NeighboursFollowTheBoard());

}  // namespace pellamy
