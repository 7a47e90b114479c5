#pragma once

#include <QIODevice>
#include <QSize>
#include <optional>

#include "platform/load_failure.h"

namespace pellamy {

// How far a file may go before it is taken for a broken or crafted one
// rather than a photo. Each limit is far above what cameras, phones and
// editors write, and low enough that the decoder's work stays small:
//
// Scans: a baseline photo has one, a progressive one about ten (the
// common encoders' default scripts have 6 to 12; editors offer 3 to 5).
// A decoder goes over every block of the picture in each scan, even an
// empty one, so a thousand scans over a big frame take seconds.
inline constexpr int kMaxJpegScans = 100;
// Blocks visited over all scans: ten scans over the largest picture the
// game loads, 8000 x 8000 with full-resolution colour, are about 18
// million; this allows three and a half times that, a few tenths of a
// second of decoding however the scans are laid out.
inline constexpr qint64 kMaxJpegScanBlocks = 64 << 20;
// Segments (tables, frame and scan headers, metadata): a photo has 10 to
// 30, a progressive one two or three more per scan, and the largest
// colour profile or extended XMP block splits into at most 255 each.
// Decoders keep a list of the metadata segments they walk again and
// again, so a quarter of a million empty comments take minutes.
inline constexpr int kMaxJpegSegments = 1024;
// Bytes of comments and application segments (EXIF, XMP, colour
// profiles, editors' own data): EXIF is at most 64 KiB, a colour profile
// rarely above 1 MiB, XMP with an editor's history a few MiB. Decoders
// keep all of it in memory.
inline constexpr qint64 kMaxJpegMetadataBytes = 16 << 20;
// 0xFF fill bytes before markers: legal, and written by almost no one;
// the few encoders that pad with them write a handful.
inline constexpr qint64 kMaxJpegFillBytes = 64 << 10;

// What one walk over a JPEG's segments found, before any decoder sees it.
struct JpegStructure {
  QSize size;  // from the frame header; invalid without one
  // What a decoder keeps of the whole picture between scans when the
  // file has more than one (progressive or component by component): a
  // 128-byte block of coefficients per 8 x 8 pixels of each component.
  // Zero for a file with a single scan, which decodes as it is read.
  qint64 coefficientBytes = 0;
  // The picture's own bytes, from the start to the end-of-image marker.
  qint64 length = 0;
  // kDamaged for a file that is cut short, has no picture data, or whose
  // scans, segments, fill bytes or metadata go far beyond what any
  // camera, phone or editor writes.
  std::optional<LoadFailure> refusal;
};

// Walks the JPEG on the seekable device from its start to its end-of-image
// marker, once, in time proportional to its size: the segments are
// skipped by their lengths and the picture data is searched for its
// markers. Data appended behind the end marker (as phones do) is not read.
JpegStructure ReadJpegStructure(QIODevice& file);

}  // namespace pellamy
