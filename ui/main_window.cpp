#include "ui/main_window.h"

#include <QEvent>
#include <QIcon>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include "board/shuffle.h"
#include "pictures/builtin_pictures.h"
#include "pictures/picture_scaling.h"
#include "platform/screen_pixel_accessibility.h"
#include "ui/about_dialog.h"
#include "ui/cell_accessibility.h"
#include "ui/completion_text.h"
#include "ui/first_move_hint.h"
#include "ui/image_view.h"
#include "ui/own_title_bar.h"
#include "ui/picture_button.h"
#include "ui/settings_dialog.h"
#include "ui/under_modal_dialog.h"
#include "ui/window_layout.h"

namespace pellamy {
namespace {

// A line of width w covers a w x w square centred on each end point and
// everything between, so the outline closes at the corners.
QRect BevelLineRect(const BevelLine& line) {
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

// One of the commands in the column beside the board, top to bottom.
struct Command {
  const char* objectName;
  const char* caption;
  void (MainWindow::*handler)();
};

}  // namespace

MainWindow::MainWindow(const Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      services_(services),
      store_(MakeBuiltInPictures()),
      dealtPicture_(store_.Current()) {
  setWindowTitle(QStringLiteral("Tilvane 拼拼图"));
  setWindowIcon(AppIcon());
  setFixedSize(kMainWindowSize);
  CreateCells();
  CreateCommands();
  clientTop_ = GiveOwnTitleBarOnWayland(*this);
  ReportScreenPixels(*this);
  DealFirstGame();
}

// Each control's object name (ImageElement3, DispImage, commNew, ...) is the
// name UI automation and the tests find it by; the members say what it is.
//
// A click on a cell or a command does nothing while a modal dialog or box is
// open: the mouse and the keyboard cannot reach the window then, and a
// screen reader's press, which Qt carries out all the same, must not either.
void MainWindow::CreateCells() {
  preview_ = new ImageView(this);
  preview_->setObjectName("DispImage");
  preview_->setGeometry(kPreviewRect);
  preview_->setAccessibleName(QStringLiteral("整幅图画预览"));
  preview_->setAccessibleDescription(QStringLiteral("拼好后的完整图画"));
  for (int cell = 0; cell < kCellCount; ++cell) {
    auto* view = new PictureButton(this);
    view->setObjectName(QStringLiteral("ImageElement%1").arg(cell));
    view->setGeometry(CellRect(cell));
    connect(view, &PictureButton::Click, this, [this, cell] {
      if (!UnderModalDialog(*this)) OnCellClicked(cell);
    });
    cellViews_[cell] = view;
  }
}

// Created in tab order, so the keyboard walks them top to bottom and New
// game has the focus when the window opens.
void MainWindow::CreateCommands() {
  const Command commands[kCommandCount] = {
      {"commNew", "新游戏(&S)", &MainWindow::OnNewGameClicked},
      {"commsetGame", "设置(&T)…", &MainWindow::OnSettingsClicked},
      {"commExit", "退出(&X)", &MainWindow::OnExitClicked},
      {"commAbout", "关于(&A)…", &MainWindow::OnAboutClicked},
  };
  for (int row = 0; row < kCommandCount; ++row) {
    auto* button = new QPushButton(QString::fromUtf8(commands[row].caption), this);
    button->setObjectName(commands[row].objectName);
    button->setGeometry(CommandRect(row));
    button->setAutoDefault(true);  // Enter presses the focused button; none is the default
    connect(button, &QPushButton::clicked, this, [this, handler = commands[row].handler] {
      if (!UnderModalDialog(*this)) (this->*handler)();
    });
  }
}

void MainWindow::DealFirstGame() {
  TakeCurrentPicture();
  board_.Deal(Shuffle(services_.random));
  ShowBoard();
}

// A deal takes the current picture and keeps it: a picture chosen in the
// settings afterwards waits for the next deal.
void MainWindow::TakeCurrentPicture() {
  dealtPicture_ = store_.Current();
  CutDealtPicture();
}

// Cuts the dealt picture into the pieces the board shows, for this screen's
// density, and fills the preview with it. This is the only place pictures
// are scaled: a move only hands a piece to another cell. A built-in picture
// comes in the drawing the board needs on this screen; the smaller preview
// is stretched from the same drawing, so no second one is decoded for it.
void MainWindow::CutDealtPicture() {
  const qreal ratio = devicePixelRatioF();
  const QImage picture = dealtPicture_.ForView(PieceGridPixels(kCellSize, ratio));
  pieces_ = CutIntoPieces(picture, kCellSize, ratio);
  preview_->SetPicture(StretchForView(picture, kPreviewRect.size(), ratio));
}

// Qt tells every widget of a window that moved to another screen.
bool MainWindow::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  if (event->type() == QEvent::ScreenChangeInternal) FollowScreenDensity();
  return handled;
}

// On a screen of another density the pieces are cut again, so they stay
// sharp, and each cell shows its own piece from the new cut: the game goes
// on as it was.
void MainWindow::FollowScreenDensity() {
  if (pieces_[0].devicePixelRatio() == devicePixelRatioF()) return;
  CutDealtPicture();
  ShowBoard();
}

void MainWindow::ShowBoard() {
  for (int cell = 0; cell < kCellCount; ++cell) {
    const int piece = board_.Piece(cell);
    cellViews_[cell]->SetPicture(piece == kEmpty ? QImage() : pieces_[piece]);
    cellViews_[cell]->SetBordered(board_.Active());
    cellViews_[cell]->SetSpoken(CellAccessibleName(board_, cell),
                                CellAccessibleDescription(board_, cell));
  }
  cellViews_[kExtraCell]->setToolTip(FirstMoveHint(board_));
}

void MainWindow::OnCellClicked(int cell) {
  const ClickOutcome outcome = board_.Click(cell);
  ShowBoard();
  if (outcome.finished) CongratulateOnceReturned();
}

// The box opens right after the winning click has returned, not inside it:
// a screen reader that pressed the cell waits for the press to return, and
// would wait until the player closed the box. The board is frozen already,
// and the text is chosen now, from the picture current at the win.
void MainWindow::CongratulateOnceReturned() {
  const CompletionMessage message = CompletionMessageFor(store_.Code(), board_.Started());
  QTimer::singleShot(
      0, this, [this, message] { services_.messages.Show(this, message.text, message.title); });
}

void MainWindow::OnNewGameClicked() {
  TakeCurrentPicture();
  board_.NewGame(Shuffle(services_.random));
  ShowBoard();
}

void MainWindow::OnSettingsClicked() {
  SettingsDialog dialog(store_, services_, this);
  dialog.exec();
}

void MainWindow::OnExitClicked() { close(); }

void MainWindow::OnAboutClicked() {
  AboutDialog dialog(services_.urls, this);
  dialog.exec();
}

void MainWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.translate(0, clientTop_);
  for (const BevelLine& line : kBevel) painter.fillRect(BevelLineRect(line), QColor(line.colour));
}

}  // namespace pellamy
