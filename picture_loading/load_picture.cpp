/*
 * Decodes a file's bytes within this process, then finishes the picture, chaining the two steps
 * that the decoder process and the game take apart.
 */
#include "picture_loading/load_picture.h"

#include "picture_loading/finished_picture.h"
#include "picture_loading/toolkit_types.h"
#include "picture_reader/decode_picture.h"
#include "picture_reader/picture_limits.h"

namespace pellamy {

PictureLoad DecodePicture(QByteArrayView file, QSize neededSize, LoadControl& control) {
  DecodedPicture decoded =
      DecodePictureFile(BytesOf(file), PictureSizeOf(neededSize), kMaxLoadBytes, control);
  if (decoded.failure) return PictureLoad::Refused(*decoded.failure);
  // ImageOf takes the pixels over without copying; null pixels without a failure give a null
  // picture, which FinishedPicture refuses as kTooLarge.
  QImage stored = ImageOf(std::move(decoded.pixels));
  return FinishedPicture(std::move(stored), decoded.orientation, neededSize);
}

}  // namespace pellamy
