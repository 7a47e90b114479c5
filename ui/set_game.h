#pragma once

#include <QDialog>
#include <QImage>

#include "platform/services.h"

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
//
// Its controls carry the names below as object names, for tests.
class setGame : public QDialog {
  Q_OBJECT

 public:
  setGame(PictureStore& store, const Services& services, QWidget* owner);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void CreatePictureChoice();
  void CreateLoadedPictureChoice();
  QPushButton* AddButton(const char* name, const QString& caption, QRect place);
  void Form_Load();
  void Checkload_Click();
  void Optpict_Click(int Index);
  void cmnLP_Click();
  void setOK_Click();
  void setCancel_Click();
  void ShowBuiltInInPreview(int index);
  void ShowInPreview(const QImage& picture, const QString& description);
  QSize PictureSizeNeeded() const;

  PictureStore& store_;
  Services services_;
  QGroupBox* Frame1_ = nullptr;
  QButtonGroup* Optpict_ = nullptr;  // the option buttons, with their indexes as ids
  ImageView* DispImage_ = nullptr;
  // The preview's picture at full size; DispImage_ shows it stretched. In
  // the built-in source it is always the selected option's picture, so OK
  // takes the option rather than a tag that could go stale.
  QImage previewPicture_;
  QCheckBox* Checkload_ = nullptr;
  QPushButton* cmnLP_ = nullptr;
  QPushButton* setOK_ = nullptr;
  QPushButton* setCancel_ = nullptr;
};

}  // namespace pellamy
