#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "picture_reader/picture_size.h"
#include "picture_reader/pixels.h"
#include "picture_reader/rgb.h"

namespace pellamy {

// Shrinks a picture handed over a row at a time, left to right, rows in
// the order its file stores them (from the top, or from the bottom), by a
// whole factor each way: every block of divisors.width by
// divisors.height pixels becomes one pixel, their average. Where a side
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
  // hasAlpha is false for a picture whose pixels are all opaque.
  BoxReducer(PictureSize fullSize, PictureSize divisors, bool topDown, bool hasAlpha);

  // The bytes a reducer holds for such a picture: its sums and the reduced
  // picture; the largest std::int64_t when that is beyond counting.
  static std::int64_t HeldBytes(PictureSize fullSize, PictureSize divisors);

  // Null when there was no memory for the reduced picture.
  bool IsNull() const { return picture_.IsNull(); }

  // The next count pixels of the current row.
  void Add(const Rgb* pixels, int count);
  // The next count pixels of the current row, all of one colour.
  void AddRun(Rgb colour, int count);
  // The next rows, whole and all of one colour, from the start of a row:
  // a row of blocks at a time, however many rows that is.
  void AddRows(Rgb colour, int rows);
  // Ends the current row, which must have been given all its pixels.
  void EndRow();

  // Complete once every row has ended. Takes the picture away.
  Pixels TakePicture() { return std::move(picture_); }

 private:
  // The weighted colours of this many pixels fit in 32 bits.
  static constexpr int kMostPixelsSummed = 1 << 16;

  // A block's pixels so far, their colours weighted by their alpha.
  struct Sums {
    std::uint64_t alpha = 0;
    std::uint64_t red = 0;
    std::uint64_t green = 0;
    std::uint64_t blue = 0;

    // Of count pixels, kMostPixelsSummed at most; kOpaque when all have an
    // alpha of 255.
    template <bool kOpaque>
    static Sums Of(const Rgb* pixels, int count);
    static Sums Of(Rgb pixel) {
      const std::uint64_t weight = Alpha(pixel);
      return {weight, Red(pixel) * weight, Green(pixel) * weight, Blue(pixel) * weight};
    }
    void Add(const Sums& other, std::uint64_t times) {
      alpha += other.alpha * times;
      red += other.red * times;
      green += other.green * times;
      blue += other.blue * times;
    }
    Rgb Average(std::uint64_t pixels) const;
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
  void AddToBlocks(const Rgb* pixels, int count);
  void Copy(const Rgb* pixels, int count);
  int CurrentRow() const;
  std::uint64_t BlockWidth(int column) const;
  int RowsInBlockRow(int blockRow) const;
  void EndRows(int rows);
  void WriteBlockRow();

  const PictureSize fullSize_;
  const PictureSize divisors_;
  const bool topDown_;
  const bool opaque_;
  const bool copies_;  // divisors of 1 each way
  Pixels picture_;
  std::vector<Sums> sums_;  // one for each column of blocks
  Position at_;
  int rowsEnded_ = 0;
  int blockRow_;    // the row of blocks the current row falls in
  int rowsToCome_;  // the rows of it still to come, the current one included
};

}  // namespace pellamy
