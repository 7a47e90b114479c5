#include "ui/about_dialog.h"

#include <QPushButton>
#include <QUrl>

#include "pellamy_version.h"
#include "pictures/picture_scaling.h"
#include "ui/about_links.h"
#include "ui/dialog_frame.h"
#include "ui/link_label.h"
#include "ui/window_layout.h"

namespace pellamy {
namespace {

// The hand picture's fingertip, where the pointer clicks.
constexpr QPoint kHandHotSpot(5, 0);

// A Song (Ming) face: the classic name first, then the serif CJK faces a
// Linux desktop has, never one without Chinese glyphs.
QFont SongFont(qreal pointSize) {
  QFont font;
  font.setFamilies({"宋体", "SimSun", "Noto Serif CJK SC", "AR PL UMing CN", "AR PL SungtiL GB"});
  font.setPointSizeF(pointSize);
  return font;
}

// The rows are only a little taller than their text, and CJK faces have tall
// line metrics: centred, their lines would lose descenders and underlines at
// the bottom. Sitting on the bottom edge, every glyph fits.
void PlaceText(QLabel& label, QRect place) {
  label.setGeometry(place);
  label.setAlignment(Qt::AlignLeft | Qt::AlignBottom);
}

void SetTextColour(QLabel& label, QColor colour) {
  QPalette palette = label.palette();
  palette.setColor(QPalette::WindowText, colour);
  label.setPalette(palette);
}

}  // namespace

// Each control's object name (Label1, Label7, Command1, ...) is the name
// UI automation and the tests find it by; the members say what it is.
AboutDialog::AboutDialog(UrlOpener& urls, QWidget* owner) : QDialog(owner), urls_(urls) {
  setMouseTracking(true);

  titleLabel_ = AddLabel("Label1", "Pellamy", QRect(48, 12, 194, 25));
  QFont titleFont = SongFont(15.75);
  titleFont.setBold(true);
  titleLabel_->setFont(titleFont);
  SetTextColour(*titleLabel_, QColor(0x40, 0x40, 0x00));

  AddLabel("Label2", "版  本:", QRect(33, 48, 44, 13));
  AddLabel("Label4", kVersion, QRect(78, 48, 25, 13));
  // An empty row between the version and the links.
  AddLabel("Label3", "", QRect(33, 72, 44, 13));
  AddLabel("Label6", "", QRect(78, 72, 46, 13));
  AddLabel("Label8", "主  页:", QRect(33, 96, 44, 13));
  homePageLink_ = AddLink("Label9", QRect(78, 96, 172, 13));
  AddLabel("Label5", "E-mail:", QRect(33, 120, 44, 13));
  emailLink_ = AddLink("Label7", QRect(78, 120, 112, 13));

  okButton_ = new QPushButton(QStringLiteral("确定"), this);
  okButton_->setObjectName("Command1");
  okButton_->setGeometry(kAboutOkRect);
  okButton_->setAttribute(Qt::WA_NoMousePropagation);
  connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);

  connect(emailLink_, &LinkLabel::MouseMove, this, &AboutDialog::OnEmailLinkHovered);
  connect(homePageLink_, &LinkLabel::MouseMove, this, &AboutDialog::OnHomePageLinkHovered);
  connect(emailLink_, &LinkLabel::Click, this, &AboutDialog::OnEmailLinkClicked);
  connect(homePageLink_, &LinkLabel::Click, this, &AboutDialog::OnHomePageLinkClicked);

  SetUpFixedDialog(*this, QStringLiteral("关于 Tilvane 拼拼图"), kAboutDialogSize);
  GiveLinksTheHandCursor();
}

// Moving over a plain label or the button leaves the links' pointers as they
// are, so those moves must not reach the dialog's own surface.
QLabel* AboutDialog::AddLabel(const char* objectName, const QString& caption, QRect place) {
  auto* label = new QLabel(caption, this);
  label->setObjectName(objectName);
  PlaceText(*label, place);
  label->setAttribute(Qt::WA_NoMousePropagation);
  return label;
}

LinkLabel* AboutDialog::AddLink(const char* objectName, QRect place) {
  auto* link = new LinkLabel(this);
  link->setObjectName(objectName);
  link->setText(about::kLinkCaption);
  PlaceText(*link, place);
  QFont font = SongFont(9);
  font.setUnderline(true);
  link->setFont(font);
  SetTextColour(*link, QColor(0x00, 0x00, 0xFF));
  return link;
}

// Both links share the hand pointer; they show it only once the mouse has
// moved over them.
void AboutDialog::GiveLinksTheHandCursor() {
  const QImage picture(QStringLiteral(":/icons/hand-cursor.png"));
  // The hot spot is given in the picture's own (logical) pixels.
  const QCursor hand(PixelArtForScreen(picture, devicePixelRatioF()), kHandHotSpot.x(),
                     kHandHotSpot.y());
  emailLink_->SetMouseIcon(hand);
  homePageLink_->SetMouseIcon(hand);
}

// The mouse over the dialog's own surface, outside every control.
void AboutDialog::mouseMoveEvent(QMouseEvent*) {
  emailLink_->SetMousePointer(LinkLabel::Pointer::kUsual);
  homePageLink_->SetMousePointer(LinkLabel::Pointer::kUsual);
}

void AboutDialog::OnEmailLinkHovered() {
  emailLink_->SetMousePointer(LinkLabel::Pointer::kOwnIcon);
}

void AboutDialog::OnHomePageLinkHovered() {
  homePageLink_->SetMousePointer(LinkLabel::Pointer::kOwnIcon);
}

void AboutDialog::OnHomePageLinkClicked() {
  urls_.Open(QUrl(QString::fromLatin1(about::kHomePage)));
}

void AboutDialog::OnEmailLinkClicked() {
  urls_.Open(QUrl(QStringLiteral("mailto:") + QString::fromLatin1(about::kEmail)));
}

}  // namespace pellamy
