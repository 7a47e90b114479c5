#pragma once

#include <QDialog>
#include <QImage>

#include "ui/services.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QPushButton;

namespace pellamy {

class ImageView;
class PictureStore;

// The settings dialog: the player picks one of the built-in pictures or a
// picture loaded from a file, for the next New game. A file is remembered
// as the store's last loaded picture the moment it loads; OK makes the
// choice current; Cancel and the close box leave the rest as it was. The
// dialog never deals.
class SettingsDialog : public QDialog {
  Q_OBJECT

 public:
  SettingsDialog(PictureStore& store, const Services& services, QWidget* owner);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void CreateBuiltInChoices();
  void CreateLoadedPictureChoice();
  QPushButton* AddButton(const char* objectName, const QString& caption, QRect place);
  void ShowStoredChoice();
  void OnUseLoadedPictureToggled();
  void OnBuiltInChosen(int index);
  void OnLoadClicked();
  void OnOkClicked();
  void OnCancelClicked();
  void ShowBuiltInInPreview(int index);
  void ShowInPreview(const QImage& picture, const QString& description);
  QSize PictureSizeNeeded() const;

  PictureStore& store_;
  Services services_;
  QGroupBox* builtInFrame_ = nullptr;
  QButtonGroup* builtInChoices_ = nullptr;  // the option buttons, with their indexes as ids
  ImageView* preview_ = nullptr;
  // The preview's picture at full size; preview_ shows it stretched. With a
  // built-in picture chosen it is always that picture, so OK takes the
  // chosen option rather than a copy that could go stale.
  QImage previewPicture_;
  QCheckBox* useLoadedPictureBox_ = nullptr;
  QPushButton* loadButton_ = nullptr;
  QPushButton* okButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
};

}  // namespace pellamy
