#pragma once

#include <QImage>
#include <QSize>

namespace pellamy {

class ImageList;

// One puzzle picture in whichever drawing a view needs: a built-in picture
// of a list, in the drawing that suits the view (ImageList::Picture), or a
// picture loaded from a file, as it was loaded. A deal keeps the picture it
// was cut from, so it can cut the same picture again for a screen of another
// density whatever the store holds by then.
class PuzzlePicture {
 public:
  // The list must outlive the picture.
  static PuzzlePicture BuiltIn(const ImageList& list, int index);
  static PuzzlePicture Loaded(const QImage& picture);

  // The picture for a view pixelsNeeded large on screen.
  QImage ForView(QSize pixelsNeeded) const;

 private:
  PuzzlePicture(const ImageList* list, int index, const QImage& loaded)
      : list_(list), index_(index), loaded_(loaded) {}

  const ImageList* list_;  // null for a loaded picture
  int index_;
  QImage loaded_;
};

}  // namespace pellamy
