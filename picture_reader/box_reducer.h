#pragma once

#include <QImage>
#include <QSize>
#include <algorithm>
#include <vector>

namespace pellamy {

// Shrinks a picture handed over a row at a time, left to right, rows in
// the order its file stores them (from the top, or from the bottom), by a
// whole factor each way: every block of divisors.width() by
// divisors.height() pixels becomes one pixel, their average. Where a side
// is not a multiple of its divisor, the last blocks along it are smaller
// and average the pixels they have, so no pixel of the picture is lost.
//
// Colours are averaged weighted by their alpha, so the colour of a
// transparent pixel does not tint its block; in an opaque picture that is
// the plain average. A pixel or block with no alpha at all is transparent
// black. Only the sums of one row of blocks and the reduced picture are
// kept; with divisors of 1 each way the pixels go straight to the picture.
class BoxReducer {
 public:
  // format is QImage::Format_RGB32 for a picture whose pixels are all
  // opaque, or Format_ARGB32.
  BoxReducer(QSize fullSize, QSize divisors, bool topDown, QImage::Format format);

  // The bytes a reducer holds for such a picture: its sums and the reduced
  // picture; the largest qint64 when that is beyond counting.
  static qint64 HeldBytes(QSize fullSize, QSize divisors);

  // Null when there was no memory for the reduced picture.
  bool IsNull() const { return picture_.isNull(); }

  // The next count pixels of the current row.
  void Add(const QRgb* pixels, int count);
  // The next count pixels of the current row, all of one colour.
  void AddRun(QRgb colour, int count);
  // The next rows, whole and all of one colour, from the start of a row:
  // a row of blocks at a time, however many rows that is.
  void AddRows(QRgb colour, int rows);
  // Ends the current row, which must have been given all its pixels.
  void EndRow();

  // Complete once every row has ended.
  const QImage& Picture() const { return picture_; }

 private:
  // The weighted colours of this many pixels fit in 32 bits.
  static constexpr int kMostPixelsSummed = 1 << 16;

  // A block's pixels so far, their colours weighted by their alpha.
  struct Sums {
    quint64 alpha = 0;
    quint64 red = 0;
    quint64 green = 0;
    quint64 blue = 0;

    // Of count pixels, kMostPixelsSummed at most; kOpaque when all have an
    // alpha of 255.
    template <bool kOpaque>
    static Sums Of(const QRgb* pixels, int count);
    static Sums Of(QRgb pixel) {
      const quint64 weight = qAlpha(pixel);
      return {weight, qRed(pixel) * weight, qGreen(pixel) * weight, qBlue(pixel) * weight};
    }
    void Add(const Sums& other, quint64 times) {
      alpha += other.alpha * times;
      red += other.red * times;
      green += other.green * times;
      blue += other.blue * times;
    }
    QRgb Average(quint64 pixels) const;
  };

  // Where the current row has come to. Hot loops move a copy of it, which
  // the compiler keeps in registers.
  struct Position {
    int x = 0;         // the next pixel
    int column = 0;    // the block it falls in
    int blockEnd = 0;  // where that block ends

    void NextBlock(int width, int divisor) {
      ++column;
      blockEnd += std::min(width - blockEnd, divisor);
    }
  };

  template <bool kOpaque>
  void AddToBlocks(const QRgb* pixels, int count);
  void Copy(const QRgb* pixels, int count);
  int CurrentRow() const;
  quint64 BlockWidth(int column) const;
  int RowsInBlockRow(int blockRow) const;
  void EndRows(int rows);
  void WriteBlockRow();

  const QSize fullSize_;
  const QSize divisors_;
  const bool topDown_;
  const bool opaque_;
  const bool copies_;  // divisors of 1 each way
  QImage picture_;
  std::vector<Sums> sums_;  // one for each column of blocks
  Position at_;
  int rowsEnded_ = 0;
  int blockRow_;    // the row of blocks the current row falls in
  int rowsToCome_;  // the rows of it still to come, the current one included
};

}  // namespace pellamy
