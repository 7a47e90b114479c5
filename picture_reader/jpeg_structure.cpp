#include "picture_reader/jpeg_structure.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "picture_reader/byte_order.h"

namespace pellamy {
namespace {

constexpr std::uint8_t kEndOfImage = 0xD9;
constexpr std::uint8_t kStartOfScan = 0xDA;
constexpr std::uint8_t kApplication1 = 0xE1;
constexpr std::uint8_t kComment = 0xFE;
constexpr std::int64_t kBytesPerBlock = 64 * 2;  // 64 coefficients of 16 bits
// Its length given, as a view of a string literal ends at the first zero.
constexpr std::string_view kExifHeader("Exif\0\0", 6);

struct Component {
  int id;
  int horizontal;  // sampling factors, 1-4
  int vertical;
};

bool IsFrameHeader(std::uint8_t marker) {
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}
bool IsProgressive(std::uint8_t marker) {
  return marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE;
}
bool IsArithmetic(std::uint8_t marker) { return marker >= 0xC9; }
// Restart markers stand between stretches of picture data.
bool IsRestart(std::uint8_t marker) { return marker >= 0xD0 && marker <= 0xD7; }
bool IsMetadata(std::uint8_t marker) {
  return (marker >= 0xE0 && marker <= 0xEF) || marker == kComment;
}
// Restart markers and TEM have no length and no segment.
bool StandsAlone(std::uint8_t marker) { return IsRestart(marker) || marker == 0x01; }

class Walk {
 public:
  explicit Walk(std::string_view file) : file_(file) {}

  JpegStructure Run() {
    const bool sound = WalkToEnd();
    if (multipleScans_) structure_.coefficientBytes = AllBlocks() * kBytesPerBlock;
    if (!sound || structure_.scans.empty()) structure_.refusal = LoadFailure::kDamaged;
    return std::move(structure_);
  }

 private:
  bool WalkToEnd() {
    if (!file_.starts_with("\xFF\xD8")) return false;
    at_ = 2;
    for (;;) {
      const std::optional<std::uint8_t> marker = NextMarker();
      if (!marker || fill_ > kMaxJpegFillBytes) return false;  // cut short, or absurd
      if (*marker == kEndOfImage) return true;
      if (StandsAlone(*marker)) continue;
      if (++segments_ > kMaxJpegSegments || !ReadSegment(*marker)) return false;
    }
  }

  bool ReadSegment(std::uint8_t marker) {
    if (Left() < 2 || Word(at_) < 2) return false;
    const std::int64_t payload = Word(at_) - 2;
    at_ += 2;
    if (Left() < payload) return false;
    const std::string_view header = file_.substr(at_, payload);
    at_ += payload;
    if (IsFrameHeader(marker)) return ReadFrame(marker, header);
    if (marker == kStartOfScan) return ReadScan(header);
    if (IsMetadata(marker) && (metadata_ += payload) > kMaxJpegMetadataBytes) return false;
    if (marker == kApplication1 && structure_.exif.data() == nullptr &&
        header.starts_with(kExifHeader)) {
      structure_.exif = header.substr(kExifHeader.size());
    }
    return true;
  }

  // Precision, height, width, then an id, sampling factors and a table
  // for each component.
  bool ReadFrame(std::uint8_t marker, std::string_view header) {
    if (std::ssize(header) < 6 || !components_.empty()) return false;
    const int count = std::uint8_t(header[5]);
    if (count == 0 || std::ssize(header) < 6 + 3 * count) return false;
    structure_.size = PictureSize{Word(header, 3), Word(header, 1)};
    if (structure_.size.IsEmpty()) return false;  // a height left to a later segment
    for (int i = 0; i < count; ++i) {
      const std::uint8_t factors = header[6 + 3 * i + 1];
      const Component component{std::uint8_t(header[6 + 3 * i]), factors >> 4, factors & 0x0F};
      if (component.horizontal < 1 || component.horizontal > 4 || component.vertical < 1 ||
          component.vertical > 4) {
        return false;
      }
      components_.push_back(component);
    }
    progressive_ = IsProgressive(marker);
    multipleScans_ = progressive_;
    structure_.arithmetic = IsArithmetic(marker);
    return true;
  }

  // The scan header lists the scan's components, then says which
  // coefficients it codes and which of their bits; its picture data
  // follows.
  bool ReadScan(std::string_view header) {
    if (std::ssize(header) < 1 || components_.empty()) return false;
    const int count = std::uint8_t(header[0]);
    if (count == 0 || std::ssize(header) < 1 + 2 * count + 3) return false;
    JpegScan scan;
    scan.kind = Kind(std::uint8_t(header[1 + 2 * count]), std::uint8_t(header[3 + 2 * count]) >> 4);
    for (int i = 0; i < count; ++i) {
      const Component* component = FindComponent(std::uint8_t(header[1 + 2 * i]));
      if (!component) return false;
      scan.blocks += Blocks(*component);
    }
    if (count < int(components_.size()) || !structure_.scans.empty()) multipleScans_ = true;
    if (int(structure_.scans.size()) == kMaxJpegScans) return false;
    scan.dataStart = at_;
    if (!SkipScanData()) return false;
    scan.dataEnd = pendingAt_;
    if (TooShortForItsBlocks(scan)) return false;
    structure_.scans.push_back(scan);
    return true;
  }

