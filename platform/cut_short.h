#pragma once

#include <QByteArray>

namespace pellamy {

// Whether a JPEG or uncompressed BMP file ends before its picture data
// does, as a copy or download broken off halfway would. Qt's decoders fill
// the missing part in silently for these two formats; other formats are
// left to their decoders, which report it themselves.
bool IsCutShort(const QByteArray& file);

}  // namespace pellamy
