#pragma once

#include "pictures/builtin_keys.h"
#include "pictures/image_list.h"

namespace pellamy {

// The pictures that come with the game, in the order of kBuiltInKeys. Each
// is drawn at its own size and at two and three times it, for denser
// screens.
ImageList MakeBuiltInPictures();

}  // namespace pellamy
