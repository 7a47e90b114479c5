#include "picture_decoder/report_pipe.h"

#include <unistd.h>

#include <cerrno>

#include "picture_reader/decoder_launch.h"

namespace pellamy {

void ReportPipe::Progressed(double done) {
  const int steps = int(done * kSteps);
  if (steps <= sentSteps_) return;
  sentSteps_ = steps;
  Send(DecoderReport::Progress(done));
}

// A record is shorter than a pipe's atomic write: it goes whole or not at
// all. A game that has gone away ends the decoder with it anyway.
void ReportPipe::Send(const DecoderReport& report) {
  const DecoderReportBytes bytes = EncodeDecoderReport(report);
  while (write(kReportDescriptor, bytes.data(), bytes.size()) < 0 && errno == EINTR) {
  }
}

}  // namespace pellamy
