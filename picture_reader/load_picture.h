#pragma once

#include <QByteArrayView>
#include <QSize>
#include <QString>

#include "picture_reader/load_control.h"
#include "picture_reader/picture_load.h"

namespace pellamy {

// Loads the picture file at path (Chinese names, spaces and all):
// - only a regular file is opened, and it is read once, whole, into memory:
//   everything after works on those bytes, so a file that changes while it
//   is read gives one picture or a refusal, never a mix of two;
// - its content decides the format, JPEG or BMP, whatever its name says: a
//   PNG called .jpg is refused as neither;
// - it is turned upright as its EXIF orientation says;
// - a picture larger than neededSize (upright, in pixels) is reduced while
//   it decodes and comes out no larger than neededSize each way;
// - a picture outside picture_limits.h, or too costly to decode, is refused
//   from its headers, before anything its size is allocated;
// - an empty, damaged or cut-short file is refused, never half shown: the
//   decode stops at the first sign of lost picture data.
// control reports progress and stops the load on request (kStopped).
PictureLoad LoadPicture(const QString& path, QSize neededSize, LoadControl& control);

// The same for a picture file's bytes already in memory.
PictureLoad DecodePicture(QByteArrayView file, QSize neededSize, LoadControl& control);

}  // namespace pellamy
