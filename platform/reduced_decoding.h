#pragma once

#include <QSize>

namespace pellamy {

// The size at which to decode a picture of fullSize so that it still covers
// neededSize both ways: fullSize divided by the largest power of two that
// allows this, rounded down. Pictures no larger than twice the needed size
// are decoded whole. The JPEG decoder reduces by these factors while it
// decodes, so a big photo is never built at full size.
QSize ReducedDecodeSize(QSize fullSize, QSize neededSize);

}  // namespace pellamy
