#include "picture_reader/bit_field.h"

#include <bit>

namespace pellamy {

BitField::BitField(quint32 mask) : mask_(mask) {
  if (mask == 0) return;
  shift_ = std::countr_zero(mask);
  width_ = std::popcount(mask);
  scale_ = 255.0 / double((quint64{1} << width_) - 1);
}

bool BitField::IsContiguous(quint32 mask) {
  if (mask == 0) return true;
  return std::popcount(mask) == 32 - std::countl_zero(mask) - std::countr_zero(mask);
}

}  // namespace pellamy
