#pragma once

#include "platform/file_chooser.h"

namespace pellamy {

// Qt's own file dialog rather than the desktop's, so its texts follow the
// game's Chinese translation. It lists only the files of the selected type,
// whatever the letter case of their extensions, lets the player change no
// file, and opens where the last chosen file was (the Pictures folder at
// first). It opens on its detailed list, wide enough for each file's name,
// size and date, with the player's usual picture folders in its side bar.
class QtFileChooser final : public FileChooser {
 public:
  QString ChooseFile(QWidget* owner, const QString& title,
                     const std::vector<FileFilter>& filters) override;

 private:
  QString StartFolder() const;

  QString lastFolder_;
};

}  // namespace pellamy
