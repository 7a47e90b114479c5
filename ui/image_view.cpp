#include "ui/image_view.h"

#include <QPainter>

#include "pictures/picture_scaling.h"

namespace pellamy {

ImageView::ImageView(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

void ImageView::SetPicture(const QImage& picture) {
  if (picture.cacheKey() == picture_.cacheKey()) return;
  picture_ = picture;
  update();
}

void ImageView::SetBordered(bool bordered) {
  if (bordered == bordered_) return;
  bordered_ = bordered;
  update();
}

void ImageView::SetSpoken(const QString& name, const QString& description) {
  if (name != accessibleName()) setAccessibleName(name);
  if (description != accessibleDescription()) setAccessibleDescription(description);
}

void ImageView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!picture_.isNull()) DrawPicture(painter);
  if (bordered_) DrawBorder(painter);
}

// At a fractional device pixel ratio the view's rectangle ends inside a
// device pixel (81 logical pixels are 121.5 at 1.5), so stretching even a
// picture made for it over that rectangle would resample it. Such a picture
// is drawn at its own pixels instead, the last part-covered row and column
// clipped.
void ImageView::DrawPicture(QPainter& painter) const {
  const qreal ratio = devicePixelRatioF();
  if (picture_.size() == PixelsForView(size(), ratio)) {
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(picture_.size()) / ratio), picture_);
    return;
  }
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(QRectF(rect()), picture_);
}

// One logical pixel along each edge, exactly: a pen would straddle the edge
// and eat into the picture at fractional device pixel ratios.
void ImageView::DrawBorder(QPainter& painter) const {
  const int w = width(), h = height();
  for (const QRect& edge :
       {QRect(0, 0, w, 1), QRect(0, h - 1, w, 1), QRect(0, 0, 1, h), QRect(w - 1, 0, 1, h)}) {
    painter.fillRect(edge, Qt::black);
  }
}

}  // namespace pellamy
