#pragma once

#include <algorithm>
#include <array>
#include <initializer_list>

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

// Being beside each other goes both ways.
constexpr bool NeighboursAreMutual() {
  for (int cell = 0; cell < kCellCount; ++cell) {
    for (int other : kNeighbours[cell]) {
      const Neighbours& back = kNeighbours[other];
      if (std::find(back.begin(), back.end(), cell) == back.end()) return false;
    }
  }
  return true;
}
static_assert(NeighboursAreMutual());

}  // namespace pellamy
