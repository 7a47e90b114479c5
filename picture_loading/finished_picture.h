#pragma once

#include <QImage>
#include <QSize>

#include "picture_loading/picture_load.h"
#include "picture_reader/pixels.h"

namespace pellamy {

// The picture a decoder made, as its file stores it, turned and mirrored
// upright as orientation (EXIF's, 1 to 8) says and smoothed down to at most
// neededSize each way: what the board and the previews need, and no more,
// since they stretch it to their own shape anyway. kTooLarge when there is
// no memory for a turned or smoothed copy.
PictureLoad FinishedPicture(QImage stored, int orientation, QSize neededSize);

// The pixels as a picture of the toolkit's, without a copy: it owns them.
// Null when they are.
QImage ImageOf(Pixels pixels);

}  // namespace pellamy
