#pragma once

#include "platform/url_opener.h"

namespace pellamy {

// Opens addresses with the desktop's default browser or mail program. No
// shell is involved: the address goes to the desktop's URL handler as data.
class DesktopUrlOpener final : public UrlOpener {
 public:
  void Open(const QUrl& url) override;
};

}  // namespace pellamy
