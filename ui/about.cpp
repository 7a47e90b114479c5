#include "ui/about.h"

#include <QPushButton>
#include <QUrl>

#include "platform/picture_scaling.h"
#include "ui/about_links.h"
#include "ui/dialog_frame.h"
#include "ui/image_view.h"
#include "ui/link_label.h"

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

frmAbout::frmAbout(UrlOpener& urls, QWidget* owner) : QDialog(owner), urls_(urls) {
  setMouseTracking(true);

  Label1_ = AddLabel("Pellamy", QRect(48, 12, 194, 25));
  QFont titleFont = SongFont(15.75);
  titleFont.setBold(true);
  Label1_->setFont(titleFont);
  SetTextColour(*Label1_, QColor(0x40, 0x40, 0x00));

  AddLabel("版  本:", QRect(33, 48, 44, 13));
  AddLabel("1.1", QRect(78, 48, 25, 13));
  AddLabel("", QRect(33, 72, 44, 13));
  AddLabel("", QRect(78, 72, 46, 13));
  AddLabel("主  页:", QRect(33, 96, 44, 13));
  Label9_ = AddLink(QRect(78, 96, 172, 13));
  AddLabel("E-mail:", QRect(33, 120, 44, 13));
  Label7_ = AddLink(QRect(78, 120, 112, 13));

  Command1_ = new QPushButton(QStringLiteral("确定"), this);
  Command1_->setGeometry(198, 51, 69, 21);
  Command1_->setAttribute(Qt::WA_NoMousePropagation);
  connect(Command1_, &QPushButton::clicked, this, &QDialog::accept);

  Image1_ = new ImageView(this);
  Image1_->setGeometry(261, 132, 32, 32);
  Image1_->SetPicture(QImage(QStringLiteral(":/icons/hand-cursor.png")));
  Image1_->hide();

  connect(Label7_, &LinkLabel::MouseMove, this, &frmAbout::Label7_MouseMove);
  connect(Label9_, &LinkLabel::MouseMove, this, &frmAbout::Label9_MouseMove);
  connect(Label7_, &LinkLabel::Click, this, &frmAbout::Label7_Click);
  connect(Label9_, &LinkLabel::Click, this, &frmAbout::Label9_Click);

  SetUpFixedDialog(*this, QStringLiteral("关于 Tilvane 拼拼图"), QSize(291, 154));
  Form_Load();
}

// Moving over a plain label or the button leaves the links' pointers as they
// are, so those moves must not reach the dialog's own surface.
QLabel* frmAbout::AddLabel(const QString& caption, QRect place) {
  auto* label = new QLabel(caption, this);
  PlaceText(*label, place);
  label->setAttribute(Qt::WA_NoMousePropagation);
  return label;
}

LinkLabel* frmAbout::AddLink(QRect place) {
  auto* link = new LinkLabel(this);
  link->setText(about::kLinkCaption);
  PlaceText(*link, place);
  QFont font = SongFont(9);
  font.setUnderline(true);
  link->setFont(font);
  SetTextColour(*link, QColor(0x00, 0x00, 0xFF));
  return link;
}

void frmAbout::Form_Load() {
  // The hot spot is given in the picture's own (logical) pixels.
  const QCursor hand(PixelArtForScreen(Image1_->Picture(), devicePixelRatioF()), kHandHotSpot.x(),
                     kHandHotSpot.y());
  Label7_->SetMouseIcon(hand);
  Label9_->SetMouseIcon(hand);
}

void frmAbout::mouseMoveEvent(QMouseEvent*) { Form_MouseMove(); }

void frmAbout::Form_MouseMove() {
  Label7_->SetMousePointer(LinkLabel::kDefaultPointer);
  Label9_->SetMousePointer(LinkLabel::kDefaultPointer);
}

void frmAbout::Label7_MouseMove() { Label7_->SetMousePointer(LinkLabel::kCustomPointer); }

void frmAbout::Label9_MouseMove() { Label9_->SetMousePointer(LinkLabel::kCustomPointer); }

void frmAbout::Label9_Click() { urls_.Open(QUrl(QString::fromLatin1(about::kHomePage))); }

void frmAbout::Label7_Click() {
  urls_.Open(QUrl(QStringLiteral("mailto:") + QString::fromLatin1(about::kEmail)));
}

}  // namespace pellamy
