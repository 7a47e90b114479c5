#pragma once

#include <QIdentityProxyModel>

namespace pellamy {

// Qt's file list writes sizes and dates in the system's locale, so under an
// English or C locale they read "13 Dec 2026 15:16:20" among the dialog's
// Chinese texts. Set as the file dialog's proxy model, this writes them in
// the game's own locale (QLocale's default) instead.
class FileDetailsInGameLocale : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;

  QVariant data(const QModelIndex& index, int role) const override;
};

}  // namespace pellamy
