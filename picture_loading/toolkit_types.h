#pragma once

#include <QByteArrayView>
#include <QSize>
#include <string_view>

#include "picture_reader/picture_size.h"

namespace pellamy {

// The toolkit's types as the decoders' plain ones.
inline std::string_view BytesOf(QByteArrayView bytes) {
  return {bytes.data(), std::size_t(bytes.size())};
}
inline PictureSize PictureSizeOf(QSize size) { return {size.width(), size.height()}; }

}  // namespace pellamy
