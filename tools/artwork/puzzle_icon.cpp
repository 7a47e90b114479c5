/*
 * Draws the window icon on a 256-unit design grid scaled to the requested size: a rounded board,
 * eight tiles in a 3 x 3 grid with the bottom-right slot empty, and the ninth tile slid out over a
 * shadow. Painting is antialiased into a premultiplied image, which StraightAlpha converts at the
 * end. The board, empty-slot and tile colours are exported too, and the dialog icon uses them.
 */
#include "puzzle_icon.h"

#include <QLinearGradient>
#include <QPainter>
#include <array>

#include "straight_alpha.h"

namespace artwork {
namespace {

// The drawing is laid out on a 256 x 256 grid and scaled to the wanted size.
constexpr qreal kDesignSize = 256;
constexpr qreal kTileSize = 58;
constexpr qreal kTileGap = 6;
constexpr qreal kCornerRadius = 10;
const QRectF kBoard(12, 12, 202, 202);
const QPointF kSlideOut(34, 34);
constexpr int kGridSide = 3;

QRectF TileRect(int row, int column) {
  // Tiles start at (20, 20) and step by 64. Row 2, column 2 covers 148-206, inside the board's
  // edge at 214.
  const QPointF origin = kBoard.topLeft() + QPointF(8, 8);
  return QRectF(origin + QPointF(column, row) * (kTileSize + kTileGap),
                QSizeF(kTileSize, kTileSize));
}

void DrawBoard(QPainter& painter) {
  QLinearGradient shade(kBoard.topLeft(), kBoard.bottomLeft());
  shade.setColorAt(0, BoardColour().lighter(140));
  shade.setColorAt(1, BoardColour());
  painter.setBrush(shade);
  painter.setPen(QPen(BoardColour().darker(150), 6));
  painter.drawRoundedRect(kBoard, 22, 22);
  painter.setBrush(EmptySlotColour());
  painter.setPen(Qt::NoPen);
  // The empty slot is drawn first; the eight tiles cover the other slots.
  painter.drawRoundedRect(TileRect(kGridSide - 1, kGridSide - 1), kCornerRadius, kCornerRadius);
}

void DrawTile(QPainter& painter, const QRectF& rect, const QColor& colour) {
  QLinearGradient shade(rect.topLeft(), rect.bottomRight());
  shade.setColorAt(0, colour.lighter(120));
  shade.setColorAt(1, colour);
  painter.setBrush(shade);
  painter.setPen(QPen(colour.darker(150), 4));
  painter.drawRoundedRect(rect, kCornerRadius, kCornerRadius);
}

void DrawSlidOutTile(QPainter& painter) {
  // The tile moves to 182-240, and its shadow, offset by (6, 8), ends at 246 and 248, still within
  // 256.
  const QRectF rect = TileRect(kGridSide - 1, kGridSide - 1).translated(kSlideOut);
  painter.setBrush(QColor(0, 0, 0, 90));
  painter.setPen(Qt::NoPen);
  painter.drawRoundedRect(rect.translated(6, 8), kCornerRadius, kCornerRadius);
  DrawTile(painter, rect, TileColour(kGridSide * kGridSide - 1));
}

}  // namespace

QColor BoardColour() { return QColor(50, 70, 100); }

QColor EmptySlotColour() { return BoardColour().darker(200); }

QColor TileColour(int index) {
  static const std::array<QColor, 9> colours{
      QColor(235, 60, 60),  QColor(255, 150, 30), QColor(255, 215, 40),
      QColor(80, 200, 80),  QColor(40, 190, 210), QColor(60, 110, 230),
      QColor(150, 80, 220), QColor(240, 90, 170), QColor(255, 235, 90)};
  // at() throws std::out_of_range outside 0-8.
  return colours.at(index);
}

QImage RenderPuzzleIcon(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // At size 16 the scale is 0.0625, so a 58-unit tile is about 3.6 pixels.
  painter.scale(size / kDesignSize, size / kDesignSize);
  DrawBoard(painter);
  // tile + 1 < 9 draws tiles 0 to 7, leaving the last slot for the slid-out tile.
  for (int tile = 0; tile + 1 < kGridSide * kGridSide; ++tile)
    DrawTile(painter, TileRect(tile / kGridSide, tile % kGridSide), TileColour(tile));
  DrawSlidOutTile(painter);
  painter.end();
  return StraightAlpha(image);
}

}  // namespace artwork
