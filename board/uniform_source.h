#pragma once

namespace pellamy {

// A stream of single-precision numbers uniform in [0, 1). The game draws
// from one seeded at start-up; tests script their own.
class UniformSource {
 public:
  virtual ~UniformSource() = default;
  virtual float Next() = 0;
};

}  // namespace pellamy
