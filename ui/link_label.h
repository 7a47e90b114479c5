#pragma once

#include <QCursor>
#include <QLabel>

namespace pellamy {

// A label that reports mouse movement and clicks anywhere in its rectangle,
// blank part included, and shows its own mouse icon while its pointer
// setting asks for it.
class LinkLabel : public QLabel {
  Q_OBJECT

 public:
  // The pointer over the label: the one the desktop shows everywhere, or
  // the label's own mouse icon.
  enum class Pointer { kUsual, kOwnIcon };
  Q_ENUM(Pointer)

  explicit LinkLabel(QWidget* parent = nullptr);

  void SetMouseIcon(const QCursor& icon) { mouseIcon_ = icon; }
  void SetMousePointer(Pointer pointer);
  Pointer MousePointer() const { return mousePointer_; }

 signals:
  void MouseMove();
  void Click();

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QCursor mouseIcon_;
  Pointer mousePointer_ = Pointer::kUsual;
};

}  // namespace pellamy
