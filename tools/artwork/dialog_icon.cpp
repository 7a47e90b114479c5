/*
 * Paints the dialog icon on a transparent 32 x 32 canvas: a framed landscape with one square cut
 * out, then the slid-out piece showing that square's part of the landscape. DrawLandscape serves
 * both the frame and the piece. The piece gets it through a clip and a translation, so its pixels
 * repeat what the hole would have shown. The result is converted to straight alpha and reduced to
 * DialogPalette, with index 0 for see-through pixels.
 */
#include "dialog_icon.h"

#include <QPainter>

#include "palette.h"
#include "puzzle_icon.h"
#include "straight_alpha.h"

namespace artwork {
namespace {

constexpr int kSize = 32;
const QRect kFrame(1, 2, 28, 25);
const QRect kPicture(4, 5, 22, 19);
// The hole's right edge, x = 25, matches kPicture's right edge (4 + 22 - 1). kSlideOut then moves
// the piece to (24, 1)-(30, 7).
const QRect kMissingPiece(19, 5, 7, 7);
const QPoint kSlideOut(5, -4);

const QColor kSky(110, 190, 245);
const QColor kCloud(255, 255, 255);
const QColor kSun = TileColour(2);
const QColor kSunRim = TileColour(1);
const QColor kMeadow = TileColour(3);
const QColor kFarHill(40, 140, 60);
const QColor kOutline(20, 30, 50);

// Every colour the drawing uses, so reducing it to this palette is exact,
// filled up to 16 entries with the emblem's other tile colours.
QList<QRgb> DialogPalette() {
  // Index 0 is transparent, followed by nine drawing colours and six tile colours, making 16
  // entries. TileColour 1, 2 and 3 already appear as kSunRim, kSun and kMeadow.
  QList<QRgb> palette{qRgba(0, 0, 0, 0)};
  for (const QColor& colour :
       {kOutline, BoardColour(), EmptySlotColour(), kSky, kCloud, kSun, kSunRim, kMeadow, kFarHill,
        TileColour(0), TileColour(4), TileColour(5), TileColour(6), TileColour(7), TileColour(8)})
    palette << colour.rgb();
  return palette;
}

void DrawLandscape(QPainter& painter) {
  // No antialiasing hint is set, so every painted pixel takes one listed colour and reduction does
  // not blend. The hill ellipses overrun kPicture, and the caller's clip trims them.
  painter.fillRect(kPicture, kSky);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kCloud);
  painter.drawEllipse(QRect(6, 8, 7, 3));
  painter.drawEllipse(QRect(8, 6, 4, 4));
  painter.setBrush(kSunRim);
  painter.drawEllipse(QRect(20, 6, 5, 5));
  painter.fillRect(QRect(21, 7, 3, 3), kSun);
  painter.setBrush(kFarHill);
  painter.drawEllipse(QRect(14, 15, 22, 14));
  painter.setBrush(kMeadow);
  painter.drawEllipse(QRect(-6, 17, 26, 14));
}

void DrawFrame(QPainter& painter) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(kOutline);
  painter.drawRoundedRect(kFrame, 3, 3);
  painter.setBrush(BoardColour());
  painter.drawRoundedRect(kFrame.adjusted(1, 1, -1, -1), 2, 2);
  // Without save and restore, the clip would also cut the pieces drawn afterwards.
  painter.save();
  painter.setClipRect(kPicture);
  DrawLandscape(painter);
  painter.restore();
  painter.fillRect(kMissingPiece, EmptySlotColour());
}

// The piece shows the part of the landscape that is missing from the frame.
void DrawSlidOutPiece(QPainter& painter) {
  const QRect piece = kMissingPiece.translated(kSlideOut);
  painter.save();
  painter.setClipRect(piece);
  // The clip is set before translating, so it stays on the piece while the landscape shifts by the
  // same offset. Piece pixels therefore show what lay under kMissingPiece.
  painter.translate(kSlideOut);
  DrawLandscape(painter);
  painter.restore();
  painter.setPen(kOutline);
  painter.setBrush(Qt::NoBrush);
  // Widening left and top by one, together with drawRect's extra pixel on right and bottom, puts
  // the outline just outside the piece on every side.
  painter.drawRect(piece.adjusted(-1, -1, 0, 0));
}

}  // namespace

QImage RenderDialogIcon() {
  QImage canvas(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
  canvas.fill(Qt::transparent);
  QPainter painter(&canvas);
  DrawFrame(painter);
  DrawSlidOutPiece(painter);
  painter.end();
  constexpr int kTransparentIndex = 0;
  return ReduceToPalette(StraightAlpha(canvas), DialogPalette(), kTransparentIndex);
}

}  // namespace artwork
