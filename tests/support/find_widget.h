#pragma once

#include <QPushButton>
#include <QString>

namespace pellamy::test_support {

// The button with this caption among root's children, or null.
inline QPushButton* FindButton(const QWidget& root, const QString& caption) {
  for (auto* button : root.findChildren<QPushButton*>()) {
    if (button->text() == caption) return button;
  }
  return nullptr;
}

// The widget of this object name among parent's children. A missing one
// ends the test run at once: every later step would act on nothing.
template <typename Widget = QWidget>
Widget* Find(const QWidget& parent, const QString& name) {
  auto* widget = parent.findChild<Widget*>(name);
  if (!widget) qFatal("no control named %s", qPrintable(name));
  return widget;
}

}  // namespace pellamy::test_support
