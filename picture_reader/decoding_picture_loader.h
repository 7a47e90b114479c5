#pragma once

#include "picture_reader/picture_loader.h"

namespace pellamy {

// The real loader: decodes the file with LoadPicture. It holds nothing, so
// any number of threads may load through it at once.
class DecodingPictureLoader final : public PictureLoader {
 public:
  PictureLoad Load(const QString& path, QSize neededSize, LoadControl& control) override;
};

}  // namespace pellamy
