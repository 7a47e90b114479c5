#pragma once

#include <array>

namespace pellamy {

// The pictures that come with the game, by the key each is known by (its
// name in the settings dialog and its drawings' file names), indexes 0-3 in
// this order.
inline constexpr std::array<const char*, 4> kBuiltInKeys = {"OrlantheA", "OrlantheB", "VeskamornA",
                                                            "VeskamornB"};
inline constexpr int kBuiltInCount = int(kBuiltInKeys.size());

}  // namespace pellamy
