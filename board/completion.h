#pragma once

#include <string_view>

namespace pellamy {

// The congratulation shown when the puzzle is solved, in UTF-8.
struct CompletionMessage {
  std::string_view text;
  std::string_view title;
};

// A player who dealt their own picture with New game gets their face back;
// every other win rescues the beauty of a built-in picture.
CompletionMessage CompletionMessageFor(int pictureCode, bool started);

}  // namespace pellamy
