#pragma once

#include <QImage>

namespace artwork {

// The game's emblem, a 3 x 3 board of coloured tiles whose last tile has slid
// out of its slot, rendered from the same vector drawing at any size.
QImage RenderPuzzleIcon(int size);

// The emblem's tile colours, shared by the other icons so they belong together.
QColor BoardColour();
QColor EmptySlotColour();
QColor TileColour(int index);

}  // namespace artwork
