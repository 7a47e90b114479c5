// A fairy-tale castle under a starry night sky with a crescent moon, a
// shooting star, fir trees, fireflies and a moonlit lake.
#include <QLinearGradient>
#include <QRadialGradient>

#include "scene_painting.h"
#include "scenes.h"

namespace artwork {
namespace {

const QColor kStone(205, 190, 235);
const QColor kLamplight(255, 215, 90);

void ScatterStars(QPainter& painter, qreal bottom) {
  // Stars land between the top and bottom (110 here); the hills and ground painted afterwards
  // cover any that fall behind them. The SceneRandom is built locally with a constant seed.
  constexpr int kStars = 70;
  SceneRandom random(1789);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 255, 230));
  for (int star = 0; star < kStars; ++star) {
    const QPointF spot = random.PointIn(QRectF(QPointF(0, 0), QPointF(kSceneWidth, bottom)));
    const qreal radius = random.Between(0.25, 0.7);
    painter.drawEllipse(spot, radius, radius);
  }
}

void DrawShootingStar(QPainter& painter, QPointF head, QPointF tail) {
  // The gradient runs from tail to head, so the stroke fades from fully transparent at the tail to
  // nearly opaque at the head, where a star is drawn on top.
  QLinearGradient trail(tail, head);
  trail.setColorAt(0, QColor(255, 255, 255, 0));
  trail.setColorAt(1, QColor(255, 250, 200, 230));
  painter.setPen(QPen(QBrush(trail), 1.6, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(tail, head);
  DrawStar(painter, head, 3.2, QColor(255, 240, 150));
}

void DrawCrescentMoon(QPainter& painter, QPointF centre, qreal radius) {
  // A soft halo twice the radius is painted first. The crescent is the disc minus a smaller circle
  // shifted 0.5 * radius right and 0.25 * radius up, which leaves the lit edge on the left. With
  // radius 12 at (80,20), the bite is centred at (86,17) with radius 10.2.
  QRadialGradient halo(centre, radius * 2);
  halo.setColorAt(0, QColor(255, 250, 200, 90));
  halo.setColorAt(1, QColor(255, 250, 200, 0));
  painter.setPen(Qt::NoPen);
  painter.setBrush(halo);
  painter.drawEllipse(centre, radius * 2, radius * 2);
  QPainterPath disc;
  disc.addEllipse(centre, radius, radius);
  QPainterPath bite;
  bite.addEllipse(centre + QPointF(radius * 0.5, -radius * 0.25), radius * 0.85, radius * 0.85);
  painter.setBrush(QColor(255, 235, 120));
  painter.setPen(OutlinePen(QColor(255, 235, 120), 0.5));
  painter.drawPath(disc.subtracted(bite));
}

void DrawArchedWindow(QPainter& painter, const QRectF& frame) {
  // The straight sides stop width / 2 below the top, where a semicircle of diameter width closes
  // the arch, so the frame must be at least half as tall as it is wide. For QRectF(25,100,5,8),
  // the sides end at y 102.5 and the arch peaks at 100.
  QPainterPath arch(frame.bottomLeft());
  arch.lineTo(frame.left(), frame.top() + frame.width() / 2);
  arch.arcTo(QRectF(frame.left(), frame.top(), frame.width(), frame.width()), 180, -180);
  arch.lineTo(frame.bottomRight());
  arch.closeSubpath();
  painter.setBrush(kLamplight);
  painter.setPen(QPen(QColor(110, 80, 140), 0.5));
  painter.drawPath(arch);
}

void DrawFlag(QPainter& painter, QPointF poleFoot, qreal size, const QColor& colour) {
  // The pole rises size units from poleFoot, and the triangular pennant hangs from its top, 0.4 *
  // size tall with its tip 0.8 * size to the right.
  const QPointF poleTop = poleFoot - QPointF(0, size);
  painter.setPen(QPen(QColor(90, 70, 60), size * 0.08));
  painter.drawLine(poleFoot, poleTop);
  painter.setBrush(colour);
  painter.setPen(OutlinePen(colour, size * 0.05));
  painter.drawPolygon(QPolygonF{poleTop, poleTop + QPointF(size * 0.8, size * 0.2),
                                poleTop + QPointF(0, size * 0.4)});
}

void DrawTower(QPainter& painter, const QRectF& body, qreal roofHeight, const QColor& roofColour) {
  // The stone body is drawn first, then a roof overhanging by 15% of the body width on each side,
  // then a flag on the apex and one arched window. For body (39,54,22,50) with roofHeight 24, the
  // apex is at (50,30), the pole reaches y 18, and the window is 6.6 by 11.22 from y 61.7.
  painter.setBrush(kStone);
  painter.setPen(OutlinePen(kStone));
  painter.drawRect(body);
  const qreal overhang = body.width() * 0.15;
  const QPointF apex(body.center().x(), body.top() - roofHeight);
  // This horizontal gradient ignores y; it lightens the left side of the roof and darkens the
  // right.
  QLinearGradient shade(body.left(), 0, body.right(), 0);
  shade.setColorAt(0, roofColour.lighter(130));
  shade.setColorAt(1, roofColour.darker(115));
  painter.setBrush(shade);
  painter.setPen(OutlinePen(roofColour));
  painter.drawPolygon(QPolygonF{body.topLeft() + QPointF(-overhang, 0), apex,
                                body.topRight() + QPointF(overhang, 0)});
  DrawFlag(painter, apex, roofHeight * 0.5, roofColour.lighter(150));
  const qreal windowWidth = body.width() * 0.3;
  DrawArchedWindow(painter,
                   QRectF(body.center().x() - windowWidth / 2, body.top() + body.width() * 0.35,
                          windowWidth, windowWidth * 1.7));
}

void DrawBattlements(QPainter& painter, const QRectF& wall) {
  // The wall is split into kMerlons equal steps, and every even step gets a merlon. Thirteen steps
  // give 7 merlons, and an odd count puts the first and last flush with the wall ends. Each merlon
  // reaches 0.5 into the wall so no seam shows once the wall is drawn over it.
  constexpr int kMerlons = 13;
  const qreal step = wall.width() / kMerlons;
  painter.setBrush(kStone);
  painter.setPen(OutlinePen(kStone));
  for (int merlon = 0; merlon < kMerlons; merlon += 2)
    painter.drawRect(
        QRectF(wall.left() + merlon * step, wall.top() - step * 0.8, step, step * 0.8 + 0.5));
}

void DrawGate(QPainter& painter, const QRectF& doorway, qreal bridgeBottom) {
  // The drawbridge comes first: a trapezoid from the doorway sill, widening by 3 on each side down
  // to bridgeBottom. Then come the dark arched opening and portcullis bars every 2.5 units,
  // clipped to the arch so they follow its curve. save and restore keep that clip to the bars
  // alone.
  const QColor planks(150, 100, 60);
  painter.setBrush(planks);
  painter.setPen(OutlinePen(planks));
  painter.drawPolygon(QPolygonF{doorway.bottomLeft(), doorway.bottomRight(),
                                QPointF(doorway.right() + 3, bridgeBottom),
                                QPointF(doorway.left() - 3, bridgeBottom)});
  QPainterPath arch(doorway.bottomLeft());
  arch.lineTo(doorway.left(), doorway.top() + doorway.width() / 2);
  arch.arcTo(QRectF(doorway.topLeft(), QSizeF(doorway.width(), doorway.width())), 180, -180);
  arch.lineTo(doorway.bottomRight());
  arch.closeSubpath();
  painter.setBrush(QColor(70, 45, 60));
  painter.drawPath(arch);
  painter.save();
  painter.setClipPath(arch);
  painter.setPen(QPen(QColor(200, 170, 110), 0.6));
  for (qreal x = doorway.left() + 2; x < doorway.right(); x += 2.5)
    painter.drawLine(QPointF(x, doorway.top()), QPointF(x, doorway.bottom()));
  painter.restore();
}

void DrawCastle(QPainter& painter) {
  // The battlements precede the wall so the wall hides their overlap. The central tower comes
  // after the side towers and stands over the wall's top, and the gate and two lamplit windows go
  // last on the wall face.
  const QRectF curtainWall(18, 92, 64, 30);
  DrawBattlements(painter, curtainWall);
  painter.setBrush(kStone);
  painter.setPen(OutlinePen(kStone));
  painter.drawRect(curtainWall);
  DrawTower(painter, QRectF(8, 72, 18, 50), 18, QColor(230, 70, 90));
  DrawTower(painter, QRectF(74, 80, 18, 42), 16, QColor(40, 180, 170));
  DrawTower(painter, QRectF(39, 54, 22, 50), 24, QColor(70, 110, 230));
  DrawGate(painter, QRectF(43, 106, 14, 16), 132);
  DrawArchedWindow(painter, QRectF(25, 100, 5, 8));
  DrawArchedWindow(painter, QRectF(70, 100, 5, 8));
}

void DrawFireflies(QPainter& painter, const QRectF& area) {
  // Each glow fades from opaque yellow-green at its spot to transparent at 1.8, the same radius as
  // the circle it fills, so it has no hard edge.
  constexpr int kFireflies = 9;
  SceneRandom random(77);
  painter.setPen(Qt::NoPen);
  for (int firefly = 0; firefly < kFireflies; ++firefly) {
    const QPointF spot = random.PointIn(area);
    QRadialGradient glow(spot, 1.8);
    glow.setColorAt(0, QColor(240, 255, 120));
    glow.setColorAt(1, QColor(240, 255, 120, 0));
    painter.setBrush(glow);
    painter.drawEllipse(spot, 1.8, 1.8);
  }
}

void DrawLake(QPainter& painter, QPointF centre) {
  // The water is an ellipse 32 by 13, and the three glints, given around the origin, are
  // translated to centre. Three reeds stand on the right edge, with tops at -9 + 0.2 * x: x 11
  // ends at -6.8 and x 14 at -6.2.
  painter.setBrush(QColor(40, 50, 130));
  painter.setPen(OutlinePen(QColor(40, 50, 130), 0.5));
  painter.drawEllipse(centre, 16, 6.5);
  painter.setPen(QPen(QColor(255, 235, 120), 0.9, Qt::SolidLine, Qt::RoundCap));
  for (const QLineF& glint :
       {QLineF(-5, -2.5, 2, -2.5), QLineF(-1, 0, 5, 0), QLineF(-3, 2.5, 1, 2.5)})
    painter.drawLine(glint.translated(centre));
  painter.setPen(QPen(QColor(60, 140, 80), 0.7, Qt::SolidLine, Qt::RoundCap));
  for (const qreal x : {11.0, 12.5, 14.0})
    painter.drawLine(centre + QPointF(x, -1), centre + QPointF(x + 0.8, -9 + x * 0.2));
}

void PaintLandscape(QPainter& painter, qreal height) {
  // The two hills come before the ground. The ground's quadratic curve bows the horizon up to 118
  // at its midpoint (120, 116 and 120 weighted 1:2:1), and its fill darkens toward the viewer.
  DrawHill(painter, {20, 112}, 60, 40, QColor(40, 110, 80));
  DrawHill(painter, {82, 116}, 50, 40, QColor(35, 100, 85));
  QPainterPath ground(QPointF(0, 120));
  ground.quadTo(50, 116, kSceneWidth, 120);
  ground.lineTo(kSceneWidth, height);
  ground.lineTo(0, height);
  QLinearGradient shade(0, 116, 0, height);
  shade.setColorAt(0, QColor(60, 140, 80));
  shade.setColorAt(1, QColor(25, 80, 60));
  painter.setBrush(shade);
  painter.setPen(Qt::NoPen);
  painter.drawPath(ground);
}

}  // namespace

void PaintCastleScene(QPainter& painter, qreal sceneHeight) {
  // Painting runs back to front: sky, stars, shooting star, moon, then the landscape that covers
  // low stars, then the castle, pines, fireflies among them, and the lake.
  FillVerticalGradient(
      painter, QRectF(0, 0, kSceneWidth, sceneHeight),
      {{0, QColor(12, 20, 70)}, {0.5, QColor(50, 45, 130)}, {0.8, QColor(130, 80, 160)}});
  ScatterStars(painter, 110);
  DrawShootingStar(painter, {25, 28}, {4, 12});
  DrawStar(painter, {50, 14}, 3, QColor(255, 245, 170));
  DrawStar(painter, {62, 40}, 2.2, QColor(255, 245, 170));
  DrawCrescentMoon(painter, {80, 20}, 12);
  PaintLandscape(painter, sceneHeight);
  DrawCastle(painter);
  DrawPineTree(painter, {8, 120}, 22, QColor(30, 120, 70));
  DrawPineTree(painter, {20, 126}, 16, QColor(40, 140, 80));
  DrawFireflies(painter, QRectF(2, 116, 34, 26));
  DrawLake(painter, {80, 134});
}

}  // namespace artwork
