// The game's loading of a JPEG against libjpeg-turbo's own reduced decode,
// timed alternately in one process: each round runs LoadAndDeal (LoadPicture,
// then a deal's cutting and scaling) and DecodeEighthWithTurboJpeg once on
// the same file, LoadAndDeal first in odd rounds and second in even ones.
// Neither side pays for starting a program or loading a library: both run
// once before the first round. Prints one round a line, in milliseconds:
// "LoadAndDeal tjDecompress2".
//   load_rounds PICTURE.jpg ROUNDS
#include <QString>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "bench/deal_work.h"
#include "bench/turbojpeg_eighth.h"

using namespace pellamy::bench;

namespace {

bool LoadAndDealSucceeds(const char* path) {
  const DealtPicture dealt = LoadAndDeal(QString::fromLocal8Bit(path));
  return !dealt.failure && !dealt.pieces[0].isNull() && !dealt.preview.isNull();
}

// Milliseconds that work(path) took, or a negative figure when it failed.
double Milliseconds(bool (*work)(const char*), const char* path) {
  const auto start = std::chrono::steady_clock::now();
  const bool succeeded = work(path);
  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
  return succeeded ? took.count() : -1;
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
    double ours, theirs;
    if (round % 2) {
      ours = Milliseconds(LoadAndDealSucceeds, path);
      theirs = Milliseconds(DecodeEighthWithTurboJpeg, path);
    } else {
      theirs = Milliseconds(DecodeEighthWithTurboJpeg, path);
      ours = Milliseconds(LoadAndDealSucceeds, path);
    }
    if (ours < 0 || theirs < 0) {
      std::fprintf(stderr, "%s could not be loaded in round %d\n", path, round);
      return 1;
    }
    std::printf("%.3f %.3f\n", ours, theirs);
  }
  return 0;
}
