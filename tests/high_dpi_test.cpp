#include <QAccessible>
#include <QtTest>
#include <cmath>

#include "pictures/builtin_pictures.h"
#include "pictures/pieces.h"
#include "tests/support/fake_services.h"
#include "tests/support/opened_game.h"
#include "tests/support/picture_detail.h"
#include "tests/support/test_random.h"
#include "ui/about_dialog.h"
#include "ui/image_view.h"
#include "ui/link_label.h"
#include "ui/main_window.h"
#include "ui/settings_dialog.h"

using namespace pellamy;
using pellamy::test_support::Detail;
using pellamy::test_support::OpenedGame;
using pellamy::test_support::RecordingUrlOpener;

namespace {

// Every pixel of the original became a whole, single-coloured square.
bool IsBlockEnlargement(const QImage& large, const QImage& small, int factor) {
  const QImage a = large.convertToFormat(QImage::Format_ARGB32);
  const QImage b = small.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (a.pixel(x, y) != b.pixel(x / factor, y / factor)) return false;
    }
  }
  return true;
}

// Each shown control, the window included, is where a screen reader is told
// it is, in the screen's pixels: a click it makes there lands on it. (A
// check box or option button tells only the part its box and text cover.)
void VerifyScreenReadersAreToldPlacesInScreenPixels(QWidget& window, qreal ratio) {
  QList<QWidget*> controls = window.findChildren<QWidget*>();
  controls.prepend(&window);
  for (QWidget* control : controls) {
    if (!control->isVisible()) continue;
    const QRectF logical(control->mapToGlobal(QPoint()), control->size());
    const QRect inScreenPixels =
        QRectF(logical.topLeft() * ratio, logical.size() * ratio).toAlignedRect();
    const QRect told = QAccessible::queryAccessibleInterface(control)->rect();
    QCOMPARE(told.topLeft(), inScreenPixels.topLeft());
    QVERIFY2(inScreenPixels.contains(told), qPrintable(control->objectName()));
  }
}

}  // namespace

// Runs on a dense screen (QT_SCALE_FACTOR 1.5, 2 or 3): the windows keep their
// layout, and every picture is made at physical pixels, never blown up from
// a low-density copy.
class HighDpiTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    ratio_ = qApp->devicePixelRatio();
    QVERIFY2(ratio_ > 1, "run with QT_SCALE_FACTOR set to 1.5 or more");
  }

  void piecesAreCutAndDrawnAtPhysicalPixels() {
    OpenedGame game(11);
    game.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&game.window));
    QCOMPARE(game.window.size(), QSize(375, 386));
    QCOMPARE(game.window.CellView(9)->geometry(), QRect(256, 252, 81, 117));
    QCOMPARE(game.window.Preview()->Picture().size(), QSize(61, 85) * ratio_);

    const int border = static_cast<int>(std::ceil(ratio_));
    for (int cell = 0; cell < kGridCells; ++cell) {
      ImageView* view = game.window.CellView(cell);
      const QImage piece = view->Picture().convertToFormat(QImage::Format_RGB32);
      QCOMPARE(piece.size(), QSize(81, 117) * ratio_);
      const QImage shown = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
      QCOMPARE(shown.size(), piece.size());
      // Everything inside the border is the piece itself, pixel for pixel.
      const QRect inside = shown.rect().adjusted(border, border, -border, -border);
      QCOMPARE(shown.copy(inside), piece.copy(inside));
    }
  }

  void screenReadersAreToldPlacesInScreenPixels() {
    OpenedGame game(11);
    game.window.move(40, 30);
    game.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&game.window));
    VerifyScreenReadersAreToldPlacesInScreenPixels(game.window, ratio_);
    SettingsDialog dialog(game.window.Pictures(), game.fakes.AsServices(), &game.window);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    VerifyScreenReadersAreToldPlacesInScreenPixels(dialog, ratio_);
  }

  void piecesAreSharperThanALowDensityCutEnlarged() {
    OpenedGame game(11);
    game.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&game.window));
    const int piece = game.window.GameBoard().Piece(4);
    const QImage dense = game.window.CellView(4)->grab().toImage();

    // What a screen at scale 1 shows of the same piece, blown up to this one.
    const Pieces lowDensity =
        CutIntoPieces(game.window.Pictures().CurrentPicture(), QSize(81, 117), 1.0);
    const QImage enlarged =
        lowDensity[piece].scaled(dense.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QVERIFY2(Detail(dense) > 1.2 * Detail(enlarged),
             qPrintable(QString("%1 vs %2").arg(Detail(dense)).arg(Detail(enlarged))));
  }

  void iconsAndTheHandCursorStayCrisp() {
    RecordingUrlOpener urls;
    AboutDialog dialog(urls, nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const int factor = static_cast<int>(std::ceil(ratio_));
    const QImage art(":/icons/dialog-32.png");
    const QImage icon = dialog.windowIcon().pixmap(QSize(32, 32), factor).toImage();
    QCOMPARE(icon.size(), QSize(32, 32) * factor);
    QVERIFY(IsBlockEnlargement(icon, art, factor));

    dialog.HomePageLink()->SetMousePointer(LinkLabel::Pointer::kOwnIcon);
    const QCursor hand = dialog.HomePageLink()->cursor();
    QCOMPARE(hand.pixmap().size(), QSize(32, 32) * factor);
    QVERIFY(IsBlockEnlargement(hand.pixmap().toImage(), QImage(":/icons/hand-cursor.png"), factor));
    QCOMPARE(hand.hotSpot(), QPoint(5, 0));
  }

  // Qt's icons never enlarge: a full-size pixmap at this density means the
  // icon has art at least that large.
  void theWindowIconHasArtForEverySize() {
    OpenedGame game(1);
    for (int size : {16, 32, 48}) {
      QCOMPARE(game.window.windowIcon().pixmap(QSize(size, size), ratio_).size(),
               QSize(size, size) * ratio_);
    }
  }

 private:
  qreal ratio_ = 1;
};

QTEST_MAIN(HighDpiTest)
#include "high_dpi_test.moc"
