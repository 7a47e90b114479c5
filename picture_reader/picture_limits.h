#pragma once

#include <cstdint>
#include <optional>

#include "picture_reader/load_failure.h"
#include "picture_reader/picture_size.h"

namespace pellamy {

// The most memory loading one picture may take: the file's bytes, which
// are held while it decodes, and what the decoder holds: a few rows of
// pixels, the picture reduced to what the board needs and its upright
// copy, and a multi-scan JPEG's coefficients of the whole picture. The
// game takes about 35 MiB before it loads anything, and Qt a few more
// while it shows a dialog, so with this it stays under 512 MiB at its peak
// whatever file it is given.
inline constexpr std::int64_t kMaxLoadBytes = std::int64_t{432} << 20;

// The file is read whole and held while it decodes, so it may take all of
// the budget but what the least decode needs besides: a few rows, and the
// picture reduced for the densest screen (three times the board each way,
// and at most twice that before its last smoothing) with its upright copy.
// That leaves 400 MiB of the whole budget, several times the largest photo
// a phone or camera writes.
inline constexpr std::int64_t kLeastDecodeBytes = std::int64_t{32} << 20;
inline constexpr std::int64_t kMaxPictureFileBytes = kMaxLoadBytes - kLeastDecodeBytes;

// The most work loading one picture may take, in nanoseconds on one core of
// the development machine, as the decoders estimate it from a file's
// headers. A photo that takes seconds shows its progress and can be
// cancelled, so only a decompression bomb is refused for its work: this is
// twelve times the dearest photo a phone, camera or editor writes (a
// detailed 37-megapixel progressive JPEG with full-resolution colour, about
// 2 s), ten times and room for the estimate's error.
inline constexpr std::int64_t kMaxDecodingCost = 24'000'000'000;

// Nine pieces need at least one pixel each way. Smaller pictures are
// refused rather than blown up into nine flat blocks.
inline constexpr int kMinPictureSide = 3;

// Why a picture of this size (from the file's header) cannot be a puzzle
// picture, if it cannot: too small to cut. How large a picture may be
// depends on what decoding it costs, which its decoder tells.
std::optional<LoadFailure> SizeRefusal(PictureSize size);

}  // namespace pellamy
