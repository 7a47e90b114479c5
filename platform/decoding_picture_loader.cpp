/*
 * Forwards each load straight to LoadPicture, adding no state or checks.
 */
#include "platform/decoding_picture_loader.h"

namespace pellamy {

PictureLoad DecodingPictureLoader::Load(const QString& path, QSize neededSize) {
  return LoadPicture(path, neededSize);
}

}  // namespace pellamy
