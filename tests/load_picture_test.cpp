#include <QTemporaryDir>
#include <QtTest>

#include "platform/grid_cutter.h"
#include "platform/picture_limits.h"
#include "platform/picture_loader.h"
#include "platform/reduced_decoding.h"
#include "tests/support/picture_fixtures.h"

using namespace pellamy;
using namespace pellamy::testing;

namespace {

// The board's 243 x 351 at a device pixel ratio of 2.
constexpr QSize kNeeded(486, 702);

}  // namespace

class LoadPictureTest : public QObject {
  Q_OBJECT

 private slots:
  void goodFilesLoadUpright_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QImage>("shows");
    for (const GoodFixture& fixture : GoodFixtures()) {
      QTest::newRow(fixture.name) << fixture.fileName << fixture.bytes << fixture.shows;
    }
  }
  void goodFilesLoadUpright() {
    QFETCH(QString, fileName);
    QFETCH(QByteArray, bytes);
    QFETCH(QImage, shows);
    const QTemporaryDir dir;
    const PictureLoad load = LoadPicture(WriteFixture(dir, fileName, bytes), kNeeded);
    QVERIFY(!load.failure);
    QVERIFY(LooksLike(load.picture, shows));
  }

  void badFilesAreRefused_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<std::optional<QByteArray>>("bytes");
    QTest::addColumn<LoadFailure>("failure");
    for (const BadFixture& fixture : BadFixtures()) {
      QTest::newRow(fixture.name) << fixture.fileName << fixture.bytes << fixture.failure;
    }
  }
  void badFilesAreRefused() {
    QFETCH(QString, fileName);
    QFETCH(std::optional<QByteArray>, bytes);
    QFETCH(LoadFailure, failure);
    const QTemporaryDir dir;
    const PictureLoad load = LoadPicture(WriteFixture(dir, fileName, bytes), kNeeded);
    QCOMPARE(load.failure, std::optional(failure));
    QVERIFY(load.picture.isNull());
  }

  // A decoder that cannot reduce while it decodes hands the whole picture
  // over, and the loader reduces it the same way.
  void bigBmpsComeOutReduced() {
    const QImage picture = BlocksPicture(QSize(2000, 3000), 3, 3);
    const PictureLoad load = DecodePicture(Encoded(picture, "bmp"), kNeeded);
    QVERIFY(!load.failure);
    QVERIFY(LooksLike(load.picture, picture.scaled(QSize(500, 750))));
  }

  // The fuzzer feeds the loader from memory: the same decoding, the same
  // verdicts as from a file.
  void bytesInMemoryDecodeAsTheirFileDoes_data() { badFilesAreRefused_data(); }
  void bytesInMemoryDecodeAsTheirFileDoes() {
    QFETCH(QString, fileName);
    QFETCH(std::optional<QByteArray>, bytes);
    QFETCH(LoadFailure, failure);
    if (!bytes || bytes->isEmpty()) QSKIP("only a file can be missing or empty");
    QCOMPARE(DecodePicture(*bytes, kNeeded).failure, std::optional(failure));
    QVERIFY(DecodePicture(*bytes, kNeeded).picture.isNull());
  }

  void aFolderCannotBeOpened() {
    const QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("album.jpg"));
    QCOMPARE(LoadPicture(dir.filePath("album.jpg"), kNeeded).failure,
             std::optional(LoadFailure::kCannotOpen));
  }

  // A file bigger than any picture within the limit is refused before it is
  // read. It is sparse, so it costs no disk.
  void aFileTooBigForAnyPictureIsRefusedUnread() {
    const QTemporaryDir dir;
    const QString path =
        WriteFixture(dir, "video.jpg", Encoded(BlocksPicture(QSize(9, 9), 3, 3), "jpeg"));
    QVERIFY(QFile::resize(path, kMaxPictureFileBytes + 1));
    QCOMPARE(LoadPicture(path, kNeeded).failure, std::optional(LoadFailure::kTooLarge));
  }

  void sizeLimits_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<std::optional<LoadFailure>>("refusal");
    const std::optional<LoadFailure> none;
    QTest::newRow("3 x 3, one pixel a piece") << QSize(3, 3) << none;
    QTest::newRow("2 wide") << QSize(2, 500) << std::optional(LoadFailure::kTooSmall);
    QTest::newRow("2 high") << QSize(500, 2) << std::optional(LoadFailure::kTooSmall);
    QTest::newRow("48 MP phone photo") << QSize(8000, 6000) << none;
    QTest::newRow("exactly 64 MP") << QSize(8000, 8000) << none;
    QTest::newRow("one column over") << QSize(8001, 8000) << std::optional(LoadFailure::kTooLarge);
    QTest::newRow("30000 x 30000") << QSize(30000, 30000) << std::optional(LoadFailure::kTooLarge);
    QTest::newRow("beyond 32-bit pixel counts")
        << QSize(65535, 65535) << std::optional(LoadFailure::kTooLarge);
  }
  void sizeLimits() {
    QFETCH(QSize, size);
    QFETCH(std::optional<LoadFailure>, refusal);
    QCOMPARE(SizeRefusal(size), refusal);
  }

  void reducedDecodeSize_data() {
    QTest::addColumn<QSize>("full");
    QTest::addColumn<QSize>("reduced");
    QTest::newRow("smaller than needed") << QSize(300, 400) << QSize(300, 400);
    QTest::newRow("just the needed size") << kNeeded << kNeeded;
    QTest::newRow("a pixel short of twice") << QSize(971, 1500) << QSize(971, 1500);
    QTest::newRow("twice the needed size") << QSize(972, 1404) << QSize(486, 702);
    QTest::newRow("24 MP landscape, height decides") << QSize(6000, 4000) << QSize(1500, 1000);
    QTest::newRow("48 MP portrait") << QSize(6000, 8000) << QSize(750, 1000);
    QTest::newRow("odd sizes round down") << QSize(4001, 5999) << QSize(500, 749);
    QTest::newRow("panorama, height decides") << QSize(12000, 1000) << QSize(12000, 1000);
  }
  void reducedDecodeSize() {
    QFETCH(QSize, full);
    QFETCH(QSize, reduced);
    QCOMPARE(ReducedDecodeSize(full, kNeeded), reduced);
  }

  // Big photos come out no larger than needed, reduced the right way round
  // even when stored on their side, and still cut into the right nine pieces.
  void bigJpegsDecodeReduced_data() {
    QTest::addColumn<QSize>("upright");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QSize>("decoded");
    QTest::newRow("12 MP, upright") << QSize(3000, 4000) << 1 << QSize(750, 1000);
    QTest::newRow("12 MP, tall, stored on its side") << QSize(2000, 6000) << 6 << QSize(500, 1500);
  }
  void bigJpegsDecodeReduced() {
    QFETCH(QSize, upright);
    QFETCH(int, orientation);
    QFETCH(QSize, decoded);
    const QImage picture = BlocksPicture(upright, 3, 3);
    const QImage stored =
        orientation == 6 ? picture.transformed(QTransform().rotate(-90)) : picture;
    const QTemporaryDir dir;
    const QString path =
        WriteFixture(dir, "big.jpg", WithExif(Encoded(stored, "jpeg"), orientation));

    const PictureLoad load = LoadPicture(path, kNeeded);
    QVERIFY(!load.failure);
    QCOMPARE(load.picture.size(), decoded);

    GridCutter cutter;
    cutter.SetGrid(3, 3);
    cutter.SetPicture(load.picture, QSize(81, 117), 1.0);
    for (int piece = 0; piece < 9; ++piece) {
      const QImage cell = cutter.Cell(piece);
      const QColor centre = cell.pixelColor(cell.width() / 2, cell.height() / 2);
      QVERIFY2(AboutTheSame(centre, BlockColour(piece)),
               qPrintable(QString("piece %1").arg(piece)));
    }
  }
};

QTEST_MAIN(LoadPictureTest)
#include "load_picture_test.moc"
