#include "picture_reader/bmp_layout.h"

#include <QtEndian>
#include <algorithm>
#include <climits>
#include <cstdlib>

#include "picture_reader/picture_limits.h"

namespace pellamy {
namespace {

constexpr int kFileHeaderBytes = 14;
constexpr int kOldHeaderBytes = 12;  // OS/2 1.x: 16-bit sizes, 3-byte colours
constexpr int kMaskBytes = 12;       // bit-field masks after a short header
constexpr int kBitFields = 3;

// The information header sizes the decoder knows: Windows 3, OS/2 2.x,
// Windows 4 and 5. Others (the rare 52- and 56-byte ones included) it
// misreads as the old OS/2 header.
bool IsKnownHeaderSize(quint32 bytes) {
  return bytes == kOldHeaderBytes || bytes == 40 || bytes == 64 || bytes == 108 || bytes == 124;
}

bool IsValidDepth(int bits, int compression) {
  switch (compression) {
    case 0:
      return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    case 1:
      return bits == 8;
    case 2:
      return bits == 4;
    case kBitFields:
      return bits == 16 || bits == 32;
    default:
      return false;
  }
}

template <typename T>
T Little(QByteArrayView bytes, qint64 at) {
  return qFromLittleEndian<T>(bytes.data() + at);
}

class LayoutReader {
 public:
  explicit LayoutReader(QByteArrayView file) : file_(file) {}

  BmpLayout Read() {
    if (!ReadHeaders() || !ReadColours() || IsCutShort()) layout_.refusal = LoadFailure::kDamaged;
    return layout_;
  }

 private:
  bool ReadHeaders() {
    if (file_.size() < kFileHeaderBytes + 4 || !file_.startsWith("BM")) return false;
    headerBytes_ = Little<quint32>(file_, kFileHeaderBytes);
    if (!IsKnownHeaderSize(headerBytes_) || file_.size() < kFileHeaderBytes + headerBytes_) {
      return false;
    }
    const QByteArrayView header = file_.sliced(kFileHeaderBytes, headerBytes_);
    qint64 width = 0;
    qint64 height = 0;
    int planes = 0;
    if (headerBytes_ == kOldHeaderBytes) {
      width = Little<qint16>(header, 4);
      height = Little<qint16>(header, 6);
      planes = Little<quint16>(header, 8);
      layout_.bitsPerPixel = Little<quint16>(header, 10);
    } else {
      width = Little<qint32>(header, 4);
      height = Little<qint32>(header, 8);
      planes = Little<quint16>(header, 12);
      layout_.bitsPerPixel = Little<quint16>(header, 14);
      layout_.compression = int(Little<quint32>(header, 16));
      coloursUsed_ = Little<quint32>(header, 32);
    }
    pixelsOffset_ = Little<quint32>(file_, 10);
    if (width <= 0 || height == 0 || height == INT_MIN) return false;
    layout_.size = QSize(int(width), int(std::abs(height)));
    layout_.topDown = height < 0;
    return planes == 1 && IsValidDepth(layout_.bitsPerPixel, layout_.compression);
  }

  // The table follows the information header; a short header with bit
  // fields has their masks there instead. The pixels start at the file
  // header's offset, or right after the table when the offset points into it.
  bool ReadColours() {
    qint64 tableEnd = kFileHeaderBytes + headerBytes_;
    if (layout_.bitsPerPixel <= 8) {
      const quint32 count = coloursUsed_ ? coloursUsed_ : 1u << layout_.bitsPerPixel;
      if (count > 256) return false;
      const int entryBytes = headerBytes_ == kOldHeaderBytes ? 3 : 4;
      if (file_.size() < tableEnd + count * entryBytes) return false;
      for (quint32 i = 0; i < count; ++i) {
        const char* entry = file_.data() + tableEnd + i * entryBytes;
        layout_.colours.append(qRgb(uchar(entry[2]), uchar(entry[1]), uchar(entry[0])));
      }
      tableEnd += count * entryBytes;
    } else if (layout_.compression == kBitFields && headerBytes_ < 108) {
      tableEnd += kMaskBytes;
    }
    layout_.pixelsStart = std::max<qint64>(pixelsOffset_, tableEnd);
    return true;
  }

  // Rows of an uncompressed picture are padded to four bytes; run-length
  // encoded ones are checked as they are decoded.
  bool IsCutShort() const {
    const QSize size = layout_.size;
    if (layout_.IsRunLength() || qint64{size.width()} * size.height() > kMaxPicturePixels) {
      return false;
    }
    const qint64 rowBytes = (qint64{size.width()} * layout_.bitsPerPixel + 31) / 32 * 4;
    return file_.size() < layout_.pixelsStart + rowBytes * size.height();
  }

  const QByteArrayView file_;
  BmpLayout layout_;
  quint32 headerBytes_ = 0;
  quint32 coloursUsed_ = 0;
  quint32 pixelsOffset_ = 0;
};

}  // namespace

BmpLayout ReadBmpLayout(QByteArrayView file) { return LayoutReader(file).Read(); }

}  // namespace pellamy
