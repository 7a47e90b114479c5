#include "ui/dialog_frame.h"

#include <QDialog>
#include <QIcon>
#include <QKeyEvent>

#include "pictures/picture_scaling.h"
#include "platform/screen_pixel_accessibility.h"
#include "ui/own_title_bar.h"

namespace pellamy {
namespace {

// Esc closes neither dialog, by design: no button of the game's is a
// cancel button, 设置游戏's 取消 included, so a dialog is left only by a
// click on one of its buttons or its close box, never by a stray key.
// (A QDialog otherwise rejects itself on Esc.)
class IgnoreEscape final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    return event->type() == QEvent::KeyPress &&
           static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
  }
};

// The 16-colour dialog icon, with crisp enlargements for dense screens.
QIcon DialogIcon() {
  const QImage art(QStringLiteral(":/icons/dialog-32.png"));
  QIcon icon;
  for (int ratio : {1, 2, 3}) icon.addPixmap(PixelArtForScreen(art, ratio));
  return icon;
}

}  // namespace

void SetUpFixedDialog(QDialog& dialog, const QString& caption, QSize clientSize) {
  dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  dialog.setWindowTitle(caption);
  dialog.setWindowIcon(DialogIcon());
  dialog.setFixedSize(clientSize);
  GiveOwnTitleBarOnWayland(dialog);
  dialog.installEventFilter(new IgnoreEscape(&dialog));
  ReportScreenPixels(dialog);
  if (const QWidget* owner = dialog.parentWidget()) {
    dialog.move(owner->geometry().center() - dialog.rect().center());
  }
}

}  // namespace pellamy
