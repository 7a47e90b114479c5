/*
 * Shared helpers and the entry point that turns a scene function into an image. RenderScene scales
 * an antialiased painter so that kSceneWidth units span the image width, then hands it and the
 * scene height in those units to the scene function, which calls the helpers here back to front.
 * SceneRandom places scattered details, and OutlinePen gives shapes an edge derived from their
 * fill. DrawSun and DrawCloud wrap their transforms in save and restore, while the other drawing
 * helpers leave their last pen and brush on the painter.
 */
#include "scene_painting.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

namespace artwork {

QImage RenderScene(QSize pixelSize, ScenePainter paintScene) {
  // Format_RGB32 has no alpha and a new image's memory is uninitialised, so it is filled white
  // first. The height is passed in scene units: an image 4 * kSceneWidth pixels wide and 720 tall
  // gives a scale of 4 and a height of 180.
  QImage image(pixelSize, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const qreal unitsToPixels = pixelSize.width() / kSceneWidth;
  painter.scale(unitsToPixels, unitsToPixels);
  paintScene(painter, pixelSize.height() / unitsToPixels);
  return image;
}

qreal SceneRandom::Between(qreal low, qreal high) {
  constexpr qreal kEngineRange = 4294967296.0;
  // Dividing by 2^32 maps a 32-bit engine output into [0, 1), which is then stretched onto [low,
  // high); an output of 2^31 lands on the midpoint.
  return low + (high - low) * (engine_() / kEngineRange);
}

QPointF SceneRandom::PointIn(const QRectF& area) {
  // y is drawn before x, and this order fixes which engine output feeds which axis, so swapping
  // the lines would move every scattered point for a given seed.
  const qreal y = Between(area.top(), area.bottom());
  const qreal x = Between(area.left(), area.right());
  return {x, y};
}

QPen OutlinePen(const QColor& fill, qreal width) {
  // The pen is a darker shade of the fill. Round joins and caps keep sharp corners, such as star
  // points and roof apexes, from growing long mitred spikes.
  QPen pen(fill.darker(160), width);
  pen.setJoinStyle(Qt::RoundJoin);
  pen.setCapStyle(Qt::RoundCap);
  return pen;
}

void FillVerticalGradient(QPainter& painter, const QRectF& area, const QGradientStops& stops) {
  // The gradient runs from the area's top edge to its bottom edge, so stop positions are fractions
  // of its height, and the final colour fills past the last stop.
  QLinearGradient gradient(area.topLeft(), area.bottomLeft());
  gradient.setStops(stops);
  painter.fillRect(area, gradient);
}

static void DrawSunRays(QPainter& painter, qreal radius) {
  // Twelve triangles are drawn, each with a base 0.44 * radius wide at 1.15 * radius and a tip at
  // 1.65 * radius. The painter turns 30 degrees after each, a full turn in total. This expects the
  // origin to be at the sun's centre and relies on DrawSun's restore.
  constexpr int kRays = 12;
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 196, 40));
  const QPolygonF ray{
      {-radius * 0.22, -radius * 1.15}, {radius * 0.22, -radius * 1.15}, {0, -radius * 1.65}};
  for (int index = 0; index < kRays; ++index) {
    painter.drawPolygon(ray);
    painter.rotate(360.0 / kRays);
  }
}

void DrawSun(QPainter& painter, QPointF centre, qreal radius) {
  painter.save();
  painter.translate(centre);
  DrawSunRays(painter, radius);
  // The highlight of the glow sits 0.3 * radius up and left of centre and spreads to 1.4 * radius;
  // the rays are already drawn beneath the disc.
  QRadialGradient glow(QPointF(-radius * 0.3, -radius * 0.3), radius * 1.4);
  glow.setColorAt(0, QColor(255, 252, 190));
  glow.setColorAt(1, QColor(255, 165, 20));
  painter.setBrush(glow);
  painter.setPen(OutlinePen(QColor(255, 165, 20)));
  painter.drawEllipse(QPointF(0, 0), radius, radius);
  painter.restore();
}

