#include "platform/fixed_windows_on_wayland.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include "platform/on_wayland.h"

namespace pellamy {
namespace {

constexpr Qt::WindowStates kFillingStates = Qt::WindowMaximized | Qt::WindowFullScreen;

// Asked while Qt is still taking a size from the compositor, the request
// would go unsent: Qt compares it with the state it has not finished
// taking. So it is asked right after.
void ShowNormallyNext(QWidget& window) {
  QMetaObject::invokeMethod(
      &window, [&window] { window.setWindowState(window.windowState() & ~kFillingStates); },
      Qt::QueuedConnection);
}

// Watches one window, which no longer has a largest size, so that it takes
// each size the compositor gives it, and brings it back to its own size as
// soon as it has taken another. A maximised or full-screen window's frames
// keep the compositor's size until the compositor has answered the request
// to show it normally, which brings back its own size. A window dragged
// larger at its edges is made its own size again at once, which the
// compositor allows.
class ReturnsToItsSize final : public QObject {
 public:
  explicit ReturnsToItsSize(QWidget& window) : QObject(&window), size_(window.size()) {
    window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Resize) return false;
    auto& window = static_cast<QWidget&>(*watched);
    if (window.windowState() & kFillingStates) {
      ShowNormallyNext(window);
    } else if (window.size() != size_) {
      window.resize(size_);
    }
    return false;
  }

 private:
  QSize size_;
};

// Finds each window as it shows. A window sets its own size as it shows (a
// message box fits its text then), so it is judged right after.
class FixedWindowWatch final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow()) {
      QMetaObject::invokeMethod(
          watched, [window = static_cast<QWidget*>(watched)] { Watch(*window); },
          Qt::QueuedConnection);
    }
    return false;
  }

 private:
  // A window already watched has no largest size any more.
  static void Watch(QWidget& window) {
    if (window.minimumSize() != window.maximumSize()) return;
    window.installEventFilter(new ReturnsToItsSize(window));
  }
};

}  // namespace

void LetFixedWindowsBeMaximisedOnWayland(QApplication& app) {
  if (!OnWayland()) return;
  app.installEventFilter(new FixedWindowWatch(&app));
}

}  // namespace pellamy
