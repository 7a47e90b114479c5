#pragma once

#include <QFileIconProvider>

namespace pellamy {

// Icons and type names for the open-file dialog from what a file is called,
// never from what it holds: Qt's own provider opens every file the dialog
// lists to sniff its type, and the game reads no file but the one chosen.
class NameOnlyIconProvider final : public QFileIconProvider {
 public:
  QIcon icon(const QFileInfo& info) const override;
  QString type(const QFileInfo& info) const override;
  using QFileIconProvider::icon;
};

}  // namespace pellamy
