// For each JPEG given, the cost of decoding it that the loader estimates
// from its structure alone (JpegDecodingCost), against the time libjpeg-
// turbo takes to decode it as the loader does: at the reduction the board
// needs, every cap lifted, the best of three. The loader refuses a file
// from the estimate, before decoding, so the estimate must not fall short
// of the time on the development machine; a file where it does is
// reported, and the program fails.
//   decoding_cost FILE.jpg...
#include <QElapsedTimer>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <limits>

#include "picture_reader/jpeg_decoder.h"
#include "picture_reader/jpeg_decoding_cost.h"
#include "picture_reader/jpeg_structure.h"
#include "picture_reader/picture_file.h"
#include "picture_reader/reduction_divisor.h"
#include "ui/window_layout.h"

using namespace pellamy;

namespace {

constexpr int kRuns = 3;
constexpr qint64 kNoMemoryCap = qint64{1} << 40;

int BoardDivisor(QSize size) {
  return std::min({8, ReductionDivisor(size.width(), kBoardSize.width()),
                   ReductionDivisor(size.height(), kBoardSize.height())});
}

// The best of the runs, in milliseconds, or a negative number when the
// file does not decode.
double DecodingMilliseconds(QByteArrayView file, const JpegStructure& structure) {
  double best = std::numeric_limits<double>::max();
  for (int run = 0; run < kRuns; ++run) {
    LoadControl control;
    QElapsedTimer timer;
    timer.start();
    const PictureLoad load =
        DecodeJpeg(file, structure, {BoardDivisor(structure.size)}, kNoMemoryCap, control);
    if (load.failure) return -1;
    best = std::min(best, timer.nsecsElapsed() / 1e6);
  }
  return best;
}

}  // namespace

int main(int argc, char* argv[]) {
  bool fallsShort = false;
  std::printf("%-44s %5s %5s %11s %11s %6s\n", "file", "coding", "scans", "estimate ms",
              "decoding ms", "ratio");
  for (int i = 1; i < argc; ++i) {
    const QString path = QString::fromLocal8Bit(argv[i]);
    FileBytes bytes;
    LoadControl reading;
    if (PictureFile(path).ReadAll(bytes, reading)) continue;  // not a regular file
    const QByteArrayView file = bytes.View();
    const JpegStructure structure = ReadJpegStructure(file);
    if (structure.refusal) continue;
    const double estimate = JpegDecodingCost(structure) / 1e6;
    const double decoding = DecodingMilliseconds(file, structure);
    if (decoding < 0) continue;
    fallsShort |= decoding > estimate;
    std::printf("%-44s %5s %5zu %11.1f %11.1f %6.2f%s\n",
                qPrintable(QFileInfo(path).fileName().left(44)),
                structure.arithmetic ? "arith" : "huff", structure.scans.size(), estimate, decoding,
                decoding / estimate, decoding > estimate ? "  ESTIMATE SHORT" : "");
    std::fflush(stdout);
  }
  return fallsShort ? 1 : 0;
}
