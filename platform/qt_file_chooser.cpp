#include "platform/qt_file_chooser.h"

#include <QDir>
#include <QFileDialog>
#include <QSettings>
#include <QStandardPaths>

#include "platform/file_details_in_game_locale.h"
#include "platform/file_dialog_places.h"
#include "platform/file_dialog_size.h"
#include "platform/name_only_icons.h"

namespace pellamy {
namespace {

// "label (*.jpg *.jpeg ...)": the dialog shows only the label, since the
// patterns are hidden, and lists the files they match. Qt's own dialog
// matches names regardless of case, so a camera's IMG_0001.JPG is listed.
QString NameFilter(const FileFilter& filter) {
  QStringList patterns;
  for (const QString& extension : filter.extensions) patterns << "*." + extension;
  return QStringLiteral("%1 (%2)").arg(filter.label, patterns.join(' '));
}

// Qt's dialog reads and writes its state (folders visited, view mode) in a
// settings file of the user's. The game keeps nothing from one run to the
// next, so Qt's settings files go under /dev/null, where none can exist.
void KeepNoDialogState() {
  for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope}) {
    QSettings::setPath(QSettings::NativeFormat, scope, QStringLiteral("/dev/null"));
  }
}

}  // namespace

QString QtFileChooser::ChooseFile(QWidget* owner, const QString& title,
                                  const std::vector<FileFilter>& filters) {
  KeepNoDialogState();
  NameOnlyIconProvider icons;
  QFileDialog dialog(owner, title, StartFolder());
  dialog.setIconProvider(&icons);
  dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails |
                    QFileDialog::ReadOnly);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setProxyModel(new FileDetailsInGameLocale(&dialog));
  QStringList nameFilters;
  for (const FileFilter& filter : filters) nameFilters << NameFilter(filter);
  dialog.setNameFilters(nameFilters);
  ShowPicturePlaces(dialog);
  SizeForFullColumns(dialog);
  if (dialog.exec() != QDialog::Accepted) return {};
  const QString path = dialog.selectedFiles().constFirst();
  lastFolder_ = QFileInfo(path).absolutePath();
  return path;
}

QString QtFileChooser::StartFolder() const {
  if (!lastFolder_.isEmpty()) return lastFolder_;
  const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  return QDir(pictures).exists() ? pictures : QDir::homePath();
}

}  // namespace pellamy
