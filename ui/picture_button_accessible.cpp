#include "ui/picture_button_accessible.h"

#include <QAccessibleWidget>

#include "ui/picture_button.h"

namespace pellamy {
namespace {

class PictureButtonAccessible final : public QAccessibleWidget {
 public:
  explicit PictureButtonAccessible(PictureButton* button)
      : QAccessibleWidget(button, QAccessible::Button) {}

  // Pressing comes first: a screen reader's default action is the first.
  QStringList actionNames() const override {
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& actionName) override {
    if (actionName == pressAction()) {
      static_cast<PictureButton*>(widget())->Press();
    } else {
      QAccessibleWidget::doAction(actionName);
    }
  }
};

// Any PictureButton, whichever of its class names Qt asks with.
QAccessibleInterface* PictureButtonInterface(const QString&, QObject* object) {
  auto* button = qobject_cast<PictureButton*>(object);
  return button ? new PictureButtonAccessible(button) : nullptr;
}

}  // namespace

void InstallPictureButtonAccessibility() { QAccessible::installFactory(PictureButtonInterface); }

}  // namespace pellamy
