#pragma once

#include <optional>
#include <string_view>

#include "picture_reader/bmp_layout.h"
#include "picture_reader/box_reducer.h"
#include "picture_reader/load_failure.h"
#include "picture_reader/row_progress.h"

namespace pellamy {

// Decodes the pixels of the run-length encoded BMP in file, whose layout
// ReadBmpLayout has accepted, into reducer, row by row. Pixels the
// encoding leaves out (its jumps and early ends of line or of the picture
// mean "leave as it is") take the colour table's first colour, every time;
// pixels past the end of a row are dropped, as are rows past the last.
//
// kDamaged when the data ends before its end code and before the last row
// (the file was cut short) and when a pixel names a colour past the table;
// kStopped when progress says so.
std::optional<LoadFailure> DecodeRunLengthBmp(std::string_view file, const BmpLayout& layout,
                                              BoxReducer& reducer, RowProgress& progress);

}  // namespace pellamy
