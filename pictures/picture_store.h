#pragma once

#include <QImage>

#include "pictures/image_list.h"
#include "pictures/picture_code.h"
#include "pictures/puzzle_picture.h"

namespace pellamy {

// Everything the game knows about the puzzle picture: the built-in pictures,
// the current picture with its code, the last picture loaded from a file, and
// the built-in picture the player chose last.
//
// There is always a current picture, and its code always names it. The last
// built-in choice is always one of the built-in pictures, and it is the
// current one whenever a built-in picture is current. A built-in picture is
// decoded only when asked for, in the drawing the asking view needs.
class PictureStore {
 public:
  // Starts on the third built-in picture (index 2) with no loaded picture.
  explicit PictureStore(ImageList builtIns);

  const ImageList& BuiltIns() const { return builtIns_; }
  // The current picture, in every drawing it has. It names the built-in
  // pictures, so the store must outlive it.
  PuzzlePicture Current() const;
  // The current picture for a view pixelsNeeded large on screen: a built-in
  // picture's smallest drawing at least that large (ImageList::Picture), a
  // loaded picture as it was loaded.
  QImage CurrentPicture(QSize pixelsNeeded = {}) const { return Current().ForView(pixelsNeeded); }
  PictureCode Code() const { return code_; }
  const QImage& LastLoadedPicture() const { return lastLoaded_; }
  int LastBuiltInChoice() const { return lastBuiltIn_; }

  // A picture just loaded from a file becomes the last loaded one at once,
  // whether or not the player then confirms it.
  void RememberLoaded(const QImage& picture);
  // Makes built-in picture index (0-3) the current picture.
  void ConfirmBuiltIn(int index);
  // Makes a loaded picture current. Refused, changing nothing, when the
  // picture is empty.
  bool ConfirmLoaded(const QImage& picture);

 private:
  ImageList builtIns_;
  QImage currentLoaded_;  // only while the loaded picture is current
  PictureCode code_;
  QImage lastLoaded_;
  int lastBuiltIn_;
};

}  // namespace pellamy
