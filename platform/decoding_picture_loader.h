#pragma once

#include "platform/picture_loading.h"

namespace pellamy {

// The real loader: decodes the file with LoadPicture. It holds nothing, so
// any number of threads may load through it at once.
class DecodingPictureLoader final : public PictureLoader {
 public:
  PictureLoad Load(const QString& path, QSize neededSize) override;
};

}  // namespace pellamy
