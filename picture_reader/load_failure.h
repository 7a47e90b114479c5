#pragma once

namespace pellamy {

// Why a picture file the player chose did not become a puzzle picture.
enum class LoadFailure {
  kCannotOpen,   // missing, unreadable
  kNotAFile,     // a folder, pipe, socket, device or file of the system's
  kEmpty,        // zero bytes
  kNotAPicture,  // neither JPEG nor BMP, whatever its name says
  kDamaged,      // JPEG or BMP, but its data is broken, cut short or changed while read
  kTooLarge,     // needs more memory than kMaxLoadBytes, or claims too many pixels
  kTooSmall,     // narrower or lower than kMinPictureSide
  kTooComplex,   // coded so that decoding it would take too long or too much memory
  kStopped,      // the caller asked the load to stop before it ended
  kMemoryHeld,   // earlier loads, stuck on a disk that stopped answering, hold the memory
  kUnconfined,   // the decoder cannot run here in the confinement it needs
  kLast = kUnconfined,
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
    case LoadFailure::kTooComplex:
      return "too-complex";
    case LoadFailure::kStopped:
      return "stopped";
    case LoadFailure::kMemoryHeld:
      return "memory-held";
    case LoadFailure::kUnconfined:
      return "unconfined";
  }
  return "unknown";
}

}  // namespace pellamy
