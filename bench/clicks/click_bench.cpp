// A click that moves a piece against a deal (New game), on the game's own
// window. Each benchmark counts, per iteration, the allocations big enough
// to hold a decoded or rescaled picture (the preview, the smallest picture
// a deal makes, or larger): a deal makes some, a click none, since a move
// only hands a piece that was cut at the deal to another cell.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <utility>

#include "bench/allocations/allocation_watch.h"
#include "picture_loading/decoder_process_loader.h"
#include "picture_loading/decoder_program.h"
#include "picture_loading/picture_load_threads.h"
#include "platform/clock_random.h"
#include "platform/desktop_url_opener.h"
#include "platform/qt_file_chooser.h"
#include "platform/qt_message_box.h"
#include "ui/image_view.h"
#include "ui/main_window.h"
#include "ui/window_layout.h"

using namespace pellamy;
using namespace pellamy::bench;

namespace {

// The main window's preview at four bytes a pixel.
constexpr std::size_t kSmallestPictureBytes = kPreviewRect.width() * kPreviewRect.height() * 4;

struct Game {
  ClockSeededRandom random;
  QtMessageBox messages;
  QtFileChooser files;
  DesktopUrlOpener urls;
  PictureLoadThreads pictureLoads{DecoderProcessLoader::ForProgram(DecoderProgram())};
  MainWindow window{{random, messages, files, urls, pictureLoads}};
};

// A cell whose click slides a piece without finishing the game, and the
// cell the piece lands in: clicking there slides it back.
std::pair<int, int> ClicksThatMove(const Board& board) {
  for (int cell = 0; cell < kCellCount; ++cell) {
    Board probe = board;
    const ClickOutcome there = probe.Click(cell);
    if (!there.move || there.finished) continue;
    const ClickOutcome back = probe.Click(there.move->to);
    if (back.move && !back.finished) return {cell, there.move->to};
  }
  return {-1, -1};
}

void ReportPictureAllocations(benchmark::State& state) {
  const AllocationCount count = AllocationsSoFar();
  const auto perIteration = benchmark::Counter::kAvgIterations;
  state.counters["picture_allocs"] = benchmark::Counter(double(count.atLeast), perIteration);
  state.counters["bytes_allocated"] = benchmark::Counter(double(count.bytes), perIteration);
}

void ClickThatMovesAPiece(benchmark::State& state) {
  Game game;
  const auto [from, to] = ClicksThatMove(game.window.GameBoard());
  if (from < 0) {
    state.SkipWithError("no click moves a piece on this deal");
    return;
  }
  StartCountingAllocations(kSmallestPictureBytes);
  int next = from;
  for (auto _ : state) {
    const int before = game.window.GameBoard().Piece(next);
    game.window.CellView(next)->Press();
    if (game.window.GameBoard().Piece(next) == before) {
      state.SkipWithError("the click moved nothing");
      break;
    }
    next = next == from ? to : from;
  }
  ReportPictureAllocations(state);
}

void NewGame(benchmark::State& state) {
  Game game;
  auto* newGame = game.window.findChild<QPushButton*>(QStringLiteral("commNew"));
  if (!newGame) {
    state.SkipWithError("the main window has no button named commNew");
    return;
  }
  StartCountingAllocations(kSmallestPictureBytes);
  for (auto _ : state) newGame->click();
  ReportPictureAllocations(state);
}

}  // namespace

BENCHMARK(ClickThatMovesAPiece)->Unit(benchmark::kMicrosecond);
BENCHMARK(NewGame)->Unit(benchmark::kMicrosecond);

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
