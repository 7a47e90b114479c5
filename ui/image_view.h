#pragma once

#include <QImage>
#include <QWidget>

namespace pellamy {

// Shows one picture over its whole rectangle, with an optional one-pixel
// border on top. A picture at the view's size in device pixels
// (PixelsForView) is drawn pixel for pixel, so painting never resamples it;
// any other picture is stretched to fill the view. It takes no keyboard
// focus.
class ImageView : public QWidget {
  Q_OBJECT

 public:
  explicit ImageView(QWidget* parent = nullptr);

  void SetPicture(const QImage& picture);
  const QImage& Picture() const { return picture_; }
  void SetBordered(bool bordered);
  bool Bordered() const { return bordered_; }
  // Qt tells a screen reader of every accessible name and description set,
  // changed or not; this tells it only of a change.
  void SetSpoken(const QString& name, const QString& description);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void DrawPicture(QPainter& painter) const;
  void DrawBorder(QPainter& painter) const;

  QImage picture_;
  bool bordered_ = true;
};

}  // namespace pellamy
