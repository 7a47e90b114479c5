// For each JPEG given, the cost of decoding it that the loader estimates
// from its structure alone (JpegDecodingCost), against what decoding it as
// the loader does for a board on a screen of the usual density takes: the
// processor time of the best of three decodes, every cap lifted. Prints
// their ratio, estimate over real, for each file, and with --work what
// the estimate is made of, for fitting it. Fails when a ratio falls
// outside 0.5 to 2.
//   decoding_cost [--work] FILE.jpg...
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <limits>

#include "picture_loading/picture_file.h"
#include "picture_loading/toolkit_types.h"
#include "picture_reader/jpeg_decoder.h"
#include "picture_reader/jpeg_decoding_cost.h"
#include "picture_reader/jpeg_structure.h"
#include "picture_reader/whole_file.h"
#include "ui/window_layout.h"

using namespace pellamy;

namespace {

constexpr int kRuns = 3;
constexpr double kLowestRatio = 0.5;
constexpr double kHighestRatio = 2;
constexpr std::int64_t kNoMemoryCap = std::int64_t{1} << 40;

double ThreadMilliseconds() {
  timespec now;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// The best of the runs, in milliseconds of processor time, or a negative
// number when the file does not decode.
double DecodingMilliseconds(std::string_view file, const JpegStructure& structure) {
  const JpegReduction reduction = JpegReductionFor(structure.size, PictureSizeOf(kBoardSize));
  double best = std::numeric_limits<double>::max();
  for (int run = 0; run < kRuns; ++run) {
    LoadControl control;
    const double start = ThreadMilliseconds();
    if (DecodeJpeg(file, structure, reduction, kNoMemoryCap, control).failure) return -1;
    best = std::min(best, ThreadMilliseconds() - start);
  }
  return best;
}

void PrintWork(const JpegStructure& structure) {
  const JpegWork work =
      JpegDecodingWork(structure, JpegReductionFor(structure.size, PictureSizeOf(kBoardSize)));
  std::printf(" %d", int(structure.arithmetic));
  for (const std::int64_t part : {work.sequentialBlocks, work.dataBytes, work.refiningBytes,
                                  work.coefficientBytes, work.scaledPixels}) {
    std::printf(" %lld", static_cast<long long>(part));
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  const bool work = argc > 1 && QByteArrayView(argv[1]) == "--work";
  bool outside = false;
  std::printf("%-44s %5s %5s %11s %11s %6s\n", "file", "coding", "scans", "estimate ms",
              "decoding ms", "ratio");
  for (int i = work ? 2 : 1; i < argc; ++i) {
    const QString path = QString::fromLocal8Bit(argv[i]);
    const PictureFile opened(path);
    FileBytes bytes;
    LoadControl reading;
    if (opened.OpenFailure() || ReadWholeFile(opened.Descriptor(), opened.Size(), bytes, reading)) {
      continue;  // not a regular file
    }
    const std::string_view file = bytes.View();
    const JpegStructure structure = ReadJpegStructure(file);
    if (structure.refusal) continue;
    const double estimate =
        JpegDecodingCost(structure, JpegReductionFor(structure.size, PictureSizeOf(kBoardSize))) /
        1e6;
    const double decoding = DecodingMilliseconds(file, structure);
    if (decoding < 0) continue;
    const double ratio = estimate / decoding;
    const bool within = ratio >= kLowestRatio && ratio <= kHighestRatio;
    outside |= !within;
    std::printf(
        "%-44s %5s %5zu %11.1f %11.1f %6.2f", qPrintable(QFileInfo(path).fileName().left(44)),
        structure.arithmetic ? "arith" : "huff", structure.scans.size(), estimate, decoding, ratio);
    if (work) PrintWork(structure);
    std::printf("%s\n", within ? "" : "  OUTSIDE 0.5-2");
    std::fflush(stdout);
  }
  std::printf("  budget: every estimate within %.1f to %.0f times its decode: %s\n", kLowestRatio,
              kHighestRatio, outside ? "MISSED" : "met");
  return outside ? 1 : 0;
}
