#include "ui/main_window.h"

#include <QIcon>
#include <QPainter>
#include <QPushButton>

#include "board/completion.h"
#include "board/shuffle.h"
#include "pictures/builtin_pictures.h"
#include "platform/picture_scaling.h"
#include "ui/about.h"
#include "ui/cell_accessibility.h"
#include "ui/image_view.h"
#include "ui/set_game.h"
#include "ui/window_layout.h"

namespace pellamy {
namespace {

constexpr QSize kClientSize(375, 386);

// The raised bevel around the board and the extra cell, as one closed
// outline: white on the top and left edges, grey on the bottom and right.
struct FrameLine {
  QPoint from;
  QPoint to;
  QColor colour;
  int width;
};
const FrameLine kFrame[] = {
    {{8, 12}, {264, 12}, QColor(0xFF, 0xFF, 0xFF), 3},
    {{264, 12}, {264, 244}, QColor(0x80, 0x80, 0x80), 2},
    {{264, 244}, {344, 244}, QColor(0xFF, 0xFF, 0xFF), 3},
    {{344, 244}, {344, 376}, QColor(0x80, 0x80, 0x80), 2},
    {{344, 376}, {8, 376}, QColor(0x80, 0x80, 0x80), 3},
    {{8, 376}, {8, 12}, QColor(0xFF, 0xFF, 0xFF), 2},
};

// A line of width w covers a w x w square centred on each end point and
// everything between, so the outline closes at the corners.
QRect FrameLineRect(const FrameLine& line) {
  const int half = line.width / 2;
  const QPoint topLeft(std::min(line.from.x(), line.to.x()) - half,
                       std::min(line.from.y(), line.to.y()) - half);
  const QPoint bottomRight(std::max(line.from.x(), line.to.x()) - half + line.width - 1,
                           std::max(line.from.y(), line.to.y()) - half + line.width - 1);
  return QRect(topLeft, bottomRight);
}

QIcon AppIcon() {
  QIcon icon;
  for (int size : {16, 32, 48, 256}) {
    icon.addFile(QStringLiteral(":/icons/pellamy-%1.png").arg(size));
  }
  return icon;
}

struct Command {
  const char* caption;
  int top;
  void (Kelvo::*handler)();
};

}  // namespace

Kelvo::Kelvo(const Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      services_(services),
      store_(MakeBuiltInPictures()) {
  setWindowTitle(QStringLiteral("Tilvane 拼拼图"));
  setWindowIcon(AppIcon());
  setFixedSize(kClientSize);
  CreateCells();
  CreateButtons();
  Form_Load();
}

void Kelvo::CreateCells() {
  DispImage_ = new ImageView(this);
  DispImage_->setGeometry(kPreviewRect);
  DispImage_->setAccessibleName(QStringLiteral("整幅图画预览"));
  DispImage_->setAccessibleDescription(QStringLiteral("拼好后的完整图画"));
  for (int cell = 0; cell < kCellCount; ++cell) {
    auto* view = new ImageView(this);
    view->setGeometry(CellRect(cell));
    view->setAccessibleName(CellAccessibleName(cell));
    connect(view, &ImageView::Click, this, [this, cell] { ImageElement_Click(cell); });
    ImageElement_[cell] = view;
  }
}

void Kelvo::CreateButtons() {
  const Command commands[] = {
      {"新游戏(&S)", 116, &Kelvo::commNew_Click},
      {"设置(&T)…", 148, &Kelvo::commsetGame_Click},
      {"退出(&X)", 180, &Kelvo::commExit_Click},
      {"关于(&A)…", 212, &Kelvo::commAbout_Click},
  };
  for (const Command& command : commands) {
    auto* button = new QPushButton(QString::fromUtf8(command.caption), this);
    button->setGeometry(288, command.top, 69, 21);
    button->setAutoDefault(true);  // Enter presses the focused button; none is the default
    connect(button, &QPushButton::clicked, this, command.handler);
    if (!commNew_) commNew_ = button;
  }
  // Created in tab order, so the keyboard walks them top to bottom and New
  // game has the focus when the window opens.
}

void Kelvo::Form_Load() {
  PictureClip1_.SetGrid(3, 3);
  board_.Deal(Shuffle());
  ShowBoard();
}

// Cuts the current picture into the pieces shown on the board, fills the
// preview, and draws where the pieces go. This is the only place pictures
// are scaled: a move only hands a piece to another cell.
Arrangement Kelvo::Shuffle() {
  const qreal ratio = devicePixelRatioF();
  PictureClip1_.SetPicture(store_.BGimage(), kCellSize, ratio);
  for (int piece = 0; piece < kGridCells; ++piece) pieces_[piece] = PictureClip1_.Cell(piece);
  DispImage_->SetPicture(StretchForView(store_.BGimage(), kPreviewRect.size(), ratio));
  return DrawArrangement(services_.random);
}

void Kelvo::ShowBoard() {
  for (int cell = 0; cell < kCellCount; ++cell) {
    const int piece = board_.Piece(cell);
    ImageElement_[cell]->SetPicture(piece == kEmpty ? QImage() : pieces_[piece]);
    ImageElement_[cell]->SetBordered(board_.Active());
    ImageElement_[cell]->setAccessibleDescription(
        CellAccessibleDescription(piece, board_.Active()));
  }
}

void Kelvo::ImageElement_Click(int Index) {
  const ClickOutcome outcome = board_.ImageElement_Click(Index);
  ShowBoard();
  if (outcome.finished) {
    const CompletionMessage message = CompletionMessageFor(store_.PictureCode(), board_.Started());
    services_.messages.Show(this, QString::fromUtf8(message.text.data(), message.text.size()),
                            QString::fromUtf8(message.title.data(), message.title.size()));
  }
}

void Kelvo::commNew_Click() {
  board_.NewGame(Shuffle());
  ShowBoard();
}

void Kelvo::commsetGame_Click() {
  setGame dialog(store_, services_, this);
  dialog.exec();
}

void Kelvo::commExit_Click() { close(); }

void Kelvo::commAbout_Click() {
  frmAbout dialog(services_.urls, this);
  dialog.exec();
}

void Kelvo::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  for (const FrameLine& line : kFrame) painter.fillRect(FrameLineRect(line), line.colour);
}

}  // namespace pellamy
