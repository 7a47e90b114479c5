/*
 * Opens a path read-only only when both the name and the opened descriptor are a regular file
 * outside the kernel's own file systems. It then hands the descriptor to the QFile, which owns it
 * from then on. A stat by name refuses folders, pipes and devices before anything is opened. fstat
 * and fstatfs on the descriptor repeat the check afterwards.
 */
#include "platform/regular_file.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace pellamy {
namespace {

// File systems whose files are the kernel's: they claim sizes they do not
// have (zero, or 4096 whatever they hold) and may stand for anything.
constexpr decltype(statfs::f_type) kSystemFileSystems[] = {
    PROC_SUPER_MAGIC,   SYSFS_MAGIC,         DEBUGFS_MAGIC, TRACEFS_MAGIC,  SECURITYFS_MAGIC,
    CGROUP_SUPER_MAGIC, CGROUP2_SUPER_MAGIC, BPF_FS_MAGIC,  PSTOREFS_MAGIC, EFIVARFS_MAGIC,
};

// When fstatfs fails, the file counts as being on an ordinary file system rather than being
// refused.
bool IsSystemFile(int descriptor) {
  struct statfs system;
  if (fstatfs(descriptor, &system) != 0) return false;
  return std::find(std::begin(kSystemFileSystems), std::end(kSystemFileSystems), system.f_type) !=
         std::end(kSystemFileSystems);
}

std::optional<LoadFailure> CheckOpened(int descriptor) {
  struct stat opened;
  if (fstat(descriptor, &opened) != 0) return LoadFailure::kCannotOpen;
  if (!S_ISREG(opened.st_mode) || IsSystemFile(descriptor)) return LoadFailure::kNotAFile;
  return std::nullopt;
}

}  // namespace

std::optional<LoadFailure> OpenRegularFile(const QString& path, QFile& file) {
  const QByteArray name = QFile::encodeName(path);
  struct stat named;
  if (stat(name.constData(), &named) != 0) return LoadFailure::kCannotOpen;
  if (!S_ISREG(named.st_mode)) return LoadFailure::kNotAFile;
  // O_NONBLOCK keeps open from waiting if the path was swapped for a pipe after the stat.
  const int descriptor = open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) return errno == ENXIO ? LoadFailure::kNotAFile : LoadFailure::kCannotOpen;
  std::optional<LoadFailure> refusal = CheckOpened(descriptor);
  if (!refusal && !file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    refusal = LoadFailure::kCannotOpen;
  }
  // The QFile closes the descriptor only once it has taken it, so it is closed here on each
  // refusal.
  if (refusal) close(descriptor);
  return refusal;
}

}  // namespace pellamy
