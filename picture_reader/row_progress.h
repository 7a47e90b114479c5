#pragma once

#include <algorithm>

#include "picture_reader/load_control.h"
#include "picture_reader/picture_size.h"

namespace pellamy {

// Tells control how many of a picture's rows are decoded, and looks for a
// request to stop, every so often: after about kPixelsBetweenChecks pixels
// (a fraction of a millisecond of decoding), so a picture a few pixels wide
// and millions high is not reported row by row, and a very wide one is
// still checked after every row.
class RowProgress {
 public:
  static constexpr int kPixelsBetweenChecks = 1 << 16;

  RowProgress(LoadControl& control, PictureSize size)
      : control_(control),
        height_(size.height),
        rowsBetweenChecks_(std::max(1, kPixelsBetweenChecks / std::max(1, size.width))) {}

  // Called with 0 before the first row and after each row with the rows
  // done so far; false once a stop has been requested. The last row is
  // always reported.
  bool Continue(int rowsDone) {
    if (rowsDone < nextCheck_ && rowsDone != height_) return true;
    nextCheck_ = rowsDone + rowsBetweenChecks_;
    control_.Report(double(rowsDone) / height_);
    return !StopRequested();
  }

  // For work within a row that may take long.
  bool StopRequested() const { return control_.StopRequested(); }

 private:
  LoadControl& control_;
  const int height_;
  const int rowsBetweenChecks_;
  std::int64_t nextCheck_ = 0;
};

}  // namespace pellamy
