#include "picture_reader/jpeg_structure.h"

#include <QtTest>

#include "picture_loading/toolkit_types.h"
#include "tests/support/jpeg_bytes.h"

using namespace pellamy;
using namespace pellamy::test_support;

namespace {

// A frame of 16 x 16 pixels: one component, or three with the colour
// halved each way (4:2:0).
QByteArray Frame(uchar marker, bool colour) { return FrameHeader(marker, QSize(16, 16), colour); }

// A scan of the one component, with dataBytes of picture data.
QByteArray Scan(int dataBytes) { return ScanHeader(false) + QByteArray(dataBytes, '\x55'); }

// A JPEG shaped file: start marker, what comes before the scan, a scan
// with dataBytes of picture data, the end marker if ended, then
// trailingBytes of whatever a phone appends behind a photo.
QByteArray Jpeg(int dataBytes, bool ended, int trailingBytes, const QByteArray& before = {}) {
  QByteArray file = "\xFF\xD8" + before + Frame(0xC0, false) + Scan(dataBytes);
  if (ended) file.append("\xFF\xD9");
  file.append(trailingBytes, '\x66');
  return file;
}

JpegStructure Walk(const QByteArray& bytes) { return ReadJpegStructure(BytesOf(bytes)); }

bool Refused(const QByteArray& bytes) { return Walk(bytes).refusal.has_value(); }

}  // namespace

class JpegStructureTest : public QObject {
  Q_OBJECT

