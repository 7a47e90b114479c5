/*
 * Opens the chosen file only after checking, by path and again on the descriptor, that it is a
 * regular file on no kernel file system. The constructor keeps Open's verdict, and the destructor
 * closes whatever descriptor Open got.
 */
#include "picture_loading/picture_file.h"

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

// File systems whose files are the kernel's: they claim sizes they do not
// have (zero, or 4096 whatever they hold) and may stand for anything.
constexpr decltype(statfs::f_type) kSystemFileSystems[] = {
    PROC_SUPER_MAGIC,   SYSFS_MAGIC,         DEBUGFS_MAGIC, TRACEFS_MAGIC,  SECURITYFS_MAGIC,
    CGROUP_SUPER_MAGIC, CGROUP2_SUPER_MAGIC, BPF_FS_MAGIC,  PSTOREFS_MAGIC, EFIVARFS_MAGIC,
};

// Tells kernel files by the type fstatfs reports; if fstatfs fails, the file is not refused here.
bool IsSystemFile(int descriptor) {
  struct statfs system;
  if (fstatfs(descriptor, &system) != 0) return false;
  return std::find(std::begin(kSystemFileSystems), std::end(kSystemFileSystems), system.f_type) !=
         std::end(kSystemFileSystems);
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
  // O_NONBLOCK keeps the open from waiting on a pipe or device put in the file's place since stat.
  descriptor_ = open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  // Opening a socket, or a device without a driver, fails with ENXIO, so it counts as kNotAFile.
  if (descriptor_ < 0) return errno == ENXIO ? LoadFailure::kNotAFile : LoadFailure::kCannotOpen;
  struct stat opened;
  if (fstat(descriptor_, &opened) != 0) return LoadFailure::kCannotOpen;
  if (!S_ISREG(opened.st_mode) || IsSystemFile(descriptor_)) return LoadFailure::kNotAFile;
  // The size is the opened file's, not that of whatever the path names now.
  size_ = opened.st_size;
  return std::nullopt;
}

}  // namespace pellamy
