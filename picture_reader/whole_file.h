#pragma once

#include <cstdint>
#include <optional>

#include "picture_reader/file_bytes.h"
#include "picture_reader/load_control.h"
#include "picture_reader/load_failure.h"

namespace pellamy {

// Reads the regular file open at descriptor, whole, into bytes: as many
// bytes as it had when it was opened (size), a megabyte at a time. A file
// cut shorter meanwhile is kDamaged (it is being written or truncated), a
// failing read kCannotOpen, a stop requested through control kStopped, and
// a file larger than the memory the system gives kTooLarge; nothing is left
// in bytes then.
std::optional<LoadFailure> ReadWholeFile(int descriptor, std::int64_t size, FileBytes& bytes,
                                         LoadControl& control);

}  // namespace pellamy
