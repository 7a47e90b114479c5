#pragma once

class QUrl;

namespace pellamy {

// Hands an address to the desktop's default handler (browser, mail program).
// Whether that works is not reported: the caller has nothing to do about it.
class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  virtual void Open(const QUrl& url) = 0;
};

}  // namespace pellamy
