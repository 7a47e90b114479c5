#include "platform/qt_message_box.h"

#include <QIcon>
#include <QMessageBox>
#include <QPushButton>

#include "platform/screen_pixel_accessibility.h"

namespace pellamy {

// A screen reader that is still busy with what opened the box may miss the
// box's opening and say only the button the keyboard is on; the button's
// description then carries the text, so it is heard all the same.
void QtMessageBox::Show(QWidget* owner, const QString& text, const QString& title) {
  QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, owner);
  QAbstractButton* ok = box.button(QMessageBox::Ok);
  ok->setIcon(QIcon());  // a plain button, as in the box itself
  ok->setAccessibleDescription(text);
  ReportScreenPixels(box);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

}  // namespace pellamy
