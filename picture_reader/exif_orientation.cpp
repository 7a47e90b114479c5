#include "picture_reader/exif_orientation.h"

#include "picture_reader/byte_order.h"

namespace pellamy {
namespace {

constexpr std::uint16_t kOrientationTag = 0x0112;
constexpr std::uint16_t kShortType = 3;
constexpr std::ptrdiff_t kEntryBytes = 12;  // tag, type, count and value
// Their lengths given, as a view of a string literal ends at the first zero.
constexpr std::string_view kBigEndianTiff("MM\0\x2A", 4);
constexpr std::string_view kLittleEndianTiff("II\x2A\0", 4);

// Reads the numbers of TIFF data in the byte order its header names.
class TiffReader {
 public:
  explicit TiffReader(std::string_view tiff)
      : tiff_(tiff), bigEndian_(tiff.starts_with(kBigEndianTiff)) {}

  bool IsTiff() const { return bigEndian_ || tiff_.starts_with(kLittleEndianTiff); }
  bool Holds(std::int64_t at, std::int64_t bytes) const {
    return at >= 0 && at + bytes <= std::ssize(tiff_);
  }
  std::uint16_t Short(std::int64_t at) const {
    return bigEndian_ ? BigEndian<std::uint16_t>(tiff_.data() + at)
                      : LittleEndian<std::uint16_t>(tiff_.data() + at);
  }
  std::uint32_t Long(std::int64_t at) const {
    return bigEndian_ ? BigEndian<std::uint32_t>(tiff_.data() + at)
                      : LittleEndian<std::uint32_t>(tiff_.data() + at);
  }

 private:
  const std::string_view tiff_;
  const bool bigEndian_;
};

}  // namespace

int ExifOrientation(std::string_view tiff) {
  const TiffReader in(tiff);
  if (!in.Holds(0, 8) || !in.IsTiff()) return 1;
  const std::int64_t directory = in.Long(4);
  if (!in.Holds(directory, 2)) return 1;
  const int entries = in.Short(directory);
  for (int i = 0; i < entries; ++i) {
    const std::int64_t entry = directory + 2 + i * kEntryBytes;
    if (!in.Holds(entry, kEntryBytes)) return 1;
    if (in.Short(entry) != kOrientationTag) continue;
    const int orientation = in.Short(entry + 8);
    const bool valid = in.Short(entry + 2) == kShortType && orientation >= 1 && orientation <= 8;
    return valid ? orientation : 1;
  }
  return 1;
}

}  // namespace pellamy
