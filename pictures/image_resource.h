#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <utility>

namespace pellamy {

// One image file, read only as far as it is asked for: its size from the
// file's header the first time Size() is called, its pixels the first time
// Picture() is, and each kept from then on.
class ImageResource {
 public:
  explicit ImageResource(QString path) : path_(std::move(path)) {}

  bool Exists() const;
  // The image's size in pixels, or an invalid size when it cannot be read.
  QSize Size() const;
  QImage Picture() const;

 private:
  QString path_;
  mutable QSize size_;
  mutable QImage picture_;
};

}  // namespace pellamy
