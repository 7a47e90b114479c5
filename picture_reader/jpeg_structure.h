#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "picture_reader/load_failure.h"
#include "picture_reader/picture_size.h"

namespace pellamy {

// How far a file may go before it is taken for a broken or crafted one
// rather than a photo. Each limit is far above what cameras, phones and
// editors write:
//
// Scans: a baseline photo has one, a progressive one about ten (the
// common encoders' default scripts have 6 to 12; editors offer 3 to 5).
inline constexpr int kMaxJpegScans = 100;
// Segments (tables, frame and scan headers, metadata): a photo has 10 to
// 30, a progressive one two or three more per scan, and the largest
// colour profile or extended XMP block splits into at most 255 each.
inline constexpr int kMaxJpegSegments = 1024;
// Bytes of comments and application segments (EXIF, XMP, colour
// profiles, editors' own data): EXIF is at most 64 KiB, a colour profile
// rarely above 1 MiB, XMP with an editor's history a few MiB.
inline constexpr std::int64_t kMaxJpegMetadataBytes = 16 << 20;
// 0xFF fill bytes before markers: legal, and written by almost no one;
// the few encoders that pad with them write a handful.
inline constexpr std::int64_t kMaxJpegFillBytes = 64 << 10;

// What a scan codes, which decides how a decoder spends its time on it.
enum class JpegScanKind {
  kSequential,  // every coefficient of its components' blocks, at once
  kDcFirst,     // the top bits of the DC coefficients (progressive)
  kDcRefine,    // one more bit of them
  kAcFirst,     // the top bits of a band of AC coefficients, one component
  kAcRefine,    // one more bit of them
};

// One scan: what it codes, the blocks of 8 x 8 samples the decoder visits
// in it, and where its picture data lies in the file.
struct JpegScan {
  JpegScanKind kind = JpegScanKind::kSequential;
  std::int64_t blocks = 0;
  std::int64_t dataStart = 0;  // just after the scan's header
  std::int64_t dataEnd = 0;    // at the marker that ends its data
};

// What one walk over a JPEG's segments found, before any decoder sees it.
struct JpegStructure {
  PictureSize size;         // from the frame header; invalid without one
  bool arithmetic = false;  // arithmetic rather than Huffman coded
  std::vector<JpegScan> scans;
  // What a decoder keeps of the whole picture between scans when the
  // file has more than one (progressive or component by component): a
  // 128-byte block of coefficients per 8 x 8 pixels of each component.
  // Zero for a file with a single scan, which decodes as it is read.
  std::int64_t coefficientBytes = 0;
  // The TIFF data of the first EXIF segment, if there is one.
  std::string_view exif;
  // kDamaged for a file that is cut short, has no picture data, has less
  // of it than its blocks need (a header claiming a size its data does not
  // hold), or whose scans, segments, fill bytes or metadata go far beyond
  // what any camera, phone or editor writes.
  std::optional<LoadFailure> refusal;

  // The scan whose picture data holds the byte at offset, if any.
  const JpegScan* ScanHolding(std::int64_t offset) const;
};

// Walks the JPEG from its start to its end-of-image marker, once, in time
// proportional to its size: the segments are skipped by their lengths and
// the picture data is searched for its markers. Data appended behind the
// end marker (as phones do) is not looked at.
JpegStructure ReadJpegStructure(std::string_view file);

}  // namespace pellamy
