#include "ui/under_modal_dialog.h"

#include <QApplication>
#include <QWidget>

namespace pellamy {

// True only when a modal widget is active and is not this widget's window.
bool UnderModalDialog(const QWidget& widget) {
  const QWidget* modal = QApplication::activeModalWidget();
  return modal && modal != widget.window();
}

}  // namespace pellamy
