#pragma once

#include <QImage>
#include <QSize>

namespace pellamy::bench {

// A made-up picture with the detail a camera photo has, so that a JPEG of
// it is about as large and as slow to decode as a photo of the same size:
// smooth light across the frame, many soft-edged shapes of every size, a
// fine texture and sensor-like grain. The same size and seed always give
// the same picture.
QImage PhotoLikePicture(QSize size, quint32 seed);

}  // namespace pellamy::bench
