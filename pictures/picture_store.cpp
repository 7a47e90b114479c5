/*
 * Holds the built-in list and the current picture's code; Current builds a PuzzlePicture that
 * points into builtIns_ or holds the loaded image.
 */
#include "pictures/picture_store.h"

namespace pellamy {
namespace {
constexpr int kStartIndex = 2;
}

PictureStore::PictureStore(ImageList builtIns)
    : builtIns_(std::move(builtIns)),
      code_(PictureCode::BuiltIn(kStartIndex)),
      lastBuiltIn_(kStartIndex) {}

PuzzlePicture PictureStore::Current() const {
  return code_.IsLoaded() ? PuzzlePicture::Loaded(currentLoaded_)
                          : PuzzlePicture::BuiltIn(builtIns_, code_.BuiltInIndex());
}

void PictureStore::RememberLoaded(const QImage& picture) { lastLoaded_ = picture; }

void PictureStore::ConfirmBuiltIn(int index) {
  // Drops the loaded image, so currentLoaded_ is set only while a loaded picture is current;
  // lastLoaded_ stays for a later return to it.
  currentLoaded_ = QImage();
  code_ = PictureCode::BuiltIn(index);
  lastBuiltIn_ = index;
}

bool PictureStore::ConfirmLoaded(const QImage& picture) {
  if (picture.isNull()) return false;
  currentLoaded_ = picture;
  code_ = PictureCode::Loaded();
  return true;
}

}  // namespace pellamy
