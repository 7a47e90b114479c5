#pragma once

#include <vector>

#include "platform/file_chooser.h"

namespace pellamy {

// The file types the settings dialog offers when the player loads a
// picture: JPEG first, then BMP, each with the usual spellings of its
// extension.
std::vector<FileFilter> PictureFileFilters();

}  // namespace pellamy
