#pragma once

#include <cstdint>

namespace pellamy {

// A pixel of 32 bits, 0xAARRGGBB: as the game's toolkit lays out its
// 32-bit pictures in memory, so decoded pixels are shown as they are.
using Rgb = std::uint32_t;

constexpr Rgb MakeRgba(int red, int green, int blue, int alpha) {
  return (Rgb(alpha & 0xFF) << 24) | (Rgb(red & 0xFF) << 16) | (Rgb(green & 0xFF) << 8) |
         Rgb(blue & 0xFF);
}
constexpr Rgb MakeRgb(int red, int green, int blue) { return MakeRgba(red, green, blue, 0xFF); }
constexpr int Alpha(Rgb pixel) { return int(pixel >> 24); }
constexpr int Red(Rgb pixel) { return int((pixel >> 16) & 0xFF); }
constexpr int Green(Rgb pixel) { return int((pixel >> 8) & 0xFF); }
constexpr int Blue(Rgb pixel) { return int(pixel & 0xFF); }

}  // namespace pellamy
