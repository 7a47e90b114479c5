#include "board/shuffle.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace pellamy {
namespace {

// The last piece starts at home in cell 0; the others are drawn into the
// grid's other cells, 1 to kDrawn.
constexpr int kDrawn = kGridCells - 1;

// v = floor(u * kDrawn + 1) in single precision. The largest float below 1
// makes the sum round up to exactly kDrawn + 1, a cell outside the grid;
// that draw counts as a miss like a repeat, which keeps every drawn cell
// equally likely.
int DrawCell(UniformSource& random) {
  const float u = random.Next();
  return static_cast<int>(std::floor(u * float(kDrawn) + 1.0f));
}

bool IsAcceptable(int cell, const int* taken, const int* takenEnd) {
  return cell >= 1 && cell <= kDrawn && std::find(taken, takenEnd, cell) == takenEnd;
}

}  // namespace

// Every move swaps the empty cell with a neighbour. Colour the grid like a
// chessboard and add cell 9 to the colour opposite cell 0: each move changes
// the colour of the empty cell, so the empty cell returns to cell 9 only
// after an even number of moves, i.e. an even number of swaps. Such a deal
// can be solved exactly when its arrangement of pieces 0-7 is an even
// permutation of their homes. An odd draw is made even by swapping the
// pieces in cells 1 and 2: that pairs each odd arrangement with exactly one
// even one, so the solvable deals stay uniformly likely.
Arrangement Shuffle(UniformSource& random) {
  // order[i] is the cell that receives piece i, drawn without repeats.
  int order[kDrawn];
  for (int piece = 0; piece < kDrawn; ++piece) {
    int cell;
    do {
      cell = DrawCell(random);
    } while (!IsAcceptable(cell, order, order + piece));
    order[piece] = cell;
  }

  Arrangement pieces{};
  pieces[0] = HomePiece(0);
  for (int piece = 0; piece < kDrawn; ++piece) pieces[order[piece]] = piece;
  if (!IsSolvableDeal(pieces)) std::swap(pieces[1], pieces[2]);
  return pieces;
}

bool IsSolvableDeal(const Arrangement& pieces) {
  // Parity of the permutation taking each cell to the home of its piece:
  // a cycle of length n is n - 1 swaps.
  std::array<bool, kGridCells> seen{};
  int swaps = 0;
  for (int start = 0; start < kGridCells; ++start) {
    for (int cell = start; !seen[cell]; cell = HomeCell(pieces[cell])) {
      seen[cell] = true;
      if (cell != start) ++swaps;
    }
  }
  return swaps % 2 == 0;
}

}  // namespace pellamy
