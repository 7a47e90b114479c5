#include <QtTest>

#include "fake_services.h"
#include "test_random.h"
#include "ui/image_view.h"
#include "ui/main_window.h"

using namespace pellamy;
using pellamy::testing::FakeServices;
using pellamy::testing::SeededRandom;

// Runs at a device pixel ratio of 2: pieces must be cut at physical pixels
// and drawn 1:1, never upscaled from a logical-size copy.
class HighDpiTest : public QObject {
  Q_OBJECT

 private slots:
  void piecesAreCutAndDrawnAtPhysicalPixels() {
    SeededRandom random(11);
    FakeServices fakes(random);
    Kelvo window(fakes.services());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.devicePixelRatioF(), 2.0);
    QCOMPARE(window.DispImage()->Picture().size(), QSize(122, 170));

    for (int cell = 0; cell < kGridCells; ++cell) {
      ImageView* view = window.ImageElement(cell);
      const QImage piece = view->Picture().convertToFormat(QImage::Format_RGB32);
      QCOMPARE(piece.size(), QSize(162, 234));
      const QImage shown = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
      QCOMPARE(shown.size(), piece.size());
      // Everything inside the border is the piece itself, pixel for pixel.
      const QRect inside = shown.rect().adjusted(2, 2, -2, -2);
      QCOMPARE(shown.copy(inside), piece.copy(inside));
    }
  }
};

QTEST_MAIN(HighDpiTest)
#include "high_dpi_test.moc"
