// A decoder that speaks the decoder process's protocol and then fails as
// its first argument says, for the tests of how the game takes each
// failure; its second is the game's process, as a real decoder's one. It
// takes the launch as a real decoder does, and each mode but unfiltered
// confines itself first.
#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "picture_decoder/confinement.h"
#include "picture_decoder/launch_channel.h"
#include "picture_decoder/report_channel.h"
#include "picture_reader/decoder_launch.h"

using namespace pellamy;

namespace {

using Behaviour = void (*)(const DecoderLaunch& launch, ReportChannel& channel);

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
    {"abort", [](const DecoderLaunch&, ReportChannel&) { std::abort(); }},
    {"segfault", [](const DecoderLaunch&, ReportChannel&) { raise(SIGSEGV); }},
    {"hang", [](const DecoderLaunch&, ReportChannel&) { Spin(); }},
    {"exhaust-memory",
     [](const DecoderLaunch&, ReportChannel&) {
       for (;;) std::memset(new char[1 << 20], 1, 1 << 20);
     }},
    {"oversize",
     [](const DecoderLaunch& launch, ReportChannel& channel) {
       channel.Send(DecoderReport::Picture(Oversized(launch), 1, false));
     }},
    {"garbage",
     [](const DecoderLaunch&, ReportChannel&) {
       const char garbage[kDecoderReportBytes] = "not a report of any decoder";
       if (write(kChannelDescriptor, garbage, sizeof garbage) < 0) std::abort();
     }},
    {"silence", [](const DecoderLaunch&, ReportChannel&) {}},
    {"forbidden-call",
     [](const DecoderLaunch&, ReportChannel&) { open("/etc/hostname", O_RDONLY | O_CLOEXEC); }},
    // Without the filter, which would end it at the attempt: the buffer
    // keeps its size, and the picture said to fill it shows.
    {"unfiltered-shrink",
     [](const DecoderLaunch& launch, ReportChannel& channel) {
       const bool shrunk = ftruncate(kPixelBufferDescriptor, 0) == 0;
       const PictureSize whole{launch.neededSize.width * 2 + 1, launch.neededSize.height * 2 + 1};
       channel.Send(shrunk ? DecoderReport::Refusal(LoadFailure::kDamaged)
                           : DecoderReport::Picture(whole, 1, false));
     }},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || !kBehaviours.contains(argv[1])) return 2;
  const std::string mode = argv[1];
  const auto parent = ParseParentArgument(argv[2]);
  if (!parent || !DieWithParent(*parent)) return 2;
  const auto launch = ReceiveLaunch();
  if (!launch) return 2;
  if (!mode.starts_with("unfiltered") && !ConfineDecoder(launch->budgetBytes)) return 2;
  ReportChannel channel;
  channel.Progressed(0.25);
  kBehaviours.at(mode)(*launch, channel);
  _exit(0);
}
