#pragma once

#include <QString>

#include "pictures/picture_code.h"

namespace pellamy {

// The box that congratulates the player on a finished puzzle.
struct CompletionMessage {
  QString text;
  QString title;
};

// A player who dealt their own picture with New game gets their face back;
// every other win rescues the beauty of a built-in picture. The code is the
// store's at the moment of the win: a picture chosen in 设置 after the deal
// decides the text even while the board still shows the earlier picture.
CompletionMessage CompletionMessageFor(PictureCode code, bool started);

}  // namespace pellamy
