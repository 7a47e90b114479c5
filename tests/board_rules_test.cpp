#include <gtest/gtest.h>

#include <map>
#include <set>

#include "board/board.h"
#include "tools/board/board_text.h"

namespace pellamy {
namespace {

Board BoardOf(const char* text) { return Board(ParseCells(text)); }

// Where a piece in each cell may slide, read off the board's picture:
//     8 7 6
//     5 4 3
//     2 1 0 9
// Cell 9 borders cell 0 only; cell 6 sits above nothing.
const std::map<int, std::set<int>> kNeighbours = {
    {0, {1, 3, 9}}, {1, {0, 2, 4}}, {2, {1, 5}},    {3, {0, 4, 6}}, {4, {1, 3, 5, 7}},
    {5, {2, 4, 8}}, {6, {3, 7}},    {7, {4, 6, 8}}, {8, {5, 7}},    {9, {0}},
};

// A board whose only empty cell is `empty`; the pieces are arbitrary, which
// the move rules do not look at.
Cells WithEmptyCell(int empty) {
  Cells cells{};
  int piece = 0;
  for (int cell = 0; cell < kCellCount; ++cell) {
    cells[cell] = cell == empty ? kEmpty : piece++;
  }
  return cells;
}

TEST(BoardClick, EveryClickedCellAgainstEveryEmptyCell) {
  for (int empty = 0; empty < kCellCount; ++empty) {
    for (int clicked = 0; clicked < kCellCount; ++clicked) {
      SCOPED_TRACE(testing::Message() << "clicked " << clicked << ", empty " << empty);
      const Cells before = WithEmptyCell(empty);
      Board board(before);
      const ClickOutcome outcome = board.Click(clicked);

      Cells expected = before;
      const bool slides = kNeighbours.at(clicked).contains(empty);
      if (slides) {
        std::swap(expected[clicked], expected[empty]);
        EXPECT_EQ(outcome.move, (Move{clicked, empty}));
      } else {
        EXPECT_FALSE(outcome.move.has_value());
      }
      EXPECT_EQ(FormatCells(board.AllCells()), FormatCells(expected));
      EXPECT_TRUE(board.Active());
    }
  }
}

TEST(BoardClick, CellZeroTriesTheExtraCellFirst) {
  // Several empty cells cannot arise in play, but they show the order of the
  // attempts: the extra cell wins over cells 1 and 3.
  Board board = BoardOf("8.6.43210.");
  ASSERT_EQ(board.Click(0).move, (Move{0, 9}));
}

TEST(BoardClick, CellZeroMovesIntoTheGridWhenTheExtraCellIsTaken) {
  Board board = BoardOf("1.76543208");
  EXPECT_EQ(board.Click(0).move, (Move{0, 1}));
  EXPECT_EQ(FormatCells(board.AllCells()), ".176543208");
}

TEST(BoardClick, TheExtraCellRunsTheCheckEvenWhenNothingMoves) {
  Board solved = BoardOf("876543210.");
  const ClickOutcome outcome = solved.Click(9);
  EXPECT_FALSE(outcome.move.has_value());
  EXPECT_TRUE(outcome.finished);
  EXPECT_FALSE(solved.Active());
}

TEST(BoardClick, BringingPieceEightHomeFinishesTheGame) {
  Board board = BoardOf(".765432108");
  const ClickOutcome outcome = board.Click(9);
  EXPECT_EQ(outcome.move, (Move{9, 0}));
  EXPECT_TRUE(outcome.finished);
  EXPECT_FALSE(board.Active());
  EXPECT_EQ(FormatCells(board.AllCells()), "876543210.");
}

TEST(BoardClick, UnsolvedBoardsAreNotFinished) {
  for (const char* text : {".675432108", "8765432.10", "876543201.", "1.76543208"}) {
    SCOPED_TRACE(text);
    Board board = BoardOf(text);
    EXPECT_FALSE(board.Click(9).finished);
    EXPECT_TRUE(board.Active());
  }
}

TEST(BoardClick, AFinishedBoardIgnoresEveryClickUntilNewGame) {
  Board board = BoardOf(".765432108");
  ASSERT_TRUE(board.Click(9).finished);
  board.Click(0);  // would move piece 8 out again on an active board
  for (int cell = 0; cell < kCellCount; ++cell) {
    const ClickOutcome outcome = board.Click(cell);
    EXPECT_FALSE(outcome.move.has_value() || outcome.finished) << "cell " << cell;
  }
  EXPECT_EQ(FormatCells(board.AllCells()), "876543210.");

  board.NewGame({8, 0, 1, 2, 3, 4, 5, 6, 7});
  EXPECT_TRUE(board.Active());
  EXPECT_TRUE(board.Started());
  EXPECT_EQ(board.Click(0).move, (Move{0, 9}));
}

TEST(BoardDeal, TheFirstDealIsNotStartedAndNewGameIs) {
  Board board;
  board.Deal({8, 1, 0, 2, 3, 4, 5, 6, 7});
  EXPECT_FALSE(board.Started());
  EXPECT_TRUE(board.Active());
  EXPECT_EQ(FormatCells(board.AllCells()), "810234567.");

  board.Click(0);  // piece 8 parked in cell 9
  board.NewGame({8, 7, 6, 5, 4, 3, 2, 1, 0});
  EXPECT_TRUE(board.Started());
  EXPECT_EQ(FormatCells(board.AllCells()), "876543210.");
}

TEST(BoardText, RejectsMalformedBoards) {
  for (const char* text : {"", "876543210", "876543210.x", "876543219.", "87654321-."}) {
    EXPECT_THROW(ParseCells(text), std::invalid_argument) << text;
  }
}

}  // namespace
}  // namespace pellamy
