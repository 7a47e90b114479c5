#pragma once

#include <QByteArray>
#include <QSize>

namespace pellamy::test_support {

// JPEG files put together and changed byte by byte, for the shapes no
// encoder writes.

// A marker segment: the marker, the segment's length, then the payload.
QByteArray Segment(uchar marker, const QByteArray& payload);

// A frame header (start of frame `marker`) of 8-bit samples: one grey
// component, or three with the colour halved each way (4:2:0).
QByteArray FrameHeader(uchar marker, QSize size, bool colour);

// A scan header over every component of such a frame, for the band of
// coefficients from first to last (0 is DC), in a single pass.
QByteArray ScanHeader(bool colour, int first = 0, int last = 63);

// The JPEG with the bytes inserted right after its start marker.
QByteArray AfterStart(const QByteArray& jpeg, const QByteArray& inserted);

// The JPEG with an EXIF block inserted after its start marker: the
// orientation tag (1-8, 6 = turn a quarter clockwise to stand upright), and
// any thumbnail bytes after it, as cameras store a small preview there.
QByteArray WithExif(const QByteArray& jpeg, int orientation, const QByteArray& thumbnail = {});

}  // namespace pellamy::test_support
