#pragma once

#include <QIODevice>

namespace pellamy {

// Whether a JPEG or uncompressed BMP file ends before its picture data
// does, as a copy or download broken off halfway would. Qt's decoders fill
// the missing part in silently for these two formats; other formats are
// left to their decoders, which report it themselves. Reads the open,
// seekable file from its start in small pieces, never all of it at once.
bool IsCutShort(QIODevice& file);

}  // namespace pellamy
