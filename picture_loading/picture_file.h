#pragma once

#include <QString>
#include <optional>

#include "picture_reader/load_failure.h"

namespace pellamy {

// A picture file the player chose, opened for reading, to be handed on.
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

  // The open file, or -1; it is closed when this goes.
  int Descriptor() const { return descriptor_; }

 private:
  std::optional<LoadFailure> Open(const QString& path);

  int descriptor_ = -1;
  qint64 size_ = 0;
  std::optional<LoadFailure> openFailure_;
};

}  // namespace pellamy
