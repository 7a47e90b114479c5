#include "picture_reader/bit_field.h"

#include <bit>

namespace pellamy {

BitField::BitField(quint32 mask) : mask_(mask) {
  if (mask == 0) return;
  shift_ = std::countr_zero(mask);
  width_ = std::popcount(mask);
  const quint64 largest = (quint64{1} << width_) - 1;
  multiplier_ = ((quint64{255} << 32) + largest / 2) / largest;
  scale_ = 255.0 / double(largest);
}

int BitField::ScaledWide(quint32 value) const { return int(value * scale_ + 0.5); }

bool BitField::IsContiguous(quint32 mask) {
  if (mask == 0) return true;
  return std::popcount(mask) == 32 - std::countl_zero(mask) - std::countr_zero(mask);
}

}  // namespace pellamy
