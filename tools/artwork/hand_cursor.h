#pragma once

#include <QImage>

namespace artwork {

// The pointing-hand cursor: 32 x 32, indexed with the palette transparent,
// black, white. The tip of the index finger, the cursor's hot spot, is the
// single pixel of the top row, at (5, 0).
QImage RenderHandCursor();

}  // namespace artwork
