#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>

#include "tests/support/fake_services.h"
#include "tests/support/test_random.h"
#include "ui/main_window.h"

namespace pellamy::test_support {

// The game's main window over fake services, as the window tests open it:
// dealt at once, not shown.
struct OpenedGame {
  // Deals from a reproducible random stream.
  explicit OpenedGame(std::uint32_t seed) : OpenedGame(std::make_unique<SeededRandom>(seed)) {}
  // Deals from these draws at every game; kSolvedDeal puts every piece home.
  explicit OpenedGame(std::initializer_list<float> draws)
      : OpenedGame(std::make_unique<CyclingRandom>(draws)) {}
  explicit OpenedGame(std::unique_ptr<UniformSource> source)
      : random(std::move(source)), fakes(*random), window(fakes.AsServices()) {}

  std::unique_ptr<UniformSource> random;
  FakeServices fakes;
  MainWindow window;
};

}  // namespace pellamy::test_support
