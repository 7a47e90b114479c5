// The loader's hostile files at full size: pipes and devices, JPEGs with
// megabytes of fill bytes, tens of thousands of scans or hundreds of
// megabytes of comments, pictures named as what they are not, a
// 64-megapixel BMP, broken and odd BMPs. Each is loaded, cut and scaled as
// the game does; a run that is not loaded or refused as expected, or takes
// longer than the bound, is an error.
// Counter: the largest single allocation.
//   hostile_files_bench FOLDER [--benchmark_... options]
// FOLDER holds the files and their outcomes.tsv, as write-hostile-files
// makes them.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

#include "bench/allocations/allocation_watch.h"
#include "bench/loading/deal_work.h"
#include "picture_reader/picture_limits.h"

using namespace pellamy;
using namespace pellamy::bench;

namespace {

// The window is never frozen (the load runs on a thread of its own, showing
// its progress, and stops when the player cancels it), and the player
// waits at most for the work the loader accepts (kMaxDecodingCost), given
// the estimate's error, with the reading, cutting and scaling around it.
constexpr qint64 kBoundMs = kMaxDecodingCost / 1'000'000 * 2;

QString Outcome(const DealtPicture& dealt) {
  return dealt.failure ? LoadFailureName(*dealt.failure) : "loads";
}

void LoadHostile(benchmark::State& state, const QString& path, const QString& expected) {
  AllocationCount during;
  for (auto _ : state) {
    StartCountingAllocations(~std::size_t{0});
    QElapsedTimer timer;
    timer.start();
    const DealtPicture dealt = LoadAndDeal(path);
    const qint64 elapsed = timer.elapsed();
    during = AllocationsSoFar();
    if (Outcome(dealt) != expected) {
      state.SkipWithError(qPrintable("gave " + Outcome(dealt) + ", not " + expected));
      return;
    }
    if (elapsed > kBoundMs) {
      state.SkipWithError("slower than the bound");
      return;
    }
  }
  state.counters["largest_alloc_MiB"] = double(during.largest) / (1024 * 1024);
}

// One benchmark for each line "file<TAB>outcome<TAB>what it is".
bool RegisterFiles(const QDir& folder) {
  QFile outcomes(folder.filePath("outcomes.tsv"));
  if (!outcomes.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
  while (!outcomes.atEnd()) {
    const QStringList fields = QString::fromUtf8(outcomes.readLine()).trimmed().split('\t');
    if (fields.size() != 3) return false;
    benchmark::RegisterBenchmark(fields[2].toUtf8().constData(), LoadHostile,
                                 folder.filePath(fields[0]), fields[1])
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
  }
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER [--benchmark_... options]\n", argv[0]);
    return 2;
  }
  if (!RegisterFiles(QDir(QString::fromLocal8Bit(argv[1])))) {
    std::fprintf(stderr, "no readable outcomes.tsv in %s\n", argv[1]);
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
