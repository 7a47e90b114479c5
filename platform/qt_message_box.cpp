#include "platform/qt_message_box.h"

#include <QMessageBox>

namespace pellamy {

void QtMessageBox::Show(QWidget* owner, const QString& text, const QString& title) {
  QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, owner);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

}  // namespace pellamy
