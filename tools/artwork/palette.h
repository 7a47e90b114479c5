#pragma once

#include <QImage>
#include <QList>
#include <QRgb>

namespace artwork {

// True for pixels that palette reduction and icon masks treat as see-through.
inline bool IsMostlyTransparent(QRgb pixel) { return qAlpha(pixel) < 128; }

// The 16 colours of the classic VGA text-mode palette; index 0 is black.
QList<QRgb> VgaPalette();

// 256 colours: a 6 x 6 x 6 colour cube followed by 40 extra greys; index 0
// is black.
QList<QRgb> ColourCubePalette();

// Maps every pixel to the nearest fully opaque palette entry. Pixels that are
// more than half transparent get transparentIndex instead.
QImage ReduceToPalette(const QImage& image, const QList<QRgb>& palette, int transparentIndex);

}  // namespace artwork
