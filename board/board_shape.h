#pragma once

namespace pellamy {

// The board: a square grid of kSide x kSide cells and one extra parking cell
// beside the bottom-right one. The cells are numbered against the reading
// order of the picture: the grid's top-left cell is the last grid cell, its
// bottom-right cell is cell 0, and the parking cell, numbered last, lies
// right of cell 0.
//
//     8 7 6
//     5 4 3
//     2 1 0 9
inline constexpr int kSide = 3;
inline constexpr int kGridCells = kSide * kSide;
inline constexpr int kExtraCell = kGridCells;
inline constexpr int kCellCount = kGridCells + 1;

// Where a cell lies, counted from 0 at the top-left of the grid. The parking
// cell lies in the grid's bottom row, in the column after its last.
struct CellPlace {
  int row;
  int column;
  friend constexpr bool operator==(const CellPlace&, const CellPlace&) = default;
};

constexpr CellPlace PlaceOf(int cell) {
  if (cell == kExtraCell) return {kSide - 1, kSide};
  const int reading = kGridCells - 1 - cell;  // the place's number in reading order
  return {reading / kSide, reading % kSide};
}

// Piece k is the k-th part of the picture in reading order, so it belongs
// in the cell at that place, and the solved grid shows the whole picture.
constexpr int HomeCell(int piece) { return kGridCells - 1 - piece; }
// The piece that belongs in one of the grid's cells.
constexpr int HomePiece(int cell) { return kGridCells - 1 - cell; }

}  // namespace pellamy
