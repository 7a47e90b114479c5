#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "picture_reader/picture_size.h"

namespace pellamy {

// How the game hands a picture to a decoder process and how the decoder
// ends, agreed by both sides.
//
// A decoder is started with the game's process id as its one argument,
// /dev/null on the standard three descriptors and its end of a socket of
// packets at kChannelDescriptor, nothing else; it may be started ahead,
// while the player is still choosing. The game sends it one packet: the
// launch (below), with the open picture file and the pixel buffer, which
// arrive at their descriptors here, the lowest free. It confines itself
// then, before it reads a byte of the file, and sends its reports back on
// the socket.
inline constexpr int kChannelDescriptor = 3;
inline constexpr int kPictureDescriptor = 4;
inline constexpr int kPixelBufferDescriptor = 5;
inline constexpr int kDecoderDescriptors = 6;

// A decoder that has sent its last report exits with 0; one that ran out
// of the memory its limit allows, with this.
inline constexpr int kDecoderOutOfMemory = 3;

// The address space a decoder may map for a decode that may hold
// budgetBytes: that, and its own code, libraries, stack and heap
// bookkeeping.
constexpr std::int64_t DecoderAddressSpace(std::int64_t budgetBytes) {
  return budgetBytes + (std::int64_t{64} << 20);
}

// What a decoder is told with the picture.
struct DecoderLaunch {
  std::int64_t fileBytes = 0;    // the picture file's size when the game opened it
  PictureSize neededSize;        // as for DecodePictureFile
  std::int64_t budgetBytes = 0;  // what the decode may hold, the file's bytes included
  std::int64_t bufferBytes = 0;  // the pixel buffer's size

  std::vector<std::string> Arguments() const;
};

// The launch in arguments, or nothing when they are not five numbers
// within range.
std::optional<DecoderLaunch> ParseDecoderLaunch(const std::vector<std::string>& arguments);

// The launch as the packet that carries it, and back: its arguments, each
// ended by a zero byte.
std::string DecoderLaunchPacket(const DecoderLaunch& launch);
std::optional<DecoderLaunch> ParseDecoderLaunchPacket(std::string_view packet);

// The game's process id, a decoder's one argument, or nothing.
std::optional<long> ParseParentArgument(const std::string& argument);

// The pixel buffer's size for a picture decoded for neededSize: a decoder
// reduces by whole factors to at most twice what is needed each way, with
// either side first (a picture stored on its side).
std::int64_t PixelBufferBytes(PictureSize neededSize);

}  // namespace pellamy
