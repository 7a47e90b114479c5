#pragma once

#include <QImage>
#include <QSize>

namespace pellamy {

// The picture stretched, smoothly, to fill logicalSize at the given device
// pixel ratio: what a view of that size shows 1:1 on screen.
QImage StretchForView(const QImage& picture, QSize logicalSize, qreal devicePixelRatio);

}  // namespace pellamy
