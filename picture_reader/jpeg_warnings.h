#pragma once

#include <cstdint>
#include <string_view>

#include "picture_reader/jpeg_structure.h"

namespace pellamy {

// What a warning of libjpeg's (its message code, JWRN_...) says of the
// picture it decodes.
enum class JpegWarning {
  kHarmless,         // about the file's headers; every pixel is as encoded
  kStrayBytes,       // bytes before a marker that no segment or scan accounts for
  kPictureDataLost,  // the decoder guessed or left out picture data
};
JpegWarning ClassifyJpegWarning(int code);

// Whether stray bytes the decoder skipped show that it lost its place in
// the picture data. strayBytes came before the marker whose 0xFF byte lies
// at markerAt in file.
//
// libjpeg-turbo decodes a stretch of picture data until it has all the
// blocks it expects; what lies between there and the next marker it skips,
// warning of stray bytes. Encoders pad with zeros before the end marker,
// some before header segments, and document scanners before every restart
// marker, by a few kilobytes at a time: none of that loses a pixel. But
// when the data was damaged (a bad sector, say), the decoder read garbage
// as codes: it came to its last block before the data's end, and what it
// skips is the rest of the coded data, anything but zeros. So stray bytes
// inside a scan's data that are not all zeros are damage, before a restart
// marker as anywhere; between header segments they never are. (With the
// whole file in memory, libjpeg-turbo's fast Huffman decoder reads a code
// that no table holds as a zero, without a warning, so this is the warning
// such damage leaves.)
bool StrayBytesHideDamage(const JpegStructure& structure, std::string_view file,
                          std::int64_t markerAt, std::int64_t strayBytes);

}  // namespace pellamy
