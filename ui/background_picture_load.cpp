#include "ui/background_picture_load.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>
#include <memory>
#include <mutex>
#include <vector>

namespace pellamy {
namespace {

// Sooner, and a quick load would flash the pointer.
constexpr int kBusyPointerDelayMs = 150;

// Where the worker leaves its result, and the loop waiting for it while
// one still is. The lock keeps the worker from waking a loop that is
// being left.
struct Handoff {
  std::mutex mutex;
  std::optional<PictureLoad> load;
  QEventLoop* waiting = nullptr;
};

// Disables the dialog's enabled controls but stillUsable while it lives,
// and enables them again after.
class ControlsPaused {
 public:
  ControlsPaused(QDialog& dialog, const QList<QWidget*>& stillUsable) {
    for (QWidget* control : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (stillUsable.contains(control) || !control->isEnabled()) continue;
      control->setEnabled(false);
      paused_.emplace_back(control);
    }
  }
  ~ControlsPaused() {
    for (const QPointer<QWidget>& control : paused_) {
      if (control) control->setEnabled(true);
    }
  }

 private:
  std::vector<QPointer<QWidget>> paused_;
};

// The busy pointer, from the delay on while it lives.
class BusyPointer {
 public:
  BusyPointer() {
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      QApplication::setOverrideCursor(Qt::BusyCursor);
      shown_ = true;
    });
    timer_.start(kBusyPointerDelayMs);
  }
  ~BusyPointer() {
    if (shown_) QApplication::restoreOverrideCursor();
  }

 private:
  QTimer timer_;
  bool shown_ = false;
};

void StartLoading(const std::shared_ptr<Handoff>& handoff, PictureLoader& loader,
                  const QString& path, QSize neededSize) {
  QThreadPool::globalInstance()->start([handoff, &loader, path, neededSize] {
    PictureLoad load = loader.Load(path, neededSize);
    const std::lock_guard lock(handoff->mutex);
    handoff->load = std::move(load);
    if (handoff->waiting) {
      QMetaObject::invokeMethod(handoff->waiting, &QEventLoop::quit, Qt::QueuedConnection);
    }
  });
}

}  // namespace

std::optional<PictureLoad> LoadInBackground(PictureLoader& loader, const QString& path,
                                            QSize neededSize, QDialog& dialog,
                                            const QList<QWidget*>& stillUsable) {
  const auto handoff = std::make_shared<Handoff>();
  QEventLoop loop;
  handoff->waiting = &loop;
  bool closed = false;
  QObject::connect(&dialog, &QDialog::finished, &loop, [&] {
    closed = true;
    loop.quit();
  });
  StartLoading(handoff, loader, path, neededSize);
  {
    const ControlsPaused paused(dialog, stillUsable);
    const BusyPointer busy;
    loop.exec();
  }
  const std::lock_guard lock(handoff->mutex);
  handoff->waiting = nullptr;
  if (closed) return std::nullopt;
  return std::move(handoff->load);
}

}  // namespace pellamy
