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
T Stored(const void* bytes, std::endian order) {
  static_assert(std::is_integral_v<T>);
  unsigned char stored[sizeof(T)];
  std::memcpy(stored, bytes, sizeof(T));
  std::make_unsigned_t<T> value = 0;
  for (std::size_t i = 0; i < sizeof(T); ++i) {
    value = (value << 8) | stored[order == std::endian::big ? i : sizeof(T) - 1 - i];
  }
  return T(value);
}

template <typename T>
T BigEndian(const void* bytes) {
  return Stored<T>(bytes, std::endian::big);
}

template <typename T>
T LittleEndian(const void* bytes) {
  return Stored<T>(bytes, std::endian::little);
}

}  // namespace pellamy
