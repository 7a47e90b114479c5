// The game's loading of a JPEG against libjpeg-turbo's own reduced decode,
// timed alternately in one process: each round runs LoadAndDeal (the game's
// loader, through a decoder process, then a deal's cutting and scaling) and
// DecodeEighthWithTurboJpeg once on the same file, LoadAndDeal first in odd rounds and second in
// even ones; the decoder is started before each round, as the game starts it while the player
// chooses the file. Neither side pays for starting a program or loading a library: both run once
// before the first round. Prints one round a line, in milliseconds of wall-clock time, what the
// player waits for, then of the process's CPU time, which other programs on a busy machine disturb
// far less: "LoadAndDeal tjDecompress2 LoadAndDeal_cpu tjDecompress2_cpu".
//   load_rounds PICTURE.jpg ROUNDS
#include <sys/resource.h>

#include <QString>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <thread>

#include "bench/loading/deal_work.h"
#include "bench/loading/turbojpeg_eighth.h"

using namespace pellamy::bench;

namespace {

// The player takes far longer to choose a file than a decoder takes to
// start and wait for it.
constexpr std::chrono::milliseconds kChoosing(50);

bool LoadAndDealSucceeds(const char* path) {
  const DealtPicture dealt = LoadAndDeal(QString::fromLocal8Bit(path));
  return !dealt.failure && !dealt.pieces[0].isNull() && !dealt.preview.isNull();
}

// The whole process's, so that what Qt hands to its thread pool (smooth
// scaling of larger pictures) counts too, and its ended children's: the
// decoder processes.
double CpuMilliseconds() {
  double milliseconds = 0;
  for (const int whose : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
    rusage usage{};
    getrusage(whose, &usage);
    for (const timeval& time : {usage.ru_utime, usage.ru_stime}) {
      milliseconds += time.tv_sec * 1e3 + time.tv_usec / 1e3;
    }
  }
  return milliseconds;
}

struct Timing {
  double wall_ms;
  double cpu_ms;
};

// How long work(path) took, or nothing when it failed.
std::optional<Timing> Time(bool (*work)(const char*), const char* path) {
  const double cpu_start = CpuMilliseconds();
  const auto start = std::chrono::steady_clock::now();
  const bool succeeded = work(path);
  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
  const double cpu = CpuMilliseconds() - cpu_start;
  if (!succeeded) return std::nullopt;
  return Timing{took.count(), cpu};
}

// Ours, with the decoder started before, as the game starts it while the
// player chooses (its CPU time counts when it ends, so ours includes it).
std::optional<Timing> TimeOurs(const char* path) {
  PrepareToLoad();
  std::this_thread::sleep_for(kChoosing);
  return Time(LoadAndDealSucceeds, path);
}

}  // namespace

int main(int argc, char* argv[]) {
  const int rounds = argc == 3 ? std::atoi(argv[2]) : 0;
  if (rounds < 1) {
    std::fprintf(stderr, "usage: %s PICTURE.jpg ROUNDS\n", argv[0]);
    return 2;
  }
  const char* path = argv[1];
  if (!LoadAndDealSucceeds(path) || !DecodeEighthWithTurboJpeg(path)) {
    std::fprintf(stderr, "%s could not be loaded\n", path);
    return 1;
  }
  for (int round = 1; round <= rounds; ++round) {
    std::optional<Timing> ours, theirs;
    if (round % 2) {
      ours = TimeOurs(path);
      theirs = Time(DecodeEighthWithTurboJpeg, path);
    } else {
      theirs = Time(DecodeEighthWithTurboJpeg, path);
      ours = TimeOurs(path);
    }
    if (!ours || !theirs) {
      std::fprintf(stderr, "%s could not be loaded in round %d\n", path, round);
      return 1;
    }
    std::printf("%.3f %.3f %.3f %.3f\n", ours->wall_ms, theirs->wall_ms, ours->cpu_ms,
                theirs->cpu_ms);
  }
  return 0;
}
