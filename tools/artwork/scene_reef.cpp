// A coral reef: tropical fish, a turtle and a jellyfish above a sandy floor
// with corals, seaweed and a starfish.
#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>
#include <array>

#include "scene_painting.h"
#include "scenes.h"

namespace artwork {
namespace {

// How one kind of fish looks. stripeCount sets how many stripes DrawFishStripes paints, so a fish
// with a count of 0 never uses its stripes colour; the yellow fish passes a default QColor() for
// that reason.
struct FishLook {
  QColor body;
  QColor fins;
  QColor stripes;
  int stripeCount;
  qreal depthRatio;  // body height as a fraction of its length
};

// The body in the fish's own frame, nose at (half, 0) pointing right and tail joint at
// (-0.65·half, 0). Each cubic's middle lies 3/4 of the way to its control points, so the body
// bulges 0.5625·depth above and below the axis.
QPainterPath FishBody(qreal half, qreal depth) {
  QPainterPath body(QPointF(half, 0));
  body.cubicTo(half * 0.5, -depth * 0.75, -half * 0.5, -depth * 0.75, -half * 0.65, 0);
  body.cubicTo(-half * 0.5, depth * 0.75, half * 0.5, depth * 0.75, half, 0);
  return body;
}

// Drawn before the body, so the body covers the roots of the tail and the dorsal fin. The tail
// runs from -0.55·half back to -half, and the pen width scales with the fish.
void DrawFishFins(QPainter& painter, qreal half, qreal depth, const QColor& colour) {
  painter.setBrush(colour);
  painter.setPen(OutlinePen(colour, half * 0.04));
  painter.drawPolygon(
      QPolygonF{{-half * 0.55, 0}, {-half, -depth * 0.5}, {-half * 0.85, 0}, {-half, depth * 0.5}});
  QPainterPath dorsal(QPointF(half * 0.2, -depth * 0.5));
  dorsal.quadTo(-half * 0.1, -depth * 0.95, -half * 0.45, -depth * 0.35);
  dorsal.closeSubpath();
  painter.drawPath(dorsal);
}

// The clip keeps the stripes inside the body outline, and the rectangles are 2·half tall so they
// cover any depth. Stripe k sits at half·(0.45 − 0.45k): 0.45, 0 and −0.45 of half. A fourth
// stripe would land at −0.9·half, behind the tail joint at −0.65·half, and be clipped away.
void DrawFishStripes(QPainter& painter, const QPainterPath& body, qreal half,
                     const FishLook& look) {
  painter.save();
  painter.setClipPath(body);
  painter.setBrush(look.stripes);
  painter.setPen(QPen(QColor(40, 40, 40), half * 0.04));
  for (int stripe = 0; stripe < look.stripeCount; ++stripe) {
    const qreal x = half * (0.45 - stripe * 0.45);
    painter.drawRect(QRectF(x - half * 0.09, -half, half * 0.18, 2 * half));
  }
  // Undoes the clip, so the eye and any later drawing are not limited to the body.
  painter.restore();
}

void DrawFishEye(QPainter& painter, qreal half, qreal depth) {
  // Placed near the nose. The pupil is nudged 0.03·half forward so the fish looks where it swims.
  const QPointF eye(half * 0.55, -depth * 0.12);
  painter.setBrush(Qt::white);
  painter.setPen(QPen(QColor(40, 40, 40), half * 0.03));
  painter.drawEllipse(eye, half * 0.13, half * 0.13);
  painter.setBrush(QColor(20, 20, 40));
  painter.drawEllipse(eye + QPointF(half * 0.03, 0), half * 0.07, half * 0.07);
}

void DrawFish(QPainter& painter, QPointF centre, qreal length, const FishLook& look,
              bool facingLeft) {
  // For example, length 20 and depthRatio 0.8 give half 10 and depth 16.
  const qreal half = length / 2;
  const qreal depth = length * look.depthRatio;
  painter.save();
  painter.translate(centre);
  // All the parts are drawn nose-right in local coordinates. Mirroring x here is what turns a fish
  // to face left, and save/restore keeps that mirror from leaking into later drawing.
  painter.scale(facingLeft ? -1 : 1, 1);
  DrawFishFins(painter, half, depth, look.fins);
  const QPainterPath body = FishBody(half, depth);
  // The gradient runs top to bottom over the body, lighter on the back.
  QLinearGradient sheen(0, -depth / 2, 0, depth / 2);
  sheen.setColorAt(0, look.body.lighter(130));
  sheen.setColorAt(1, look.body);
  painter.setBrush(sheen);
  painter.setPen(OutlinePen(look.body, half * 0.05));
  painter.drawPath(body);
  // Stripes and eye come after the body fill so they sit on top of it.
  DrawFishStripes(painter, body, half, look);
  DrawFishEye(painter, half, depth);
  painter.restore();
}

void DrawFishSchool(QPainter& painter, QPointF leader) {
  const FishLook minnow{QColor(90, 170, 255), QColor(60, 120, 220), QColor(255, 255, 255), 0, 0.45};
  // Offsets from the leader. All are at x ≤ 0 and the minnows face right, so the school trails
  // behind and to either side of the leader.
  const std::array<QPointF, 5> places{QPointF(0, 0), QPointF(-9, -6), QPointF(-8, 6),
                                      QPointF(-17, 0), QPointF(-16, 11)};
  for (const QPointF& place : places) DrawFish(painter, leader + place, 8, minnow, false);
}

void DrawTurtle(QPainter& painter, QPointF centre, qreal size) {
  const QColor skin(120, 200, 110);
  painter.save();
  painter.translate(centre);
  // In Qt's y-down frame a negative angle turns counter-clockwise, so the turtle swims slightly
  // upward.
  painter.rotate(-12);
  painter.setBrush(skin);
  painter.setPen(OutlinePen(skin, 0.4));
  for (const QPointF flipper :
       {QPointF(0.25, -0.45), QPointF(0.25, 0.45), QPointF(-0.35, -0.35), QPointF(-0.35, 0.35)}) {
    painter.save();
    painter.translate(flipper * size);
    painter.rotate(flipper.y() * (flipper.x() > 0 ? -80 : 80));
    painter.drawEllipse(QPointF(0, 0), size * 0.24, size * 0.09);
    painter.restore();
  }
  // Head and eye come before the shell, which is drawn over the flipper roots and the neck.
  painter.drawEllipse(QPointF(size * 0.55, 0), size * 0.14, size * 0.12);
  painter.setBrush(QColor(20, 20, 40));
  painter.drawEllipse(QPointF(size * 0.6, -size * 0.04), size * 0.025, size * 0.025);
  const QColor shell(60, 140, 70);
  painter.setBrush(shell);
  painter.setPen(OutlinePen(shell, 0.5));
  painter.drawEllipse(QPointF(0, 0), size * 0.45, size * 0.32);
  painter.setBrush(QColor(150, 200, 90));
  painter.setPen(Qt::NoPen);
  for (const QPointF plate :
       {QPointF(0, 0), QPointF(-0.24, 0), QPointF(0.24, 0), QPointF(0, -0.18), QPointF(0, 0.18)})
    painter.drawEllipse(plate * size, size * 0.09, size * 0.07);
  painter.restore();
}

void DrawJellyfish(QPainter& painter, QPointF top, qreal width) {
  const qreal half = width / 2;
  painter.setPen(QPen(QColor(245, 120, 190), 1.0, Qt::SolidLine, Qt::RoundCap));
  painter.setBrush(Qt::NoBrush);
  // Five tentacles, 0.35·half apart, from −0.7·half to +0.7·half around top.x. They are drawn
  // before the dome so it covers their upper ends.
  for (int tentacle = 0; tentacle < 5; ++tentacle) {
    const qreal x = top.x() - half * 0.7 + tentacle * half * 0.35;
    QPainterPath wave(QPointF(x, top.y() + half * 0.8));
    wave.cubicTo(x - 2, top.y() + width * 0.8, x + 2, top.y() + width * 1.1, x,
                 top.y() + width * 1.4);
    painter.drawPath(wave);
  }
  QRadialGradient glow(top + QPointF(-half * 0.3, half * 0.3), width);
  glow.setColorAt(0, QColor(255, 220, 240));
  glow.setColorAt(1, QColor(240, 90, 170));
  painter.setBrush(glow);
  painter.setPen(OutlinePen(QColor(240, 90, 170), 0.5));
  // The dome's control points sit 0.3·half above top and its ends sit 0.9·half below it. The
  // cubic's middle, (0.9 − 0.9 − 0.9 + 0.9)/8, lands exactly on top.y. closeSubpath then gives it
  // a flat underside.
  QPainterPath dome(QPointF(top.x() - half, top.y() + half * 0.9));
  dome.cubicTo(top.x() - half, top.y() - half * 0.3, top.x() + half, top.y() - half * 0.3,
               top.x() + half, top.y() + half * 0.9);
  dome.closeSubpath();
  painter.drawPath(dome);
  painter.setBrush(QColor(60, 20, 60));
  painter.setPen(Qt::NoPen);
  painter.drawEllipse(top + QPointF(-half * 0.3, half * 0.45), 0.7, 0.9);
  painter.drawEllipse(top + QPointF(half * 0.3, half * 0.45), 0.7, 0.9);
}

void DrawCoralBranch(QPainter& painter, QPointF start, qreal angle, qreal length, qreal width,
                     int depth) {
  // One segment per call, then two shorter, thinner branches turned −28° and +24°. depth must be
  // zero or more. From depth 4 this draws 1+2+4+8+16 = 31 segments; the first is 11 long, and its
  // children are 7.92 and 7.48.
  const qreal radians = qDegreesToRadians(angle);
  const QPointF end = start + QPointF(qCos(radians), qSin(radians)) * length;
  painter.setPen(QPen(QColor(240, 80, 70), width, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(start, end);
  // Leaves: the recursion stops after drawing this segment.
  if (depth == 0) return;
  DrawCoralBranch(painter, end, angle - 28, length * 0.72, width * 0.75, depth - 1);
  DrawCoralBranch(painter, end, angle + 24, length * 0.68, width * 0.75, depth - 1);
}

void DrawSeaweed(QPainter& painter, QPointF root, qreal height, const QColor& colour) {
  QPainterPath strand(root);
  // An S-curve rising height units, with its tip 1 unit left of the root. With no brush, the open
  // path is only stroked.
  strand.cubicTo(root + QPointF(-4, -height * 0.3), root + QPointF(4, -height * 0.6),
                 root + QPointF(-1, -height));
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(colour, 2.2, Qt::SolidLine, Qt::RoundCap));
  painter.drawPath(strand);
}

void DrawBrainCoral(QPainter& painter, QPointF base, qreal radius) {
  QPainterPath dome(base + QPointF(-radius, 0));
  // arcTo starts at 180° (the left edge) and sweeps −180° clockwise over the top, so the dome
  // stands above base; closeSubpath draws the flat bottom.
  dome.arcTo(QRectF(base.x() - radius, base.y() - radius, 2 * radius, 2 * radius), 180, -180);
  dome.closeSubpath();
  painter.setBrush(QColor(255, 150, 190));
  painter.setPen(OutlinePen(QColor(255, 150, 190), 0.5));
  painter.drawPath(dome);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(215, 90, 140), 0.5));
  // drawArc takes sixteenths of a degree, unlike arcTo, hence 180·16 for the two upper half-rings.
  for (qreal fraction : {0.35, 0.65})
    painter.drawArc(QRectF(base.x() - radius * fraction, base.y() - radius * fraction,
                           2 * radius * fraction, 2 * radius * fraction),
                    0, 180 * 16);
}

void DrawScallop(QPainter& painter, QPointF hinge, qreal size) {
  const QColor peach(255, 200, 170);
  QPainterPath shell(hinge);
  // The path starts at the hinge, so arcTo first draws a line out to the 30° point, then the 120°
  // arc; closing it returns to the hinge and makes a fan.
  shell.arcTo(QRectF(hinge.x() - size, hinge.y() - size, 2 * size, 2 * size), 30, 120);
  shell.closeSubpath();
  painter.setBrush(peach);
  painter.setPen(OutlinePen(peach, 0.4));
  painter.drawPath(shell);
  for (int ridge = 1; ridge < 5; ++ridge) {
    // Ridges at 54°, 78°, 102° and 126°, inside the 30–150° fan. Sine is negated because y grows
    // downward.
    const qreal radians = qDegreesToRadians(30.0 + ridge * 24.0);
    painter.drawLine(hinge, hinge + QPointF(qCos(radians), -qSin(radians)) * size * 0.95);
  }
}

void DrawStarfish(QPainter& painter, QPointF centre, qreal radius) {
  DrawStar(painter, centre, radius, QColor(255, 140, 40));
  painter.setBrush(QColor(255, 220, 150));
  painter.setPen(Qt::NoPen);
  for (int arm = 0; arm < 5; ++arm) {
    // One dot per 72°, starting straight up at −90°, halfway out along the radius.
    const qreal radians = qDegreesToRadians(-90.0 + arm * 72.0);
    painter.drawEllipse(centre + QPointF(qCos(radians), qSin(radians)) * radius * 0.5,
                        radius * 0.08, radius * 0.08);
  }
}

void DrawBubbles(QPainter& painter, QPointF bottom, int count) {
  painter.setBrush(QColor(255, 255, 255, 60));
  painter.setPen(QPen(QColor(255, 255, 255, 200), 0.4));
  for (int bubble = 0; bubble < count; ++bubble) {
    // Bubbles rise 4 units apart and grow 0.35 each, alternating 1.5 sideways. With count 5, radii
    // run from 0.8 to 2.2 and the top bubble is 16 above bottom.
    const qreal radius = 0.8 + bubble * 0.35;
    painter.drawEllipse(bottom + QPointF((bubble % 2) * 1.5, -bubble * 4.0), radius, radius);
  }
}

void PaintWater(QPainter& painter, qreal height) {
  FillVerticalGradient(
      painter, QRectF(0, 0, kSceneWidth, height),
      {{0, QColor(120, 230, 240)}, {0.45, QColor(30, 150, 215)}, {1, QColor(15, 70, 165)}});
  // The light shafts fade to fully transparent at 0.8 of the height. Each slants right, 10 wide at
  // the surface and 16 wide where it ends.
  QLinearGradient fade(0, 0, 0, height * 0.8);
  fade.setColorAt(0, QColor(255, 255, 255, 45));
  fade.setColorAt(1, QColor(255, 255, 255, 0));
  painter.setPen(Qt::NoPen);
  painter.setBrush(fade);
  for (qreal x : {8.0, 38.0, 70.0})
    painter.drawPolygon(
        QPolygonF{{x, 0}, {x + 10, 0}, {x + 30, height * 0.8}, {x + 14, height * 0.8}});
  QPainterPath surface(QPointF(0, 0));
  // Ten quad segments, each 10 wide, dipping to 5 and ending at 2.5. Filling closes the path back
  // to (0,0), giving a pale wavy band. The pen is still NoPen from the shafts.
  for (qreal x = 0; x < kSceneWidth; x += 10) surface.quadTo(x + 5, 5, x + 10, 2.5);
  surface.lineTo(kSceneWidth, 0);
  painter.setBrush(QColor(210, 250, 255));
  painter.drawPath(surface);
}

void PaintSeabed(QPainter& painter, qreal height) {
  // The sand line sits at fixed y 108–120 and only sceneHeight moves the bottom. The floor shows
  // only when the scene is taller than that line.
  QPainterPath sand(QPointF(0, 114));
  sand.cubicTo(25, 108, 60, 120, kSceneWidth, 111);
  sand.lineTo(kSceneWidth, height);
  sand.lineTo(0, height);
  QLinearGradient shade(0, 108, 0, height);
  shade.setColorAt(0, QColor(250, 225, 160));
  shade.setColorAt(1, QColor(220, 180, 110));
  painter.setBrush(shade);
  painter.setPen(OutlinePen(QColor(250, 225, 160), 0.5));
  painter.drawPath(sand);
}

}  // namespace

