#pragma once

#include <QRandomGenerator>

#include "board/uniform_source.h"

namespace pellamy {

// The game's random numbers, seeded once from the clock when constructed.
class ClockSeededRandom final : public UniformSource {
 public:
  ClockSeededRandom();
  float Next() override;

 private:
  QRandomGenerator generator_;
};

}  // namespace pellamy
