#pragma once

#include <QFile>
#include <QString>
#include <optional>

#include "platform/load_failure.h"

namespace pellamy {

// Opens the file at path for reading into file, if it is a regular file
// of the player's: a folder, a named pipe, a socket, a device or a file of
// the system's own (under /proc or /sys, say) is refused with kNotAFile,
// without ever waiting on it. The open never blocks, and the kind of file
// is checked again on the open descriptor, so a file swapped for another
// kind between the two looks is caught. Missing and unreadable files get
// kCannotOpen.
std::optional<LoadFailure> OpenRegularFile(const QString& path, QFile& file);

}  // namespace pellamy
