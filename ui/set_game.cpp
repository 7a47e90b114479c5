#include "ui/set_game.h"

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

#include "board/picture_code.h"
#include "pictures/picture_store.h"
#include "platform/picture_scaling.h"
#include "ui/background_picture_load.h"
#include "ui/dialog_frame.h"
#include "ui/image_view.h"
#include "ui/load_failure_text.h"
#include "ui/picture_file_filters.h"

namespace pellamy {
namespace {

constexpr QSize kClientSize(294, 245);
constexpr QRect kPreviewRect(192, 20, 81, 117);  // one board cell
constexpr int kOptionTops[kBuiltInCount] = {32, 68, 100, 132};

// A picture is shown at most as large as the whole board, 3 x 3 cells.
constexpr QSize kBoardSize(3 * 81, 3 * 117);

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
setGame::setGame(PictureStore& store, const Services& services, QWidget* owner)
    : QDialog(owner), store_(store), services_(services) {
  setOK_ = AddButton("setOK", QStringLiteral("确定"), QRect(140, 212, 65, 21));
  setCancel_ = AddButton("setCancel", QStringLiteral("取消"), QRect(220, 212, 65, 21));
  connect(setOK_, &QPushButton::clicked, this, &setGame::setOK_Click);
  connect(setCancel_, &QPushButton::clicked, this, &setGame::setCancel_Click);
  CreatePictureChoice();
  CreateLoadedPictureChoice();
  DispImage_ = new ImageView(this);
  DispImage_->setObjectName("DispImage");
  DispImage_->setAccessibleName(QStringLiteral("图片预览"));
  DispImage_->setGeometry(kPreviewRect);
  setOK_->setFocus();
  SetUpFixedDialog(*this, QStringLiteral("设置游戏"), kClientSize);
  Form_Load();
}

void setGame::CreatePictureChoice() {
  Frame1_ = new QGroupBox(QStringLiteral("选择图片"), this);
  Frame1_->setObjectName("Frame1");
  Frame1_->setGeometry(12, 12, 153, 189);
  Optpict_ = new QButtonGroup(this);
  for (int index = 0; index < kBuiltInCount; ++index) {
    auto* option = new QRadioButton(store_.BuiltIns().Key(index + 1), Frame1_);
    option->setObjectName(QStringLiteral("Optpict%1").arg(index));
    option->setGeometry(24, kOptionTops[index], 105, 17);
    Optpict_->addButton(option, index);
  }
  connect(Optpict_, &QButtonGroup::idToggled, this, [this](int index, bool selected) {
    if (selected) Optpict_Click(index);
  });
}

// 载入… starts disabled: the check box enables it.
void setGame::CreateLoadedPictureChoice() {
  cmnLP_ = AddButton("cmnLP", QStringLiteral("载入…"), QRect(236, 176, 49, 21));
  cmnLP_->setEnabled(false);
  connect(cmnLP_, &QPushButton::clicked, this, &setGame::cmnLP_Click);
  Checkload_ = new QCheckBox(QStringLiteral("使用载入图片"), this);
  Checkload_->setObjectName("Checkload");
  Checkload_->setGeometry(192, 152, 97, 17);
  connect(Checkload_, &QCheckBox::toggled, this, &setGame::Checkload_Click);
}

// No button is a default one: Enter presses only the button with the focus.
QPushButton* setGame::AddButton(const char* name, const QString& caption, QRect place) {
  auto* button = new QPushButton(caption, this);
  button->setObjectName(name);
  button->setGeometry(place);
  button->setAutoDefault(false);
  return button;
}

void setGame::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
    QDialog::keyPressEvent(event);
  } else if (auto* button = qobject_cast<QPushButton*>(focusWidget())) {
    button->click();
  }
}

// Selecting an option runs Optpict_Click, so the preview shows the selected
// built-in picture unless the loaded-picture source is active.
void setGame::Form_Load() {
  const int code = store_.PictureCode();
  const bool loaded = code >= kLoadedPictureCode;
  Checkload_->setChecked(loaded);
  Optpict_->button(loaded ? store_.LastPict() : code)->setChecked(true);
}

void setGame::Checkload_Click() {
  const bool loaded = Checkload_->isChecked();
  cmnLP_->setEnabled(loaded);
  Frame1_->setEnabled(!loaded);
  if (loaded) {
    ShowInPreview(store_.tempImage(), QStringLiteral("载入的图片"));
  } else {
    ShowBuiltInInPreview(Optpict_->checkedId());
  }
}

void setGame::Optpict_Click(int Index) {
  if (Checkload_->isChecked()) return;
  ShowBuiltInInPreview(Index);
}

// A file that does not load changes nothing; the player is told why and
// can choose again. While it loads only 取消 and the close box respond,
// and closing the dialog drops the load.
void setGame::cmnLP_Click() {
  const QString path =
      services_.files.ChooseFile(this, QStringLiteral("请选择游戏图片"), PictureFileFilters());
  if (path.isEmpty()) return;
  const std::optional<PictureLoad> load =
      LoadInBackground(services_.pictures, path, PictureSizeNeeded(), *this, {setCancel_});
  if (!load) return;
  if (load->failure) {
    services_.messages.Show(this, LoadFailureText(*load->failure, path), LoadFailureTitle());
    return;
  }
  ShowInPreview(load->picture, QStringLiteral("载入的图片：%1").arg(QFileInfo(path).fileName()));
  store_.RememberLoaded(load->picture);
}

// With the loaded-picture source and nothing loaded yet, OK does nothing and
// the dialog stays open.
void setGame::setOK_Click() {
  if (Checkload_->isChecked()) {
    if (!store_.ConfirmLoaded(previewPicture_)) return;
  } else {
    store_.ConfirmBuiltIn(Optpict_->checkedId());
  }
  accept();
}

void setGame::setCancel_Click() { reject(); }

void setGame::ShowBuiltInInPreview(int index) {
  ShowInPreview(store_.BuiltIns().ListImages(index + 1),
                QStringLiteral("内置图片 %1").arg(store_.BuiltIns().Key(index + 1)));
}

// A screen reader hears which picture the preview shows, or that there is
// none yet.
void setGame::ShowInPreview(const QImage& picture, const QString& description) {
  previewPicture_ = picture;
  DispImage_->setAccessibleDescription(picture.isNull() ? QStringLiteral("还没有载入图片")
                                                        : description);
  DispImage_->SetPicture(picture.isNull()
                             ? QImage()
                             : StretchForView(picture, kPreviewRect.size(), devicePixelRatioF()));
}

QSize setGame::PictureSizeNeeded() const {
  const qreal ratio = DensestPixelRatio(*this);
  return QSize(int(std::ceil(kBoardSize.width() * ratio)),
               int(std::ceil(kBoardSize.height() * ratio)));
}

}  // namespace pellamy
