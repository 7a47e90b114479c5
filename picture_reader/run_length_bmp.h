#pragma once

#include <QIODevice>
#include <QImage>

#include "picture_reader/bmp_layout.h"

namespace pellamy {

// Decodes a run-length encoded BMP whose layout has been read. Pixels the
// encoding leaves out (its jumps and early ends of line or of the picture
// mean "leave as it is") take the colour table's first colour, every time.
// A null picture when the data ends before its end code and before the
// last row: the file was cut short.
QImage DecodeRunLengthBmp(QIODevice& file, const BmpLayout& layout);

}  // namespace pellamy
