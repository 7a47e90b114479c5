#pragma once

#include <QImage>

#include "platform/image_list.h"

namespace pellamy {

// Everything the game knows about the puzzle picture: the built-in pictures,
// the current picture with its code, the last picture loaded from a file, and
// the last built-in picture the player chose.
//
// It always holds a current picture; the code is 0-3 for built-in picture
// code + 1 or 4 for a loaded one, and always agrees with the picture;
// LastPict is always 0-3 and equals the code while a built-in is current.
class PictureStore {
 public:
  // Starts on built-in picture 3 (code 2) with no loaded picture yet.
  explicit PictureStore(ImageList builtIns);

  const ImageList& BuiltIns() const { return builtIns_; }
  const QImage& BGimage() const { return current_; }
  int PictureCode() const { return code_; }
  const QImage& tempImage() const { return lastLoaded_; }
  int LastPict() const { return lastPict_; }

  // A picture just loaded from a file becomes the last loaded one at once,
  // whether or not the player then confirms it.
  void RememberLoaded(const QImage& picture);
  // Makes built-in option index (0-3) the current picture.
  void ConfirmBuiltIn(int index);
  // Makes a loaded picture current. Refused, changing nothing, when the
  // picture is empty.
  bool ConfirmLoaded(const QImage& picture);

 private:
  ImageList builtIns_;
  QImage current_;
  int code_;
  QImage lastLoaded_;
  int lastPict_;
};

}  // namespace pellamy
