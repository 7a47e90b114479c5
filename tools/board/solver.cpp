/*
 * Breadth-first search over boards. Each dequeued board is clicked on every cell in a fresh Board,
 * and unseen results are recorded with their parent key and click. The first click that finishes
 * the game ends the search, and PathTo walks the parents back to the start.
 */
#include "tools/board/solver.h"

#include <algorithm>
#include <deque>
#include <unordered_map>

#include "tools/board/board_text.h"

namespace pellamy {
namespace {

struct Step {
  std::uint64_t previous;
  int click;
};

std::vector<int> PathTo(std::uint64_t key, const std::unordered_map<std::uint64_t, Step>& steps,
                        std::uint64_t start) {
  std::vector<int> clicks;
  for (; key != start; key = steps.at(key).previous) clicks.push_back(steps.at(key).click);
  std::reverse(clicks.begin(), clicks.end());
  return clicks;
}

}  // namespace

// Breadth-first over boards. At most 9!/2 + 8!/2 boards are reachable from
// any deal, so this is quick.
std::optional<std::vector<int>> Solve(const Cells& start) {
  const std::uint64_t startKey = PackCells(start);
  // The start maps to itself, so PathTo's walk stops there.
  std::unordered_map<std::uint64_t, Step> steps{{startKey, {startKey, -1}}};
  std::deque<Cells> queue{start};
  while (!queue.empty()) {
    const Cells cells = queue.front();
    queue.pop_front();
    for (int cell = 0; cell < kCellCount; ++cell) {
      // A new Board per click, because Click changes the board.
      Board board(cells);
      const ClickOutcome outcome = board.Click(cell);
      if (outcome.finished) {
        std::vector<int> clicks = PathTo(PackCells(cells), steps, startKey);
        clicks.push_back(cell);
        return clicks;
      }
      // emplace fails for a board already seen, so each board is queued once and the search ends.
      if (steps.emplace(PackCells(board.AllCells()), Step{PackCells(cells), cell}).second) {
        queue.push_back(board.AllCells());
      }
    }
  }
  return std::nullopt;
}

}  // namespace pellamy
