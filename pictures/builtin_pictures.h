#pragma once

#include "pictures/image_list.h"

namespace pellamy {

// The four pictures that come with the game, indexes 0-3 in this order:
// "OrlantheA", "OrlantheB", "VeskamornA", "VeskamornB". Each is drawn at its
// own size and at two and three times it, for denser screens.
ImageList MakeBuiltInPictures();

}  // namespace pellamy
