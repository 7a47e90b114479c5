#pragma once

#include <QString>

class QWidget;

namespace pellamy {

// The open-file dialog, behind a seam so tests never open a real one.
class FileChooser {
 public:
  virtual ~FileChooser() = default;
  // Shows a modal open-file dialog over owner with the given title and
  // filters ("label|pattern" pairs as in "JPEG文件(*.jpg)|*.jpg|..."), and
  // returns the chosen path, or an empty string when the player cancels.
  virtual QString ChooseFile(QWidget* owner, const QString& title, const QString& filter) = 0;
};

}  // namespace pellamy
