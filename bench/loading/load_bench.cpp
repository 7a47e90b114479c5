// In-process loading: each picture in the fixture folder loaded, cut and
// scaled as a deal does, and a header that claims 30000 x 30000 over a
// 16 x 16 picture's data refused as damaged.
// Counters: the largest single allocation while loading, which shows that
// no full-size copy of a big picture is made, and none for the refusal.
//   load_bench FIXTURE_FOLDER [--benchmark_... options]
#include <benchmark/benchmark.h>

#include <QDir>
#include <cstdio>

#include "bench/allocations/allocation_watch.h"
#include "bench/loading/deal_work.h"

using namespace pellamy;
using namespace pellamy::bench;

namespace {

// Runs the deal work on path; the picture must load exactly when
// expectedFailure is empty, or the run is marked as an error.
void LoadPath(benchmark::State& state, const QString& path,
              std::optional<LoadFailure> expectedFailure) {
  AllocationCount during;
  for (auto _ : state) {
    StartCountingAllocations(~std::size_t{0});
    const DealtPicture dealt = LoadAndDeal(path);
    during = AllocationsSoFar();
    if (dealt.failure != expectedFailure) {
      state.SkipWithError("the picture was not treated as expected");
      return;
    }
    benchmark::DoNotOptimize(dealt.preview.constBits());
  }
  state.counters["largest_alloc_MiB"] = double(during.largest) / (1024 * 1024);
}

void RegisterFixtures(const QDir& folder) {
  for (const QString& name : folder.entryList({"photo-*"}, QDir::Files, QDir::Name)) {
    benchmark::RegisterBenchmark(("LoadAndDeal/" + name).toUtf8().constData(), LoadPath,
                                 folder.filePath(name), std::nullopt)
        ->Unit(benchmark::kMillisecond);
  }
  for (const QString& name : folder.entryList({"header-*"}, QDir::Files, QDir::Name)) {
    benchmark::RegisterBenchmark(("RefuseHeader/" + name).toUtf8().constData(), LoadPath,
                                 folder.filePath(name), LoadFailure::kDamaged)
        ->Unit(benchmark::kMicrosecond);
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  benchmark::Initialize(&argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FIXTURE_FOLDER [--benchmark_... options]\n", argv[0]);
    return 2;
  }
  RegisterFixtures(QDir(QString::fromLocal8Bit(argv[1])));
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
