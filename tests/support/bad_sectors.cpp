/*
 * Builds JPEG fixtures with a 4096-byte stretch of seeded garbage written over the picture data,
 * and supplies the encodings and scene that tests feed into them. WithBadSector reads the file's
 * scan layout, picks an offset a given share of the way between the first scan's data start and
 * the last scan's data end, and overwrites 4096 bytes there with GarbageBytes. The same seed gives
 * the same garbage, so a failing case repeats exactly.
 */
#include "tests/support/bad_sectors.h"

#include <QRandomGenerator>

#include "picture_loading/toolkit_types.h"
#include "picture_reader/jpeg_structure.h"

namespace pellamy::test_support {
namespace {

constexpr qsizetype kSectorBytes = 4096;

QByteArray GarbageBytes(Garbage garbage, quint32 seed) {
  QRandomGenerator random(seed);
  QByteArray bytes(kSectorBytes, Qt::Uninitialized);
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    // In picture-data mode a byte after 0xFF is forced to zero, so the garbage never forms a
    // marker: if byte 10 comes out 0xFF, byte 11 becomes 0 and byte 12 is random again.
    const bool stuffed =
        garbage == Garbage::kRandomPictureData && i > 0 && uchar(bytes[i - 1]) == 0xFF;
    bytes[i] = stuffed ? '\0' : char(random.bounded(256));
  }
  return bytes;
}

}  // namespace

std::vector<NamedEncoding> PhotoEncodings() {
  JpegEncoding fullColour;
  fullColour.lumaSampling = {1, 1};
  fullColour.quality = 95;
  JpegEncoding grey;
  grey.colours = JpegEncoding::Colours::kGrey;
  JpegEncoding restarts;
  restarts.restartRows = 1;
  JpegEncoding progressive;
  progressive.progressive = true;
  return {{"baseline 4:2:0", JpegEncoding()},
          {"baseline 4:4:4", fullColour},
          {"greyscale", grey},
          {"restart every row", restarts},
          {"progressive", progressive}};
}

std::vector<NamedEncoding> ArithmeticEncodings() {
  JpegEncoding arithmetic;
  arithmetic.arithmetic = true;
  // Copied from arithmetic, so the second entry is both arithmetic-coded and progressive.
  JpegEncoding progressive = arithmetic;
  progressive.progressive = true;
  return {{"arithmetic", arithmetic}, {"arithmetic progressive", progressive}};
}

QImage PhotoScene() {
  // Static, so the file is read once per process and every call returns that same image.
  static const QImage scene(QStringLiteral(PELLAMY_PICTURES_DIR "/VeskamornA@3x.jpg"));
  return scene;
}

QByteArray WithBadSector(QByteArray jpeg, double share, Garbage garbage, quint32 seed) {
  const JpegStructure structure = ReadJpegStructure(BytesOf(jpeg));
  const qint64 start = structure.scans.front().dataStart;
  const qint64 end = structure.scans.back().dataEnd;
  // share 0 puts the sector at the data start and 1 at end minus 4096, keeping it inside the data:
  // start 1000, end 21000 and share 0.5 give 1000 + 0.5 × 15904 = 8952. The loop below then steps
  // past any 0xFF, so the garbage never becomes the second byte of a marker.
  qint64 at = start + qint64(share * (end - start - kSectorBytes));
  while (uchar(jpeg[at - 1]) == 0xFF) ++at;
  // replace overwrites the same number of bytes it inserts, so the file keeps its size.
  return jpeg.replace(at, kSectorBytes, GarbageBytes(garbage, seed));
}

}  // namespace pellamy::test_support