  JpegScanKind Kind(int firstCoefficient, int refinedBit) const {
    if (!progressive_) return JpegScanKind::kSequential;
    if (firstCoefficient == 0) {
      return refinedBit == 0 ? JpegScanKind::kDcFirst : JpegScanKind::kDcRefine;
    }
    return refinedBit == 0 ? JpegScanKind::kAcFirst : JpegScanKind::kAcRefine;
  }

  // Every Huffman code takes a bit at least, and a block of a sequential
  // scan two codes at least (its DC coefficient, and an end of block or an
  // AC one), of a first DC scan one. Arithmetic coding, and a band of AC
  // coefficients, can code a run of blocks in next to nothing.
  bool TooShortForItsBlocks(const JpegScan& scan) const {
    const int leastBits = scan.kind == JpegScanKind::kSequential ? 2
                          : scan.kind == JpegScanKind::kDcFirst  ? 1
                                                                 : 0;
    if (structure_.arithmetic || leastBits == 0) return false;
    return (scan.dataEnd - scan.dataStart) * 8 < scan.blocks * leastBits;
  }

  // Steps over the picture data to the marker that ends it. Inside it a
  // 0xFF byte is followed by a stuffed zero or a restart marker; anything
  // else is the next marker. No real scan is empty: every one codes at
  // least one symbol.
  bool SkipScanData() {
    const std::int64_t start = at_;
    for (;;) {
      const std::int64_t ff = IndexOf(0xFF, at_);
      if (ff < 0) return false;
      at_ = ff + 1;
      const std::optional<std::uint8_t> byte = SkipFill();
      if (!byte) return false;
      if (*byte == 0x00 || IsRestart(*byte)) continue;
      pending_ = byte;
      pendingAt_ = ff;
      return ff > start;
    }
  }

  // The marker after the next 0xFF, stepping over bytes before it (some
  // encoders leave a few) and fill bytes.
  std::optional<std::uint8_t> NextMarker() {
    if (pending_) return std::exchange(pending_, std::nullopt);
    for (;;) {
      const std::int64_t ff = IndexOf(0xFF, at_);
      if (ff < 0) return std::nullopt;
      at_ = ff + 1;
      const std::optional<std::uint8_t> byte = SkipFill();
      if (!byte || *byte != 0x00) return byte;
    }
  }

  // The byte after a 0xFF and any fill bytes that follow it.
  std::optional<std::uint8_t> SkipFill() {
    while (at_ < std::ssize(file_) && std::uint8_t(file_[at_]) == 0xFF) {
      ++fill_;
      ++at_;
    }
    if (at_ == std::ssize(file_)) return std::nullopt;
    return std::uint8_t(file_[at_++]);
  }

  std::int64_t IndexOf(std::uint8_t wanted, std::int64_t from) const {
    const void* found = std::memchr(file_.data() + from, wanted, std::ssize(file_) - from);
    return found ? static_cast<const char*>(found) - file_.data() : -1;
  }
  std::int64_t Left() const { return std::ssize(file_) - at_; }
  int Word(std::int64_t at) const { return Word(file_, at); }
  static int Word(std::string_view bytes, std::int64_t at) {
    return BigEndian<std::uint16_t>(bytes.data() + at);
  }

  const Component* FindComponent(int id) const {
    const auto found = std::find_if(components_.begin(), components_.end(),
                                    [id](const Component& c) { return c.id == id; });
    return found == components_.end() ? nullptr : &*found;
  }

  // A component's blocks, up to whole units of the largest sampling
  // factors, as decoders lay them out.
  std::int64_t Blocks(const Component& component) const {
    int widest = 1;
    int highest = 1;
    for (const Component& c : components_) {
      widest = std::max(widest, c.horizontal);
      highest = std::max(highest, c.vertical);
    }
    const PictureSize size = structure_.size;
    const std::int64_t across = (size.width + 8 * widest - 1) / (8 * widest);
    const std::int64_t down = (size.height + 8 * highest - 1) / (8 * highest);
    return across * component.horizontal * down * component.vertical;
  }

  std::int64_t AllBlocks() const {
    std::int64_t blocks = 0;
    for (const Component& component : components_) blocks += Blocks(component);
    return blocks;
  }

  const std::string_view file_;
  std::int64_t at_ = 0;
  JpegStructure structure_;
  std::optional<std::uint8_t> pending_;  // a marker found at the end of picture data
  std::int64_t pendingAt_ = 0;           // where its 0xFF lies
  std::vector<Component> components_;
  bool progressive_ = false;
  bool multipleScans_ = false;
  int segments_ = 0;
  std::int64_t metadata_ = 0;
  std::int64_t fill_ = 0;
};

}  // namespace

const JpegScan* JpegStructure::ScanHolding(std::int64_t offset) const {
  const auto found = std::find_if(scans.begin(), scans.end(), [offset](const JpegScan& scan) {
    return scan.dataStart <= offset && offset < scan.dataEnd;
  });
  return found == scans.end() ? nullptr : &*found;
}

JpegStructure ReadJpegStructure(std::string_view file) { return Walk(file).Run(); }

}  // namespace pellamy
