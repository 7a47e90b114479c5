#pragma once

#include <QtGlobal>

#include "picture_reader/jpeg_structure.h"

namespace pellamy {

// What a warning of libjpeg's (its message code, JWRN_...) says of the
// picture it decodes.
enum class JpegWarning {
  kHarmless,         // about the file's headers; every pixel is as encoded
  kStrayBytes,       // bytes before a marker that no segment or scan accounts for
  kPictureDataLost,  // the decoder guessed or left out picture data
};
JpegWarning ClassifyJpegWarning(int code);

// Whether stray bytes the decoder skipped show that it finished a scan
// without reading most of the scan's data. strayBytes came before the
// marker whose 0xFF byte lies at markerAt.
//
// Encoders leave a few bytes before the end marker, and some pad before a
// header segment; scanners pad the picture data before each restart
// marker, by up to a few kilobytes a time. None of that loses a pixel, and
// restart padding is never counted: the decoder starts afresh at each
// restart marker. But a scan that the decoder finished with more than
// half of its bytes unread was decoded from other data than the encoder
// wrote for it (a stretch overwritten with bytes that decode to less, say):
// the picture is damaged.
bool StrayBytesHideDamage(const JpegStructure& structure, qint64 markerAt, qint64 strayBytes,
                          int marker);

}  // namespace pellamy
