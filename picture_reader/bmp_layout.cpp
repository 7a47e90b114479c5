#include "picture_reader/bmp_layout.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "picture_reader/bit_field.h"
#include "picture_reader/byte_order.h"

namespace pellamy {
namespace {

constexpr int kFileHeaderBytes = 14;
constexpr int kOldHeaderBytes = 12;  // OS/2 1.x: 16-bit sizes, 3-byte colours
constexpr int kWindowsHeaderBytes = 40;
constexpr int kOs2HeaderBytes = 64;  // OS/2 2.x: the Windows fields, then its own
constexpr int kMaskBytes = 12;       // red, green and blue bit-field masks
constexpr int kBitFields = 3;

// The information header sizes writers use: OS/2 1.x and 2.x, Windows 3,
// 4 and 5, and the Windows 3 header with its masks inside (52 bytes) and
// alpha's too (56).
bool IsKnownHeaderSize(std::uint32_t bytes) {
  return bytes == kOldHeaderBytes || bytes == kWindowsHeaderBytes || bytes == 52 || bytes == 56 ||
         bytes == kOs2HeaderBytes || bytes == 108 || bytes == 124;
}

// Headers from 52 bytes on hold the masks after the Windows 3 fields, and
// from 56 bytes on alpha's too; OS/2's has fields of its own there.
bool HoldsMasks(std::uint32_t headerBytes) {
  return headerBytes >= kWindowsHeaderBytes + kMaskBytes && headerBytes != kOs2HeaderBytes;
}
bool HoldsAlphaMask(std::uint32_t headerBytes) {
  return HoldsMasks(headerBytes) && headerBytes >= kWindowsHeaderBytes + kMaskBytes + 4;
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
T Little(std::string_view bytes, std::int64_t at) {
  return LittleEndian<T>(bytes.data() + at);
}

// The channels of a picture of more than 8 bits a pixel without bit fields.
BmpMasks DefaultMasks(int bits) {
  if (bits == 16) return {0x7C00, 0x03E0, 0x001F, 0};
  return {0xFF0000, 0xFF00, 0xFF, bits == 32 ? 0xFF000000 : 0};
}

bool IsUsableMask(std::uint32_t mask, int bits) {
  return BitField::IsContiguous(mask) && (bits == 32 || mask >> bits == 0);
}

class LayoutReader {
 public:
  explicit LayoutReader(std::string_view file) : file_(file) {}

  BmpLayout Read() {
    if (!ReadHeaders() || !ReadColours() || IsCutShort()) layout_.refusal = LoadFailure::kDamaged;
    return layout_;
  }

 private:
  bool ReadHeaders() {
    if (std::ssize(file_) < kFileHeaderBytes + 4 || !file_.starts_with("BM")) return false;
    headerBytes_ = Little<std::uint32_t>(file_, kFileHeaderBytes);
    if (!IsKnownHeaderSize(headerBytes_) || std::ssize(file_) < kFileHeaderBytes + headerBytes_) {
      return false;
    }
    const std::string_view header = file_.substr(kFileHeaderBytes, headerBytes_);
    std::int64_t width = 0;
    std::int64_t height = 0;
    int planes = 0;
    if (headerBytes_ == kOldHeaderBytes) {
      // Unsigned: OS/2 1.x sizes go up to 65535, and its rows always start
      // from the bottom.
      width = Little<std::uint16_t>(header, 4);
      height = Little<std::uint16_t>(header, 6);
      planes = Little<std::uint16_t>(header, 8);
      layout_.bitsPerPixel = Little<std::uint16_t>(header, 10);
    } else {
      width = Little<std::int32_t>(header, 4);
      height = Little<std::int32_t>(header, 8);
      planes = Little<std::uint16_t>(header, 12);
      layout_.bitsPerPixel = Little<std::uint16_t>(header, 14);
      layout_.compression = int(Little<std::uint32_t>(header, 16));
      coloursUsed_ = Little<std::uint32_t>(header, 32);
    }
    pixelsOffset_ = Little<std::uint32_t>(file_, 10);
    if (width <= 0 || height == 0 || height == INT_MIN) return false;
    layout_.size = PictureSize{int(width), int(std::abs(height))};
    layout_.topDown = height < 0;
    return planes == 1 && IsValidDepth(layout_.bitsPerPixel, layout_.compression);
  }

  // The colour table follows the information header. Bit fields have their
  // masks there instead after a short header, and inside a longer one. The
  // pixels start at the file header's offset, or right after the table or
  // the masks when the offset points before their end; an offset that
  // points into the colours ends the table there (ReadColourTable).
  bool ReadColours() {
    const std::int64_t tableStart = kFileHeaderBytes + headerBytes_;
    std::int64_t tableEnd = tableStart;
    if (layout_.bitsPerPixel <= 8) {
      if (!ReadColourTable(tableStart)) return false;
      tableEnd += layout_.colours.size() * ColourBytes();
    } else if (layout_.compression != kBitFields) {
      layout_.masks = DefaultMasks(layout_.bitsPerPixel);
    } else if (!HoldsMasks(headerBytes_)) {
      if (!ReadMasks(tableEnd)) return false;
      tableEnd += kMaskBytes;
    } else if (!ReadMasks(kFileHeaderBytes + kWindowsHeaderBytes)) {
      return false;
    }
    layout_.pixelsStart = std::max<std::int64_t>(pixelsOffset_, tableEnd);
    return true;
  }

  // Three bytes a colour after the OS/2 1.x header, four after the others.
  int ColourBytes() const { return headerBytes_ == kOldHeaderBytes ? 3 : 4; }

  // As many colours as the header counts, or as the depth allows when it
  // counts none, as the OS/2 1.x header never does; but a pixel offset
  // that points into them ends the table there: writers that leave out
  // the colours no pixel names point it right after those they wrote.
  // A table without a single colour leaves no pixel anything to show.
  bool ReadColourTable(std::int64_t start) {
    const std::uint32_t counted = coloursUsed_ ? coloursUsed_ : 1u << layout_.bitsPerPixel;
    if (counted > 256) return false;
    const int entryBytes = ColourBytes();
    std::int64_t count = counted;
    if (pixelsOffset_ > start) count = std::min(count, (pixelsOffset_ - start) / entryBytes);
    if (count == 0 || std::ssize(file_) < start + count * entryBytes) return false;
    for (std::int64_t i = 0; i < count; ++i) {
      const char* entry = file_.data() + start + i * entryBytes;
      layout_.colours.push_back(
          MakeRgb(std::uint8_t(entry[2]), std::uint8_t(entry[1]), std::uint8_t(entry[0])));
    }
    return true;
  }

  // The red, green and blue masks start at byte at; the longer headers
  // have alpha's after them.
  bool ReadMasks(std::int64_t at) {
    if (std::ssize(file_) < at + kMaskBytes) return false;
    BmpMasks& masks = layout_.masks;
    masks.red = Little<std::uint32_t>(file_, at);
    masks.green = Little<std::uint32_t>(file_, at + 4);
    masks.blue = Little<std::uint32_t>(file_, at + 8);
    if (HoldsAlphaMask(headerBytes_)) masks.alpha = Little<std::uint32_t>(file_, at + 12);
    const int bits = layout_.bitsPerPixel;
    return IsUsableMask(masks.red, bits) && IsUsableMask(masks.green, bits) &&
           IsUsableMask(masks.blue, bits) && IsUsableMask(masks.alpha, bits);
  }

  // Run-length encoded rows are checked as they are decoded.
  bool IsCutShort() const {
    if (layout_.IsRunLength()) return false;
    std::int64_t pixelBytes = 0;
    return __builtin_mul_overflow(layout_.RowBytes(), std::int64_t{layout_.size.height},
                                  &pixelBytes) ||
           std::ssize(file_) - layout_.pixelsStart < pixelBytes;
  }

  const std::string_view file_;
  BmpLayout layout_;
  std::uint32_t headerBytes_ = 0;
  std::uint32_t coloursUsed_ = 0;
  std::uint32_t pixelsOffset_ = 0;
};

}  // namespace

BmpLayout ReadBmpLayout(std::string_view file) { return LayoutReader(file).Read(); }

}  // namespace pellamy
