#include "platform/jpeg_structure.h"

#include <QtEndian>
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/byte_reader.h"

namespace pellamy {
namespace {

constexpr uchar kEndOfImage = 0xD9;
constexpr uchar kStartOfScan = 0xDA;
constexpr uchar kComment = 0xFE;
constexpr qint64 kBytesPerBlock = 64 * 2;  // 64 coefficients of 16 bits

struct Component {
  int id;
  int horizontal;  // sampling factors, 1-4
  int vertical;
};

bool IsFrameHeader(uchar marker) {
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}
bool IsProgressive(uchar marker) {
  return marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE;
}
bool IsMetadata(uchar marker) { return (marker >= 0xE0 && marker <= 0xEF) || marker == kComment; }
// Restart markers and TEM have no length and no segment.
bool StandsAlone(uchar marker) { return (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01; }

int BigEndian16(const QByteArray& bytes, int at) {
  return qFromBigEndian<quint16>(bytes.constData() + at);
}

class Walk {
 public:
  explicit Walk(QIODevice& file) : in_(file) {}

  JpegStructure Run() {
    JpegStructure structure;
    const bool sound = WalkToEnd();
    structure.length = in_.Position();
    if (!components_.empty()) {
      structure.size = size_;
      if (multipleScans_) structure.coefficientBytes = AllBlocks() * kBytesPerBlock;
    }
    if (!sound || scans_ == 0) structure.refusal = LoadFailure::kDamaged;
    return structure;
  }

 private:
  bool WalkToEnd() {
    if (in_.Read(2) != QByteArray("\xFF\xD8")) return false;
    for (;;) {
      const std::optional<uchar> marker = NextMarker();
      if (!marker || fill_ > kMaxJpegFillBytes) return false;  // cut short, or absurd
      if (*marker == kEndOfImage) return true;
      if (StandsAlone(*marker)) continue;
      if (++segments_ > kMaxJpegSegments || !ReadSegment(*marker)) return false;
    }
  }

  bool ReadSegment(uchar marker) {
    const QByteArray length = in_.Read(2);
    if (length.size() < 2 || BigEndian16(length, 0) < 2) return false;
    const int payload = BigEndian16(length, 0) - 2;
    if (IsFrameHeader(marker)) return ReadFrame(marker, in_.Read(payload), payload);
    if (marker == kStartOfScan) return ReadScan(in_.Read(payload), payload);
    if (IsMetadata(marker) && (metadata_ += payload) > kMaxJpegMetadataBytes) return false;
    return in_.Skip(payload);
  }

  // Precision, height, width, then an id, sampling factors and a table
  // for each component.
  bool ReadFrame(uchar marker, const QByteArray& header, int payload) {
    if (header.size() < payload || payload < 6 || !components_.empty()) return false;
    const int count = uchar(header[5]);
    if (count == 0 || payload < 6 + 3 * count) return false;
    size_ = QSize(BigEndian16(header, 3), BigEndian16(header, 1));
    if (size_.isEmpty()) return false;  // a height left to a later segment
    for (int i = 0; i < count; ++i) {
      const uchar factors = header[6 + 3 * i + 1];
      const Component component{uchar(header[6 + 3 * i]), factors >> 4, factors & 0x0F};
      if (component.horizontal < 1 || component.horizontal > 4 || component.vertical < 1 ||
          component.vertical > 4) {
        return false;
      }
      components_.push_back(component);
    }
    multipleScans_ = IsProgressive(marker);
    return true;
  }

  // The scan header lists the scan's components; its picture data follows.
  bool ReadScan(const QByteArray& header, int payload) {
    if (header.size() < payload || payload < 1 || components_.empty()) return false;
    const int count = uchar(header[0]);
    if (count == 0 || payload < 1 + 2 * count) return false;
    for (int i = 0; i < count; ++i) {
      const Component* component = FindComponent(uchar(header[1 + 2 * i]));
      if (!component) return false;
      scanBlocks_ += Blocks(*component);
    }
    if (count < int(components_.size())) multipleScans_ = true;
    if (++scans_ > kMaxJpegScans || scanBlocks_ > kMaxJpegScanBlocks) return false;
    if (scans_ > 1) multipleScans_ = true;
    return SkipScanData();
  }

  // Steps over the picture data to the marker that ends it. Inside it a
  // 0xFF byte is followed by a stuffed zero or a restart marker; anything
  // else is the next marker. No real scan is empty: every one codes at
  // least one symbol.
  bool SkipScanData() {
    qint64 dataBytes = 0;
    for (;;) {
      const std::optional<qint64> before = in_.SkipPast(0xFF);
      if (!before) return false;
      dataBytes += *before;
      const std::optional<uchar> byte = SkipFill();
      if (!byte) return false;
      if (*byte == 0x00 || (*byte >= 0xD0 && *byte <= 0xD7)) {
        dataBytes += 2;
        continue;
      }
      pending_ = byte;
      return dataBytes > 0;
    }
  }

  // The marker after the next 0xFF, stepping over bytes before it (some
  // cameras leave a few) and fill bytes.
  std::optional<uchar> NextMarker() {
    if (pending_) return std::exchange(pending_, std::nullopt);
    for (;;) {
      if (!in_.SkipPast(0xFF)) return std::nullopt;
      const std::optional<uchar> byte = SkipFill();
      if (!byte || *byte != 0x00) return byte;
    }
  }

  // The byte after a 0xFF and any fill bytes that follow it.
  std::optional<uchar> SkipFill() {
    std::optional<uchar> byte = in_.Next();
    while (byte && *byte == 0xFF) {
      ++fill_;
      byte = in_.Next();
    }
    return byte;
  }

  const Component* FindComponent(int id) const {
    const auto found = std::find_if(components_.begin(), components_.end(),
                                    [id](const Component& c) { return c.id == id; });
    return found == components_.end() ? nullptr : &*found;
  }

  // A component's blocks, up to whole units of the largest sampling
  // factors, as decoders lay them out.
  qint64 Blocks(const Component& component) const {
    int widest = 1;
    int highest = 1;
    for (const Component& c : components_) {
      widest = std::max(widest, c.horizontal);
      highest = std::max(highest, c.vertical);
    }
    const qint64 across = (size_.width() + 8 * widest - 1) / (8 * widest);
    const qint64 down = (size_.height() + 8 * highest - 1) / (8 * highest);
    return across * component.horizontal * down * component.vertical;
  }

  qint64 AllBlocks() const {
    qint64 blocks = 0;
    for (const Component& component : components_) blocks += Blocks(component);
    return blocks;
  }

  ByteReader in_;
  std::optional<uchar> pending_;
  QSize size_;
  std::vector<Component> components_;
  bool multipleScans_ = false;
  int scans_ = 0;
  int segments_ = 0;
  qint64 scanBlocks_ = 0;
  qint64 metadata_ = 0;
  qint64 fill_ = 0;
};

}  // namespace

JpegStructure ReadJpegStructure(QIODevice& file) {
  if (!file.seek(0)) return {QSize(), 0, 0, LoadFailure::kDamaged};
  return Walk(file).Run();
}

}  // namespace pellamy
