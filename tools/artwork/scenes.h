#pragma once

#include <QPainter>

namespace artwork {

// The built-in puzzle pictures. Each paints a whole scene in scene units
// (100 wide, sceneHeight tall) and places something different in every
// ninth of the picture so a shuffled 3 x 3 puzzle can be solved by eye.
void paintBalloonScene(QPainter& painter, qreal sceneHeight);
void paintMeadowScene(QPainter& painter, qreal sceneHeight);
void paintReefScene(QPainter& painter, qreal sceneHeight);
void paintCastleScene(QPainter& painter, qreal sceneHeight);

}  // namespace artwork
