/*
 * On Wayland, gives the window a title bar of its own: it drops the system frame, moves the
 * window's direct children down by the bar's height, grows the window by that height and lays the
 * bar across its top. The bar paints the window's icon and title, and its close box closes the
 * window.
 */
#include "ui/own_title_bar.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolButton>
#include <QWidget>
#include <QWindow>

#include "platform/on_wayland.h"

namespace pellamy {
namespace {

constexpr int kBarHeight = 30;
constexpr int kIconSize = 16;
constexpr int kMargin = 7;

class OwnTitleBar final : public QWidget {
 public:
  explicit OwnTitleBar(QWidget& window) : QWidget(&window) {
    // Made after the window has grown, so the bar spans the window's final width.
    setGeometry(0, 0, window.width(), kBarHeight);
    auto* close = new QToolButton(this);
    close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    close->setAutoRaise(true);
    close->setFocusPolicy(Qt::NoFocus);
    // A square close box, one bar height wide, at the right end.
    close->setGeometry(width() - kBarHeight, 0, kBarHeight, kBarHeight);
    connect(close, &QToolButton::clicked, &window, &QWidget::close);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window).darker(110));
    const QWidget& window = *this->window();
    const int iconTop = (kBarHeight - kIconSize) / 2;
    window.windowIcon().paint(&painter, QRect(kMargin, iconTop, kIconSize, kIconSize));
    QFont font = painter.font();
    font.setBold(true);
    painter.setFont(font);
    // Centred between insets of one bar height on each side, clear of the icon and the close box.
    painter.drawText(rect().adjusted(kBarHeight, 0, -kBarHeight, 0), Qt::AlignCenter,
                     window.windowTitle());
  }

  void mousePressEvent(QMouseEvent* event) override {
    // The compositor does the move, since a Wayland client cannot place its own window.
    if (event->button() == Qt::LeftButton) window()->windowHandle()->startSystemMove();
  }
};

}  // namespace

int GiveOwnTitleBarOnWayland(QWidget& window) {
  if (!OnWayland()) return 0;
  // Qt drops the frameless hint from a window that asks for a title.
  window.setWindowFlags((window.windowFlags() & Qt::WindowType_Mask) | Qt::FramelessWindowHint);
  // The bar does not exist yet, so it stays at the top; grandchildren move with their parents.
  for (QWidget* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    control->move(control->pos() + QPoint(0, kBarHeight));
  }
  window.setFixedSize(window.size() + QSize(0, kBarHeight));
  new OwnTitleBar(window);
  return kBarHeight;
}

}  // namespace pellamy
