/*
 * A left-button release inside the picture becomes Click; releasing after dragging off it does
 * nothing. Construction installs the accessibility factory.
 */
#include "ui/picture_button.h"

#include <QMouseEvent>

#include "ui/picture_button_accessible.h"

namespace pellamy {

PictureButton::PictureButton(QWidget* parent) : ImageView(parent) {
  InstallPictureButtonAccessibility();
}

void PictureButton::Press() { emit Click(); }

void PictureButton::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    Press();
  }
}

}  // namespace pellamy
