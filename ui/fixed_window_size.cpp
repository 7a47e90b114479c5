#include "ui/fixed_window_size.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

namespace pellamy {
namespace {

constexpr Qt::WindowStates kFillingStates = Qt::WindowMaximized | Qt::WindowFullScreen;

bool OnWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

// Asked while Qt takes a size from the compositor, the request would go
// unsent: Qt compares it with the state it has not finished taking.
void ShowNormally(QWidget& window) {
  window.setWindowState(window.windowState() & ~kFillingStates);
}

// Watches a window that has no largest size, so that it takes each size the
// compositor gives it, and brings it back to its own size as soon as it has
// taken another. A maximised or full-screen window asks to be shown normally
// once it has taken the compositor's size, right after: its frames keep that
// size until the compositor has answered, which brings back the window's
// own size. A window dragged larger at its edges is made its own size again at
// once, which the compositor allows.
class ReturnsToItsSize final : public QObject {
 public:
  ReturnsToItsSize(QWidget& window, QSize size) : QObject(&window), size_(size) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Resize) return false;
    auto& window = static_cast<QWidget&>(*watched);
    const Qt::WindowStates states = window.windowState();
    if (states & kFillingStates) {
      QMetaObject::invokeMethod(
          this, [&window] { ShowNormally(window); }, Qt::QueuedConnection);
    } else if (window.size() != size_) {
      window.resize(size_);
    }
    return false;
  }

 private:
  QSize size_;
};

}  // namespace

void FixWindowSize(QWidget& window, QSize size) {
  if (!OnWayland()) {
    window.setFixedSize(size);
    return;
  }
  window.setMinimumSize(size);
  window.resize(size);
  window.installEventFilter(new ReturnsToItsSize(window, size));
}

}  // namespace pellamy
