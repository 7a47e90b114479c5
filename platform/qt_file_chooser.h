#pragma once

#include "platform/file_chooser.h"

namespace pellamy {

// Qt's own file dialog rather than the desktop's, so its texts follow the
// game's Chinese translation. It lists only the files of the selected type,
// whatever the letter case of their extensions, lets the player change no
// file, and opens where the last chosen file was (the Pictures folder at
// first).
class QtFileChooser final : public FileChooser {
 public:
  QString ChooseFile(QWidget* owner, const QString& title,
                     const std::vector<FileFilter>& filters) override;

 private:
  QString StartFolder() const;

  QString lastFolder_;
};

}  // namespace pellamy
