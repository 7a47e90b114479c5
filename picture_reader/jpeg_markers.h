#pragma once

namespace pellamy {

// Restart markers, 0xFFD0 to 0xFFD7, by the byte after their 0xFF. They
// stand alone, with no segment, between stretches of picture data.
constexpr bool IsRestart(int marker) { return marker >= 0xD0 && marker <= 0xD7; }

}  // namespace pellamy
