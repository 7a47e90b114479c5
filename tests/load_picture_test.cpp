#include "picture_loading/load_picture.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include "picture_loading/finished_picture.h"
#include "picture_loading/toolkit_types.h"
#include "picture_reader/decode_picture.h"
#include "picture_reader/jpeg_decoder.h"
#include "picture_reader/picture_limits.h"
#include "picture_reader/reduction_divisor.h"
#include "pictures/pieces.h"
#include "tests/support/fixture_file.h"
#include "tests/support/jpeg_bytes.h"
#include "tests/support/picked_files.h"
#include "tests/support/picture_fixtures.h"
#include "tests/support/real_loader.h"

using namespace pellamy;
using namespace pellamy::test_support;

namespace {

// The board's 243 x 351 at a device pixel ratio of 2.
constexpr QSize kNeeded(486, 702);

// The bytes of address space this process has mapped.
rlim_t AddressSpaceInUse() {
  QFile status("/proc/self/status");
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmSize:"))
      return rlim_t(line.mid(7).trimmed().split(' ')[0].toLongLong()) << 10;
  }
  return 0;
}

// As the game loads a file: through the decoder process.
PictureLoad Load(const QString& path, LoadControl& control) {
  return RealLoader()->Load(path, kNeeded, control);
}
PictureLoad Load(const QString& path) {
  LoadControl control;
  return Load(path, control);
}

PictureLoad Decode(const QByteArray& file) {
  LoadControl control;
  return DecodePicture(file, kNeeded, control);
}

// One row for every file in the tables, good, bad and hostile.
void AddPickedFiles() {
  QTest::addColumn<PickedFile>("file");
  const auto add = [](const char* table, const std::vector<PickedFile>& files) {
    for (const PickedFile& file : files) QTest::addRow("%s: %s", table, file.name) << file;
  };
  add("good", GoodFiles());
  add("bad", BadFiles());
  add("hostile", HostileFiles(HostileScale::kSmall));
}

// Refused for the file's reason, or loaded showing its picture.
void VerifyOutcome(const PictureLoad& load, const PickedFile& file) {
  QCOMPARE(load.failure, file.refusal);
  QCOMPARE(load.picture.isNull(), file.refusal.has_value());
  if (!file.shows.isNull()) QVERIFY(LooksLike(load.picture, file.shows));
}

}  // namespace

class LoadPictureTest : public QObject {
  Q_OBJECT

 private slots:
  // Each file is loaded or refused for its reason, and the same way in
  // every run, down to the last pixel. A damaged file is refused where its
  // damage shows, not after decoding the rest.
  void pickedFilesLoadAsTheyMust_data() { AddPickedFiles(); }
  void pickedFilesLoadAsTheyMust() {
    QFETCH(PickedFile, file);
    const QTemporaryDir dir;
    const QString path = dir.filePath(file.fileName);
    QVERIFY(MakeAt(file.contents, path));
    LoadControl control;
    const PictureLoad first = Load(path, control);
    VerifyOutcome(first, file);
    QVERIFY2(control.Done() <= file.mostWorkDone, qPrintable(QString::number(control.Done())));
    for (int run = 2; run <= 20; ++run) {
      const PictureLoad again = Load(path);
      QCOMPARE(again.failure, first.failure);
      QCOMPARE(again.picture, first.picture);
    }
  }