static QPainterPath CloudOutline(qreal unit) {
  // Four ellipses are merged with WindingFill and simplified so no inner edges get stroked. A
  // rectangle whose bottom is at 2.1 * unit then slices the lower bulges flat; the first puff
  // reaches 2.3 * unit and is cut. The puffs span -5.2 to 5.1 units, about the 10.4 units
  // DrawCloud divides width into.
  QPainterPath puffs;
  puffs.setFillRule(Qt::WindingFill);
  puffs.addEllipse(QPointF(-3.2 * unit, 0.6 * unit), 2.0 * unit, 1.7 * unit);
  puffs.addEllipse(QPointF(-0.9 * unit, -0.7 * unit), 2.7 * unit, 2.5 * unit);
  puffs.addEllipse(QPointF(1.9 * unit, -0.1 * unit), 2.3 * unit, 2.1 * unit);
  puffs.addEllipse(QPointF(3.6 * unit, 0.8 * unit), 1.5 * unit, 1.3 * unit);
  QPainterPath flatBottom;
  flatBottom.addRect(QRectF(-6 * unit, -4 * unit, 12 * unit, 6.1 * unit));
  return puffs.simplified().intersected(flatBottom);
}

void DrawCloud(QPainter& painter, QPointF centre, qreal width) {
  const qreal unit = width / 10.4;
  painter.save();
  painter.translate(centre);
  QLinearGradient shade(0, -3 * unit, 0, 2 * unit);
  shade.setColorAt(0, Qt::white);
  shade.setColorAt(1, QColor(214, 230, 245));
  painter.setBrush(shade);
  painter.setPen(QPen(QColor(170, 195, 225), 0.4));
  painter.drawPath(CloudOutline(unit));
  painter.restore();
}

void DrawStar(QPainter& painter, QPointF centre, qreal radius, const QColor& colour) {
  constexpr int kPoints = 5;
  constexpr qreal kInnerRatio = 0.45;
  QPolygonF star;
  // Ten vertices alternate between radius and 0.45 * radius, 36 degrees apart, starting at -90
  // degrees, which points straight up because y grows downward.
  for (int corner = 0; corner < kPoints * 2; ++corner) {
    const qreal distance = corner % 2 == 0 ? radius : radius * kInnerRatio;
    const qreal angle = qDegreesToRadians(-90.0 + corner * 180.0 / kPoints);
    star << centre + QPointF(distance * qCos(angle), distance * qSin(angle));
  }
  painter.setBrush(colour);
  painter.setPen(OutlinePen(colour, radius * 0.08));
  painter.drawPolygon(star);
}

void DrawBird(QPainter& painter, QPointF centre, qreal span) {
  const qreal half = span / 2;
  // Two quadratic curves meet at centre. The wing tips sit 0.15 * span above it and the control
  // points 0.3 * span above, giving a shallow stroked M with no fill.
  QPainterPath wings(centre + QPointF(-half, -half * 0.3));
  wings.quadTo(centre + QPointF(-half * 0.5, -half * 0.6), centre);
  wings.quadTo(centre + QPointF(half * 0.5, -half * 0.6), centre + QPointF(half, -half * 0.3));
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(50, 50, 80), span * 0.09, Qt::SolidLine, Qt::RoundCap));
  painter.drawPath(wings);
}

void DrawFlower(QPainter& painter, QPointF centre, qreal radius, const QColor& petals) {
  // Five petals of radius 0.45 * radius sit 72 degrees apart at 0.6 * radius from centre, with a
  // yellow centre on top; the painter is left with NoPen.
  constexpr int kPetals = 5;
  painter.setPen(Qt::NoPen);
  painter.setBrush(petals);
  for (int petal = 0; petal < kPetals; ++petal) {
    const qreal angle = qDegreesToRadians(petal * 360.0 / kPetals);
    painter.drawEllipse(centre + QPointF(radius * 0.6 * qCos(angle), radius * 0.6 * qSin(angle)),
                        radius * 0.45, radius * 0.45);
  }
  painter.setBrush(QColor(255, 220, 60));
  painter.drawEllipse(centre, radius * 0.35, radius * 0.35);
}

