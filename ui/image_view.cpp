#include "ui/image_view.h"

#include <QPainter>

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

void ImageView::SetDescription(const QString& description) {
  if (description == accessibleDescription()) return;
  setAccessibleDescription(description);
}

void ImageView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!picture_.isNull()) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(rect()), picture_);
  }
  if (bordered_) {
    // One logical pixel along each edge, exactly: a pen would straddle the
    // edge and eat into the picture at fractional device pixel ratios.
    const int w = width(), h = height();
    for (const QRect& edge :
         {QRect(0, 0, w, 1), QRect(0, h - 1, w, 1), QRect(0, 0, 1, h), QRect(w - 1, 0, 1, h)}) {
      painter.fillRect(edge, Qt::black);
    }
  }
}

}  // namespace pellamy
