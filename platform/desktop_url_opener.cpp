/*
 * Hands each address to QDesktopServices; whether it opened is not reported.
 */
#include "platform/desktop_url_opener.h"

#include <QDesktopServices>
#include <QUrl>

namespace pellamy {

void DesktopUrlOpener::Open(const QUrl& url) { QDesktopServices::openUrl(url); }

}  // namespace pellamy
