/*
 * Chooses the win box's text: the face-back line needs a loaded code and a started board; both
 * share one title.
 */
#include "ui/completion_text.h"

namespace pellamy {

CompletionMessage CompletionMessageFor(PictureCode code, bool started) {
  const QString title = QStringLiteral("成功");
  if (code.IsLoaded() && started) return {QStringLiteral("谢谢你，还我面目。"), title};
  return {QStringLiteral("谢谢你，英雄救美。"), title};
}

}  // namespace pellamy
