#include "platform/qt_message_box.h"

#include <QGridLayout>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>

#include "platform/on_wayland.h"
#include "platform/screen_pixel_accessibility.h"

namespace pellamy {
namespace {

// Qt's own title bar on Wayland centres the title over the whole bar but
// shows it only between the window's icon on the left and its three buttons
// on the right, about this wide each, in a font 14 pixels high.
constexpr int kWaylandTitleBarSide = 80;
constexpr int kWaylandTitlePixels = 14;

// A box as narrow as a short text would show only the first letter of its
// title there; it is made wide enough to show the whole title.
void LeaveRoomForTheTitle(QMessageBox& box) {
  if (!OnWayland()) return;
  QFont font = box.font();
  font.setPixelSize(kWaylandTitlePixels);
  const int width =
      QFontMetrics(font).horizontalAdvance(box.windowTitle()) + 2 * kWaylandTitleBarSide;
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!grid) return;
  grid->addItem(new QSpacerItem(width, 0), grid->rowCount(), 0, 1, grid->columnCount());
}

}  // namespace

// A screen reader that is still busy with what opened the box may miss the
// box's opening and say only the button the keyboard is on; the button's
// description then carries the text, so it is heard all the same.
void QtMessageBox::Show(QWidget* owner, const QString& text, const QString& title) {
  QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, owner);
  QAbstractButton* ok = box.button(QMessageBox::Ok);
  ok->setIcon(QIcon());  // a plain button, as in the box itself
  ok->setAccessibleDescription(text);
  LeaveRoomForTheTitle(box);
  ReportScreenPixels(box);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

}  // namespace pellamy
