/*
 * Reduces per-round pairs to summaries: Ratios and Differences turn each round into one number,
 * and DifferencesFromBaselines subtracts each side's own baseline from the same round. SpreadOf
 * gives the median, min and max of any such list.
 */
#include "bench/statistics/paired_stats.h"

#include <algorithm>

namespace pellamy::bench {

Spread SpreadOf(std::vector<double> values) {
  if (values.empty()) return {};
  // Values is taken by value, so sorting leaves the caller's vector untouched.
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  const double median =
      values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
  return {median, values.front(), values.back()};
}

std::vector<double> Ratios(const std::vector<Pair>& pairs) {
  std::vector<double> ratios;
  // A b of zero gives an infinite or NaN ratio.
  for (const Pair& pair : pairs) ratios.push_back(pair.a / pair.b);
  return ratios;
}

std::vector<double> Differences(const std::vector<Pair>& pairs) {
  std::vector<double> differences;
  for (const Pair& pair : pairs) differences.push_back(pair.a - pair.b);
  return differences;
}

std::vector<Pair> DifferencesFromBaselines(const std::vector<Pair>& rounds,
                                           const std::vector<Pair>& baselines) {
  std::vector<Pair> beyond;
  // Pairs only as many rounds as both lists hold.
  for (std::size_t i = 0; i < std::min(rounds.size(), baselines.size()); ++i) {
    beyond.push_back({rounds[i].a - baselines[i].a, rounds[i].b - baselines[i].b});
  }
  return beyond;
}

}  // namespace pellamy::bench
