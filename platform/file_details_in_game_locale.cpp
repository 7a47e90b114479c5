/*
 * Rewrites the size and date cells of a file-system list in the default QLocale. Every other role,
 * every other column, and any source that is not a QFileSystemModel fall through to the base
 * proxy.
 */
#include "platform/file_details_in_game_locale.h"

#include <QFileSystemModel>
#include <QLocale>

#include "platform/file_list_columns.h"

namespace pellamy {

QVariant FileDetailsInGameLocale::data(const QModelIndex& index, int role) const {
  const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
  if (role != Qt::DisplayRole || !files) return QIdentityProxyModel::data(index, role);
  // The size and date come from the source model, so the proxy index is mapped to its source file
  // first.
  const QModelIndex file = mapToSource(index);
  switch (index.column()) {
    case kSizeColumn:
      // A folder's size is left blank, as Qt leaves it.
      return files->isDir(file) ? QString() : QLocale().formattedDataSize(files->size(file));
    case kDateColumn:
      return QLocale().toString(files->lastModified(file), QLocale::ShortFormat);
    default:
      return QIdentityProxyModel::data(index, role);
  }
}

}  // namespace pellamy