 private slots:
  // The walk ends at the end marker; what a phone appends behind it is
  // not the picture's, even when it looks like more of a JPEG.
  void theWalkEndsAtTheEndMarker_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<int>("scans");
    QTest::newRow("ended") << Jpeg(100, true, 0) << false << 1;
    QTest::newRow("cut short") << Jpeg(100, false, 0) << true << 0;
    QTest::newRow("a video appended") << Jpeg(100, true, 100'000) << false << 1;
    QTest::newRow("another JPEG appended") << Jpeg(100, true, 0) + Jpeg(300, true, 0) << false << 1;
    QTest::newRow("cut short, then bytes") << Jpeg(100, false, 100'000) << true << 0;
  }
  void theWalkEndsAtTheEndMarker() {
    QFETCH(QByteArray, file);
    QFETCH(bool, refused);
    QFETCH(int, scans);
    const JpegStructure structure = Walk(file);
    QCOMPARE(structure.refusal.has_value(), refused);
    if (!refused) QCOMPARE(int(structure.scans.size()), scans);
  }

  // Each scan's picture data runs from the end of its header to the 0xFF
  // of the marker after it, restart markers and stuffed zeros included.
  void scansKnowWhereTheirDataLies() {
    const QByteArray scan1 = Scan(0) + QByteArray::fromHex("11ff0022ffd333");
    const QByteArray file = "\xFF\xD8" + Frame(0xC2, false) + scan1 + Scan(5) + "\xFF\xD9";
    const JpegStructure structure = Walk(file);
    QCOMPARE(int(structure.scans.size()), 2);
    const qint64 firstData = 2 + Frame(0xC2, false).size() + Scan(0).size();
    QCOMPARE(structure.scans[0].dataStart, firstData);
    QCOMPARE(structure.scans[0].dataEnd, firstData + 7);
    QCOMPARE(structure.scans[1].dataEnd - structure.scans[1].dataStart, qint64{5});
    QCOMPARE(structure.ScanHolding(firstData + 3), &structure.scans[0]);
    QCOMPARE(structure.ScanHolding(firstData + 7), nullptr);  // the next scan's header
    QCOMPARE(structure.ScanHolding(2), nullptr);              // the frame header
    QCOMPARE(structure.scans[0].blocks, qint64{4});           // 16 x 16 pixels, one component
  }

  // The coding comes from the frame header; the first EXIF segment's TIFF
  // data is kept, other application segments are not.
  void codingAndExifAreFound() {
    QVERIFY(!Walk(Jpeg(10, true, 0)).arithmetic);
    QVERIFY(Walk(QByteArray(Jpeg(10, true, 0)).replace(3, 1, "\xC9")).arithmetic);
    const QByteArray exif = Segment(0xE1, QByteArray("Exif\0\0MM\0\x2A", 10));
    const QByteArray xmp = Segment(0xE1, "http://ns.example/xap/1.0/");
    QCOMPARE(Walk(Jpeg(10, true, 0, xmp + exif)).exif, std::string_view("MM\0\x2A", 4));
    QVERIFY(Walk(Jpeg(10, true, 0, xmp)).exif.data() == nullptr);
  }

  // Stuffed zeros and restart markers belong to the picture data; any
  // other marker ends it.
  void markersInsidePictureDataAreTold() {
    QVERIFY(!Refused(Jpeg(0, false, 0) + QByteArray::fromHex("11ff0022ffd333ffd9")));
    // A comment running past the end of the file.
    QVERIFY(Refused(Jpeg(0, false, 0) + QByteArray::fromHex("11fffe0040")));
  }

  void noScanOrAnEmptyOneIsRefused() {
    QVERIFY(Refused("\xFF\xD8" + Frame(0xC0, false) + "\xFF\xD9"));
    QVERIFY(Refused(Jpeg(0, true, 0)));
  }

  // A decoder keeps the coefficients of the whole picture only for a file
  // with several scans: 16 x 16 pixels are four blocks of brightness and
  // one of each colour at 4:2:0, 128 bytes a block.
  void coefficientsAreCountedForMultiScanFiles() {
    const QByteArray baseline = "\xFF\xD8" + Frame(0xC0, true) + ScanHeader(true) + "\x55\xFF\xD9";
    const QByteArray progressive = QByteArray(baseline).replace(2, 2, "\xFF\xC2");
    QVERIFY((Walk(baseline).size == PictureSize{16, 16}));
    QCOMPARE(Walk(baseline).coefficientBytes, qint64{0});
    QCOMPARE(Walk(progressive).coefficientBytes, qint64{6 * 128});
    QVERIFY(!Walk(progressive).refusal);
  }

  // Each limit lets a file up to it through and refuses the next step.
  void limitsBiteWhereTheySay_data() {
    QTest::addColumn<QByteArray>("atTheLimit");
    QTest::addColumn<QByteArray>("pastIt");
    const auto scans = [](int count) {
      return "\xFF\xD8" + Frame(0xC2, false) + Scan(1).repeated(count) + "\xFF\xD9";
    };
    QTest::newRow("scans") << scans(kMaxJpegScans) << scans(kMaxJpegScans + 1);
    const auto fill = [](int count) { return Jpeg(10, true, 0, QByteArray(count, '\xFF')); };
    QTest::newRow("fill bytes") << fill(kMaxJpegFillBytes) << fill(kMaxJpegFillBytes + 1);
    const auto comments = [](int count) {
      return Jpeg(10, true, 0, Segment(0xFE, {}).repeated(count));
    };
    QTest::newRow("segments") << comments(kMaxJpegSegments - 2) << comments(kMaxJpegSegments - 1);
    const QByteArray longComment = Segment(0xFE, QByteArray(65'533, 'c'));
    const int whole = kMaxJpegMetadataBytes / 65'533;
    const auto metadata = [&](int extra) {
      return Jpeg(10, true, 0, longComment.repeated(whole) + Segment(0xFE, QByteArray(extra, 'c')));
    };
    const int rest = kMaxJpegMetadataBytes - whole * 65'533;
    QTest::newRow("metadata bytes") << metadata(rest) << metadata(rest + 1);
  }
  void limitsBiteWhereTheySay() {
    QFETCH(QByteArray, atTheLimit);
    QFETCH(QByteArray, pastIt);
    QVERIFY(!Refused(atTheLimit));
    QVERIFY(Refused(pastIt));
  }
};

QTEST_MAIN(JpegStructureTest)
#include "jpeg_structure_test.moc"
