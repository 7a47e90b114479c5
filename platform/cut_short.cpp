#include "platform/cut_short.h"

#include <QtEndian>
#include <cstdlib>

namespace pellamy {
namespace {

constexpr uchar kMarkerPrefix = 0xFF;
constexpr uchar kStartOfScan = 0xDA;
const QByteArray kEndOfImage("\xFF\xD9");

// A JPEG's end-of-image marker follows its scans. The walk skips whole
// segments up to the first scan, so the end marker of an EXIF thumbnail
// inside them does not count; after that the marker cannot occur inside
// the (byte-stuffed) picture data, only after it. Data a phone appends
// behind the end marker does not matter.
bool JpegCutShort(const QByteArray& file) {
  qsizetype at = 2;
  while (at + 4 <= file.size() && uchar(file[at]) == kMarkerPrefix) {
    const uchar marker = file[at + 1];
    if (marker == kMarkerPrefix) {  // fill byte before a marker
      ++at;
      continue;
    }
    const qsizetype segmentEnd = at + 2 + qFromBigEndian<quint16>(file.constData() + at + 2);
    if (marker == kStartOfScan) return file.indexOf(kEndOfImage, segmentEnd) < 0;
    at = segmentEnd;
  }
  return true;
}

// An uncompressed BMP (plain or with bit-field masks) keeps its rows from
// the pixel data offset on, each padded to four bytes. Run-length encoded
// ones and the old OS/2 header have no size to check against.
bool BmpCutShort(const QByteArray& file) {
  constexpr qsizetype kInfoHeaderEnd = 34;
  if (file.size() < kInfoHeaderEnd) return true;
  const char* data = file.constData();
  const quint32 compression = qFromLittleEndian<quint32>(data + 30);
  if (qFromLittleEndian<quint32>(data + 14) < 40 || (compression != 0 && compression != 3)) {
    return false;
  }
  const qint64 width = qFromLittleEndian<qint32>(data + 18);
  const qint64 height = std::llabs(qFromLittleEndian<qint32>(data + 22));
  const qint64 rowBytes = (width * qFromLittleEndian<quint16>(data + 28) + 31) / 32 * 4;
  return file.size() < qFromLittleEndian<quint32>(data + 10) + rowBytes * height;
}

}  // namespace

bool IsCutShort(const QByteArray& file) {
  if (file.startsWith("\xFF\xD8")) return JpegCutShort(file);
  if (file.startsWith("BM")) return BmpCutShort(file);
  return false;
}

}  // namespace pellamy
