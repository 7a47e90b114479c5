/*
 * Caches size and pixels in mutable members on first successful read.
 */
#include "pictures/image_resource.h"

#include <QFile>
#include <QImageReader>

namespace pellamy {

bool ImageResource::Exists() const { return QFile::exists(path_); }

QSize ImageResource::Size() const {
  if (!size_.isValid()) size_ = QImageReader(path_).size();
  return size_;
}

QImage ImageResource::Picture() const {
  // A file that fails to decode stays null, so it is read again on the next call.
  if (picture_.isNull()) picture_ = QImage(path_);
  return picture_;
}

}  // namespace pellamy
