/*
 * Builds pictures that either point into an image list or hold a loaded image; ForView chooses by
 * whether the list pointer is set.
 */
#include "pictures/puzzle_picture.h"

#include "pictures/image_list.h"

namespace pellamy {

PuzzlePicture PuzzlePicture::BuiltIn(const ImageList& list, int index) {
  return PuzzlePicture(&list, index, QImage());
}

PuzzlePicture PuzzlePicture::Loaded(const QImage& picture) {
  return PuzzlePicture(nullptr, 0, picture);
}

QImage PuzzlePicture::ForView(QSize pixelsNeeded) const {
  return list_ ? list_->Picture(index_, pixelsNeeded) : loaded_;
}

}  // namespace pellamy
