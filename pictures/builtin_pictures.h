#pragma once

#include "pictures/image_list.h"

namespace pellamy {

// The four pictures that come with the game, indexes 0-3 in this order:
// "OrlantheA", "OrlantheB", "VeskamornA", "VeskamornB".
ImageList MakeBuiltInPictures();

}  // namespace pellamy
