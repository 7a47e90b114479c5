#pragma once

#include <vector>

// Figures from benchmarks that run two programs alternately, round by
// round: each program's typical value and spread, and how they compare
// within each round, which cancels most of what a busy machine adds.
namespace pellamy::bench {

struct Spread {
  double median = 0;
  double min = 0;
  double max = 0;
};

// The middle value (the mean of the middle two for an even count); all
// zero for no values.
Spread SpreadOf(std::vector<double> values);

struct Pair {
  double a;
  double b;
};

std::vector<double> Ratios(const std::vector<Pair>& pairs);       // a / b of each round
std::vector<double> Differences(const std::vector<Pair>& pairs);  // a - b of each round

// Each round's pair less the baseline pair taken in the same round, side by
// side: what a task adds to each program beyond a smaller task that carries
// the same fixed costs, such as starting the program. Rounds without a
// baseline are left out.
std::vector<Pair> DifferencesFromBaselines(const std::vector<Pair>& rounds,
                                           const std::vector<Pair>& baselines);

}  // namespace pellamy::bench
