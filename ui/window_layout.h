#pragma once

#include <QRect>
#include <QSize>
#include <cstdint>

#include "board/board_shape.h"

// Where things sit in the game's windows, in logical pixels from the
// top-left of each window's client area. The windows place their controls
// from here, and so do the benchmarks and the scripts that click the real
// game (through tools/layout/print-layout).
namespace pellamy {

// The board (board/board_shape.h): cells of one size, each at its place.
// Neighbouring cells overlap by one pixel, so their borders share a line.
inline constexpr QSize kCellSize(81, 117);
inline constexpr QPoint kCellPitch(80, 116);
inline constexpr QPoint kFirstCellTopLeft(16, 20);  // the grid's top-left cell's
inline constexpr QSize kBoardSize(kSide* kCellSize.width(), kSide* kCellSize.height());

inline constexpr QRect CellRect(int cell) {
  const CellPlace place = PlaceOf(cell);
  return QRect(
      kFirstCellTopLeft + QPoint(kCellPitch.x() * place.column, kCellPitch.y() * place.row),
      kCellSize);
}

// The raised bevel around the board and the parking cell, as one closed
// outline of lines, each starting where the one before ends: lit on the top
// and left edges, shaded on the bottom and right.
struct BevelLine {
  QPoint from;
  QPoint to;
  std::uint32_t colour;  // 0xAARRGGBB
  int width;
};
inline constexpr std::uint32_t kBevelLit = 0xFFFFFFFF;
inline constexpr std::uint32_t kBevelShaded = 0xFF808080;
inline constexpr BevelLine kBevel[] = {
    {{8, 12}, {264, 12}, kBevelLit, 3},         // above the grid's top row
    {{264, 12}, {264, 244}, kBevelShaded, 2},   // right of the rows above the parking cell
    {{264, 244}, {344, 244}, kBevelLit, 3},     // above the parking cell
    {{344, 244}, {344, 376}, kBevelShaded, 2},  // right of the parking cell
    {{344, 376}, {8, 376}, kBevelShaded, 3},    // below the bottom row
    {{8, 376}, {8, 12}, kBevelLit, 2},          // left of the grid
};

// The main window: the board, the preview of the whole picture, and the
// four commands in a column beside it, top to bottom.
inline constexpr QSize kMainWindowSize(375, 386);
inline constexpr QRect kPreviewRect(292, 20, 61, 85);
inline constexpr int kCommandCount = 4;
inline constexpr QRect CommandRect(int row) { return QRect(288, 116 + 32 * row, 69, 21); }

// The settings dialog. Its preview is the size of one board cell.
inline constexpr QSize kSettingsDialogSize(294, 245);
inline constexpr QRect kSettingsPreviewRect(QPoint(192, 20), kCellSize);
inline constexpr QRect kUseLoadedPictureRect(192, 152, 97, 17);
inline constexpr QRect kLoadButtonRect(236, 176, 49, 21);
inline constexpr QRect kSettingsOkRect(140, 212, 65, 21);
inline constexpr QRect kSettingsCancelRect(220, 212, 65, 21);

// The About box.
inline constexpr QSize kAboutDialogSize(291, 154);
inline constexpr QRect kAboutOkRect(198, 51, 69, 21);

}  // namespace pellamy
