#pragma once

#include <QApplication>
#include <QTimer>
#include <functional>
#include <optional>

namespace pellamy::test_support {

// Runs steps on the modal dialog that opens next, from inside its event
// loop, and closes it (as its close box would) if the steps left it open.
// Create it just before the call that opens the dialog.
template <typename Dialog>
class WhileModal {
 public:
  explicit WhileModal(std::function<void(Dialog&)> steps) : steps_(std::move(steps)) {
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, [this] { RunSteps(); });
    timer_.start(0);
  }

  // Whether the steps left the dialog open; nothing if no dialog opened.
  std::optional<bool> LeftOpen() const { return leftOpen_; }

 private:
  void RunSteps() {
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    steps_(*dialog);
    leftOpen_ = dialog->isVisible();
    if (*leftOpen_) dialog->close();
  }

  std::function<void(Dialog&)> steps_;
  QTimer timer_;
  std::optional<bool> leftOpen_;
};

}  // namespace pellamy::test_support
