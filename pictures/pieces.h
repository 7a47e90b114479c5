#pragma once

#include <QImage>
#include <QSize>
#include <array>

#include "board/board_shape.h"

namespace pellamy {

// The pieces of a picture, kSide across and down, row by row from the
// top-left: piece k is the k-th part of the picture in reading order.
using Pieces = std::array<QImage, kGridCells>;

// The size in device pixels of the grid the pieces are cut from: kSide
// pieces across and down, each exactly the size in device pixels of a view
// pieceSize large, so a view shows its piece without resampling at any
// device pixel ratio (at 1.5 a piece of 81 logical pixels is 122 device
// pixels wide, and three of them are 366, where 243 logical pixels are 365).
QSize PieceGridPixels(QSize pieceSize, qreal devicePixelRatio);

// Cuts the picture into the board's pieces, each pieceSize logical
// pixels on a screen of devicePixelRatio. The picture is stretched once,
// smoothly, to the whole grid and the pieces are cut from that: each covers
// exactly its ninth of the picture even when the picture's size is not a
// multiple of three, and neighbouring pieces fit together without seams.
Pieces CutIntoPieces(const QImage& picture, QSize pieceSize, qreal devicePixelRatio);

}  // namespace pellamy
