#pragma once

#include <QByteArray>
#include <QImage>
#include <vector>

namespace artwork {

struct IcoImage {
  QImage picture;    // any format with alpha; at most 256 x 256
  int bitsPerPixel;  // 4 (VGA palette), 8 (colour cube palette) or 32 (BGRA)
};

// Encodes a Windows icon file holding every given image, in order. Each image
// is stored as a bottom-up bitmap with doubled height followed by the 1-bit
// mask that marks its transparent pixels.
QByteArray EncodeIco(const std::vector<IcoImage>& images);

}  // namespace artwork
