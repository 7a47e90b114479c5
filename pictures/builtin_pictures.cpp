#include "pictures/builtin_pictures.h"

namespace pellamy {

// tools/artwork draws each picture as KEY.jpg, KEY@2x.jpg and KEY@3x.jpg,
// the names Qt gives an image's drawings for higher device pixel ratios.
ImageList MakeBuiltInPictures() {
  ImageList list;
  for (const char* key : kBuiltInKeys) {
    QStringList drawings;
    for (const char* scale : {"", "@2x", "@3x"}) {
      drawings << QStringLiteral(":/pictures/%1%2.jpg").arg(key, scale);
    }
    list.Add(key, drawings);
  }
  return list;
}

}  // namespace pellamy
