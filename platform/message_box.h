#pragma once

#include <QString>

class QWidget;

namespace pellamy {

// A modal box with a text, a title and an OK button only, centred on its
// owner. The game shows it through this seam, so tests can record it instead
// of blocking on it.
class MessageBox {
 public:
  virtual ~MessageBox() = default;
  virtual void Show(QWidget* owner, const QString& text, const QString& title) = 0;
};

}  // namespace pellamy
