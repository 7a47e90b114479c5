/*
 * Gives the file dialog a generic folder or file icon and a type name matched by extension only.
 */
#include "platform/name_only_icons.h"

#include <QMimeDatabase>

namespace pellamy {

QIcon NameOnlyIconProvider::icon(const QFileInfo& info) const {
  return icon(info.isDir() ? Folder : File);
}

QString NameOnlyIconProvider::type(const QFileInfo& info) const {
  return QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension).comment();
}

}  // namespace pellamy
