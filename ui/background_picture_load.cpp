#include "ui/background_picture_load.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

namespace pellamy {
namespace {

// Sooner, and a quick load would flash the pointer.
constexpr int kBusyPointerDelayMs = 150;
// Sooner, and a quick load would flash the bar.
constexpr int kProgressDelayMs = 500;
constexpr int kProgressUpdateMs = 50;
constexpr int kProgressSteps = 1000;

// Where the loading thread finds the loop waiting for its result while
// one still is. The lock keeps it from waking a loop that is being left.
struct Waiter {
  std::mutex mutex;
  QEventLoop* loop = nullptr;
};

// Disables the dialog's enabled controls but stillUsable while it lives,
// and enables them again after. The focus is moved to the dialog first:
// a disabled control would hand it on to the next one still enabled.
class ControlsPaused {
 public:
  ControlsPaused(QDialog& dialog, const QList<QWidget*>& stillUsable)
      : dialog_(dialog), focus_(dialog.focusWidget()) {
    dialog.setFocus();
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
    GiveBackTheKeyboard();
  }

 private:
  // The load starts as the file dialog closes, and the window system hands
  // the keyboard back to this dialog meanwhile. With a screen reader
  // watching the keys, Qt can miss that hand-over: it then counts no window
  // active, and keys reach no control of the dialog, or Tab walks into the
  // window behind it. The open dialog is made the active window again, and
  // the focus goes back to the control that had it (with none, it stays on
  // the dialog, from which Tab reaches its first control).
  void GiveBackTheKeyboard() {
    if (!dialog_.isVisible()) return;
    if (QApplication::activeWindow() != &dialog_) QApplication::setActiveWindow(&dialog_);
    if (focus_ && focus_->isEnabled()) focus_->setFocus();
  }

  QDialog& dialog_;
  std::vector<QPointer<QWidget>> paused_;
  QPointer<QWidget> focus_;
};

// The busy pointer, from its delay on while it lives.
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

// A progress bar in the placeholder's place, from its delay on while it
// lives, following the load's progress.
class ProgressShown {
 public:
  ProgressShown(QWidget& placeholder, const LoadControl& control)
      : placeholder_(placeholder), bar_(placeholder.parentWidget()) {
    bar_.setObjectName("loadProgress");
    bar_.setAccessibleName(QStringLiteral("载入进度"));
    bar_.setRange(0, kProgressSteps);
    bar_.setGeometry(BarPlace(placeholder.geometry()));
    bar_.hide();
    QObject::connect(&update_, &QTimer::timeout, [this, &control] {
      bar_.setValue(int(control.Done() * kProgressSteps));
      if (bar_.isVisible() || elapsed_.elapsed() < kProgressDelayMs) return;
      placeholder_.hide();
      bar_.show();
    });
    elapsed_.start();
    update_.start(kProgressUpdateMs);
  }
  ~ProgressShown() { placeholder_.show(); }

 private:
  // As wide as the placeholder, as high as a bar, across its middle.
  QRect BarPlace(QRect place) {
    const int height = std::min(place.height(), bar_.sizeHint().height());
    return QRect(place.left(), place.center().y() - height / 2, place.width(), height);
  }

  QWidget& placeholder_;
  QProgressBar bar_;
  QTimer update_;
  QElapsedTimer elapsed_;
};

}  // namespace

std::optional<PictureLoad> LoadInBackground(PictureLoadThreads& loads, const QString& path,
                                            QSize neededSize, QDialog& dialog,
                                            const QList<QWidget*>& stillUsable,
                                            QWidget& placeholder) {
  QEventLoop loop;
  const auto waiter = std::make_shared<Waiter>();
  waiter->loop = &loop;
  const auto job = std::make_shared<PictureLoadThreads::Job>();
  job->path = path;
  job->neededSize = neededSize;
  job->onDone = [waiter] {
    const std::lock_guard lock(waiter->mutex);
    if (waiter->loop)
      QMetaObject::invokeMethod(waiter->loop, &QEventLoop::quit, Qt::QueuedConnection);
  };
  bool closed = false;
  QObject::connect(&dialog, &QDialog::finished, &loop, [&] {
    closed = true;
    job->control.RequestStop();
    loop.quit();
  });
  loads.Start(job);
  {
    const ControlsPaused paused(dialog, stillUsable);
    const BusyPointer busy;
    const ProgressShown progress(placeholder, job->control);
    loop.exec();
  }
  {
    const std::lock_guard lock(waiter->mutex);
    waiter->loop = nullptr;
  }
  if (closed) return std::nullopt;
  return job->Result();
}

}  // namespace pellamy
