/*
 * Turns a decoder launch into five decimal strings and back, and carries them as one packet of
 * zero-ended strings. Parsing is strict: each field must be a whole decimal number within its
 * range, with nothing before or after it, or the whole launch is refused. The parent's process id
 * is read the same way, and PixelBufferBytes sizes the pixel buffer from the needed size.
 */
#include "picture_reader/decoder_launch.h"

#include <charconv>

#include "picture_reader/rgb.h"

namespace pellamy {
namespace {

// from_chars takes no spaces or plus sign, and at != end refuses trailing text, so "12x", "" and "
// 12" all give nothing, as does "0" where least is 1.
std::optional<std::int64_t> Number(const std::string& text, std::int64_t least, std::int64_t most) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || at != end || value < least || value > most) return std::nullopt;
  return value;
}

// Sides a board on any screen could need, with room to spare.
constexpr std::int64_t kMostNeededSide = 1 << 15;

}  // namespace

std::vector<std::string> DecoderLaunch::Arguments() const {
  return {std::to_string(fileBytes), std::to_string(neededSize.width),
          std::to_string(neededSize.height), std::to_string(budgetBytes),
          std::to_string(bufferBytes)};
}

std::optional<DecoderLaunch> ParseDecoderLaunch(const std::vector<std::string>& arguments) {
  constexpr std::int64_t kMost = INT64_MAX;
  if (arguments.size() != 5) return std::nullopt;
  const auto fileBytes = Number(arguments[0], 0, kMost);
  const auto width = Number(arguments[1], 1, kMostNeededSide);
  const auto height = Number(arguments[2], 1, kMostNeededSide);
  const auto budget = Number(arguments[3], 0, kMost);
  const auto buffer = Number(arguments[4], 0, kMost);
  if (!fileBytes || !width || !height || !budget || !buffer) return std::nullopt;
  // The casts to int keep their values, since width and height are at most 32768.
  return DecoderLaunch{*fileBytes, {int(*width), int(*height)}, *budget, *buffer};
}

std::string DecoderLaunchPacket(const DecoderLaunch& launch) {
  std::string packet;
  // No decimal number holds a zero byte, so each zero ends exactly one argument: "10", "800" and
  // "600" become "10\0800\0600\0".
  for (const std::string& argument : launch.Arguments()) packet += argument + '\0';
  return packet;
}

std::optional<DecoderLaunch> ParseDecoderLaunchPacket(std::string_view packet) {
  std::vector<std::string> arguments;
  while (!packet.empty()) {
    const std::size_t end = packet.find('\0');
    // A packet whose last byte is not zero is refused; an empty packet gives no arguments, which
    // ParseDecoderLaunch refuses as not five.
    if (end == std::string_view::npos) return std::nullopt;
    arguments.emplace_back(packet.substr(0, end));
    packet.remove_prefix(end + 1);
  }
  return ParseDecoderLaunch(arguments);
}

std::optional<long> ParseParentArgument(const std::string& argument) {
  // Zero and negative process ids are refused.
  const auto parent = Number(argument, 1, INT32_MAX);
  if (!parent) return std::nullopt;
  return long(*parent);
}

std::int64_t PixelBufferBytes(PictureSize neededSize) {
  // For 800 by 600 needed this is 1601 by 1201 pixels; the product is the same with the sides
  // swapped, so a picture stored on its side fits too.
  return (2 * std::int64_t{neededSize.width} + 1) * (2 * std::int64_t{neededSize.height} + 1) *
         std::int64_t{sizeof(Rgb)};
}

}  // namespace pellamy
