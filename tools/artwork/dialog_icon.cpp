#include "dialog_icon.h"

#include <QPainter>

#include "palette.h"
#include "puzzle_icon.h"

namespace artwork {
namespace {

constexpr int kSize = 32;
const QRect kFrame(1, 2, 28, 25);
const QRect kPicture(4, 5, 22, 19);
const QRect kMissingPiece(19, 5, 7, 7);
const QPoint kSlideOut(5, -4);

const QColor kSky(110, 190, 245);
const QColor kCloud(255, 255, 255);
const QColor kSun = tileColour(2);
const QColor kSunRim = tileColour(1);
const QColor kMeadow = tileColour(3);
const QColor kFarHill(40, 140, 60);
const QColor kOutline(20, 30, 50);

// Every colour the drawing uses, so reducing it to this palette is exact,
// filled up to 16 entries with the emblem's other tile colours.
QList<QRgb> dialogPalette() {
  QList<QRgb> palette{qRgba(0, 0, 0, 0)};
  for (const QColor& colour :
       {kOutline, boardColour(), emptySlotColour(), kSky, kCloud, kSun, kSunRim, kMeadow, kFarHill,
        tileColour(0), tileColour(4), tileColour(5), tileColour(6), tileColour(7), tileColour(8)})
    palette << colour.rgb();
  return palette;
}

void drawLandscape(QPainter& painter) {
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

void drawFrame(QPainter& painter) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(kOutline);
  painter.drawRoundedRect(kFrame, 3, 3);
  painter.setBrush(boardColour());
  painter.drawRoundedRect(kFrame.adjusted(1, 1, -1, -1), 2, 2);
  painter.save();
  painter.setClipRect(kPicture);
  drawLandscape(painter);
  painter.restore();
  painter.fillRect(kMissingPiece, emptySlotColour());
}

// The piece shows the part of the landscape that is missing from the frame.
void drawSlidOutPiece(QPainter& painter) {
  const QRect piece = kMissingPiece.translated(kSlideOut);
  painter.save();
  painter.setClipRect(piece);
  painter.translate(kSlideOut);
  drawLandscape(painter);
  painter.restore();
  painter.setPen(kOutline);
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(piece.adjusted(-1, -1, 0, 0));
}

}  // namespace

QImage renderDialogIcon() {
  QImage canvas(kSize, kSize, QImage::Format_ARGB32);
  canvas.fill(Qt::transparent);
  QPainter painter(&canvas);
  drawFrame(painter);
  drawSlidOutPiece(painter);
  painter.end();
  constexpr int kTransparentIndex = 0;
  return reduceToPalette(canvas, dialogPalette(), kTransparentIndex);
}

}  // namespace artwork
