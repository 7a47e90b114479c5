// What a decoder process sends the game, read without trust: every record a
// decoder can send reads back as it was sent, and any other is refused. The
// launch it is given reads back the same way. The core alone is linked.
#include "picture_reader/decoder_report.h"

#include <gtest/gtest.h>

#include "picture_reader/decoder_launch.h"
#include "picture_reader/jpeg_decoder.h"
#include "picture_reader/reduction_divisor.h"
#include "picture_reader/rgb.h"

namespace pellamy {
namespace {

// Compares kind, progress, failure, size, orientation and alpha one by one, so a round trip that
// changes any of them fails.
bool SameReport(const DecoderReport& a, const DecoderReport& b) {
  return a.kind == b.kind && a.done == b.done && a.failure == b.failure && a.size == b.size &&
         a.orientation == b.orientation && a.hasAlpha == b.hasAlpha;
}

TEST(DecoderReport, EveryReportADecoderSendsReadsBack) {
  // Progress at 0, the middle and 1, the smallest picture and a large one with orientation 8 and
  // alpha, and refusals up to kLast, the highest failure the parser takes, reach both ends of each
  // range it checks.
  for (const DecoderReport& sent :
       {DecoderReport::Progress(0), DecoderReport::Progress(0.5), DecoderReport::Progress(1),
        DecoderReport::Picture({1, 1}, 1, false), DecoderReport::Picture({972, 1404}, 8, true),
        DecoderReport::Refusal(LoadFailure::kCannotOpen),
        DecoderReport::Refusal(LoadFailure::kLast)}) {
    const std::optional<DecoderReport> read = ParseDecoderReport(EncodeDecoderReport(sent));
    ASSERT_TRUE(read);
    EXPECT_TRUE(SameReport(*read, sent));
  }
}

// A word of the record, little-endian, set to value.
DecoderReportBytes WithWord(DecoderReportBytes bytes, int word, std::uint32_t value) {
  // The low byte goes first: value 0x01020304 at word 2 sets bytes 8 to 11 to 04 03 02 01.
  for (int b = 0; b < 4; ++b) bytes[4 * word + b] = (value >> (8 * b)) & 0xFF;
  return bytes;
}

TEST(DecoderReport, AnythingElseIsRefused) {
  // Each bad record below is one of these three valid records with a single word changed, so its
  // refusal can come only from that word.
  const DecoderReportBytes picture = EncodeDecoderReport(DecoderReport::Picture({4, 3}, 1, false));
  const DecoderReportBytes progress = EncodeDecoderReport(DecoderReport::Progress(0.5));
  const DecoderReportBytes refusal =
      EncodeDecoderReport(DecoderReport::Refusal(LoadFailure::kDamaged));
  // Going by the cases, word 0 is the mark, 1 the kind, 2 progress or failure, 3 and 4 width and
  // height, 5 orientation and 6 alpha. A word that a kind leaves unused must keep what the encoder
  // wrote there.
  const struct {
    const char* what;
    DecoderReportBytes bytes;
  } kCases[] = {
      {"another mark", WithWord(picture, 0, 0x52444C51)},
      {"no kind", WithWord(picture, 1, 0)},
      {"an unknown kind", WithWord(picture, 1, 4)},
      {"progress beyond the whole", WithWord(progress, 2, 1'000'001)},
      {"a failure past the last", WithWord(refusal, 2, std::uint32_t(LoadFailure::kLast) + 1)},
      {"a picture no pixel wide", WithWord(picture, 3, 0)},
      {"a picture no pixel high", WithWord(picture, 4, 0)},
      {"a side beyond counting", WithWord(picture, 3, 0x80000000)},
      {"orientation 0", WithWord(picture, 5, 0)},
      {"orientation 9", WithWord(picture, 5, 9)},
      {"alpha neither yes nor no", WithWord(picture, 6, 2)},
      {"a picture with a failure", WithWord(picture, 2, 1)},
      {"a word a picture leaves unused", WithWord(picture, 7, 1)},
      {"a word progress leaves unused", WithWord(progress, 3, 1)},
      {"a word a refusal leaves unused", WithWord(refusal, 6, 1)},
  };
  // The case's name is printed for any record the parser accepts.
  for (const auto& bad : kCases) EXPECT_FALSE(ParseDecoderReport(bad.bytes)) << bad.what;
}

TEST(DecoderLaunch, ReadsBackFromItsPacket) {
  // Every value is distinct, and the budget is 432 MiB, so a swapped or cut field shows up in the
  // comparison.
  const DecoderLaunch sent{123'456, {486, 702}, std::int64_t{432} << 20, 5'458'068};
  const std::optional<DecoderLaunch> read = ParseDecoderLaunchPacket(DecoderLaunchPacket(sent));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->fileBytes, sent.fileBytes);
  EXPECT_EQ(read->neededSize, sent.neededSize);
  EXPECT_EQ(read->budgetBytes, sent.budgetBytes);
  EXPECT_EQ(read->bufferBytes, sent.bufferBytes);
}

TEST(DecoderLaunch, RefusesWhatIsNotALaunch) {
  const std::string good = DecoderLaunchPacket({1000, {486, 702}, 1'000'000, 5000});
  // Builds a packet of five NUL-ended decimal fields in the order of the launch's values, with one
  // field replaced.
  const auto with = [&good](std::size_t argument, const std::string& value) {
    std::vector<std::string> arguments = {"1000", "486", "702", "1000000", "5000"};
    arguments[argument] = value;
    std::string packet;
    for (const std::string& each : arguments) packet += each + '\0';
    return packet;
  };
  EXPECT_TRUE(ParseDecoderLaunchPacket(good));
  // Dropping the final NUL or adding a sixth field is refused, so both the field count and the
  // last terminator are checked.
  EXPECT_FALSE(ParseDecoderLaunchPacket(good.substr(0, good.size() - 1)));  // cut short
  EXPECT_FALSE(ParseDecoderLaunchPacket(good + "7" + '\0'));                // one more
  // A field is refused for a sign, a zero side, trailing characters, being empty, or a value near
  // 1e20, which is beyond any 64-bit integer.
  EXPECT_FALSE(ParseDecoderLaunchPacket(with(0, "-1")));
  EXPECT_FALSE(ParseDecoderLaunchPacket(with(1, "0")));
  EXPECT_FALSE(ParseDecoderLaunchPacket(with(2, "702x")));
  EXPECT_FALSE(ParseDecoderLaunchPacket(with(3, "")));
  EXPECT_FALSE(ParseDecoderLaunchPacket(with(4, "99999999999999999999")));
  EXPECT_FALSE(ParseParentArgument("0"));
  EXPECT_EQ(ParseParentArgument("4242"), 4242);
}

// Ceiling division: a side of 10 in boxes of 4 gives (10 + 3) / 4 = 3 blocks.
int Blocks(int side, int divisor) { return (side + divisor - 1) / divisor; }

// What a decoder makes of a picture of full pixels: libjpeg's scaling, then
// boxes, or a BMP's boxes alone.
PictureSize JpegMakes(PictureSize full, PictureSize needed) {
  // libjpeg scales the picture by the reduction's divisor, and then each axis is boxed on its own.
  const JpegReduction reduction = JpegReductionFor(full, needed);
  const PictureSize scaled = JpegScaledSize(full, reduction.divisor);
  return {Blocks(scaled.width, reduction.boxes.width),
          Blocks(scaled.height, reduction.boxes.height)};
}
PictureSize BmpMakes(PictureSize full, PictureSize needed) {
  return {Blocks(full.width, ReductionDivisor(full.width, needed.width)),
          Blocks(full.height, ReductionDivisor(full.height, needed.height))};
}

// Whatever the picture's size, what a decoder makes of it for the needed
// size fits the buffer the game gives it, stored either way round.
TEST(DecoderLaunch, TheBufferHoldsWhatADecoderMakes) {
  const PictureSize needed{486, 702};
  // Each step adds a quarter plus one: 1, 2, 3, 4, 6, 8, 11, and so on below 70'000. This reaches
  // tiny and huge sides in a few dozen steps.
  for (int width = 1; width < 70'000; width = width * 5 / 4 + 1) {
    for (int height = 1; height < 70'000; height = height * 5 / 4 + 1) {
      // The asked size is tried both ways round while the buffer stays sized for needed, so the
      // bound must hold either way.
      for (const PictureSize asked : {needed, needed.Transposed()}) {
        for (const auto makes : {JpegMakes, BmpMakes}) {
          const PictureSize made = makes({width, height}, asked);
          // Widened to 64 bits, because 70'000 × 70'000 would overflow int.
          ASSERT_LE(std::int64_t{made.width} * made.height * std::int64_t{sizeof(Rgb)},
                    PixelBufferBytes(needed))
              << width << " x " << height;
        }
      }
    }
  }
}

}  // namespace
}  // namespace pellamy
