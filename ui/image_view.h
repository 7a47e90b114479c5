#pragma once

#include <QImage>
#include <QWidget>

namespace pellamy {

// Shows one picture stretched over its whole rectangle, with an optional
// one-pixel border on top. The picture is expected at the view's size in
// device pixels, so painting never resamples. It takes no keyboard focus.
class ImageView : public QWidget {
  Q_OBJECT

 public:
  explicit ImageView(QWidget* parent = nullptr);

  void SetPicture(const QImage& picture);
  const QImage& Picture() const { return picture_; }
  void SetBordered(bool bordered);
  bool Bordered() const { return bordered_; }
  // Qt tells a screen reader of every accessible description set, changed or
  // not; this tells it only of a change.
  void SetDescription(const QString& description);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
  bool bordered_ = true;
};

}  // namespace pellamy
