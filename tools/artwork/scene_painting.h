#pragma once

#include <QColor>
#include <QGradientStops>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdint>
#include <random>

namespace artwork {

// Every scene is painted in "scene units": the picture is 100 units wide and
// as many units tall as its aspect ratio gives, so a scene keeps its layout
// whatever pixel size it is rendered at.
constexpr qreal kSceneWidth = 100.0;

using ScenePainter = void (*)(QPainter& painter, qreal sceneHeight);

QImage renderScene(QSize pixelSize, ScenePainter paintScene);

// Texture placement uses a fixed seed and maps the raw generator output
// itself, so the artwork comes out the same with every standard library.
class SceneRandom {
 public:
  explicit SceneRandom(std::uint32_t seed) : engine_(seed) {}
  qreal between(qreal low, qreal high);
  // A point in the area. The vertical coordinate is drawn first, always,
  // so every compiler makes the same picture.
  QPointF pointIn(const QRectF& area);

 private:
  std::mt19937 engine_;
};

QPen outlinePen(const QColor& fill, qreal width = 0.5);
void fillVerticalGradient(QPainter& painter, const QRectF& area, const QGradientStops& stops);
void drawSun(QPainter& painter, QPointF centre, qreal radius);
void drawCloud(QPainter& painter, QPointF centre, qreal width);
void drawStar(QPainter& painter, QPointF centre, qreal radius, const QColor& colour);
void drawBird(QPainter& painter, QPointF centre, qreal span);
void drawFlower(QPainter& painter, QPointF centre, qreal radius, const QColor& petals);
void drawRoundTree(QPainter& painter, QPointF crownCentre, qreal crownRadius, qreal trunkBottom);
void drawPineTree(QPainter& painter, QPointF top, qreal height, const QColor& colour);
void drawHill(QPainter& painter, QPointF crest, qreal halfWidth, qreal depth, const QColor& colour);

}  // namespace artwork
