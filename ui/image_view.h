#pragma once

#include <QImage>
#include <QWidget>

namespace pellamy {

// Shows one picture stretched over its whole rectangle, with an optional
// one-pixel border on top, and reports left-button clicks. The picture is
// expected at the view's size in device pixels, so painting never resamples.
class ImageView : public QWidget {
  Q_OBJECT

 public:
  explicit ImageView(QWidget* parent = nullptr);

  void SetPicture(const QImage& picture);
  const QImage& Picture() const { return picture_; }
  void SetBordered(bool bordered);
  bool Bordered() const { return bordered_; }

 signals:
  void Click();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QImage picture_;
  bool bordered_ = true;
};

}  // namespace pellamy
