#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "picture_reader/load_failure.h"
#include "picture_reader/picture_size.h"

namespace pellamy {

// What a decoder process tells the game on its channel, one record of
// kDecoderReportBytes a packet: how far it has come, any number of times,
// then once how it ended.
// The game trusts none of it: a record is read whole and checked here, and
// the picture's size is checked again against the buffer it was given.
struct DecoderReport {
  enum class Kind : std::uint32_t {
    kProgress = 1,  // done: how much of the load is done
    kPicture = 2,   // the pixels are in the buffer: size, orientation, alpha
    kRefusal = 3,   // failure: why there is no picture
  };

  Kind kind = Kind::kProgress;
  double done = 0;
  LoadFailure failure = LoadFailure::kDamaged;
  PictureSize size;
  int orientation = 1;
  bool hasAlpha = false;

  static DecoderReport Progress(double done);
  static DecoderReport Picture(PictureSize size, int orientation, bool hasAlpha);
  static DecoderReport Refusal(LoadFailure why);
};

inline constexpr int kDecoderReportBytes = 32;
using DecoderReportBytes = std::array<unsigned char, kDecoderReportBytes>;

DecoderReportBytes EncodeDecoderReport(const DecoderReport& report);

// The report in bytes, or nothing when they are not one a decoder could
// have sent: another mark, an unknown kind or failure, progress beyond the
// whole, an empty picture, an orientation outside 1 to 8, or any bit set
// that the kind does not use.
std::optional<DecoderReport> ParseDecoderReport(const DecoderReportBytes& bytes);

}  // namespace pellamy
