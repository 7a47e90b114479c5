#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class QWidget;

namespace pellamy {

// One entry of the open-file dialog's type list: the label the player reads,
// and the file name extensions it lists, in any letter case.
struct FileFilter {
  QString label;
  QStringList extensions;
};

// The open-file dialog, behind a seam so tests never open a real one.
class FileChooser {
 public:
  virtual ~FileChooser() = default;
  // Shows a modal open-file dialog over owner with the given title and file
  // types, the first one selected, and returns the chosen file's path, or
  // an empty string when the player cancels.
  virtual QString ChooseFile(QWidget* owner, const QString& title,
                             const std::vector<FileFilter>& filters) = 0;
};

}  // namespace pellamy
