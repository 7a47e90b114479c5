/*
 * Picks the win text: only a loaded picture after New game gets the first; every other win gets
 * the second.
 */
#include "board/completion.h"

#include "board/picture_code.h"

namespace pellamy {

CompletionMessage CompletionMessageFor(int pictureCode, bool started) {
  constexpr std::string_view kTitle = "成功";
  if (pictureCode == kLoadedPictureCode && started) {
    return {"谢谢你，还我面目。", kTitle};
  }
  return {"谢谢你，英雄救美。", kTitle};
}

}  // namespace pellamy
