// A photo with a bad sector, 4 KiB of garbage over its picture data, is
// refused whatever its encoding and wherever the sector falls; the same
// photo whole loads. (bench/run-bad-sectors tries many more sectors.)
#include <QtTest>

#include "picture_loading/load_picture.h"
#include "tests/support/bad_sectors.h"

using namespace pellamy;
using namespace pellamy::test_support;

// Declared as metatypes so the two enums can be test data columns, set by addColumn and read back
// by QFETCH.
Q_DECLARE_METATYPE(pellamy::test_support::JpegEncoding)
Q_DECLARE_METATYPE(pellamy::test_support::Garbage)

namespace {

constexpr QSize kNeeded(486, 702);

// A fresh control that nobody stops, so any failure comes from the bytes alone.
PictureLoad Decode(const QByteArray& file) {
  LoadControl control;
  return DecodePicture(file, kNeeded, control);
}

}  // namespace

class BadSectorTest : public QObject {
  Q_OBJECT

 private slots:
  void aBadSectorIsRefused_data() {
    QTest::addColumn<JpegEncoding>("encoding");
    QTest::addColumn<Garbage>("garbage");
    QTest::addColumn<double>("share");
    QTest::addColumn<quint32>("seed");
    const std::pair<const char*, Garbage> garbages[] = {
        {"random bytes", Garbage::kRandomBytes},
        {"random picture data", Garbage::kRandomPictureData}};
    for (const auto& [encodingName, encoding] : PhotoEncodings()) {
      for (const auto& [garbageName, garbage] : garbages) {
        // Where the sector falls, as a share of the photo: 0.6 is named "at 60 %" in the row.
        for (const double share : {0.2, 0.6, 0.9}) {
          for (quint32 seed = 1; seed <= 3; ++seed) {
            // Two kinds of garbage, three places and three seeds make 18 rows for each encoding.
            QTest::addRow("%s, %s at %d %%, seed %u", encodingName, garbageName, int(share * 100),
                          seed)
                << encoding << garbage << share << seed;
          }
        }
      }
    }
  }
  void aBadSectorIsRefused() {
    QFETCH(JpegEncoding, encoding);
    QFETCH(Garbage, garbage);
    QFETCH(double, share);
    QFETCH(quint32, seed);
    const QByteArray photo = EncodeJpeg(PhotoScene(), encoding);
    // The whole photo must decode first, so the refusal below is owed to the sector, not to the
    // encoding.
    QVERIFY(!Decode(photo).failure);
    QCOMPARE(Decode(WithBadSector(photo, share, garbage, seed)).failure,
             std::optional(LoadFailure::kDamaged));
  }
};

// No windows are needed, so the test runs without a GUI.
QTEST_GUILESS_MAIN(BadSectorTest)
#include "bad_sector_test.moc"
