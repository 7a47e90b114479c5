#pragma once

#include <QPushButton>

namespace pellamy::testing {

// The button with this caption among root's children, or null.
inline QPushButton* FindButton(const QWidget& root, const QString& caption) {
  for (auto* button : root.findChildren<QPushButton*>()) {
    if (button->text() == caption) return button;
  }
  return nullptr;
}

}  // namespace pellamy::testing
