#pragma once

#include <cstdint>

#include "tests/support/test_random.h"

namespace pellamy::test_support {

// The game's random numbers for long scripted sessions: random deals, or a
// deal with every piece home whenever the script asks for one, so it can
// win that game.
class DealDraws final : public UniformSource {
 public:
  DealDraws(std::uint32_t seed, bool solvedFirst) : random_(seed) {
    if (solvedFirst) DealSolvedNext();
  }
  void DealSolvedNext() { solvedDrawsLeft_ = kSolvedDeal.size(); }
  float Next() override {
    if (solvedDrawsLeft_ == 0) return random_.Next();
    return kSolvedDeal.begin()[kSolvedDeal.size() - solvedDrawsLeft_--];
  }

 private:
  SeededRandom random_;
  std::size_t solvedDrawsLeft_ = 0;
};

}  // namespace pellamy::test_support
