/*
 * Turns mouse events into the label's signals; mouse tracking lets moves arrive with no button
 * held.
 */
#include "ui/link_label.h"

#include <QMouseEvent>

namespace pellamy {

LinkLabel::LinkLabel(QWidget* parent) : QLabel(parent) { setMouseTracking(true); }

void LinkLabel::SetMousePointer(Pointer pointer) {
  mousePointer_ = pointer;
  if (pointer == Pointer::kOwnIcon) {
    setCursor(mouseIcon_);
  } else {
    unsetCursor();
  }
}

void LinkLabel::mouseMoveEvent(QMouseEvent*) { emit MouseMove(); }

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
  // A click needs the left button released inside the label, so dragging off it first clicks
  // nothing.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit Click();
  }
}

}  // namespace pellamy
