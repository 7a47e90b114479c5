#include "picture_reader/whole_file.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace pellamy {
namespace {

// Large enough that reading costs one system call a megabyte, small
// enough that progress shows within a read of a megabyte on a slow disk.
constexpr std::int64_t kReadPieceBytes = 1 << 20;

// Reads up to count bytes at offset, retrying when a signal interrupts.
std::int64_t ReadAt(int descriptor, char* into, std::int64_t count, std::int64_t offset) {
  for (;;) {
    const ssize_t got = pread(descriptor, into, count, offset);
    if (got >= 0 || errno != EINTR) return got;
  }
}

}  // namespace

std::optional<LoadFailure> ReadWholeFile(int descriptor, std::int64_t size, FileBytes& bytes,
                                         LoadControl& control) {
  bytes = FileBytes(size);
  if (bytes.Size() != size) return LoadFailure::kTooLarge;
  std::optional<LoadFailure> failure;
  for (std::int64_t done = 0; done < size && !failure;) {
    if (control.StopRequested()) {
      failure = LoadFailure::kStopped;
      break;
    }
    const std::int64_t got =
        ReadAt(descriptor, bytes.Data() + done, std::min(kReadPieceBytes, size - done), done);
    if (got < 0) failure = LoadFailure::kCannotOpen;
    if (got == 0) failure = LoadFailure::kDamaged;
    done += std::max<std::int64_t>(got, 0);
    control.Report(double(done) / size);
  }
  if (failure) bytes = FileBytes();
  return failure;
}

}  // namespace pellamy
