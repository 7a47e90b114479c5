// The loader's hostile files (tests/hostile_files.h) at the sizes players
// met them: pipes and devices, JPEGs with megabytes of fill bytes, tens of
// thousands of scans or hundreds of megabytes of comments, pictures named
// as what they are not, a 64-megapixel BMP, broken and odd BMPs. Each is
// loaded, cut and scaled as the game does; a run that is not loaded or
// refused as expected, or takes longer than the bound, is an error.
// Counter: the largest single allocation.
//   hostile_files_bench FOLDER [--benchmark_... options]
// The files are made in FOLDER, once, and left there for bench/run-hostile
// to measure each in a process of its own.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>

#include "bench/allocation_watch.h"
#include "bench/deal_work.h"
#include "tests/hostile_files.h"

using namespace pellamy;
using namespace pellamy::bench;
using namespace pellamy::testing;

namespace {

// Generous: the window is never frozen (the load runs on a worker), but
// the player waits this long at most for an answer.
constexpr qint64 kBoundMs = 1000;

void LoadHostile(benchmark::State& state, const QString& path,
                 std::optional<LoadFailure> expected) {
  AllocationCount during;
  for (auto _ : state) {
    StartCountingAllocations(~std::size_t{0});
    QElapsedTimer timer;
    timer.start();
    const DealtPicture dealt = LoadAndDeal(path);
    const qint64 elapsed = timer.elapsed();
    during = AllocationsSoFar();
    if (dealt.failure != expected) {
      state.SkipWithError("not loaded or refused as expected");
      return;
    }
    if (elapsed > kBoundMs) {
      state.SkipWithError("slower than the bound");
      return;
    }
  }
  state.counters["largest_alloc_MiB"] = double(during.largest) / (1024 * 1024);
}

bool Made(const HostileFile& file, const QString& path) {
  const QFileInfo info(path);
  return info.exists() || info.isSymLink() || file.make(path);
}

bool RegisterFiles(const QDir& folder) {
  int index = 0;
  for (const HostileFile& file : HostileFiles(HostileScale::kFull)) {
    // Numbered: the pipe and the socket share a name.
    const QString path = folder.filePath(QStringLiteral("%1-%2").arg(++index).arg(file.fileName));
    if (!Made(file, path)) {
      std::fprintf(stderr, "cannot make %s\n", qPrintable(path));
      return false;
    }
    benchmark::RegisterBenchmark(file.name, LoadHostile, path, file.refusal)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
  }
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (argc != 2 || !QDir().mkpath(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "usage: %s FOLDER [--benchmark_... options]\n", argv[0]);
    return 2;
  }
  if (!RegisterFiles(QDir(QString::fromLocal8Bit(argv[1])))) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
