#include "picture_reader/picture_file.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <QFile>
#include <algorithm>
#include <cerrno>

namespace pellamy {
namespace {

// Large enough that reading costs one system call a megabyte, small
// enough that a stop is seen within a read of a megabyte on a slow disk.
constexpr qint64 kReadPieceBytes = 1 << 20;

// File systems whose files are the kernel's: they claim sizes they do not
// have (zero, or 4096 whatever they hold) and may stand for anything.
constexpr decltype(statfs::f_type) kSystemFileSystems[] = {
    PROC_SUPER_MAGIC,   SYSFS_MAGIC,         DEBUGFS_MAGIC, TRACEFS_MAGIC,  SECURITYFS_MAGIC,
    CGROUP_SUPER_MAGIC, CGROUP2_SUPER_MAGIC, BPF_FS_MAGIC,  PSTOREFS_MAGIC, EFIVARFS_MAGIC,
};

bool IsSystemFile(int descriptor) {
  struct statfs system;
  if (fstatfs(descriptor, &system) != 0) return false;
  return std::find(std::begin(kSystemFileSystems), std::end(kSystemFileSystems), system.f_type) !=
         std::end(kSystemFileSystems);
}

// Reads up to count bytes at offset, retrying when a signal interrupts.
qint64 ReadAt(int descriptor, char* into, qint64 count, qint64 offset) {
  for (;;) {
    const ssize_t got = pread(descriptor, into, count, offset);
    if (got >= 0 || errno != EINTR) return got;
  }
}

}  // namespace

PictureFile::PictureFile(const QString& path) : openFailure_(Open(path)) {}

PictureFile::~PictureFile() {
  if (descriptor_ >= 0) close(descriptor_);
}

std::optional<LoadFailure> PictureFile::Open(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  struct stat named;
  if (stat(name.constData(), &named) != 0) return LoadFailure::kCannotOpen;
  if (!S_ISREG(named.st_mode)) return LoadFailure::kNotAFile;
  descriptor_ = open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descriptor_ < 0) return errno == ENXIO ? LoadFailure::kNotAFile : LoadFailure::kCannotOpen;
  struct stat opened;
  if (fstat(descriptor_, &opened) != 0) return LoadFailure::kCannotOpen;
  if (!S_ISREG(opened.st_mode) || IsSystemFile(descriptor_)) return LoadFailure::kNotAFile;
  size_ = opened.st_size;
  return std::nullopt;
}

std::optional<LoadFailure> PictureFile::ReadAll(FileBytes& bytes, LoadControl& control) {
  if (openFailure_) return openFailure_;
  bytes = FileBytes(size_);
  if (bytes.Size() != size_) return LoadFailure::kTooLarge;
  std::optional<LoadFailure> failure;
  for (qint64 done = 0; done < size_ && !failure;) {
    if (control.StopRequested()) {
      failure = LoadFailure::kStopped;
      break;
    }
    const qint64 got =
        ReadAt(descriptor_, bytes.Data() + done, std::min(kReadPieceBytes, size_ - done), done);
    if (got < 0) failure = LoadFailure::kCannotOpen;
    if (got == 0) failure = LoadFailure::kDamaged;
    done += std::max<qint64>(got, 0);
    control.Report(double(done) / size_);
  }
  if (failure) bytes = FileBytes();
  return failure;
}

}  // namespace pellamy
