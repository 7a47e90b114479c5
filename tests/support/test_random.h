#pragma once

#include <cstdint>
#include <initializer_list>
#include <random>
#include <stdexcept>
#include <vector>

#include "board/uniform_source.h"

namespace pellamy::test_support {

// Plays back a fixed list of draws, and fails loudly if asked for more.
class ScriptedRandom final : public UniformSource {
 public:
  ScriptedRandom(std::initializer_list<float> draws) : draws_(draws) {}
  float Next() override {
    if (next_ == draws_.size()) throw std::out_of_range("script ran out of draws");
    return draws_[next_++];
  }
  std::size_t Used() const { return next_; }

 private:
  std::vector<float> draws_;
  std::size_t next_ = 0;
};

// A reproducible stream of k / 2^24 values, like the game's own generator.
class SeededRandom final : public UniformSource {
 public:
  explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}
  float Next() override { return static_cast<float>(engine_() >> 8) * 0x1p-24f; }

 private:
  std::mt19937 engine_;
};

}  // namespace pellamy::test_support

namespace pellamy::test_support {

// Plays the same draws over and over: the same deal at every New game.
class CyclingRandom final : public UniformSource {
 public:
  CyclingRandom(std::initializer_list<float> draws) : draws_(draws) {}
  float Next() override { return draws_[next_++ % draws_.size()]; }

 private:
  std::vector<float> draws_;
  std::size_t next_ = 0;
};

// Draws that deal every piece into its home cell.
inline constexpr std::initializer_list<float> kSolvedDeal = {0.9f, 0.8f, 0.7f, 0.5f,
                                                             0.4f, 0.3f, 0.2f, 0.0f};

}  // namespace pellamy::test_support
