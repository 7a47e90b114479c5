// A picture file is opened, then read once, whole; everything after works
// on those bytes. What happens to the file between the open and the read
// (it is replaced, cut shorter, made longer) gives the picture as it was
// or a refusal, never a mix.
#include "picture_loading/picture_file.h"

#include <QTemporaryDir>
#include <QtTest>
#include <functional>

#include "picture_loading/load_picture.h"
#include "picture_reader/whole_file.h"
#include "tests/support/fixture_file.h"
#include "tests/support/picture_fixtures.h"

using namespace pellamy;
using namespace pellamy::test_support;

namespace {

using Change = std::function<void(const QString& path)>;

// The two pictures differ in their block count, so bytes read from the replacing file would decode
// to something that fails LooksLike against kPicture.
const QImage kPicture = BlocksPicture(QSize(300, 450), 3, 3);
const QImage kOther = BlocksPicture(QSize(300, 450), 2, 2);

// A new file is written beside the old one, then renamed over the path. The path names a different
// file afterwards, while the opened PictureFile is expected to keep reading the original bytes.
void ReplaceWith(const QString& path, const QByteArray& bytes) {
  const QString next = path + ".next";
  QFile file(next);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
  file.close();
  QVERIFY(QFile::remove(path));
  QVERIFY(QFile::rename(next, path));
}

// Truncates and rewrites the same file the PictureFile holds open. The file is then shorter than
// the size recorded at the open.
void RewriteWith(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
}

}  // namespace

class PictureFileTest : public QObject {
  Q_OBJECT

 private slots:
  void changesAfterTheOpen_data() {
    QTest::addColumn<Change>("change");
    QTest::addColumn<std::optional<LoadFailure>>("refusal");
    // An empty optional means no refusal: the original picture must come back.
    const std::optional<LoadFailure> picture;
    QTest::newRow("left alone") << Change([](const QString&) {}) << picture;
    QTest::newRow("replaced by another picture")
        << Change([](const QString& path) { ReplaceWith(path, Encoded(kOther, "bmp")); })
        << picture;
    QTest::newRow("replaced by a header claiming 20000 x 20000") << Change([](const QString& path) {
      QByteArray huge = Encoded(BlocksPicture(QSize(16, 16), 1, 1), "jpeg");
      // Offset 5 past the SOF0 marker skips the marker's two bytes, the two-byte length and the
      // one-byte precision. The four bytes replaced are height and width, each set to 0x4E20 =
      // 20000.
      huge.replace(huge.indexOf("\xFF\xC0") + 5, 4, QByteArray::fromHex("4e204e20"));
      ReplaceWith(path, huge);
    }) << picture;
    QTest::newRow("made longer") << Change([](const QString& path) {
      // Bytes beyond the size recorded at the open must be ignored, so the read still equals the
      // original bmp exactly.
      QVERIFY(QFile::resize(path, 10'000'000));
    }) << picture;
    QTest::newRow("cut shorter") << Change([](const QString& path) {
      // A file cut to 1000 bytes cannot supply the recorded size, so the read must refuse with
      // kDamaged and leave bytes empty rather than partly filled.
      QVERIFY(QFile::resize(path, 1000));
    }) << std::optional(LoadFailure::kDamaged);
    QTest::newRow("rewritten shorter in place")
        << Change([](const QString& path) { RewriteWith(path, Encoded(kOther, "jpeg")); })
        << std::optional(LoadFailure::kDamaged);
  }
  void changesAfterTheOpen() {
    QFETCH(Change, change);
    QFETCH(std::optional<LoadFailure>, refusal);
    const QTemporaryDir dir;
    const QByteArray bmp = Encoded(kPicture, "bmp");
    const QString path = WriteFixture(dir, "照片.bmp", bmp);
    PictureFile file(path);
    QVERIFY(!file.OpenFailure());
    change(path);
    FileBytes bytes;
    LoadControl control;
    // File.Size() is the size recorded at the open, so any change made later shows up as a
    // mismatch or is ignored, never as a mix.
    QCOMPARE(ReadWholeFile(file.Descriptor(), file.Size(), bytes, control), refusal);
    if (refusal) {
      QVERIFY(bytes.IsEmpty());
      return;
    }
    QCOMPARE(QByteArrayView(bytes.View()), bmp);
    QVERIFY(LooksLike(DecodePicture(bytes.View(), kPicture.size(), control).picture, kPicture));
  }

  void aStopIsHeardBeforeReading() {
    const QTemporaryDir dir;
    PictureFile file(WriteFixture(dir, "a.bmp", Encoded(kPicture, "bmp")));
    FileBytes bytes;
    LoadControl control;
    // A stop requested before the read must be reported as kStopped with nothing read.
    control.RequestStop();
    QCOMPARE(ReadWholeFile(file.Descriptor(), file.Size(), bytes, control),
             std::optional(LoadFailure::kStopped));
    QVERIFY(bytes.IsEmpty());
  }
};

// QTEST_GUILESS_MAIN uses a QCoreApplication, since reading and decoding need no widgets.
QTEST_GUILESS_MAIN(PictureFileTest)
#include "picture_file_test.moc"
