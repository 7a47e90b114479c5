// A decoder that speaks the decoder process's protocol and then fails as
// the first argument says, for the tests of how the game takes each
// failure. The rest of its command line is the launch a real decoder
// gets. Each mode but unfiltered confines itself first, as a real
// decoder does.
#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "picture_decoder/confinement.h"
#include "picture_decoder/report_pipe.h"
#include "picture_reader/decoder_launch.h"

using namespace pellamy;

namespace {

using Behaviour = void (*)(const DecoderLaunch& launch, ReportPipe& pipe);

// Enough pixels to fill the buffer, and one row more.
PictureSize Oversized(const DecoderLaunch& launch) {
  return {launch.neededSize.width * 2 + 1, launch.neededSize.height * 2 + 2};
}

[[noreturn]] void Spin() {
  for (volatile bool forever = true; forever;) {
  }
  std::abort();
}

const std::map<std::string, Behaviour> kBehaviours = {
    {"abort", [](const DecoderLaunch&, ReportPipe&) { std::abort(); }},
    {"segfault", [](const DecoderLaunch&, ReportPipe&) { raise(SIGSEGV); }},
    {"hang", [](const DecoderLaunch&, ReportPipe&) { Spin(); }},
    {"exhaust-memory",
     [](const DecoderLaunch&, ReportPipe&) {
       for (;;) std::memset(new char[1 << 20], 1, 1 << 20);
     }},
    {"oversize",
     [](const DecoderLaunch& launch, ReportPipe& pipe) {
       pipe.Send(DecoderReport::Picture(Oversized(launch), 1, false));
     }},
    {"garbage",
     [](const DecoderLaunch&, ReportPipe&) {
       const char garbage[kDecoderReportBytes] = "not a report of any decoder";
       if (write(kReportDescriptor, garbage, sizeof garbage) < 0) std::abort();
     }},
    {"silence", [](const DecoderLaunch&, ReportPipe&) {}},
    {"forbidden-call",
     [](const DecoderLaunch&, ReportPipe&) { open("/etc/hostname", O_RDONLY | O_CLOEXEC); }},
    // Without the filter, which would end it at the attempt: the buffer
    // keeps its size, and the picture said to fill it shows.
    {"unfiltered-shrink",
     [](const DecoderLaunch& launch, ReportPipe& pipe) {
       const bool shrunk = ftruncate(kPixelBufferDescriptor, 0) == 0;
       const PictureSize whole{launch.neededSize.width * 2 + 1, launch.neededSize.height * 2 + 1};
       pipe.Send(shrunk ? DecoderReport::Refusal(LoadFailure::kDamaged)
                        : DecoderReport::Picture(whole, 1, false));
     }},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || !kBehaviours.contains(argv[1])) return 2;
  const std::string mode = argv[1];
  const auto launch = ParseDecoderLaunch(std::vector<std::string>(argv + 2, argv + argc));
  if (!launch) return 2;
  ReportPipe pipe;
  if (!mode.starts_with("unfiltered") && !ConfineDecoder(launch->parent, launch->budgetBytes)) {
    return 2;
  }
  pipe.Progressed(0.25);
  kBehaviours.at(mode)(*launch, pipe);
  _exit(0);
}
