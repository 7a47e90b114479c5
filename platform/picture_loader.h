#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <optional>

#include "platform/load_failure.h"

namespace pellamy {

// A decoded picture, or why there is none.
struct PictureLoad {
  QImage picture;
  std::optional<LoadFailure> failure;
};

// Decodes the picture file at path (Chinese names, spaces and all):
// - its content decides the format, not its name, so a PNG called .jpg loads;
// - it is turned upright as its EXIF orientation says;
// - a picture much larger than neededSize is decoded reduced, see
//   ReducedDecodeSize; neededSize is upright, in pixels;
// - a picture outside picture_limits.h is refused from its header, before
//   anything the size of the picture is allocated;
// - an empty, damaged or cut-short file is refused, never half shown.
PictureLoad LoadPicture(const QString& path, QSize neededSize);

// The same for a picture file's bytes already in memory.
PictureLoad DecodePicture(const QByteArray& file, QSize neededSize);

}  // namespace pellamy
