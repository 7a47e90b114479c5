/*
 * Forwards each load unchanged to LoadPicture and hands back its result, keeping nothing between
 * calls.
 */
#include "picture_reader/decoding_picture_loader.h"

#include "picture_reader/load_picture.h"

namespace pellamy {

PictureLoad DecodingPictureLoader::Load(const QString& path, QSize neededSize,
                                        LoadControl& control) {
  return LoadPicture(path, neededSize, control);
}

}  // namespace pellamy
