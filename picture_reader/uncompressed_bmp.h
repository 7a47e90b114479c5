#pragma once

#include <optional>
#include <string_view>

#include "picture_reader/bmp_layout.h"
#include "picture_reader/box_reducer.h"
#include "picture_reader/load_failure.h"
#include "picture_reader/row_progress.h"

namespace pellamy {

// The rows of an uncompressed BMP in file, whose layout ReadBmpLayout has
// accepted (so the file holds them all).

// Whether the picture has an alpha channel with anything but zero in it.
// One whose alpha is zero everywhere is shown opaque, as browsers show it:
// its maker left those bits empty. Rows are read up to the first with
// some alpha: all of them, at the speed of memory, for an opaque picture.
// Never for a run-length encoded or indexed picture, which has no alpha
// channel.
bool StoresAlpha(std::string_view file, const BmpLayout& layout);

// Decodes the rows into reducer, their alpha kept or (without keepAlpha)
// every pixel opaque. kDamaged when a pixel names a colour past the table;
// kStopped when progress says so.
std::optional<LoadFailure> DecodeUncompressedBmp(std::string_view file, const BmpLayout& layout,
                                                 bool keepAlpha, BoxReducer& reducer,
                                                 RowProgress& progress);

}  // namespace pellamy
