#pragma once

#include "picture_reader/decoder_report.h"
#include "picture_reader/load_control.h"

namespace pellamy {

// The decoder's end of its channel to the game, for its reports: its
// progress, sent as the decode reports it, a record for each thousandth of
// the whole at most, then how it ended.
class ReportChannel final : public ProgressListener {
 public:
  void Progressed(double done) override;
  void Send(const DecoderReport& report);

 private:
  static constexpr double kSteps = 1000;
  int sentSteps_ = -1;
};

}  // namespace pellamy
