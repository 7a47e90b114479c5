#include "tests/support/jpeg_bytes.h"

#include "tests/support/endian_words.h"

namespace pellamy::test_support {
namespace {

// A TIFF block holding one entry, the orientation tag.
QByteArray ExifOrientation(int orientation) {
  return QByteArray("MM\0\x2A\0\0\0\x08", 8) + Big16(1) + Big16(0x0112) + Big16(3) +
         QByteArray("\0\0\0\x01", 4) + Big16(orientation) + Big16(0) + QByteArray(4, '\0');
}

}  // namespace

QByteArray Segment(uchar marker, const QByteArray& payload) {
  return QByteArray("\xFF") + char(marker) + Big16(payload.size() + 2) + payload;
}

QByteArray FrameHeader(uchar marker, QSize size, bool colour) {
  // Each component: its id, its sampling (horizontal, vertical) and its
  // quantization table.
  const QByteArray components = colour ? QByteArray("\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 10)
                                       : QByteArray("\x01\x01\x11\x00", 4);
  return Segment(marker,
                 QByteArray(1, 8) + Big16(size.height()) + Big16(size.width()) + components);
}

QByteArray ScanHeader(bool colour, int first, int last) {
  // Each component: its id and its DC and AC Huffman tables.
  const QByteArray components =
      colour ? QByteArray("\x03\x01\x00\x02\x11\x03\x11", 7) : QByteArray("\x01\x01\x00", 3);
  return Segment(0xDA, components + char(first) + char(last) + '\0');
}

QByteArray AfterStart(const QByteArray& jpeg, const QByteArray& inserted) {
  return jpeg.left(2) + inserted + jpeg.mid(2);
}

QByteArray WithExif(const QByteArray& jpeg, int orientation, const QByteArray& thumbnail) {
  const QByteArray payload = QByteArray("Exif\0\0", 6) + ExifOrientation(orientation) + thumbnail;
  return AfterStart(jpeg, Segment(0xE1, payload));
}

}  // namespace pellamy::test_support
