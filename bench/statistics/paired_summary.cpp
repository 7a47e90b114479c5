// Summarises alternating runs of two programs, read from standard input as
// one round a line: "A B", the two programs' figures in that round.
//   paired_summary TITLE LABEL_A LABEL_B UNIT [ratio|difference LIMIT]
// prints each program's median and min-max, then A / B (or A - B) round by
// round, and whether its median is within LIMIT.
//   paired_summary --beyond-baselines TITLE LABEL_A LABEL_B UNIT [...]
// reads "A B A0 B0" a line instead, A0 and B0 the two programs' figures on
// a baseline task in the same round, and prints the same for A - A0 and
// B - B0.
//   paired_summary --row
// prints one line instead, for tables: the medians of A and B, and the
// median, min and max of A / B.
#include <cstdio>
#include <iostream>
#include <string>

#include "bench/statistics/paired_stats.h"

using namespace pellamy::bench;

namespace {

std::vector<Pair> ReadRounds() {
  std::vector<Pair> rounds;
  for (Pair round; std::cin >> round.a >> round.b;) rounds.push_back(round);
  return rounds;
}

std::vector<Pair> ReadRoundsBeyondBaselines() {
  std::vector<Pair> rounds, baselines;
  for (Pair round, baseline; std::cin >> round.a >> round.b >> baseline.a >> baseline.b;) {
    rounds.push_back(round);
    baselines.push_back(baseline);
  }
  return DifferencesFromBaselines(rounds, baselines);
}

std::vector<double> Column(const std::vector<Pair>& rounds, double Pair::*side) {
  std::vector<double> values;
  for (const Pair& round : rounds) values.push_back(round.*side);
  return values;
}

void PrintLine(const std::string& label, Spread spread, const char* unit) {
  std::printf("  %-34s %10.2f %s   (%.2f - %.2f)\n", label.c_str(), spread.median, unit, spread.min,
              spread.max);
}

// The median with one more digit than the lines above, so that a median
// printed there as the limit itself still shows which side of it it is.
void PrintBudget(const std::string& kind, double median, double limit) {
  std::printf("  budget: %s at most %.2f (median %.3f): %s\n", kind.c_str(), limit, median,
              median <= limit ? "met" : "MISSED");
}

void PrintReport(char* argv[], int argc, const std::vector<Pair>& rounds) {
  const char* unit = argv[4];
  std::printf("%s, %zu rounds\n", argv[1], rounds.size());
  PrintLine(argv[2], SpreadOf(Column(rounds, &Pair::a)), unit);
  PrintLine(argv[3], SpreadOf(Column(rounds, &Pair::b)), unit);
  const bool difference = argc == 7 && std::string(argv[5]) == "difference";
  const Spread paired = SpreadOf(difference ? Differences(rounds) : Ratios(rounds));
  PrintLine(difference ? "difference, round by round" : "ratio, round by round", paired,
            difference ? unit : "x ");
  if (argc == 7) {
    PrintBudget(difference ? "difference" : "ratio", paired.median, std::stod(argv[6]));
  }
}

void PrintRow(const std::vector<Pair>& rounds) {
  const Spread ratio = SpreadOf(Ratios(rounds));
  std::printf("%.2f %.2f %.3f %.3f %.3f\n", SpreadOf(Column(rounds, &Pair::a)).median,
              SpreadOf(Column(rounds, &Pair::b)).median, ratio.median, ratio.min, ratio.max);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc == 2 && std::string(argv[1]) == "--row") {
    PrintRow(ReadRounds());
    return 0;
  }
  const bool beyondBaselines = argc > 1 && std::string(argv[1]) == "--beyond-baselines";
  char** report = beyondBaselines ? argv + 1 : argv;  // report[1] is the title
  const int reportArgc = beyondBaselines ? argc - 1 : argc;
  if (reportArgc != 5 && reportArgc != 7) {
    std::fprintf(stderr,
                 "usage: %s [--beyond-baselines] TITLE LABEL_A LABEL_B UNIT "
                 "[ratio|difference LIMIT]\n",
                 argv[0]);
    return 2;
  }
  PrintReport(report, reportArgc, beyondBaselines ? ReadRoundsBeyondBaselines() : ReadRounds());
  return 0;
}
