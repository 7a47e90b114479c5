#pragma once

#include <QString>
#include <optional>

#include "picture_reader/file_bytes.h"
#include "picture_reader/load_control.h"
#include "picture_reader/load_failure.h"

namespace pellamy {

// A picture file the player chose, opened for one read of all its bytes.
//
// Only a regular file of the player's is opened: a folder, a named pipe, a
// socket, a device or a file of the system's own (under /proc or /sys, say)
// is refused with kNotAFile, without ever waiting on it. The open never
// blocks, and the kind of file is checked again on the open descriptor, so
// a file swapped for another kind between the two looks is caught. Missing
// and unreadable files get kCannotOpen.
class PictureFile {
 public:
  explicit PictureFile(const QString& path);
  ~PictureFile();
  PictureFile(const PictureFile&) = delete;
  PictureFile& operator=(const PictureFile&) = delete;

  // Why the file could not be opened, if it could not.
  std::optional<LoadFailure> OpenFailure() const { return openFailure_; }
  // Its size when it was opened.
  qint64 Size() const { return size_; }

  // Reads the file, whole, into bytes: as many bytes as it had when it was
  // opened, from the file that was opened, even if another has taken its
  // name since. A file cut shorter meanwhile is kDamaged (it is being
  // written or truncated), a failing read kCannotOpen, and a stop requested
  // through control kStopped, and a file larger than the memory the system
  // gives kTooLarge; nothing is left in bytes then.
  std::optional<LoadFailure> ReadAll(FileBytes& bytes, LoadControl& control);

 private:
  std::optional<LoadFailure> Open(const QString& path);

  int descriptor_ = -1;
  qint64 size_ = 0;
  std::optional<LoadFailure> openFailure_;
};

}  // namespace pellamy
