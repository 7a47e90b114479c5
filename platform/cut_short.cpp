#include "platform/cut_short.h"

#include <QtEndian>
#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace pellamy {
namespace {

constexpr uchar kMarkerPrefix = 0xFF;
constexpr uchar kStartOfScan = 0xDA;
constexpr std::string_view kEndOfImage("\xFF\xD9");
constexpr qint64 kScanPiece = 64 * 1024;

// Up to count bytes from offset at; fewer, or none, at the end of the file.
QByteArray ReadAt(QIODevice& file, qint64 at, qint64 count) {
  if (at >= file.size() || !file.seek(at)) return {};
  return file.read(count);
}

// Whether the end marker occurs anywhere from offset from on. The search
// starts at the end of the file, where the marker nearly always is, and
// reads towards from in pieces that overlap by a byte, so a marker split
// between two pieces is still found.
bool HasEndOfImageFrom(QIODevice& file, qint64 from) {
  for (qint64 end = file.size(); end > from; end -= kScanPiece - 1) {
    const qint64 start = std::max(from, end - kScanPiece);
    const QByteArray piece = ReadAt(file, start, end - start);
    if (std::string_view(piece.constData(), piece.size()).find(kEndOfImage) !=
        std::string_view::npos) {
      return true;
    }
    if (start == from) return false;
  }
  return false;
}

// A JPEG's end-of-image marker follows its scans. The walk skips whole
// segments up to the first scan, so the end marker of an EXIF thumbnail
// inside them does not count; after that the marker cannot occur inside
// the (byte-stuffed) picture data, only after it. Data a phone appends
// behind the end marker does not matter.
bool JpegCutShort(QIODevice& file) {
  qint64 at = 2;
  QByteArray head;
  while ((head = ReadAt(file, at, 4)).size() == 4 && uchar(head[0]) == kMarkerPrefix) {
    const uchar marker = head[1];
    if (marker == kMarkerPrefix) {  // fill byte before a marker
      ++at;
      continue;
    }
    const qint64 segmentEnd = at + 2 + qFromBigEndian<quint16>(head.constData() + 2);
    if (marker == kStartOfScan) return !HasEndOfImageFrom(file, segmentEnd);
    at = segmentEnd;
  }
  return true;
}

// An uncompressed BMP (plain or with bit-field masks) keeps its rows from
// the pixel data offset on, each padded to four bytes. Run-length encoded
// ones and the old OS/2 header have no size to check against.
bool BmpCutShort(QIODevice& file) {
  constexpr qint64 kInfoHeaderEnd = 34;
  const QByteArray header = ReadAt(file, 0, kInfoHeaderEnd);
  if (header.size() < kInfoHeaderEnd) return true;
  const char* data = header.constData();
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

bool IsCutShort(QIODevice& file) {
  const QByteArray start = ReadAt(file, 0, 2);
  if (start == "\xFF\xD8") return JpegCutShort(file);
  if (start == "BM") return BmpCutShort(file);
  return false;
}

}  // namespace pellamy
