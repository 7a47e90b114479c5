#include "platform/qt_file_chooser.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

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

}  // namespace

QString QtFileChooser::ChooseFile(QWidget* owner, const QString& title,
                                  const std::vector<FileFilter>& filters) {
  QFileDialog dialog(owner, title, StartFolder());
  dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails |
                    QFileDialog::ReadOnly);
  dialog.setFileMode(QFileDialog::ExistingFile);
  QStringList nameFilters;
  for (const FileFilter& filter : filters) nameFilters << NameFilter(filter);
  dialog.setNameFilters(nameFilters);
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
