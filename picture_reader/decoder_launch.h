#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "picture_reader/picture_size.h"

namespace pellamy {

// How the game hands a picture to a decoder process and how the decoder
// ends, agreed by both sides.
//
// The decoder finds the open picture file, the pixel buffer and the write
// end of the report pipe at these descriptors, and nothing else open but
// /dev/null on the standard three.
inline constexpr int kPictureDescriptor = 3;
inline constexpr int kPixelBufferDescriptor = 4;
inline constexpr int kReportDescriptor = 5;
inline constexpr int kDecoderDescriptors = 6;

// A decoder that has sent its last report exits with 0; one that ran out
// of the memory its limit allows, with this.
inline constexpr int kDecoderOutOfMemory = 3;

// What a decoder is told on its command line.
struct DecoderLaunch {
  long parent = 0;               // the game's process, whose end ends the decoder
  std::int64_t fileBytes = 0;    // the picture file's size when the game opened it
  PictureSize neededSize;        // as for DecodePictureFile
  std::int64_t budgetBytes = 0;  // what the decode may hold, the file's bytes included
  std::int64_t bufferBytes = 0;  // the pixel buffer's size

  std::vector<std::string> Arguments() const;
};

// The launch in arguments (without the program's name), or nothing when
// they are not six numbers within range.
std::optional<DecoderLaunch> ParseDecoderLaunch(const std::vector<std::string>& arguments);

// The pixel buffer's size for a picture decoded for neededSize: a decoder
// reduces by whole factors to at most twice what is needed each way, with
// either side first (a picture stored on its side).
std::int64_t PixelBufferBytes(PictureSize neededSize);

}  // namespace pellamy
