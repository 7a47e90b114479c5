#pragma once

namespace pellamy {

// Why a picture file the player chose could not become a puzzle picture.
enum class LoadFailure {
  kCannotOpen,   // missing, unreadable
  kNotAFile,     // a folder, pipe, socket, device or file of the system's
  kEmpty,        // zero bytes
  kNotAPicture,  // no format Qt knows
  kDamaged,      // a picture format, but its data is broken or cut short
  kTooLarge,     // beyond kMaxPicturePixels (or kMaxPictureFileBytes)
  kTooSmall,     // narrower or lower than kMinPictureSide
};

}  // namespace pellamy
