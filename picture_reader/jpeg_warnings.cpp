#include "picture_reader/jpeg_warnings.h"

#include <algorithm>

#include "picture_reader/libjpeg.h"

namespace pellamy {

// Every warning not known to leave the pixels as encoded counts as lost
// data, so a warning added to a later libjpeg refuses rather than passes.
JpegWarning ClassifyJpegWarning(int code) {
  switch (code) {
    case JWRN_EXTRANEOUS_DATA:
      return JpegWarning::kStrayBytes;
    case JWRN_ADOBE_XFORM:     // an unknown colour transform code: the usual one is assumed
    case JWRN_JFIF_MAJOR:      // a JFIF version from the future
    case JWRN_NOT_SEQUENTIAL:  // odd but unused fields in a baseline scan header
    case JWRN_BOGUS_ICC:       // a broken colour profile, which the game does not use
      return JpegWarning::kHarmless;
    default:  // bad Huffman or arithmetic codes, data ending early, a marker where a
              // restart was due, an inconsistent progression, ...
      return JpegWarning::kPictureDataLost;
  }
}

bool StrayBytesHideDamage(const JpegStructure& structure, std::string_view file,
                          std::int64_t markerAt, std::int64_t strayBytes) {
  const std::int64_t strayStart = markerAt - strayBytes;
  if (strayStart < 0 || markerAt > std::ssize(file)) return true;
  if (!structure.ScanHolding(strayStart)) return false;  // between header segments
  const std::string_view stray = file.substr(strayStart, strayBytes);
  return std::any_of(stray.begin(), stray.end(), [](char byte) { return byte != 0; });
}

}  // namespace pellamy
