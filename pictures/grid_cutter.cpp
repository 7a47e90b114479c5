/*
 * Stretches a picture once to the whole grid and cuts cells from it; call SetGrid before
 * SetPicture, since the stretch size uses the grid.
 */
#include "pictures/grid_cutter.h"

#include "pictures/picture_scaling.h"

namespace pellamy {

void GridCutter::SetGrid(int rows, int columns) {
  rows_ = rows;
  columns_ = columns;
}

void GridCutter::SetPicture(const QImage& source, QSize cellSize, qreal devicePixelRatio) {
  whole_ = StretchForView(source, QSize(cellSize.width() * columns_, cellSize.height() * rows_),
                          devicePixelRatio);
}

QImage GridCutter::Cell(int index) const {
  const int width = whole_.width() / columns_;
  const int height = whole_.height() / rows_;
  // Cells count row by row: with 3 columns, cell 5 sits at row 1, column 2.
  QImage cell = whole_.copy(index % columns_ * width, index / columns_ * height, width, height);
  cell.setDevicePixelRatio(whole_.devicePixelRatio());
  return cell;
}

}  // namespace pellamy
