/*
 * Writes each DecoderReport as a 32-byte record of eight little-endian 32-bit words: the mark, the
 * kind, then the words that kind uses, all others zero. Parsing reverses this and refuses any
 * record that writing could not have made: another mark, an unknown kind, a value out of range or
 * a nonzero word the kind leaves unused. The three factories fill only the fields their kind
 * carries, and the encoder writes only those.
 */
#include "picture_reader/decoder_report.h"

#include <cmath>

#include "picture_reader/byte_order.h"

namespace pellamy {
namespace {

// The first word of every record.
constexpr std::uint32_t kMark = 0x52444C50;  // "PLDR"
// Progress goes in millionths of the whole.
constexpr double kProgressSteps = 1'000'000;

// Progress and refusal share kValueWord; a picture uses the width through alpha words and leaves
// kValueWord zero. The eighth word, past kWords, is never written.
enum Word {
  kMarkWord,
  kKindWord,
  kValueWord,
  kWidthWord,
  kHeightWord,
  kOrientationWord,
  kAlphaWord,
  kWords
};
// Fails the build if the record cannot hold every word.
static_assert(kWords * 4 <= kDecoderReportBytes);

using Words = std::array<std::uint32_t, kDecoderReportBytes / 4>;

// Every code from 0 through kLast is taken as a LoadFailure; larger codes are refused.
bool IsFailure(std::uint32_t code) { return code <= std::uint32_t(LoadFailure::kLast); }

// A side of a picture the decoder could have made: positive, and small
// enough that its rows can be counted in an int.
bool IsSide(std::uint32_t side) { return side >= 1 && side <= (1u << 30); }

std::optional<DecoderReport> Progress(const Words& words) {
  if (words[kValueWord] > kProgressSteps) return std::nullopt;
  // For example, 250000 becomes 0.25; 1000000 is the whole.
  return DecoderReport::Progress(words[kValueWord] / kProgressSteps);
}

std::optional<DecoderReport> Picture(const Words& words) {
  const std::uint32_t orientation = words[kOrientationWord];
  // Sides from 1 to 2^30, orientations 1 to 8 and an alpha word of 0 or 1 pass.
  if (!IsSide(words[kWidthWord]) || !IsSide(words[kHeightWord]) || orientation < 1 ||
      orientation > 8 || words[kAlphaWord] > 1) {
    return std::nullopt;
  }
  return DecoderReport::Picture({int(words[kWidthWord]), int(words[kHeightWord])}, int(orientation),
                                words[kAlphaWord] == 1);
}

std::optional<DecoderReport> Refusal(const Words& words) {
  if (!IsFailure(words[kValueWord])) return std::nullopt;
  return DecoderReport::Refusal(LoadFailure(words[kValueWord]));
}

// Whether the words a kind leaves unused are all zero.
bool UnusedAreZero(const Words& words, Word lastUsed) {
  // With lastUsed kValueWord, words three through seven must all be zero.
  for (std::size_t i = lastUsed + 1; i < words.size(); ++i) {
    if (words[i] != 0) return false;
  }
  return true;
}

}  // namespace

// Starts from a default report, so fields this kind does not use keep their defaults.
DecoderReport DecoderReport::Progress(double done) {
  DecoderReport report;
  report.kind = Kind::kProgress;
  report.done = done;
  return report;
}

DecoderReport DecoderReport::Picture(PictureSize size, int orientation, bool hasAlpha) {
  DecoderReport report;
  report.kind = Kind::kPicture;
  report.size = size;
  report.orientation = orientation;
  report.hasAlpha = hasAlpha;
  return report;
}

DecoderReport DecoderReport::Refusal(LoadFailure why) {
  DecoderReport report;
  report.kind = Kind::kRefusal;
  report.failure = why;
  return report;
}

DecoderReportBytes EncodeDecoderReport(const DecoderReport& report) {
  Words words{};
  words[kMarkWord] = kMark;
  words[kKindWord] = std::uint32_t(report.kind);
  switch (report.kind) {
    case DecoderReport::Kind::kProgress:
      // Rounds to millionths: 0.25 is sent as 250000.
      words[kValueWord] = std::uint32_t(std::lround(report.done * kProgressSteps));
      break;
    case DecoderReport::Kind::kPicture:
      words[kWidthWord] = std::uint32_t(report.size.width);
      words[kHeightWord] = std::uint32_t(report.size.height);
      words[kOrientationWord] = std::uint32_t(report.orientation);
      words[kAlphaWord] = report.hasAlpha;
      break;
    case DecoderReport::Kind::kRefusal:
      words[kValueWord] = std::uint32_t(report.failure);
      break;
  }
  DecoderReportBytes bytes{};
  for (std::size_t i = 0; i < words.size(); ++i) {
    // Lowest byte first whatever the host's order, matching the LittleEndian reads in
    // ParseDecoderReport: kMark goes out as 50 4C 44 52.
    for (int b = 0; b < 4; ++b) bytes[4 * i + b] = (words[i] >> (8 * b)) & 0xFF;
  }
  return bytes;
}

std::optional<DecoderReport> ParseDecoderReport(const DecoderReportBytes& bytes) {
  Words words;
  for (std::size_t i = 0; i < words.size(); ++i) {
    words[i] = LittleEndian<std::uint32_t>(bytes.data() + 4 * i);
  }
  // The mark is checked before anything the record says is trusted.
  if (words[kMarkWord] != kMark) return std::nullopt;
  // Kind is backed by a uint32_t, so any word converts; a value that is no enumerator matches no
  // case and falls through to nothing.
  switch (DecoderReport::Kind(words[kKindWord])) {
    case DecoderReport::Kind::kProgress:
      return UnusedAreZero(words, kValueWord) ? Progress(words) : std::nullopt;
    case DecoderReport::Kind::kPicture:
      // kValueWord lies before the picture's words, where UnusedAreZero does not look, so it is
      // checked here.
      return words[kValueWord] == 0 && UnusedAreZero(words, kAlphaWord) ? Picture(words)
                                                                        : std::nullopt;
    case DecoderReport::Kind::kRefusal:
      return UnusedAreZero(words, kValueWord) ? Refusal(words) : std::nullopt;
  }
  return std::nullopt;
}

}  // namespace pellamy
