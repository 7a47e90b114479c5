// Prints the clicks that win a game from the given board, cell indices
// separated by blanks, e.g.  pellamy-solve 841273650.
#include <iostream>
#include <stdexcept>

#include "tools/board/board_text.h"
#include "tools/board/solver.h"

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::cerr << "usage: pellamy-solve CELLS   (cell 0 first, '.' for the empty cell)\n";
    return 2;
  }
  pellamy::Cells cells;
  try {
    cells = pellamy::ParseCells(argv[1]);
  } catch (const std::invalid_argument& error) {
    std::cerr << "pellamy-solve: " << argv[1] << " is not a board: " << error.what() << "\n";
    return 2;
  }
  const auto clicks = pellamy::Solve(cells);
  if (!clicks) {
    std::cerr << "no run of clicks solves " << argv[1] << "\n";
    return 1;
  }
  for (int cell : *clicks) std::cout << cell << ' ';
  std::cout << '\n';
}
