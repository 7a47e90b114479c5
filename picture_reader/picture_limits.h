#pragma once

#include <QSize>
#include <optional>

#include "picture_reader/load_failure.h"

namespace pellamy {

// The largest picture the game loads: 64 million pixels, 256 MB at four
// bytes a pixel. A 48-megapixel phone photo fits; a header claiming
// 30000 x 30000 does not.
inline constexpr qint64 kMaxPicturePixels = 64'000'000;

// No picture within the pixel limit needs a bigger file: uncompressed it
// takes four bytes a pixel, and the fifth leaves room for metadata and the
// short video some phones append to a photo.
inline constexpr qint64 kMaxPictureFileBytes = kMaxPicturePixels * 5;

// The most memory loading one picture may take: the file's bytes, the
// pixels as the decoder writes them at the size it decodes to and any copy
// of them, and a multi-scan JPEG's coefficients of the whole picture. Every
// picture within the pixel limit fits but a progressive JPEG of more than
// about 50 megapixels with full-resolution colour, so the game, which
// takes about 35 MiB before it loads anything, holds under 512 MiB at its
// peak whatever file it is given.
inline constexpr qint64 kMaxLoadBytes = qint64{384} << 20;

// Nine pieces need at least one pixel each way. Smaller pictures are
// refused rather than blown up into nine flat blocks.
inline constexpr int kMinPictureSide = 3;

// Why a picture of this size (from the file's header) cannot be a puzzle
// picture, if it cannot.
std::optional<LoadFailure> SizeRefusal(QSize size);

}  // namespace pellamy