static void DrawTrunk(QPainter& painter, QPointF top, qreal bottom, qreal width) {
  const QColor bark(140, 90, 50);
  // The trunk is 0.7 * width across at the top and the full width at the bottom.
  const QPolygonF trunk{top + QPointF(-width * 0.35, 0), top + QPointF(width * 0.35, 0),
                        QPointF(top.x() + width / 2, bottom), QPointF(top.x() - width / 2, bottom)};
  painter.setBrush(bark);
  painter.setPen(OutlinePen(bark));
  painter.drawPolygon(trunk);
}

void DrawRoundTree(QPainter& painter, QPointF crownCentre, qreal crownRadius, qreal trunkBottom) {
  // The trunk, 0.45 * crownRadius wide, runs down from the crown centre and is drawn first so the
  // crown covers its top. simplified merges the three ellipses so only the outer silhouette is
  // outlined.
  DrawTrunk(painter, crownCentre, trunkBottom, crownRadius * 0.45);
  const qreal r = crownRadius;
  QPainterPath crown;
  crown.setFillRule(Qt::WindingFill);
  crown.addEllipse(crownCentre + QPointF(0, -r * 0.25), r * 0.75, r * 0.75);
  crown.addEllipse(crownCentre + QPointF(-r * 0.45, r * 0.2), r * 0.6, r * 0.55);
  crown.addEllipse(crownCentre + QPointF(r * 0.45, r * 0.2), r * 0.6, r * 0.55);
  QRadialGradient leaves(crownCentre + QPointF(-r * 0.3, -r * 0.5), r * 1.3);
  leaves.setColorAt(0, QColor(140, 220, 90));
  leaves.setColorAt(1, QColor(40, 140, 50));
  painter.setBrush(leaves);
  painter.setPen(OutlinePen(QColor(40, 140, 50)));
  painter.drawPath(crown.simplified());
}

void DrawPineTree(QPainter& painter, QPointF top, qreal height, const QColor& colour) {
  constexpr int kTiers = 3;
  // The trunk spans 0.7 to the full height below top. Tiers start 0.22 * height apart, are 0.36 *
  // height tall and widen from 0.16 to 0.30 * height half-width. The lowest tier ends at 0.80 *
  // height, below the trunk's top.
  DrawTrunk(painter, top + QPointF(0, height * 0.7), top.y() + height, height * 0.12);
  painter.setBrush(colour);
  painter.setPen(OutlinePen(colour, height * 0.02));
  for (int tier = 0; tier < kTiers; ++tier) {
    const qreal tierTop = top.y() + tier * height * 0.22;
    const qreal halfWidth = height * (0.16 + tier * 0.07);
    const qreal tierBottom = tierTop + height * 0.36;
    painter.drawPolygon(QPolygonF{QPointF(top.x(), tierTop),
                                  QPointF(top.x() + halfWidth, tierBottom),
                                  QPointF(top.x() - halfWidth, tierBottom)});
  }
}

void DrawHill(QPainter& painter, QPointF crest, qreal halfWidth, qreal depth,
              const QColor& colour) {
  // The ellipse's top point is crest, 2 * halfWidth wide and 2 * depth tall. The shade is lighter
  // at the crest, reaches colour at depth / 2 and keeps it below.
  QLinearGradient shade(crest, crest + QPointF(0, depth));
  shade.setColorAt(0, colour.lighter(125));
  shade.setColorAt(0.5, colour);
  painter.setBrush(shade);
  painter.setPen(OutlinePen(colour, 0.4));
  painter.drawEllipse(QRectF(crest.x() - halfWidth, crest.y(), 2 * halfWidth, 2 * depth));
}

}  // namespace artwork
