#include "pictures/picture_store.h"

#include "board/picture_code.h"

namespace pellamy {
namespace {
constexpr int kStartIndex = 2;
}

PictureStore::PictureStore(ImageList builtIns)
    : builtIns_(std::move(builtIns)),
      current_(builtIns_.ListImages(kStartIndex + 1)),
      code_(kStartIndex),
      lastPict_(kStartIndex) {}

void PictureStore::RememberLoaded(const QImage& picture) { lastLoaded_ = picture; }

void PictureStore::ConfirmBuiltIn(int index) {
  current_ = builtIns_.ListImages(index + 1);
  code_ = index;
  lastPict_ = index;
}

bool PictureStore::ConfirmLoaded(const QImage& picture) {
  if (picture.isNull()) return false;
  current_ = picture;
  code_ = kLoadedPictureCode;
  return true;
}

}  // namespace pellamy
