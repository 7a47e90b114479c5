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

QImage RenderScene(QSize pixelSize, ScenePainter paintScene);

// Texture placement uses a fixed seed and maps the raw generator output
// itself, so the artwork comes out the same with every standard library.
class SceneRandom {
 public:
  explicit SceneRandom(std::uint32_t seed) : engine_(seed) {}
  qreal Between(qreal low, qreal high);
  // A point in the area. The vertical coordinate is drawn first, always,
  // so every compiler makes the same picture.
  QPointF PointIn(const QRectF& area);

 private:
  std::mt19937 engine_;
};

QPen OutlinePen(const QColor& fill, qreal width = 0.5);
void FillVerticalGradient(QPainter& painter, const QRectF& area, const QGradientStops& stops);
void DrawSun(QPainter& painter, QPointF centre, qreal radius);
void DrawCloud(QPainter& painter, QPointF centre, qreal width);
void DrawStar(QPainter& painter, QPointF centre, qreal radius, const QColor& colour);
void DrawBird(QPainter& painter, QPointF centre, qreal span);
void DrawFlower(QPainter& painter, QPointF centre, qreal radius, const QColor& petals);
void DrawRoundTree(QPainter& painter, QPointF crownCentre, qreal crownRadius, qreal trunkBottom);
void DrawPineTree(QPainter& painter, QPointF top, qreal height, const QColor& colour);
void DrawHill(QPainter& painter, QPointF crest, qreal halfWidth, qreal depth, const QColor& colour);

}  // namespace artwork
