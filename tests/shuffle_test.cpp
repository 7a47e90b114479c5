#include "board/shuffle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <map>
#include <unordered_set>

#include "board/board.h"
#include "tests/support/test_random.h"
#include "tools/board/board_text.h"

namespace pellamy {
namespace {

using test_support::ScriptedRandom;
using test_support::SeededRandom;

std::string DealText(const Arrangement& pieces) {
  Board board;
  board.Deal(pieces);
  return FormatCells(board.AllCells());
}

TEST(Shuffle, DrawsEachPieceACellAndRedrawsRepeats) {
  // Pieces 0-7 draw cells 8, 1, 3, 5, 2, 7, 6, 4: an odd arrangement, so the
  // pieces in cells 1 and 2 trade places. The largest float below 1 would
  // give cell 9 and is drawn again, like a repeat.
  const float largest = std::nextafter(1.0f, 0.0f);
  ScriptedRandom random{0.9f,  0.9f,  0.0f, 0.3f, largest, 0.5f,
                        0.25f, 0.26f, 0.2f, 0.8f, 0.7f,    0.4f};
  EXPECT_EQ(DealText(Shuffle(random)), "841273650.");
  EXPECT_EQ(random.Used(), 12u);
}

TEST(Shuffle, ASolvedDealStaysPossible) {
  ScriptedRandom random{0.9f, 0.8f, 0.7f, 0.5f, 0.4f, 0.3f, 0.2f, 0.0f};
  EXPECT_EQ(DealText(Shuffle(random)), "876543210.");
}

TEST(Shuffle, ParityOfDeals) {
  const std::map<std::string, bool> cases = {
      {"876543210.", true},   // solved
      {"867543210.", false},  // one swap
      {"867453210.", true},   // two swaps
      {"865743210.", true},   // a three-cycle
      {"801234567.", true},   // reversed: four swaps
  };
  for (const auto& [text, solvable] : cases) {
    const Cells cells = ParseCells(text);
    Arrangement pieces;
    std::copy_n(cells.begin(), kGridCells, pieces.begin());
    EXPECT_EQ(IsSolvableDeal(pieces), solvable) << text;
  }
}

// Every board reachable from the solved one by clicks, found breadth-first
// with the real click rules (both rules of the extra cell included).
class Reachable {
 public:
  Reachable() {
    std::deque<Cells> queue{Board().AllCells()};
    seen_.insert(PackCells(queue.front()));
    while (!queue.empty()) {
      const Cells cells = queue.front();
      queue.pop_front();
      for (int cell = 0; cell < kCellCount; ++cell) {
        Board board(cells);
        board.Click(cell);
        if (seen_.insert(PackCells(board.AllCells())).second) queue.push_back(board.AllCells());
      }
    }
  }
  bool Contains(const Cells& cells) const { return seen_.contains(PackCells(cells)); }
  std::size_t Size() const { return seen_.size(); }

 private:
  std::unordered_set<std::uint64_t> seen_;
};

TEST(Shuffle, EveryDealCanBeSolvedAndAllSolvableDealsAreEquallyLikely) {
  const Reachable reachable;
  // 9!/2 boards with piece 8 parked, plus 8!/2 with the extra cell empty.
  ASSERT_EQ(reachable.Size(), 181440u + 20160u);

  constexpr int kSolvableDeals = 20160;
  constexpr int kDealsEach = 40;
  std::map<std::string, int> dealCount;
  int pieceInCell[8][kCellCount] = {};
  for (std::uint32_t seed = 1; seed <= 4; ++seed) {
    SeededRandom random(seed);
    for (int deal = 0; deal < kSolvableDeals * kDealsEach / 4; ++deal) {
      Board board;
      board.Deal(Shuffle(random));
      ASSERT_TRUE(reachable.Contains(board.AllCells())) << FormatCells(board.AllCells());
      ASSERT_EQ(board.Piece(0), 8);
      ++dealCount[FormatCells(board.AllCells())];
      for (int cell = 1; cell <= 8; ++cell) ++pieceInCell[board.Piece(cell)][cell];
    }
  }

  // Every solvable deal turns up, none far more often than the others.
  EXPECT_EQ(dealCount.size(), static_cast<std::size_t>(kSolvableDeals));
  for (const auto& [deal, count] : dealCount) {
    ASSERT_LT(count, kDealsEach * 3) << deal;
  }
  // Each piece lands in each cell about one time in eight (within 3%).
  const double expected = kSolvableDeals * kDealsEach / 8.0;
  for (int piece = 0; piece < 8; ++piece) {
    for (int cell = 1; cell <= 8; ++cell) {
      EXPECT_NEAR(pieceInCell[piece][cell], expected, expected * 0.03)
          << "piece " << piece << " in cell " << cell;
    }
  }
}

}  // namespace
}  // namespace pellamy
