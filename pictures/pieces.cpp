#include "pictures/pieces.h"

#include "pictures/picture_scaling.h"

namespace pellamy {
namespace {

constexpr int kSide = 3;  // pieces across and down

}  // namespace

Pieces CutIntoPieces(const QImage& picture, QSize pieceSize, qreal devicePixelRatio) {
  const QImage whole = StretchForView(picture, pieceSize * kSide, devicePixelRatio);
  const int width = whole.width() / kSide;
  const int height = whole.height() / kSide;
  Pieces pieces;
  for (int piece = 0; piece < kGridCells; ++piece) {
    pieces[piece] = whole.copy(piece % kSide * width, piece / kSide * height, width, height);
    pieces[piece].setDevicePixelRatio(devicePixelRatio);
  }
  return pieces;
}

}  // namespace pellamy
