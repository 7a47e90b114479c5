#pragma once

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <QAccessible>
#include <utility>
#include <vector>

namespace pellamy::test_support {

// Turns accessibility on, as a screen reader does when it starts, and
// records what the windows tell it until destroyed. Qt passes nothing on
// while accessibility is off, and offers no public way to turn it on, hence
// the platform's own switch. One recorder at a time.
class AccessibilityEvents {
 public:
  AccessibilityEvents() : previous_(QAccessible::installUpdateHandler(&Record)) {
    current_ = this;
    Platform().setActive(true);
  }
  ~AccessibilityEvents() {
    Platform().setActive(false);
    QAccessible::installUpdateHandler(previous_);
    current_ = nullptr;
  }
  AccessibilityEvents(const AccessibilityEvents&) = delete;
  AccessibilityEvents& operator=(const AccessibilityEvents&) = delete;

  // Each object told of a change since the last call, with the change, in
  // the order told; forgets them.
  std::vector<std::pair<QObject*, QAccessible::Event>> Take() { return std::exchange(events_, {}); }

 private:
  static QPlatformAccessibility& Platform() {
    return *QGuiApplicationPrivate::platformIntegration()->accessibility();
  }
  static void Record(QAccessibleEvent* event) {
    current_->events_.emplace_back(event->object(), event->type());
  }

  static inline AccessibilityEvents* current_ = nullptr;
  QAccessible::UpdateHandler previous_;
  std::vector<std::pair<QObject*, QAccessible::Event>> events_;
};

}  // namespace pellamy::test_support
