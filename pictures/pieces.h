#pragma once

#include <QImage>
#include <QSize>
#include <array>

#include "board/neighbours.h"

namespace pellamy {

// The nine pieces of a picture, row by row from the top-left: piece k is
// the k-th ninth of the picture.
using Pieces = std::array<QImage, kGridCells>;

// Cuts the picture into the board's nine pieces, each pieceSize logical
// pixels on a screen of devicePixelRatio. The picture is stretched once,
// smoothly, to the whole grid and the pieces are cut from that: each covers
// exactly its ninth of the picture even when the picture's size is not a
// multiple of three, and neighbouring pieces fit together without seams.
Pieces CutIntoPieces(const QImage& picture, QSize pieceSize, qreal devicePixelRatio);

}  // namespace pellamy
