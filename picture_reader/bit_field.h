#pragma once

#include <cstdint>

namespace pellamy {

// One channel of a 16-, 24- or 32-bit BMP pixel: the bits its mask covers,
// scaled to 8 bits. A value v of n bits becomes round(v * 255 / (2^n - 1)),
// exactly, for every n from 1 to 32, so 0 stays 0 and the largest value
// becomes 255 whatever the width. A zero mask is a channel the picture does
// not have.
class BitField {
 public:
  explicit BitField(std::uint32_t mask);

  // Whether the mask is one unbroken run of bits; ReadBmpLayout refuses
  // any other.
  static bool IsContiguous(std::uint32_t mask);

  bool IsAbsent() const { return width_ == 0; }

  // The channel's bits in pixel, as stored.
  std::uint32_t Value(std::uint32_t pixel) const { return (pixel & mask_) >> shift_; }

  // The channel's value in pixel, 0 to 255; 0 when absent.
  int Scaled(std::uint32_t pixel) const {
    const std::uint32_t value = Value(pixel);
    if (width_ > kWidestInIntegers) return ScaledWide(value);
    return int((value * multiplier_ + (std::uint64_t{1} << 31)) >> 32);
  }

 private:
  int ScaledWide(std::uint32_t value) const;

  // Fields up to this wide are scaled in integers: v * multiplier_ / 2^32
  // is within v / 2^33 < 2^(n-33) of v * 255 / (2^n - 1), while that
  // quotient, a multiple of 1 / (2^n - 1) with 2^n - 1 odd, is never closer
  // than 1 / (2^(n+1) - 2) > 2^-(n+1) >= 2^(n-33) to a half: adding a half
  // and dropping the fraction rounds it exactly.
  static constexpr int kWidestInIntegers = 16;

  std::uint32_t mask_;
  int shift_ = 0;
  int width_ = 0;
  std::uint64_t multiplier_ = 0;  // 255 * 2^32 / (2^n - 1), rounded
  // 255 / (2^n - 1), for wider fields. In doubles v * scale_ + 0.5 is
  // within 2^-43 of its exact value, while the exact quotient misses every
  // half by more than 2^-33: truncating the sum rounds it exactly.
  double scale_ = 0;
};

}  // namespace pellamy
