#include "ui/settings_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "pictures/picture_scaling.h"
#include "pictures/picture_store.h"
#include "ui/background_picture_load.h"
#include "ui/dialog_frame.h"
#include "ui/image_view.h"
#include "ui/load_failure_text.h"
#include "ui/picture_file_filters.h"
#include "ui/window_layout.h"

namespace pellamy {
namespace {

constexpr int kOptionTops[kBuiltInCount] = {32, 68, 100, 132};

// The highest device pixel ratio among the screens, and at least the
// widget's own. Loading for it keeps the picture sharp on whichever screen
// the window moves to, without decoding for a density no screen has: with
// ordinary screens only, a 24-megapixel photo decodes at an eighth of its
// width and height instead of a quarter, sooner and in a quarter of the
// memory.
qreal DensestPixelRatio(const QWidget& widget) {
  qreal ratio = widget.devicePixelRatioF();
  for (const QScreen* screen : QGuiApplication::screens()) {
    ratio = std::max(ratio, screen->devicePixelRatio());
  }
  return ratio;
}

}  // namespace

// The controls are created in tab order: OK, Cancel, the options, 载入…,
// the check box. The focus starts on OK.
//
// Each control's object name (setOK, Optpict0, Checkload, cmnLP, ...) is
// the name UI automation and the tests find it by; the members say what it
// is.
SettingsDialog::SettingsDialog(PictureStore& store, const Services& services, QWidget* owner)
    : QDialog(owner), store_(store), services_(services) {
  okButton_ = AddButton("setOK", QStringLiteral("确定"), kSettingsOkRect);
  cancelButton_ = AddButton("setCancel", QStringLiteral("取消"), kSettingsCancelRect);
  connect(okButton_, &QPushButton::clicked, this, &SettingsDialog::OnOkClicked);
  connect(cancelButton_, &QPushButton::clicked, this, &SettingsDialog::OnCancelClicked);
  CreateBuiltInChoices();
  CreateLoadedPictureChoice();
  preview_ = new ImageView(this);
  preview_->setObjectName("DispImage");
  preview_->setAccessibleName(QStringLiteral("图片预览"));
  preview_->setGeometry(kSettingsPreviewRect);
  okButton_->setFocus();
  SetUpFixedDialog(*this, QStringLiteral("设置游戏"), kSettingsDialogSize);
  ShowStoredChoice();
}

void SettingsDialog::CreateBuiltInChoices() {
  builtInFrame_ = new QGroupBox(QStringLiteral("选择图片"), this);
  builtInFrame_->setObjectName("Frame1");
  builtInFrame_->setGeometry(12, 12, 153, 189);
  builtInChoices_ = new QButtonGroup(this);
  for (int index = 0; index < kBuiltInCount; ++index) {
    auto* option = new QRadioButton(store_.BuiltIns().Key(index), builtInFrame_);
    option->setObjectName(QStringLiteral("Optpict%1").arg(index));
    option->setGeometry(24, kOptionTops[index], 105, 17);
    builtInChoices_->addButton(option, index);
  }
  connect(builtInChoices_, &QButtonGroup::idToggled, this, [this](int index, bool selected) {
    if (selected) OnBuiltInChosen(index);
  });
}

// 载入… starts disabled: the check box enables it.
void SettingsDialog::CreateLoadedPictureChoice() {
  loadButton_ = AddButton("cmnLP", QStringLiteral("载入…"), kLoadButtonRect);
  loadButton_->setEnabled(false);
  connect(loadButton_, &QPushButton::clicked, this, &SettingsDialog::OnLoadClicked);
  useLoadedPictureBox_ = new QCheckBox(QStringLiteral("使用载入图片"), this);
  useLoadedPictureBox_->setObjectName("Checkload");
  useLoadedPictureBox_->setGeometry(kUseLoadedPictureRect);
  connect(useLoadedPictureBox_, &QCheckBox::toggled, this,
          &SettingsDialog::OnUseLoadedPictureToggled);
}

// No button is a default one: Enter presses only the button with the focus.
QPushButton* SettingsDialog::AddButton(const char* objectName, const QString& caption,
                                       QRect place) {
  auto* button = new QPushButton(caption, this);
  button->setObjectName(objectName);
  button->setGeometry(place);
  button->setAutoDefault(false);
  return button;
}

void SettingsDialog::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
    QDialog::keyPressEvent(event);
  } else if (auto* button = qobject_cast<QPushButton*>(focusWidget())) {
    button->click();
  }
}

