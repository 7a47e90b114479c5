#pragma once

#include <QImage>
#include <QSize>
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
// the plain average. Only the sums of one row of blocks and the reduced
// picture are kept.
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
  // Ends the current row, which must have been given all its pixels.
  void EndRow();

  // Complete once every row has ended.
  const QImage& Picture() const { return picture_; }

 private:
  // A block's pixels so far, their colours weighted by their alpha.
  struct Sums {
    quint64 alpha = 0;
    quint64 red = 0;
    quint64 green = 0;
    quint64 blue = 0;

    void Add(QRgb pixel, quint64 times);
    void Add(const Sums& other);
    QRgb Average(quint64 pixels) const;
  };

  void AddToBlock(const QRgb* pixels, int count);
  void MoveRight(int count);
  bool EndsBlockRow(int y) const;
  void WriteBlockRow(int y);

  const QSize fullSize_;
  const QSize divisors_;
  const bool topDown_;
  QImage picture_;
  std::vector<Sums> sums_;  // one for each column of blocks
  int x_ = 0;               // the next pixel of the current row
  int column_ = 0;          // the block x falls in
  int blockEnd_ = 0;        // where that block ends
  int rowsEnded_ = 0;
  int rowsInSums_ = 0;
};

}  // namespace pellamy
