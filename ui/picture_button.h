#pragma once

#include "ui/image_view.h"

namespace pellamy {

// A picture the player presses like a button: with the left mouse button, or
// with a screen reader's press action (picture_button_accessible.h), and
// either way it reports Click. Like every ImageView it takes no keyboard
// focus.
class PictureButton : public ImageView {
  Q_OBJECT

 public:
  explicit PictureButton(QWidget* parent = nullptr);

  // What a click on it does: reports Click.
  void Press();

 signals:
  void Click();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace pellamy
