#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>

namespace pellamy {

// The size in device pixels of a view logicalSize large at the given device
// pixel ratio.
QSize PixelsForView(QSize logicalSize, qreal devicePixelRatio);

// The picture stretched, smoothly, to fill logicalSize at the given device
// pixel ratio: what a view of that size shows 1:1 on screen.
QImage StretchForView(const QImage& picture, QSize logicalSize, qreal devicePixelRatio);

// Pixel art (icons, cursors) enlarged for a screen with the given device
// pixel ratio: each pixel becomes a whole square block, so edges stay crisp
// where smooth scaling would blur them.
QPixmap PixelArtForScreen(const QImage& art, qreal devicePixelRatio);

}  // namespace pellamy
