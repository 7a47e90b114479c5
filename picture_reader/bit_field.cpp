/*
 * Derives a channel's shift, width and scaling factors once from its mask.
 */
#include "picture_reader/bit_field.h"

#include <bit>

namespace pellamy {

BitField::BitField(std::uint32_t mask) : mask_(mask) {
  if (mask == 0) return;
  shift_ = std::countr_zero(mask);
  width_ = std::popcount(mask);
  const std::uint64_t largest = (std::uint64_t{1} << width_) - 1;
  // For a 5-bit field, largest is 31 and multiplier is (255·2^32 + 15) / 31, so 31 scales to 255.
  multiplier_ = ((std::uint64_t{255} << 32) + largest / 2) / largest;
  scale_ = 255.0 / double(largest);
}

int BitField::ScaledWide(std::uint32_t value) const { return int(value * scale_ + 0.5); }

bool BitField::IsContiguous(std::uint32_t mask) {
  if (mask == 0) return true;
  // A single run's bit count equals 32 minus its leading and trailing zeros.
  return std::popcount(mask) == 32 - std::countl_zero(mask) - std::countr_zero(mask);
}

}  // namespace pellamy
