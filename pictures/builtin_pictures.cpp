#include "pictures/builtin_pictures.h"

namespace pellamy {

ImageList MakeBuiltInPictures() {
  ImageList list;
  for (const char* key : {"OrlantheA", "OrlantheB", "VeskamornA", "VeskamornB"}) {
    list.Add(key, QStringLiteral(":/pictures/%1.jpg").arg(key));
  }
  return list;
}

}  // namespace pellamy