void PaintReefScene(QPainter& painter, qreal sceneHeight) {
  // Painted back to front: water, the swimmers and bubbles, then the seabed, then what sits on it.
  // Each later item covers the earlier ones.
  PaintWater(painter, sceneHeight);
  DrawFish(painter, {17, 26}, 20, {QColor(255, 220, 30), QColor(255, 190, 20), QColor(), 0, 0.8},
           false);
  DrawTurtle(painter, {51, 26}, 26);
  DrawJellyfish(painter, {84, 14}, 13);
  DrawFish(painter, {18, 71}, 27, {QColor(255, 120, 20), QColor(255, 140, 40), Qt::white, 3, 0.5},
           false);
  DrawFishSchool(painter, {58, 68});
  DrawFish(painter, {83, 71}, 25,
           {QColor(150, 90, 220), QColor(255, 210, 60), QColor(255, 230, 90), 2, 0.9}, true);
  DrawBubbles(painter, {36, 62}, 5);
  PaintSeabed(painter, sceneHeight);
  DrawCoralBranch(painter, {16, 132}, -90, 11, 3.4, 4);
  DrawStarfish(painter, {44, 128}, 7);
  DrawScallop(painter, {59, 134}, 6);
  // Heights fall 1.5 per unit of x: 30, 22.5 and 15.
  for (const qreal x : {72.0, 77.0, 82.0})
    DrawSeaweed(painter, {x, 134}, 30 - (x - 72) * 1.5, QColor(40, 170, 90));
  DrawBrainCoral(painter, {89, 132}, 8);
  DrawBubbles(painter, {92, 115}, 4);
}

}  // namespace artwork
