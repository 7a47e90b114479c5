#pragma once

#include <chrono>

#include "picture_reader/decoder_report.h"
#include "picture_reader/load_control.h"

namespace pellamy {

// The decoder's end of its channel to the game, for its reports: its
// progress, a record for each hundredth of the whole and each tenth of the
// progress bar's refresh at most (each costs both processes a wake-up),
// then how it ended.
class ReportChannel final : public ProgressListener {
 public:
  void Progressed(double done) override;
  void Send(const DecoderReport& report);

 private:
  static constexpr double kSteps = 100;
  static constexpr std::chrono::milliseconds kLeastInterval{10};
  int sentSteps_ = -1;
  std::chrono::steady_clock::time_point sentAt_;
};

}  // namespace pellamy
