#include <QPainter>
#include <QtTest>

#include "board/picture_code.h"
#include "pictures/builtin_pictures.h"
#include "pictures/picture_store.h"
#include "platform/grid_cutter.h"
#include "platform/picture_scaling.h"

using namespace pellamy;

namespace {

// A picture whose ninths are flat, distinct colours, so a cut shows which
// ninth ended up where.
const QColor kNinthColours[9] = {Qt::red,    Qt::green,   Qt::blue,      Qt::cyan,    Qt::magenta,
                                 Qt::yellow, Qt::darkRed, Qt::darkGreen, Qt::darkBlue};

QImage NinthsPicture(QSize size) {
  QImage picture(size, QImage::Format_RGB32);
  QPainter painter(&picture);
  for (int k = 0; k < 9; ++k) {
    const int x0 = size.width() * (k % 3) / 3, x1 = size.width() * (k % 3 + 1) / 3;
    const int y0 = size.height() * (k / 3) / 3, y1 = size.height() * (k / 3 + 1) / 3;
    painter.fillRect(x0, y0, x1 - x0, y1 - y0, kNinthColours[k]);
  }
  return picture;
}

// Smooth scaling may round a flat colour by a step.
bool Near(QColor a, QColor b) {
  return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 &&
         std::abs(a.blue() - b.blue()) <= 2;
}

bool SamePixels(const QImage& a, const QImage& b) {
  return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class PicturesTest : public QObject {
  Q_OBJECT

 private slots:
  void builtInPicturesHaveTheirKeysAndSizes_data() {
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QSize>("size");
    QTest::newRow("1") << 1 << "OrlantheA" << QSize(394, 727);
    QTest::newRow("2") << 2 << "OrlantheB" << QSize(458, 686);
    QTest::newRow("3") << 3 << "VeskamornA" << QSize(282, 400);
    QTest::newRow("4") << 4 << "VeskamornB" << QSize(274, 400);
  }
  void builtInPicturesHaveTheirKeysAndSizes() {
    QFETCH(int, entry);
    QFETCH(QString, key);
    QFETCH(QSize, size);
    const ImageList list = MakeBuiltInPictures();
    QCOMPARE(list.Count(), 4);
    QCOMPARE(list.Key(entry), key);
    QCOMPARE(list.ListImages(entry).size(), size);
  }

  void storeStartsOnBuiltInPictureThree() {
    const PictureStore store(MakeBuiltInPictures());
    QVERIFY(SamePixels(store.BGimage(), store.BuiltIns().ListImages(3)));
    QCOMPARE(store.PictureCode(), 2);
    QCOMPARE(store.LastPict(), 2);
    QVERIFY(store.tempImage().isNull());
  }

  // The store through a player's choices: code, picture and LastPict move
  // together, and the last loaded picture outlives later choices.
  void storeKeepsCodeAndPictureInStep() {
    PictureStore store(MakeBuiltInPictures());
    const QImage photo = NinthsPicture(QSize(30, 30));

    store.ConfirmBuiltIn(0);
    QVERIFY(SamePixels(store.BGimage(), store.BuiltIns().ListImages(1)));
    QCOMPARE(store.PictureCode(), 0);
    QCOMPARE(store.LastPict(), 0);

    store.RememberLoaded(photo);
    QCOMPARE(store.tempImage(), photo);
    QCOMPARE(store.PictureCode(), 0);

    QVERIFY(!store.ConfirmLoaded(QImage()));
    QCOMPARE(store.PictureCode(), 0);

    QVERIFY(store.ConfirmLoaded(photo));
    QCOMPARE(store.BGimage(), photo);
    QCOMPARE(store.PictureCode(), kLoadedPictureCode);
    QCOMPARE(store.LastPict(), 0);

    store.ConfirmBuiltIn(3);
    QVERIFY(SamePixels(store.BGimage(), store.BuiltIns().ListImages(4)));
    QCOMPARE(store.PictureCode(), 3);
    QCOMPARE(store.LastPict(), 3);
    QCOMPARE(store.tempImage(), photo);
  }

  void cutterNumbersCellsRowByRow_data() {
    QTest::addColumn<QSize>("source");
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("multiple of three") << QSize(300, 450) << 1.0;
    QTest::newRow("odd size") << QSize(394, 727) << 1.0;
    QTest::newRow("double density") << QSize(274, 400) << 2.0;
    QTest::newRow("tiny source") << QSize(3, 3) << 1.0;
  }
  void cutterNumbersCellsRowByRow() {
    QFETCH(QSize, source);
    QFETCH(qreal, ratio);
    GridCutter cutter;
    cutter.SetGrid(3, 3);
    cutter.SetPicture(NinthsPicture(source), QSize(81, 117), ratio);
    for (int k = 0; k < 9; ++k) {
      const QImage cell = cutter.Cell(k);
      QCOMPARE(cell.size(), QSize(81, 117) * ratio);
      QCOMPARE(cell.devicePixelRatio(), ratio);
      QVERIFY(Near(cell.pixelColor(cell.width() / 2, cell.height() / 2), kNinthColours[k]));
    }
  }

  void cutCellsReformThePicture() {
    const QImage source = NinthsPicture(QSize(394, 727));
    GridCutter cutter;
    cutter.SetGrid(3, 3);
    cutter.SetPicture(source, QSize(81, 117), 1.0);
    QImage reformed(243, 351, QImage::Format_RGB32);
    QPainter painter(&reformed);
    for (int k = 0; k < 9; ++k) painter.drawImage(81 * (k % 3), 117 * (k / 3), cutter.Cell(k));
    painter.end();
    QVERIFY(SamePixels(reformed, StretchForView(source, QSize(243, 351), 1.0)));
  }
};

QTEST_GUILESS_MAIN(PicturesTest)
#include "pictures_test.moc"
