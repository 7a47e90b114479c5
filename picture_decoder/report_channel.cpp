#include "picture_decoder/report_channel.h"

#include <unistd.h>

#include <cerrno>

#include "picture_reader/decoder_launch.h"

namespace pellamy {

void ReportChannel::Progressed(double done) {
  const int steps = int(done * kSteps);
  const auto now = std::chrono::steady_clock::now();
  if (steps <= sentSteps_ || now - sentAt_ < kLeastInterval) return;
  sentSteps_ = steps;
  sentAt_ = now;
  Send(DecoderReport::Progress(done));
}

// Each record is a packet of its own. A game that has gone away ends the
// decoder with it anyway.
void ReportChannel::Send(const DecoderReport& report) {
  const DecoderReportBytes bytes = EncodeDecoderReport(report);
  while (write(kChannelDescriptor, bytes.data(), bytes.size()) < 0 && errno == EINTR) {
  }
}

}  // namespace pellamy
