#pragma once

#include <bit>
#include <cstddef>
#include <cstring>
#include <type_traits>

namespace pellamy {

// The integer of sizeof(T) bytes at bytes, stored with its most (big
// endian) or least (little endian) significant byte first; a signed one in
// two's complement.
template <typename T>
T BigEndian(const void* bytes) {
  static_assert(std::is_integral_v<T>);
  unsigned char stored[sizeof(T)];
  std::memcpy(stored, bytes, sizeof(T));
  std::make_unsigned_t<T> value = 0;
  for (unsigned char byte : stored) value = (value << 8) | byte;
  return T(value);
}

template <typename T>
T LittleEndian(const void* bytes) {
  static_assert(std::is_integral_v<T>);
  unsigned char stored[sizeof(T)];
  std::memcpy(stored, bytes, sizeof(T));
  std::make_unsigned_t<T> value = 0;
  for (std::size_t i = sizeof(T); i-- > 0;) value = (value << 8) | stored[i];
  return T(value);
}

}  // namespace pellamy
