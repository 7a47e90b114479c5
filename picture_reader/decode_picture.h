#pragma once

#include <cstdint>
#include <string_view>

#include "picture_reader/decoded_picture.h"
#include "picture_reader/load_control.h"
#include "picture_reader/picture_size.h"

namespace pellamy {

// Decodes a picture file's bytes, held whole in memory:
// - its content decides the format, JPEG or BMP, whatever its name says: a
//   PNG called .jpg is refused as neither;
// - a picture larger than neededSize (upright, in pixels) is reduced while
//   it decodes, by whole factors, to at most twice neededSize each way;
// - the pixels come out as stored, with the EXIF orientation that turns
//   them upright;
// - a picture outside picture_limits.h, or too costly to decode, is refused
//   from its headers, before anything its size is allocated;
// - the file and everything the decode holds stay within budgetBytes;
// - an empty, damaged or cut-short file is refused, never half shown: the
//   decode stops at the first sign of lost picture data.
// control reports progress and stops the decode on request (kStopped).
DecodedPicture DecodePictureFile(std::string_view file, PictureSize neededSize,
                                 std::int64_t budgetBytes, LoadControl& control);

// The same for the regular file open at descriptor, of size bytes when it
// was opened, read once, whole, into memory first: everything after works
// on those bytes, so a file that changes while it is read gives one
// picture or a refusal, never a mix of two.
DecodedPicture ReadAndDecodePicture(int descriptor, std::int64_t size, PictureSize neededSize,
                                    std::int64_t budgetBytes, LoadControl& control);

}  // namespace pellamy
