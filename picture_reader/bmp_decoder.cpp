#include "picture_reader/bmp_decoder.h"

// Not yet ported to decoding from memory.
namespace pellamy {

PictureLoad DecodeBmp(QByteArrayView, const BmpLayout&, QSize, LoadControl&) {
  return PictureLoad::Refused(LoadFailure::kDamaged);
}

qint64 BmpDecodingBytes(const BmpLayout&, QSize) { return 0; }

}  // namespace pellamy
