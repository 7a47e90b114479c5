#include "platform/screen_pixel_accessibility.h"

#include <QAccessibleInterface>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace pellamy {
namespace {

// A place in logical pixels on the widget's screen, in the screen's pixels.
// Qt scales about the screen's top-left corner, which both share.
QRect InScreenPixels(const QRect& logical, const QWidget& widget) {
  const QWindow* window = widget.window()->windowHandle();
  const QScreen* screen = widget.screen();
  const qreal ratio = window ? window->devicePixelRatio() : widget.devicePixelRatioF();
  const QPointF origin = screen->geometry().topLeft();
  const QPointF topLeft = origin + (QPointF(logical.topLeft()) - origin) * ratio;
  return QRectF(topLeft, QSizeF(logical.size()) * ratio).toAlignedRect();
}

// Qt's own interface for the widget, in all but its place.
class InScreenPixelsAccessible final : public QAccessibleInterface {
 public:
  explicit InScreenPixelsAccessible(QAccessibleInterface* qts) : qts_(qts) {}
  ~InScreenPixelsAccessible() override {
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(qts_));
  }

  QRect rect() const override {
    const QRect logical = qts_->rect();
    return logical.isValid() ? InScreenPixels(logical, Widget()) : logical;
  }

  bool isValid() const override { return qts_->isValid(); }
  QObject* object() const override { return qts_->object(); }
  QWindow* window() const override { return qts_->window(); }
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    return qts_->relations(match);
  }
  QAccessibleInterface* focusChild() const override { return qts_->focusChild(); }
  QAccessibleInterface* childAt(int x, int y) const override { return qts_->childAt(x, y); }
  QAccessibleInterface* parent() const override { return qts_->parent(); }
  QAccessibleInterface* child(int index) const override { return qts_->child(index); }
  int childCount() const override { return qts_->childCount(); }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return qts_->indexOfChild(child);
  }
  QString text(QAccessible::Text t) const override { return qts_->text(t); }
  void setText(QAccessible::Text t, const QString& text) override { qts_->setText(t, text); }
  QAccessible::Role role() const override { return qts_->role(); }
  QAccessible::State state() const override { return qts_->state(); }
  QColor foregroundColor() const override { return qts_->foregroundColor(); }
  QColor backgroundColor() const override { return qts_->backgroundColor(); }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return qts_->interface_cast(type);
  }

 private:
  const QWidget& Widget() const { return *static_cast<const QWidget*>(qts_->object()); }

  QAccessibleInterface* qts_;
};

// Qt keeps one interface for each widget and gives it to whoever asks; the
// one registered last for a widget is the one given.
void Wrap(QWidget& widget) {
  QAccessibleInterface* qts = QAccessible::queryAccessibleInterface(&widget);
  if (!qts || dynamic_cast<InScreenPixelsAccessible*>(qts)) return;
  QAccessible::registerAccessibleInterface(new InScreenPixelsAccessible(qts));
}

}  // namespace

void ReportScreenPixels(QWidget& window) {
  Wrap(window);
  for (QWidget* control : window.findChildren<QWidget*>()) Wrap(*control);
}

}  // namespace pellamy
