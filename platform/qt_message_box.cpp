#include "platform/qt_message_box.h"

#include <QIcon>
#include <QMessageBox>
#include <QPushButton>

namespace pellamy {

void QtMessageBox::Show(QWidget* owner, const QString& text, const QString& title) {
  QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, owner);
  box.button(QMessageBox::Ok)->setIcon(QIcon());  // a plain button, as in the box itself
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

}  // namespace pellamy
