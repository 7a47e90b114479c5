/*
 * Checks the statistics on small hand-worked inputs. It covers the median for odd and even counts
 * in any order, the all-zero empty case, and that ratios, differences and baseline subtraction
 * each work round by round.
 */
#include "bench/statistics/paired_stats.h"

#include <gtest/gtest.h>

namespace pellamy::bench {
namespace {

TEST(SpreadOf, TakesTheMiddleOfAnOddCountWhateverTheOrder) {
  const Spread spread = SpreadOf({9, 1, 4, 7, 2});
  EXPECT_EQ(spread.median, 4);
  EXPECT_EQ(spread.min, 1);
  EXPECT_EQ(spread.max, 9);
}

TEST(SpreadOf, AveragesTheMiddleTwoOfAnEvenCount) {
  // Sorted, the values are 1, 3, 4, 10, and the middle two average to 3.5.
  EXPECT_EQ(SpreadOf({10, 1, 4, 3}).median, 3.5);
}

TEST(SpreadOf, IsZeroForNoValues) {
  const Spread spread = SpreadOf({});
  EXPECT_EQ(spread.median, 0);
  EXPECT_EQ(spread.max, 0);
}

// The medians alone (3 and 3) would call the two equal; round by round
// the first typically takes 1.25 times as long as the second.
TEST(Ratios, CompareWithinEachRound) {
  // The ratios 1.25, 2 and 1 sort to 1, 1.25, 2, so the median comes from the first round.
  const Spread ratios = SpreadOf(Ratios({{10, 8}, {2, 1}, {3, 3}}));
  EXPECT_DOUBLE_EQ(ratios.median, 1.25);
  EXPECT_DOUBLE_EQ(ratios.min, 1);
  EXPECT_DOUBLE_EQ(ratios.max, 2);
}

TEST(Differences, SubtractTheSecondFromTheFirst) {
  EXPECT_EQ(Differences({{10, 4}, {3, 5}}), (std::vector<double>{6, -2}));
}

TEST(DifferencesFromBaselines, SubtractEachSidesOwnBaselineOfTheSameRound) {
  // Round one gives 100 - 10 = 90 and 96 - 1 = 95; round two gives 50 - 5 = 45 and 40 - 4 = 36.
  const std::vector<Pair> beyond =
      DifferencesFromBaselines({{100, 96}, {50, 40}}, {{10, 1}, {5, 4}});
  ASSERT_EQ(beyond.size(), 2u);
  EXPECT_EQ(beyond[0].a, 90);
  EXPECT_EQ(beyond[0].b, 95);
  EXPECT_EQ(beyond[1].a, 45);
  EXPECT_EQ(beyond[1].b, 36);
}

}  // namespace
}  // namespace pellamy::bench
