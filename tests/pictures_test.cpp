#include <QPainter>
#include <QtTest>

#include "pictures/builtin_pictures.h"
#include "pictures/picture_code.h"
#include "pictures/picture_scaling.h"
#include "pictures/picture_store.h"
#include "pictures/pieces.h"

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

// What the board needs at twice the usual density.
constexpr QSize kDenseBoard(486, 702);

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
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QSize>("size");
    QTest::newRow("0") << 0 << "OrlantheA" << QSize(394, 727);
    QTest::newRow("1") << 1 << "OrlantheB" << QSize(458, 686);
    QTest::newRow("2") << 2 << "VeskamornA" << QSize(282, 400);
    QTest::newRow("3") << 3 << "VeskamornB" << QSize(274, 400);
  }
  void builtInPicturesHaveTheirKeysAndSizes() {
    QFETCH(int, index);
    QFETCH(QString, key);
    QFETCH(QSize, size);
    const ImageList list = MakeBuiltInPictures();
    QCOMPARE(list.Count(), 4);
    QCOMPARE(list.Key(index), key);
    QCOMPARE(list.Picture(index).size(), size);
  }

  // A view takes the smallest drawing that fills it without enlarging, in
  // width and in height; past the largest, the largest. VeskamornA is drawn
  // at 282 x 400, 564 x 800 and 846 x 1200, OrlantheB at 458 x 686,
  // 916 x 1372 and 1374 x 2058.
  void aViewTakesTheSmallestDrawingThatFillsIt_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QSize>("needed");
    QTest::addColumn<QSize>("drawing");
    QTest::newRow("no size") << 2 << QSize() << QSize(282, 400);
    QTest::newRow("exactly the smallest") << 2 << QSize(282, 400) << QSize(282, 400);
    QTest::newRow("a pixel wider") << 2 << QSize(283, 10) << QSize(564, 800);
    QTest::newRow("a pixel taller") << 2 << QSize(10, 401) << QSize(564, 800);
    QTest::newRow("beyond the middle one") << 2 << QSize(565, 801) << QSize(846, 1200);
    QTest::newRow("beyond the largest") << 2 << QSize(2000, 3000) << QSize(846, 1200);
    QTest::newRow("wide enough, too short") << 1 << QSize(300, 700) << QSize(916, 1372);
    QTest::newRow("tall enough, too narrow") << 1 << QSize(917, 100) << QSize(1374, 2058);
  }
  void aViewTakesTheSmallestDrawingThatFillsIt() {
    QFETCH(int, index);
    QFETCH(QSize, needed);
    QFETCH(QSize, drawing);
    const ImageList list = MakeBuiltInPictures();
    const QImage picture = list.Picture(index, needed);
    QCOMPARE(picture.size(), drawing);
    // Decoded once: asking again hands out the same image.
    QCOMPARE(list.Picture(index, needed).cacheKey(), picture.cacheKey());
  }

  // The game refuses to start without its pictures rather than deal blanks.
  void missingResourcesAreNamed() {
    QVERIFY(MakeBuiltInPictures().MissingKeys().isEmpty());
    ImageList list = MakeBuiltInPictures();
    list.Add("Lost", {":/pictures/Lost.jpg", ":/pictures/Lost@2x.jpg"});
    QCOMPARE(list.MissingKeys(), QStringList{"Lost"});
  }

  void storeStartsOnTheThirdBuiltInPicture() {
    const PictureStore store(MakeBuiltInPictures());
    QVERIFY(SamePixels(store.CurrentPicture(), store.BuiltIns().Picture(2)));
    QVERIFY(store.Code() == PictureCode::BuiltIn(2));
    QCOMPARE(store.LastBuiltInChoice(), 2);
    QVERIFY(store.LastLoadedPicture().isNull());
  }

  // The store through a player's choices: code, picture and last built-in choice move
  // together, and the last loaded picture outlives later choices.
  void storeKeepsCodeAndPictureInStep() {
    PictureStore store(MakeBuiltInPictures());
    const QImage photo = NinthsPicture(QSize(30, 30));

    store.ConfirmBuiltIn(0);
    QVERIFY(SamePixels(store.CurrentPicture(), store.BuiltIns().Picture(0)));
    QVERIFY(store.Code() == PictureCode::BuiltIn(0));
    QCOMPARE(store.LastBuiltInChoice(), 0);

    store.RememberLoaded(photo);
    QCOMPARE(store.LastLoadedPicture(), photo);
    QVERIFY(store.Code() == PictureCode::BuiltIn(0));

    QVERIFY(!store.ConfirmLoaded(QImage()));
    QVERIFY(store.Code() == PictureCode::BuiltIn(0));

    QVERIFY(store.ConfirmLoaded(photo));
    QCOMPARE(store.CurrentPicture(), photo);
    QCOMPARE(store.CurrentPicture(kDenseBoard), photo);
    QVERIFY(store.Code().IsLoaded());
    QCOMPARE(store.LastBuiltInChoice(), 0);

    store.ConfirmBuiltIn(3);
    QVERIFY(SamePixels(store.CurrentPicture(), store.BuiltIns().Picture(3)));
    QVERIFY(
        SamePixels(store.CurrentPicture(kDenseBoard), store.BuiltIns().Picture(3, kDenseBoard)));
    QCOMPARE(store.CurrentPicture(kDenseBoard).size(), QSize(548, 800));
    QVERIFY(store.Code() == PictureCode::BuiltIn(3));
    QCOMPARE(store.LastBuiltInChoice(), 3);
    QCOMPARE(store.LastLoadedPicture(), photo);
  }

  void cutterNumbersCellsRowByRow_data() {
    QTest::addColumn<QSize>("source");
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("multiple of three") << QSize(300, 450) << 1.0;
    QTest::newRow("odd size") << QSize(394, 727) << 1.0;
    QTest::newRow("double density") << QSize(274, 400) << 2.0;
    // 81 x 117 logical pixels are 121.5 x 175.5 device pixels: each piece
    // is the 122 x 176 a cell covers, not a third of the board's 365 x 527.
    QTest::newRow("one and a half density") << QSize(274, 400) << 1.5;
    QTest::newRow("tiny source") << QSize(3, 3) << 1.0;
  }
  void cutterNumbersCellsRowByRow() {
    QFETCH(QSize, source);
    QFETCH(qreal, ratio);
    const Pieces pieces = CutIntoPieces(NinthsPicture(source), QSize(81, 117), ratio);
    for (int k = 0; k < 9; ++k) {
      const QImage& cell = pieces[k];
      QCOMPARE(cell.size(), QSize(81, 117) * ratio);
      QCOMPARE(cell.devicePixelRatio(), ratio);
      QVERIFY(Near(cell.pixelColor(cell.width() / 2, cell.height() / 2), kNinthColours[k]));
    }
  }

  void cutCellsReformThePicture() {
    const QImage source = NinthsPicture(QSize(394, 727));
    const Pieces pieces = CutIntoPieces(source, QSize(81, 117), 1.0);
    QImage reformed(243, 351, QImage::Format_RGB32);
    QPainter painter(&reformed);
    for (int k = 0; k < 9; ++k) painter.drawImage(81 * (k % 3), 117 * (k / 3), pieces[k]);
    painter.end();
    QVERIFY(SamePixels(reformed, StretchForView(source, QSize(243, 351), 1.0)));
  }
};

QTEST_GUILESS_MAIN(PicturesTest)
#include "pictures_test.moc"
