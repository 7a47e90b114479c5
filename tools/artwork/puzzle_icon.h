#pragma once

#include <QImage>

namespace artwork {

// The game's emblem, a 3 x 3 board of coloured tiles whose last tile has slid
// out of its slot, rendered from the same vector drawing at any size.
QImage renderPuzzleIcon(int size);

// The emblem's tile colours, shared by the other icons so they belong together.
QColor boardColour();
QColor emptySlotColour();
QColor tileColour(int index);

}  // namespace artwork
