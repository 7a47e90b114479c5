#pragma once

#include <QImage>
#include <QSize>

namespace pellamy {

// Cuts a picture into rows x columns equal cells, numbered row by row from
// the top-left. The source is stretched once, smoothly, to the size the cells
// are shown at, and the cells are cut from that: each cell covers exactly
// its share of the source even when the source's size is not a multiple of
// the grid, and neighbouring cells fit together without seams.
class GridCutter {
 public:
  void SetGrid(int rows, int columns);
  void SetPicture(const QImage& source, QSize cellSize, qreal devicePixelRatio);
  QImage Cell(int index) const;

 private:
  int rows_ = 1;
  int columns_ = 1;
  QImage whole_;
};

}  // namespace pellamy
