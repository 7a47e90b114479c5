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
  static constexpr int kDefaultPointer = 0;
  static constexpr int kCustomPointer = 99;

  explicit LinkLabel(QWidget* parent = nullptr);

  void SetMouseIcon(const QCursor& icon) { mouseIcon_ = icon; }
  void SetMousePointer(int pointer);
  int MousePointer() const { return mousePointer_; }

 signals:
  void MouseMove();
  void Click();

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QCursor mouseIcon_;
  int mousePointer_ = kDefaultPointer;
};

}  // namespace pellamy
