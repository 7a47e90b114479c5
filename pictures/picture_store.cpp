#include "pictures/picture_store.h"

namespace pellamy {
namespace {
constexpr int kStartIndex = 2;
}

PictureStore::PictureStore(ImageList builtIns)
    : builtIns_(std::move(builtIns)),
      current_(builtIns_.Picture(kStartIndex)),
      code_(PictureCode::BuiltIn(kStartIndex)),
      lastBuiltIn_(kStartIndex) {}

void PictureStore::RememberLoaded(const QImage& picture) { lastLoaded_ = picture; }

void PictureStore::ConfirmBuiltIn(int index) {
  current_ = builtIns_.Picture(index);
  code_ = PictureCode::BuiltIn(index);
  lastBuiltIn_ = index;
}

bool PictureStore::ConfirmLoaded(const QImage& picture) {
  if (picture.isNull()) return false;
  current_ = picture;
  code_ = PictureCode::Loaded();
  return true;
}

}  // namespace pellamy
