// A cottage on a sunny hillside with a rainbow, an apple tree, a windmill
// and a duck pond.
#include <array>

#include "scene_painting.h"
#include "scenes.h"

namespace artwork {
namespace {

void DrawRainbow(QPainter& painter, QPointF centre, qreal outerRadius) {
  // Six concentric upper semicircles are drawn with red outermost, each 0.07 * outerRadius wide
  // and stroked along its centre line. The pen is 5% wider than the band so neighbours overlap
  // without gaps, and FlatCap ends each band square. With outerRadius 36, bands are 2.52 wide,
  // band 0 is centred at 34.74 and band 5 at 22.14, leaving an inner radius of 20.88.
  const std::array<QColor, 6> bands{QColor(235, 60, 60),  QColor(255, 150, 40),
                                    QColor(255, 225, 60), QColor(90, 200, 80),
                                    QColor(60, 140, 230), QColor(150, 90, 210)};
  const qreal bandWidth = outerRadius * 0.07;
  painter.setBrush(Qt::NoBrush);
  for (size_t band = 0; band < bands.size(); ++band) {
    const qreal radius = outerRadius - (band + 0.5) * bandWidth;
    painter.setPen(QPen(bands[band], bandWidth * 1.05, Qt::SolidLine, Qt::FlatCap));
    // drawArc measures angles in sixteenths of a degree, so a span of 180 * 16 starting at 0 draws
    // the upper half.
    painter.drawArc(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), 0,
                    180 * 16);
  }
}

void DrawWindmill(QPainter& painter, QPointF hub, qreal size) {
  // The tower tapers from 0.44 * size at the hub to 0.64 * size at 1.1 * size below it, and a red
  // cap sits above the hub.
  const QColor stone(240, 235, 225);
  painter.setBrush(stone);
  painter.setPen(OutlinePen(stone, 0.4));
  painter.drawPolygon(QPolygonF{hub + QPointF(-size * 0.22, 0), hub + QPointF(size * 0.22, 0),
                                hub + QPointF(size * 0.32, size * 1.1),
                                hub + QPointF(-size * 0.32, size * 1.1)});
  painter.setBrush(QColor(200, 70, 60));
  painter.drawPolygon(QPolygonF{hub + QPointF(-size * 0.3, size * 0.05),
                                hub + QPointF(0, -size * 0.3),
                                hub + QPointF(size * 0.3, size * 0.05)});
  // The sails are drawn with the origin moved to the hub and turned 20 degrees. Each rectangle
  // starts 0.05 * size from the hub, and rotate(90) sets up the next. restore undoes the
  // translation and all the rotations before the hub boss is drawn.
  painter.save();
  painter.translate(hub);
  painter.rotate(20);
  painter.setBrush(QColor(255, 250, 235));
  painter.setPen(OutlinePen(QColor(150, 120, 90), 0.3));
  for (int sail = 0; sail < 4; ++sail) {
    painter.drawRect(QRectF(size * 0.05, -size * 0.12, size * 0.8, size * 0.24));
    painter.rotate(90);
  }
  painter.restore();
  painter.setBrush(QColor(150, 120, 90));
  painter.drawEllipse(hub, size * 0.08, size * 0.08);
}

void DrawRoofAndChimney(QPainter& painter, const QRectF& walls) {
  // The chimney comes first so the roof hides its base. It spans 0.75 to 0.25 of the wall height
  // above the wall top, while the roof line over its left edge is only 0.4 above. With walls
  // (37,76,28,24), the chimney runs from y 58 to 70 and the roof there is at 66.4. The small cloud
  // beside it is smoke.
  const qreal overhang = walls.width() * 0.1;
  const QRectF chimney(walls.right() - walls.width() * 0.3, walls.top() - walls.height() * 0.75,
                       walls.width() * 0.12, walls.height() * 0.5);
  painter.setBrush(QColor(170, 90, 70));
  painter.setPen(OutlinePen(QColor(170, 90, 70)));
  painter.drawRect(chimney);
  DrawCloud(painter, chimney.topLeft() + QPointF(chimney.width() * 2, -5), 10);
  const QColor tiles(220, 60, 55);
  painter.setBrush(tiles);
  painter.setPen(OutlinePen(tiles));
  painter.drawPolygon(QPolygonF{walls.topLeft() + QPointF(-overhang, 0),
                                QPointF(walls.center().x(), walls.top() - walls.height() * 0.6),
                                walls.topRight() + QPointF(overhang, 0)});
}

void DrawWindow(QPainter& painter, const QRectF& frame) {
  // The pane gets a white frame and a cross of glazing bars through its centre.
  painter.setBrush(QColor(130, 200, 255));
  painter.setPen(QPen(Qt::white, 0.8));
  painter.drawRect(frame);
  painter.drawLine(QPointF(frame.center().x(), frame.top()),
                   QPointF(frame.center().x(), frame.bottom()));
  painter.drawLine(QPointF(frame.left(), frame.center().y()),
                   QPointF(frame.right(), frame.center().y()));
}

void DrawCottage(QPainter& painter, const QRectF& walls) {
  // The roof precedes the walls so the wall covers the roof's base edge. Other parts are placed in
  // units of a tenth of the wall width: windows sit one unit in from each side, and the door is
  // 2.6 by 4.5 units, centred on the bottom. For 28-wide walls, the unit is 2.8 and the door is
  // 7.28 by 12.6.
  DrawRoofAndChimney(painter, walls);
  const QColor plaster(255, 225, 120);
  painter.setBrush(plaster);
  painter.setPen(OutlinePen(plaster));
  painter.drawRect(walls);
  const qreal unit = walls.width() / 10;
  DrawWindow(painter,
             QRectF(walls.left() + unit, walls.top() + unit * 1.2, unit * 2.4, unit * 2.2));
  DrawWindow(painter,
             QRectF(walls.right() - unit * 3.4, walls.top() + unit * 1.2, unit * 2.4, unit * 2.2));
  const QRectF door(walls.center().x() - unit * 1.3, walls.bottom() - unit * 4.5, unit * 2.6,
                    unit * 4.5);
  painter.setBrush(QColor(60, 150, 90));
  painter.setPen(OutlinePen(QColor(60, 150, 90)));
  painter.drawRoundedRect(door, unit * 0.6, unit * 0.6);
  painter.setBrush(QColor(255, 210, 60));
  painter.drawEllipse(door.center() + QPointF(unit * 0.7, unit * 0.4), unit * 0.25, unit * 0.25);
}

void DrawPath(QPainter& painter, QPointF door, qreal height) {
  // The footpath is 5 wide at the door, then curves left and widens to 20 (door.x - 16 to door.x +
  // 4) at y == height. It is drawn before the cottage so the wall's outline lies over its top end.
  QPainterPath path(door + QPointF(-2.5, 0));
  path.cubicTo(door.x() - 4, door.y() + 12, door.x() - 14, height - 18, door.x() - 16, height);
  path.lineTo(door.x() + 4, height);
  path.cubicTo(door.x() + 2, height - 18, door.x() + 4, door.y() + 12, door.x() + 2.5, door.y());
  painter.setBrush(QColor(230, 200, 150));
  painter.setPen(OutlinePen(QColor(230, 200, 150), 0.4));
  painter.drawPath(path);
}

void DrawFence(QPainter& painter, qreal fromX, qreal toX, qreal y) {
  // A rail 1.2 tall sits at y + 2, and pointed pickets 2 wide and 6 tall follow every 3.5 units,
  // in front of the rail. The loop stops before a picket would pass toX: from 2 to 40, pickets sit
  // at 2, 5.5, ... 37, eleven in all.
  const QColor wood(255, 250, 240);
  painter.setBrush(wood);
  painter.setPen(OutlinePen(QColor(200, 180, 150), 0.35));
  painter.drawRect(QRectF(fromX, y + 2, toX - fromX, 1.2));
  for (qreal x = fromX; x + 2 <= toX; x += 3.5)
    painter.drawPolygon(
        QPolygonF{{x, y + 6}, {x, y + 0.8}, {x + 1, y}, {x + 2, y + 0.8}, {x + 2, y + 6}});
}

void DrawApples(QPainter& painter, QPointF crownCentre, qreal crownRadius) {
  // Offsets are fractions of the crown radius, so the apples scale with the crown; the caller
  // passes the same centre and radius it gave DrawRoundTree.
  const std::array<QPointF, 6> offsets{QPointF(-0.5, -0.4), QPointF(0.2, -0.7),
                                       QPointF(0.5, 0.1),   QPointF(-0.2, 0.2),
                                       QPointF(-0.7, 0.45), QPointF(0.75, 0.5)};
  painter.setBrush(QColor(230, 40, 40));
  painter.setPen(OutlinePen(QColor(230, 40, 40), 0.3));
  for (const QPointF& offset : offsets)
    painter.drawEllipse(crownCentre + offset * crownRadius, crownRadius * 0.1, crownRadius * 0.1);
}

void DrawDuck(QPainter& painter, QPointF body) {
  // This draws a fixed-size duck facing right: body, head up and to the right, orange beak and
  // black eye.
  painter.setBrush(Qt::white);
  painter.setPen(OutlinePen(QColor(200, 200, 200), 0.35));
  painter.drawEllipse(body, 3, 1.8);
  painter.drawEllipse(body + QPointF(2.4, -2.4), 1.4, 1.4);
  painter.setBrush(QColor(255, 150, 30));
  painter.setPen(Qt::NoPen);
  painter.drawPolygon(
      QPolygonF{body + QPointF(3.6, -2.7), body + QPointF(5.2, -2.2), body + QPointF(3.6, -1.9)});
  painter.setBrush(Qt::black);
  painter.drawEllipse(body + QPointF(2.8, -2.8), 0.3, 0.3);
}

void DrawMushroom(QPainter& painter, QPointF base, qreal size) {
  // The stem is 0.4 * size wide and 0.7 * size tall. The cap is a cubic dome between ±0.65 * size
  // at 0.6 * size above the base, closed flat underneath, with spots placed as fractions of size.
  painter.setBrush(QColor(255, 245, 225));
  painter.setPen(OutlinePen(QColor(220, 200, 170), 0.3));
  painter.drawRoundedRect(
      QRectF(base.x() - size * 0.2, base.y() - size * 0.7, size * 0.4, size * 0.7), size * 0.1,
      size * 0.1);
  QPainterPath cap(base + QPointF(-size * 0.65, -size * 0.6));
  cap.cubicTo(base + QPointF(-size * 0.6, -size * 1.5), base + QPointF(size * 0.6, -size * 1.5),
              base + QPointF(size * 0.65, -size * 0.6));
  cap.closeSubpath();
  painter.setBrush(QColor(230, 45, 45));
  painter.setPen(OutlinePen(QColor(230, 45, 45), 0.3));
  painter.drawPath(cap);
  painter.setBrush(Qt::white);
  painter.setPen(Qt::NoPen);
  for (const QPointF spot : {QPointF(-0.3, -0.85), QPointF(0.15, -1.05), QPointF(0.35, -0.75)})
    painter.drawEllipse(base + spot * size, size * 0.1, size * 0.1);
}

void DrawPond(QPainter& painter, QPointF centre) {
  // The gradient radius 14 matches the ellipse's half-width, so the water darkens toward the rim.
  // The left-edge reeds lean left, with tops at -7 - 0.2 * x: x -13 reaches -4.4 and x -10 reaches
  // -5. The duck floats just right of centre.
  QRadialGradient water(centre, 14);
  water.setColorAt(0, QColor(140, 210, 255));
  water.setColorAt(1, QColor(50, 130, 220));
  painter.setBrush(water);
  painter.setPen(QPen(QColor(120, 100, 70), 0.6));
  painter.drawEllipse(centre, 14, 6);
  painter.setPen(QPen(QColor(60, 130, 50), 0.7, Qt::SolidLine, Qt::RoundCap));
  for (qreal x : {-13.0, -11.5, -10.0})
    painter.drawLine(centre + QPointF(x, 0), centre + QPointF(x - 1, -7 + x * -0.2));
  DrawDuck(painter, centre + QPointF(2, 0.5));
}

void ScatterFlowers(QPainter& painter, qreal top, qreal height) {
  // Forty flowers are scattered from x 2 to 98, between top and 2 units above the bottom, cycling
  // through the four colours in order. The SceneRandom is built here with a constant seed.
  constexpr int kFlowers = 40;
  const std::array<QColor, 4> colours{QColor(255, 90, 130), QColor(255, 255, 255),
                                      QColor(170, 110, 240), QColor(255, 140, 40)};
  SceneRandom random(20240611);
  for (int index = 0; index < kFlowers; ++index) {
    const QPointF spot = random.PointIn(QRectF(QPointF(2, top), QPointF(98, height - 2)));
    DrawFlower(painter, spot, 1.3, colours[index % colours.size()]);
  }
}

}  // namespace

