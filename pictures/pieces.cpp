/*
 * Cuts a picture into the board's kSide by kSide pieces by stretching it once to the grid's
 * device-pixel size and copying equal rectangles out of that.
 */
#include "pictures/pieces.h"

#include "pictures/picture_scaling.h"

namespace pellamy {

QSize PieceGridPixels(QSize pieceSize, qreal devicePixelRatio) {
  return PixelsForView(pieceSize, devicePixelRatio) * kSide;
}

Pieces CutIntoPieces(const QImage& picture, QSize pieceSize, qreal devicePixelRatio) {
  const QImage whole = picture.scaled(PieceGridPixels(pieceSize, devicePixelRatio),
                                      Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  const QSize piecePixels = PixelsForView(pieceSize, devicePixelRatio);
  Pieces pieces;
  for (int piece = 0; piece < kGridCells; ++piece) {
    // Pieces run in reading order: at three pieces a side, piece 4 starts one piece width right
    // and one piece height down.
    const QPoint corner(piece % kSide * piecePixels.width(), piece / kSide * piecePixels.height());
    pieces[piece] = whole.copy(QRect(corner, piecePixels));
    pieces[piece].setDevicePixelRatio(devicePixelRatio);
  }
  return pieces;
}

}  // namespace pellamy
