#pragma once

#include <QByteArrayView>
#include <QSize>
#include <string_view>

#include "picture_reader/picture_size.h"

namespace pellamy {

// The decoders' plain types from and to the toolkit's.
inline std::string_view BytesOf(QByteArrayView bytes) {
  return {bytes.data(), std::size_t(bytes.size())};
}
inline PictureSize PictureSizeOf(QSize size) { return {size.width(), size.height()}; }
inline QSize QSizeOf(PictureSize size) { return {size.width, size.height}; }

}  // namespace pellamy