void PaintMeadowScene(QPainter& painter, qreal sceneHeight) {
  // The stops end at 0.45, and QGradient's default padding keeps the last colour for the rest of
  // the sky.
  FillVerticalGradient(painter, QRectF(0, 0, kSceneWidth, sceneHeight),
                       {{0, QColor(70, 160, 240)}, {0.45, QColor(190, 230, 255)}});
  // Painting runs back to front. The rainbow precedes the hills that cover its ends, the windmill
  // sits between its own hill and the nearer ones, the apples follow their tree, and the path
  // precedes the cottage.
  DrawRainbow(painter, {46, 66}, 36);
  DrawSun(painter, {84, 17}, 9);
  DrawCloud(painter, {18, 18}, 26);
  DrawBird(painter, {49, 20}, 6);
  DrawBird(painter, {57, 25}, 5);
  DrawHill(painter, {82, 64}, 45, 40, QColor(110, 190, 80));
  DrawWindmill(painter, {84, 58}, 12);
  DrawHill(painter, {18, 62}, 60, 45, QColor(120, 200, 70));
  DrawHill(painter, {50, 94}, 110, 80, QColor(90, 180, 60));
  DrawRoundTree(painter, {15, 70}, 14, 110);
  DrawApples(painter, {15, 70}, 14);
  const QRectF walls(37, 76, 28, 24);
  DrawPath(painter, {walls.center().x(), walls.bottom()}, sceneHeight);
  DrawCottage(painter, walls);
  ScatterFlowers(painter, 104, sceneHeight);
  DrawFence(painter, 2, 40, 118);
  DrawPond(painter, {80, 126});
  DrawMushroom(painter, {56, 134}, 5);
  DrawMushroom(painter, {61, 137}, 3.5);
}

}  // namespace artwork
