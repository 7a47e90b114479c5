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

// A short English name for the reason, for developers' tools and logs; the
// player reads LoadFailureText instead.
constexpr const char* LoadFailureName(LoadFailure failure) {
  switch (failure) {
    case LoadFailure::kCannotOpen:
      return "cannot-open";
    case LoadFailure::kNotAFile:
      return "not-a-file";
    case LoadFailure::kEmpty:
      return "empty";
    case LoadFailure::kNotAPicture:
      return "not-a-picture";
    case LoadFailure::kDamaged:
      return "damaged";
    case LoadFailure::kTooLarge:
      return "too-large";
    case LoadFailure::kTooSmall:
      return "too-small";
  }
  return "unknown";
}

}  // namespace pellamy
