// A striped hot-air balloon floating over a patchwork of fields.
#include <QRadialGradient>
#include <array>

#include "scene_painting.h"
#include "scenes.h"

namespace artwork {
namespace {

using Stripes = std::array<QColor, 3>;

// Builds the envelope as the upper half of a circle around centre, then two mirrored cubic curves
// narrowing to a neck 0.6 * radius wide, 1.3 * radius below centre. With radius 22 the shape is 44
// across and 50.6 tall: 22 above centre plus 28.6 below.
QPainterPath EnvelopePath(QPointF centre, qreal radius) {
  const qreal x = centre.x();
  const qreal y = centre.y();
  QPainterPath envelope(QPointF(x - radius, y));
  // Starting at 180 degrees and sweeping -180 traces the crown from the circle's left point over
  // the top to its right point.
  envelope.arcTo(QRectF(x - radius, y - radius, 2 * radius, 2 * radius), 180, -180);
  envelope.cubicTo(x + radius, y + radius * 0.6, x + radius * 0.35, y + radius * 1.05,
                   x + radius * 0.3, y + radius * 1.3);
  envelope.lineTo(x - radius * 0.3, y + radius * 1.3);
  // The last curve ends exactly at the starting point, so fill and outline both see a closed
  // shape.
  envelope.cubicTo(x - radius * 0.35, y + radius * 1.05, x - radius, y + radius * 0.6, x - radius,
                   y);
  return envelope;
}

void DrawEnvelope(QPainter& painter, QPointF centre, qreal radius, const Stripes& stripes) {
  constexpr int kGores = 7;
  const QPainterPath envelope = EnvelopePath(centre, radius);
  painter.save();
  painter.setClipPath(envelope);
  painter.setPen(Qt::NoPen);
  for (int gore = 0; gore < kGores; ++gore) {
    painter.setBrush(stripes[gore % stripes.size()]);
    painter.drawEllipse(centre + QPointF(0, radius * 0.3), radius * 1.05 * (kGores - gore) / kGores,
                        radius * 1.6);
  }
  // A translucent white highlight up and left of centre fades to transparent at 0.9 * radius and
  // lies over the stripes inside the same clip.
  QRadialGradient shine(centre + QPointF(-radius * 0.4, -radius * 0.5), radius * 0.9);
  shine.setColorAt(0, QColor(255, 255, 255, 120));
  shine.setColorAt(1, QColor(255, 255, 255, 0));
  painter.setBrush(shine);
  painter.drawPath(envelope);
  // Restoring here drops the clip, so the outline stroke below is drawn at full width rather than
  // only its inner half.
  painter.restore();
  // Without NoBrush, this second drawPath would repaint the stripes.
  painter.setBrush(Qt::NoBrush);
  painter.setPen(OutlinePen(stripes[0], radius * 0.03));
  painter.drawPath(envelope);
}

// The ropes run from the neck corners to the basket's top corners, a flame hangs just under the
// neck, and the basket spans 1.8 to 2.18 * radius below centre. With radius 6 at y 95, the neck is
// at 102.8 and the basket runs from 105.8 to 108.08.
void DrawBasket(QPainter& painter, QPointF centre, qreal radius) {
  const qreal neckY = centre.y() + radius * 1.3;
  const QRectF basket(centre.x() - radius * 0.25, centre.y() + radius * 1.8, radius * 0.5,
                      radius * 0.38);
  painter.setPen(QPen(QColor(90, 60, 40), radius * 0.025));
  painter.drawLine(QPointF(centre.x() - radius * 0.3, neckY), basket.topLeft());
  painter.drawLine(QPointF(centre.x() + radius * 0.3, neckY), basket.topRight());
  painter.setBrush(QColor(255, 150, 30));
  painter.setPen(Qt::NoPen);
  painter.drawEllipse(QPointF(centre.x(), neckY + radius * 0.12), radius * 0.08, radius * 0.14);
  const QColor wicker(190, 130, 60);
  painter.setBrush(wicker);
  painter.setPen(OutlinePen(wicker, radius * 0.03));
  painter.drawRoundedRect(basket, radius * 0.05, radius * 0.05);
  // Drawn with the outline pen, this line gives the basket a woven band across its middle.
  painter.drawLine(QPointF(basket.left(), basket.center().y()),
                   QPointF(basket.right(), basket.center().y()));
}

void DrawBalloon(QPainter& painter, QPointF centre, qreal radius, const Stripes& stripes) {
  // The basket is drawn first so the envelope covers the upper ends of the ropes and the top of
  // the flame, which reaches 0.02 * radius above the neck.
  DrawBasket(painter, centre, radius);
  DrawEnvelope(painter, centre, radius, stripes);
}

// Fields fan out from a vanishing point above the horizon, split into bands
// that get taller towards the viewer.
void DrawFields(QPainter& painter, qreal height) {
  // Each column edge is a straight line from the vanishing point to its bottomXs entry at y ==
  // height, and fanX gives that edge's x at any y by linear interpolation. For example, if height
  // were 175, the -70 edge at y 120 sits at 50 + (-120) * 25 / 80 = 12.5. Because fanX divides by
  // height - 95, height must differ from 95, and it must exceed 156 so that the last band runs
  // downward.
  const QPointF vanishing(50, 95);
  const std::array<qreal, 6> bottomXs{-70, -15, 30, 68, 112, 170};
  const std::array<qreal, 5> bandTops{120, 127, 138, 156, height};
  const std::array<QColor, 5> crops{QColor(150, 205, 70), QColor(245, 205, 70), QColor(95, 170, 60),
                                    QColor(200, 225, 90), QColor(235, 170, 60)};
  const auto fanX = [&](qreal bottomX, qreal y) {
    return vanishing.x() +
           (bottomX - vanishing.x()) * (y - vanishing.y()) / (height - vanishing.y());
  };
  painter.setPen(QPen(QColor(60, 120, 40), 0.6));
  // This draws four bands by five columns, 20 polygons in all. The crop index moves on by two per
  // band: band 0, column 0 takes crops[0] and band 1, column 0 takes crops[2]. As a result, a
  // field does not repeat the colour of the one above it.
  for (size_t band = 0; band + 1 < bandTops.size(); ++band) {
    const qreal top = bandTops[band];
    const qreal bottom = bandTops[band + 1];
    for (size_t column = 0; column + 1 < bottomXs.size(); ++column) {
      painter.setBrush(crops[(band * 2 + column) % crops.size()]);
      painter.drawPolygon(QPolygonF{{fanX(bottomXs[column], top), top},
                                    {fanX(bottomXs[column + 1], top), top},
                                    {fanX(bottomXs[column + 1], bottom), bottom},
                                    {fanX(bottomXs[column], bottom), bottom}});
    }
  }
}

// The river is a closed ribbon: the right bank runs down from (57,120) to (46, height), the bottom
// edge crosses to x 30, and the left bank climbs back to (55,120). It is therefore 2 units wide at
// the horizon and 16 at the bottom, and the gradient lightens it toward the horizon.
void DrawRiver(QPainter& painter, qreal height) {
  QPainterPath river(QPointF(57, 120));
  river.cubicTo(66, 132, 40, 145, 52, 160);
  river.cubicTo(60, 170, 48, 178, 46, height);
  river.lineTo(30, height);
  river.cubicTo(36, 178, 46, 168, 42, 160);
  river.cubicTo(32, 144, 60, 132, 55, 120);
  QLinearGradient water(0, 120, 0, height);
  water.setColorAt(0, QColor(150, 215, 255));
  water.setColorAt(1, QColor(40, 120, 220));
  painter.setBrush(water);
  painter.setPen(QPen(QColor(230, 245, 255), 0.7));
  painter.drawPath(river);
}

// The walls, 0.7 * width tall, rise from groundCentre. The roof overhangs 0.1 * width on each side
// and peaks 0.45 * width above the walls, and a round window sits in the gable. With width 18 at y
// 158, the walls span 145.4 to 158 and the peak is at 137.3.
void DrawBarn(QPainter& painter, QPointF groundCentre, qreal width) {
  const qreal wallHeight = width * 0.7;
  const QRectF walls(groundCentre.x() - width / 2, groundCentre.y() - wallHeight, width,
                     wallHeight);
  const QColor red(215, 50, 45);
  painter.setBrush(red);
  painter.setPen(OutlinePen(red));
  painter.drawRect(walls);
  const QPolygonF roof{walls.topLeft() + QPointF(-width * 0.1, 0),
                       QPointF(walls.center().x(), walls.top() - width * 0.45),
                       walls.topRight() + QPointF(width * 0.1, 0)};
  painter.setBrush(QColor(120, 70, 60));
  painter.drawPolygon(roof);
  const QRectF door(walls.center().x() - width * 0.2, walls.bottom() - wallHeight * 0.6,
                    width * 0.4, wallHeight * 0.6);
  painter.setBrush(Qt::white);
  painter.setPen(QPen(Qt::white, 0.6));
  painter.drawRect(door);
  painter.setPen(QPen(red, 0.6));
  painter.drawLine(door.topLeft(), door.bottomRight());
  painter.drawLine(door.topRight(), door.bottomLeft());
  painter.setBrush(QColor(255, 230, 120));
  painter.setPen(QPen(Qt::white, 0.6));
  painter.drawEllipse(QPointF(walls.center().x(), walls.top() - width * 0.12), width * 0.1,
                      width * 0.1);
}

void DrawSunflowerRow(QPainter& painter, qreal y) {
  constexpr int kSunflowers = 5;
  for (int index = 0; index < kSunflowers; ++index) {
    const QPointF head(70 + index * 7, y + (index % 2) * 4);
    // The pen is set inside the loop because DrawFlower leaves NoPen on the painter, which would
    // hide every stem after the first. Heads sit 7 units apart from x 70, with odd ones 4 units
    // lower.
    painter.setPen(QPen(QColor(50, 130, 40), 0.8));
    painter.drawLine(head, head + QPointF(0, 14));
    DrawFlower(painter, head, 3.2, QColor(255, 200, 0));
    painter.setBrush(QColor(110, 60, 20));
    painter.drawEllipse(head, 1.2, 1.2);
  }
}

void PaintSky(QPainter& painter, qreal height) {
  FillVerticalGradient(
      painter, QRectF(0, 0, kSceneWidth, height),
      {{0, QColor(40, 120, 215)}, {0.55, QColor(130, 195, 245)}, {0.7, QColor(215, 240, 255)}});
}

}  // namespace

void PaintBalloonScene(QPainter& painter, qreal sceneHeight) {
  // Painting runs back to front. The small balloon comes before the hills so they can overlap it,
  // and the large balloon comes last so it stays in front of fields, trees and birds.
  PaintSky(painter, sceneHeight);
  DrawSun(painter, {17, 17}, 9);
  DrawCloud(painter, {82, 14}, 30);
  DrawCloud(painter, {18, 88}, 28);
  DrawBalloon(painter, {84, 95}, 6,
              {QColor(60, 110, 230), QColor(255, 255, 255), QColor(250, 210, 40)});
  DrawBird(painter, {74, 72}, 8);
  DrawBird(painter, {85, 66}, 7);
  DrawHill(painter, {22, 113}, 48, 20, QColor(110, 180, 120));
  DrawHill(painter, {82, 110}, 40, 20, QColor(90, 165, 120));
  DrawFields(painter, sceneHeight);
  DrawRiver(painter, sceneHeight);
  DrawBarn(painter, {18, 158}, 18);
  DrawRoundTree(painter, {84, 136}, 7, 146);
  DrawRoundTree(painter, {94, 141}, 5.5, 150);
  DrawSunflowerRow(painter, 164);
  DrawBalloon(painter, {55, 42}, 22,
              {QColor(235, 50, 60), QColor(255, 200, 40), QColor(255, 120, 30)});
}

}  // namespace artwork
