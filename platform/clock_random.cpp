#include "platform/clock_random.h"

#include <chrono>

namespace pellamy {
namespace {

// The wall clock in nanoseconds, folded to 32 bits: runs started at
// different times deal different games.
quint32 ClockSeed() {
  const auto nanoseconds =
      static_cast<quint64>(std::chrono::system_clock::now().time_since_epoch().count());
  return static_cast<quint32>(nanoseconds ^ (nanoseconds >> 32));
}

}  // namespace

ClockSeededRandom::ClockSeededRandom() : generator_(ClockSeed()) {}

// 24 random bits make every float of the form k / 2^24: uniform in [0, 1)
// and never 1.
float ClockSeededRandom::Next() {
  return static_cast<float>(generator_.generate() >> 8) * 0x1p-24f;
}

}  // namespace pellamy
