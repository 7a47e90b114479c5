#pragma once

#include <QByteArrayView>
#include <QList>
#include <QRgb>
#include <QSize>
#include <optional>

#include "picture_reader/load_failure.h"

namespace pellamy {

// What a BMP's headers say, read the way the decoder reads them.
struct BmpLayout {
  QSize size;            // upright; invalid when the headers cannot be read
  bool topDown = false;  // rows stored from the top, as a negative height says
  int bitsPerPixel = 0;
  int compression = 0;     // see IsRunLength
  QList<QRgb> colours;     // the colour table of a picture of 1 to 8 bits a pixel
  qint64 pixelsStart = 0;  // where the pixel data begins
  // kDamaged for headers the decoder would misread and for rows of pixels
  // the file ends before. Left unset for a picture beyond the size limits,
  // which the caller refuses for its size.
  std::optional<LoadFailure> refusal;

  // Run-length encoded: 8 bits a pixel (compression 1) or 4 (compression 2).
  bool IsRunLength() const { return compression == 1 || compression == 2; }
};

// Reads the file header, the information header (the old OS/2 one or any
// of the Windows ones) and the colour table of the BMP in file, and checks
// that an uncompressed one holds all its rows.
BmpLayout ReadBmpLayout(QByteArrayView file);

}  // namespace pellamy
