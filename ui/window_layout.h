#pragma once

#include <QRect>
#include <QSize>

#include "board/neighbours.h"

// Where things sit in the game's windows, in logical pixels from the
// top-left of each window's client area. The windows place their controls
// from here, and so do the benchmarks and the scripts that click the real
// game (through tools/layout/print-layout).
namespace pellamy {

// The board: ten cells of one size. Neighbouring cells overlap by one pixel,
// so their borders share a line; cell 9 sits right of cell 0.
//
//     8 7 6
//     5 4 3
//     2 1 0 9
inline constexpr QSize kCellSize(81, 117);
inline constexpr QPoint kCellPitch(80, 116);
inline constexpr QPoint kFirstCellTopLeft(16, 20);  // cell 8's
inline constexpr QSize kBoardSize(3 * kCellSize.width(), 3 * kCellSize.height());

inline constexpr QRect CellRect(int cell) {
  const int column = cell == kExtraCell ? 3 : 2 - cell % 3;
  const int row = cell == kExtraCell ? 2 : 2 - cell / 3;
  return QRect(kFirstCellTopLeft + QPoint(kCellPitch.x() * column, kCellPitch.y() * row),
               kCellSize);
}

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