  // The loaded picture is what the board and the previews need each way,
  // and no more: they stretch it to their own shape anyway.
  void picturesComeOutNoLargerThanNeededEachWay_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QSize>("loaded");
    const auto bmp = [](QSize size) { return Encoded(BlocksPicture(size, 3, 3), "bmp"); };
    QTest::newRow("big BMP") << bmp(QSize(2000, 3000)) << kNeeded;
    QTest::newRow("tall and narrow") << bmp(QSize(30, 3000)) << QSize(30, 702);
    QTest::newRow("panorama") << bmp(QSize(3000, 300)) << QSize(486, 300);
    QTest::newRow("smaller than needed") << bmp(QSize(300, 400)) << QSize(300, 400);
    QTest::newRow("8-bit BMP, sampled then smoothed")
        << Encoded(BlocksPicture(QSize(3000, 3000), 3, 3).convertToFormat(QImage::Format_Indexed8),
                   "bmp")
        << kNeeded;
  }
  void picturesComeOutNoLargerThanNeededEachWay() {
    QFETCH(QByteArray, file);
    QFETCH(QSize, loaded);
    const PictureLoad load = Decode(file);
    QVERIFY(!load.failure);
    QCOMPARE(load.picture.size(), loaded);
    QVERIFY(LooksLike(load.picture, BlocksPicture(QSize(3000, 3000), 3, 3).scaled(loaded)));
  }

  // The fuzzer feeds the loader from memory: the same decoding, the same
  // verdicts as from a file.
  void bytesInMemoryDecodeAsTheirFileDoes_data() { AddPickedFiles(); }
  void bytesInMemoryDecodeAsTheirFileDoes() {
    QFETCH(PickedFile, file);
    const std::optional<QByteArray> bytes = PlainFileBytes(file.contents);
    if (!bytes || bytes->isEmpty()) QSKIP("only a file can be missing, empty or not a plain file");
    VerifyOutcome(Decode(*bytes), file);
  }

  // A file bigger than any picture within the limit is refused before it is
  // read. It is sparse, so it costs no disk.
  void aFileTooBigForAnyPictureIsRefusedUnread() {
    const QTemporaryDir dir;
    const QString path =
        WriteFixture(dir, "video.jpg", Encoded(BlocksPicture(QSize(9, 9), 3, 3), "jpeg"));
    QVERIFY(QFile::resize(path, kMaxPictureFileBytes + 1));
    QCOMPARE(Load(path).failure, std::optional(LoadFailure::kTooLarge));
  }

  void sizeLimits_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<std::optional<LoadFailure>>("refusal");
    const std::optional<LoadFailure> none;
    QTest::newRow("3 x 3, one pixel a piece") << QSize(3, 3) << none;
    QTest::newRow("2 wide") << QSize(2, 500) << std::optional(LoadFailure::kTooSmall);
    QTest::newRow("2 high") << QSize(500, 2) << std::optional(LoadFailure::kTooSmall);
    QTest::newRow("200 MP phone photo") << QSize(16320, 12240) << none;
    QTest::newRow("JPEG's largest") << QSize(65535, 65535) << none;
    QTest::newRow("widest and one high")
        << QSize(2147483647, 1) << std::optional(LoadFailure::kTooSmall);
  }
  void sizeLimits() {
    QFETCH(QSize, size);
    QFETCH(std::optional<LoadFailure>, refusal);
    QCOMPARE(SizeRefusal(PictureSizeOf(size)), refusal);
  }

  // Each side is divided by the largest power of two that still covers
  // what is needed.
  void reductionDivisor_data() {
    QTest::addColumn<int>("full");
    QTest::addColumn<int>("needed");
    QTest::addColumn<int>("divisor");
    QTest::newRow("smaller than needed") << 300 << 486 << 1;
    QTest::newRow("just the needed size") << 486 << 486 << 1;
    QTest::newRow("a pixel short of twice") << 971 << 486 << 1;
    QTest::newRow("twice the needed size") << 972 << 486 << 2;
    QTest::newRow("24 MP across") << 6000 << 486 << 8;
    QTest::newRow("panorama") << 12000 << 486 << 16;
    QTest::newRow("nothing needed") << 5 << 0 << 4;
  }
  void reductionDivisor() {
    QFETCH(int, full);
    QFETCH(int, needed);
    QFETCH(int, divisor);
    QCOMPARE(ReductionDivisor(full, needed), divisor);
  }

  // A camera stores the picture as its sensor saw it and says in EXIF how
  // to stand it upright: each of the eight ways comes out upright.
  void everyExifOrientationStandsUpright_data() {
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QTransform>("stored");  // how the camera stored the upright picture
    QTest::newRow("1 upright") << 1 << QTransform();
    QTest::newRow("2 mirrored") << 2 << QTransform::fromScale(-1, 1);
    QTest::newRow("3 upside down") << 3 << QTransform().rotate(180);
    QTest::newRow("4 mirrored upside down") << 4 << QTransform::fromScale(1, -1);
    QTest::newRow("5 across the diagonal") << 5 << QTransform(0, 1, 1, 0, 0, 0);
    QTest::newRow("6 a quarter anticlockwise") << 6 << QTransform().rotate(-90);
    QTest::newRow("7 across the other diagonal") << 7 << QTransform(0, -1, -1, 0, 0, 0);
    QTest::newRow("8 a quarter clockwise") << 8 << QTransform().rotate(90);
  }
  void everyExifOrientationStandsUpright() {
    QFETCH(int, orientation);
    QFETCH(QTransform, stored);
    const QImage upright = BlocksPicture(QSize(60, 90), 3, 3);
    const QByteArray file = WithExif(Encoded(upright.transformed(stored), "jpeg"), orientation);
    const PictureLoad load = Decode(file);
    QVERIFY(!load.failure);
    QVERIFY(LooksLike(load.picture, upright));
  }

  // An EXIF segment cut short anywhere, from its "Exif" on, neither trips
  // the reader nor keeps the picture from loading; only a whole entry
  // turns it.
  void aCutExifSegmentIsReadAsFarAsItGoes() {
    const QImage upright = BlocksPicture(QSize(60, 90), 3, 3);
    const QImage stored = upright.transformed(QTransform().rotate(180));
    const QByteArray whole = WithExif(Encoded(stored, "jpeg"), 3);
    const qsizetype segmentAt = whole.indexOf("\xFF\xE1");
    const qsizetype payloadBytes = qFromBigEndian<quint16>(whole.constData() + segmentAt + 2) - 2;
    constexpr qsizetype kThroughOrientation = 6 + 8 + 2 + 12;  // "Exif\0\0", TIFF header, entry
    for (qsizetype kept = 4; kept <= payloadBytes; ++kept) {
      const QByteArray cut = whole.left(2) + Segment(0xE1, whole.mid(segmentAt + 4, kept)) +
                             whole.mid(segmentAt + 4 + payloadBytes);
      const PictureLoad load = Decode(cut);
      QVERIFY2(!load.failure, qPrintable(QString::number(kept)));
      QVERIFY2(LooksLike(load.picture, kept >= kThroughOrientation ? upright : stored),
               qPrintable(QString::number(kept)));
    }
  }

  // Big photos come out at the needed size, decoded reduced the right way
  // round even when stored on their side, and cut into the right nine pieces.
  void bigJpegsDecodeReduced_data() {
    QTest::addColumn<QSize>("upright");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QSize>("decoded");
    QTest::newRow("12 MP, upright") << QSize(3000, 4000) << 1 << kNeeded;
    QTest::newRow("12 MP, tall, stored on its side") << QSize(2000, 6000) << 6 << kNeeded;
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

    const PictureLoad load = Load(path);
    QVERIFY(!load.failure);
    QCOMPARE(load.picture.size(), decoded);

    const Pieces pieces = CutIntoPieces(load.picture, QSize(81, 117), 1.0);
    for (int piece = 0; piece < 9; ++piece) {
      const QImage& cell = pieces[piece];
      const QColor centre = cell.pixelColor(cell.width() / 2, cell.height() / 2);
      QVERIFY2(AboutTheSame(centre, BlockColour(piece)),
               qPrintable(QString("piece %1").arg(piece)));
    }
  }

  // libjpeg reads a memory allowance of zero as no limit at all: a budget
  // that leaves it nothing refuses the picture, and a byte more decodes it.
  void aBudgetThatLeavesLibjpegNothingRefusesThePicture() {
    const QByteArray file = Encoded(BlocksPicture(QSize(640, 480), 3, 3), "jpeg");
    const PictureSize needed = PictureSizeOf(kNeeded);
    const PictureSize size{640, 480};
    const std::int64_t spent =
        file.size() + 2 * JpegDecodingBytes(size, JpegReductionFor(size, needed));
    LoadControl nothingLeft;
    QCOMPARE(DecodePictureFile(BytesOf(file), needed, spent, nothingLeft).failure,
             std::optional(LoadFailure::kTooComplex));
    LoadControl aByteLeft;
    QCOMPARE(DecodePictureFile(BytesOf(file), needed, spent + 1, aByteLeft).failure, std::nullopt);
  }

  // With no memory for the turned copy, the picture is refused as too
  // large, never handed on empty. Tried in a child process whose address
  // space ends short of the copy, which is larger than the C library's
  // arenas reserve ahead, so that it must be mapped anew.
  void aPictureWithNoRoomToTurnIsRefused() {
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("AddressSanitizer cannot run under an address-space limit");
#endif
    QImage stored(6000, 4000, QImage::Format_RGB32);
    stored.fill(Qt::darkCyan);
    const pid_t child = fork();
    if (child == 0) {
      const rlimit limit{AddressSpaceInUse() + (16 << 20), RLIM_INFINITY};
      setrlimit(RLIMIT_AS, &limit);
      const PictureLoad load = FinishedPicture(stored, 6, QSize(6000, 6000));
      _exit(load.failure == LoadFailure::kTooLarge && load.picture.isNull() ? 0 : 1);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
  }
};

QTEST_MAIN(LoadPictureTest)
#include "load_picture_test.moc"