// Selecting an option runs OnBuiltInChosen, so the preview shows the
// selected built-in picture unless the loaded-picture source is active.
void SettingsDialog::ShowStoredChoice() {
  const PictureCode code = store_.Code();
  useLoadedPictureBox_->setChecked(code.IsLoaded());
  const int option = code.IsLoaded() ? store_.LastBuiltInChoice() : code.BuiltInIndex();
  builtInChoices_->button(option)->setChecked(true);
}

void SettingsDialog::OnUseLoadedPictureToggled() {
  const bool loaded = useLoadedPictureBox_->isChecked();
  loadButton_->setEnabled(loaded);
  builtInFrame_->setEnabled(!loaded);
  if (loaded) {
    ShowInPreview(store_.LastLoadedPicture(), QStringLiteral("载入的图片"));
  } else {
    ShowBuiltInInPreview(builtInChoices_->checkedId());
  }
}

void SettingsDialog::OnBuiltInChosen(int index) {
  if (useLoadedPictureBox_->isChecked()) return;
  ShowBuiltInInPreview(index);
}

// A file that does not load changes nothing; the player is told why and
// can choose again. While it loads only 取消 and the close box respond,
// and closing the dialog drops the load. The keyboard comes back to 载入…
// either way, and a screen reader hears there what became of the file.
void SettingsDialog::OnLoadClicked() {
  services_.pictureLoads.Prepare();  // while the player chooses
  const QString path =
      services_.files.ChooseFile(this, QStringLiteral("请选择游戏图片"), PictureFileFilters());
  if (path.isEmpty()) return;
  const std::optional<PictureLoad> load = LoadInBackground(
      services_.pictureLoads, path, PictureSizeNeeded(), *this, {cancelButton_}, *preview_);
  if (!load) return;
  if (load->failure) {
    const QString refusal = LoadFailureText(*load->failure, path);
    loadButton_->setAccessibleDescription(refusal);
    services_.messages.Show(this, refusal, LoadFailureTitle());
    return;
  }
  const QString loaded = QStringLiteral("载入的图片：%1").arg(QFileInfo(path).fileName());
  loadButton_->setAccessibleDescription(loaded);
  ShowInPreview(load->picture, loaded);
  store_.RememberLoaded(load->picture);
}

// With the loaded-picture source and nothing loaded yet, OK does nothing and
// the dialog stays open.
void SettingsDialog::OnOkClicked() {
  if (useLoadedPictureBox_->isChecked()) {
    if (!store_.ConfirmLoaded(previewPicture_)) return;
  } else {
    store_.ConfirmBuiltIn(builtInChoices_->checkedId());
  }
  accept();
}

void SettingsDialog::OnCancelClicked() { reject(); }

// The preview takes the smallest drawing that fills it on this screen.
void SettingsDialog::ShowBuiltInInPreview(int index) {
  const QSize pixelsNeeded = PixelsForView(kSettingsPreviewRect.size(), devicePixelRatioF());
  ShowInPreview(store_.BuiltIns().Picture(index, pixelsNeeded),
                QStringLiteral("内置图片 %1").arg(store_.BuiltIns().Key(index)));
}

// A screen reader hears which picture the preview shows, or that there is
// none yet.
void SettingsDialog::ShowInPreview(const QImage& picture, const QString& description) {
  previewPicture_ = picture;
  preview_->setAccessibleDescription(picture.isNull() ? QStringLiteral("还没有载入图片")
                                                      : description);
  preview_->SetPicture(
      picture.isNull() ? QImage()
                       : StretchForView(picture, kSettingsPreviewRect.size(), devicePixelRatioF()));
}

QSize SettingsDialog::PictureSizeNeeded() const {
  const qreal ratio = DensestPixelRatio(*this);
  return QSize(int(std::ceil(kBoardSize.width() * ratio)),
               int(std::ceil(kBoardSize.height() * ratio)));
}

}  // namespace pellamy
