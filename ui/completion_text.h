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
// every other win rescues the beauty of a built-in picture.
CompletionMessage CompletionMessageFor(PictureCode code, bool started);

}  // namespace pellamy
