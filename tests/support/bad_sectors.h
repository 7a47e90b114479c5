#pragma once

#include <QByteArray>
#include <QImage>
#include <vector>

#include "tests/support/jpeg_encoding.h"

namespace pellamy::test_support {

// What a bad sector leaves over a file's picture data.
enum class Garbage {
  kRandomBytes,        // anything, markers among it
  kRandomPictureData,  // random, but a 0xFF is always followed by a zero, as in
                       // picture data: only decoding tells it from the photo's own
};

// The encodings a photo comes in, each with a name for a table's rows:
// Huffman-coded, as cameras, phones and editors write them, and
// arithmetic-coded, which the decoder cannot check as well (an arithmetic
// decoder takes any bits for valid ones, and reads zeros past its data).
struct NamedEncoding {
  const char* name;
  JpegEncoding encoding;
};
std::vector<NamedEncoding> PhotoEncodings();
std::vector<NamedEncoding> ArithmeticEncodings();

// A drawn scene of the game's at three times its size (gradients, edges and
// flat stretches, as in a photo), to be encoded as a photo.
QImage PhotoScene();

// The JPEG with 4 KiB of garbage from seed over its picture data, starting
// at share of the way through it (the markers of the JPEG's own left
// whole).
QByteArray WithBadSector(QByteArray jpeg, double share, Garbage garbage, quint32 seed);

}  // namespace pellamy::test_support
