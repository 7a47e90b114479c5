#include "picture_reader/exif_orientation.h"

#include <QTransform>
#include <QtEndian>

namespace pellamy {
namespace {

constexpr quint16 kOrientationTag = 0x0112;
constexpr quint16 kShortType = 3;
constexpr qsizetype kEntryBytes = 12;  // tag, type, count and value
// Their lengths given, as a view of a string literal ends at the first zero.
constexpr QByteArrayView kBigEndianTiff("MM\0\x2A", 4);
constexpr QByteArrayView kLittleEndianTiff("II\x2A\0", 4);

// Reads the numbers of TIFF data in the byte order its header names.
class TiffReader {
 public:
  explicit TiffReader(QByteArrayView tiff)
      : tiff_(tiff), bigEndian_(tiff.startsWith(kBigEndianTiff)) {}

  bool IsTiff() const { return bigEndian_ || tiff_.startsWith(kLittleEndianTiff); }
  bool Holds(qint64 at, qint64 bytes) const { return at >= 0 && at + bytes <= tiff_.size(); }
  quint16 Short(qint64 at) const {
    return bigEndian_ ? qFromBigEndian<quint16>(tiff_.data() + at)
                      : qFromLittleEndian<quint16>(tiff_.data() + at);
  }
  quint32 Long(qint64 at) const {
    return bigEndian_ ? qFromBigEndian<quint32>(tiff_.data() + at)
                      : qFromLittleEndian<quint32>(tiff_.data() + at);
  }

 private:
  const QByteArrayView tiff_;
  const bool bigEndian_;
};

QImage Turned(const QImage& picture, int degrees) {
  return picture.transformed(QTransform().rotate(degrees));
}

}  // namespace

int ExifOrientation(QByteArrayView tiff) {
  const TiffReader in(tiff);
  if (!in.Holds(0, 8) || !in.IsTiff()) return 1;
  const qint64 directory = in.Long(4);
  if (!in.Holds(directory, 2)) return 1;
  const int entries = in.Short(directory);
  for (int i = 0; i < entries; ++i) {
    const qint64 entry = directory + 2 + i * kEntryBytes;
    if (!in.Holds(entry, kEntryBytes)) return 1;
    if (in.Short(entry) != kOrientationTag) continue;
    const int orientation = in.Short(entry + 8);
    const bool valid = in.Short(entry + 2) == kShortType && orientation >= 1 && orientation <= 8;
    return valid ? orientation : 1;
  }
  return 1;
}

QImage Upright(const QImage& stored, int orientation) {
  switch (orientation) {
    case 2:
      return stored.mirrored(true, false);
    case 3:
      return stored.mirrored(true, true);
    case 4:
      return stored.mirrored(false, true);
    case 5:  // mirrored along the diagonal from the top-left
      return Turned(stored, 90).mirrored(true, false);
    case 6:
      return Turned(stored, 90);
    case 7:  // mirrored along the other diagonal
      return Turned(stored, 90).mirrored(false, true);
    case 8:
      return Turned(stored, 270);
    default:
      return stored;
  }
}

}  // namespace pellamy
