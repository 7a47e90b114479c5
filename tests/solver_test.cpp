/*
 * Checks that Solve returns exactly the expected click lists for nearly solved boards, and that
 * for scrambled deals its clicks, replayed on a real Board, finish the game on their last click.
 * It also checks that Solve returns nothing for an odd deal.
 */
#include "tools/board/solver.h"

#include <gtest/gtest.h>

#include "tools/board/board_text.h"

namespace pellamy {
namespace {

// Replays the clicks on a real board: only the last one may finish it.
bool FinishesTheGame(const char* start, const std::vector<int>& clicks) {
  Board board(ParseCells(start));
  for (std::size_t i = 0; i < clicks.size(); ++i) {
    // A list that finishes before its end fails, because i + 1 is then short of the list's size.
    if (board.Click(clicks[i]).finished) return i + 1 == clicks.size();
  }
  // The clicks ran out without finishing, which includes an empty list.
  return false;
}

TEST(Solver, FindsShortestWinningClicks) {
  struct Case {
    const char* start;
    std::vector<int> clicks;
  };
  const Case cases[] = {
      {"876543210.", {9}},
      {".765432108", {9}},
      {"7.65432108", {0, 9}},
      {"76.5432108", {1, 0, 9}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Solve(ParseCells(c.start)), c.clicks) << c.start;
  }
}

TEST(Solver, SolvesScrambledDealsAndRefusesOddOnes) {
  for (const char* deal : {"801234567.", "841273650.", "865743210."}) {
    const auto clicks = Solve(ParseCells(deal));
    ASSERT_TRUE(clicks.has_value()) << deal;
    EXPECT_TRUE(FinishesTheGame(deal, *clicks)) << deal;
  }
  // This deal is one swap from solved, an odd arrangement, so no clicks can finish it.
  EXPECT_FALSE(Solve(ParseCells("867543210.")).has_value());
}

}  // namespace
}  // namespace pellamy
