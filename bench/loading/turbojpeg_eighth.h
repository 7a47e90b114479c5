#pragma once

namespace pellamy::bench {

// What libjpeg-turbo itself needs to show a JPEG file reduced: the file read
// into memory and decoded by tjDecompress2 at 1/8 of its width and height,
// four bytes a pixel as a QImage holds it. The floor the game's own loading
// is measured against. False when the file cannot be read or decoded.
bool DecodeEighthWithTurboJpeg(const char* path);

}  // namespace pellamy::bench
