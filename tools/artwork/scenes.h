#pragma once

#include <QPainter>

namespace artwork {

// The built-in puzzle pictures. Each paints a whole scene in scene units
// (100 wide, sceneHeight tall) and places something different in every
// ninth of the picture so a shuffled 3 x 3 puzzle can be solved by eye.
void PaintBalloonScene(QPainter& painter, qreal sceneHeight);
void PaintMeadowScene(QPainter& painter, qreal sceneHeight);
void PaintReefScene(QPainter& painter, qreal sceneHeight);
void PaintCastleScene(QPainter& painter, qreal sceneHeight);

}  // namespace artwork
