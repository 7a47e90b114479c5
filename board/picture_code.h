#pragma once

namespace pellamy {

// The picture code names the current puzzle picture: 0-3 are the built-in
// pictures, 4 is a picture the player loaded from a file.
inline constexpr int kBuiltInCount = 4;
inline constexpr int kLoadedPictureCode = 4;

}  // namespace pellamy
