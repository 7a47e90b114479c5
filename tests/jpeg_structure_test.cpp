#include "picture_reader/jpeg_structure.h"

#include <QBuffer>
#include <QtEndian>
#include <QtTest>

using namespace pellamy;

namespace {

QByteArray Big16(int value) {
  QByteArray bytes(2, '\0');
  qToBigEndian<quint16>(quint16(value), bytes.data());
  return bytes;
}

QByteArray Segment(uchar marker, const QByteArray& payload) {
  return QByteArray("\xFF") + char(marker) + Big16(payload.size() + 2) + payload;
}

// A frame of 16 x 16 pixels: one component, or three with the colour
// halved each way (4:2:0).
QByteArray Frame(uchar marker, bool colour) {
  const QByteArray components = colour ? QByteArray("\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 10)
                                       : QByteArray("\x01\x01\x11\x00", 4);
  return Segment(marker, QByteArray(1, 8) + Big16(16) + Big16(16) + components);
}

QByteArray Scan(int dataBytes) {
  return Segment(0xDA, QByteArray("\x01\x01\x00\x00\x3F\x00", 6)) + QByteArray(dataBytes, '\x55');
}

// A JPEG shaped file: start marker, what comes before the scan, a scan
// with dataBytes of picture data, the end marker if ended, then
// trailingBytes of whatever a phone appends behind a photo.
QByteArray Jpeg(int dataBytes, bool ended, int trailingBytes, const QByteArray& before = {}) {
  QByteArray file = "\xFF\xD8" + before + Frame(0xC0, false) + Scan(dataBytes);
  if (ended) file.append("\xFF\xD9");
  file.append(trailingBytes, '\x66');
  return file;
}

JpegStructure Walk(const QByteArray& bytes) {
  QBuffer file;
  file.setData(bytes);
  file.open(QIODevice::ReadOnly);
  return ReadJpegStructure(file);
}

bool Refused(const QByteArray& bytes) { return Walk(bytes).refusal.has_value(); }

}  // namespace

class JpegStructureTest : public QObject {
  Q_OBJECT

 private slots:
  // The file is read in pieces: the end marker is found wherever it
  // falls, a piece boundary between its two bytes included, for sizes
  // around every power of two from 1 KiB to 1 MiB.
  void theEndMarkerIsFoundWhereverItFalls() {
    for (int power = 10; power <= 20; ++power) {
      for (int offset = -3; offset <= 3; ++offset) {
        const int bytes = (1 << power) + offset;
        const QByteArray size = QByteArray::number(bytes);
        QVERIFY2(!Refused(Jpeg(bytes, true, 0)), size.constData());
        QVERIFY2(Refused(Jpeg(bytes, false, 0)), size.constData());
        QVERIFY2(!Refused(Jpeg(100, true, bytes)), size.constData());
        // What a phone appends is not the picture's.
        QCOMPARE(Walk(Jpeg(100, true, bytes)).length, Jpeg(100, true, 0).size());
        QVERIFY2(Refused(Jpeg(100, false, bytes)), size.constData());
      }
    }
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

  void aFileReadToItsEndIsCheckedFromItsStart() {
    QBuffer file;
    file.setData(Jpeg(100, false, 0));
    file.open(QIODevice::ReadOnly);
    file.readAll();
    QVERIFY(ReadJpegStructure(file).refusal.has_value());
  }

  // A decoder keeps the coefficients of the whole picture only for a file
  // with several scans: 16 x 16 pixels are four blocks of brightness and
  // one of each colour at 4:2:0, 128 bytes a block.
  void coefficientsAreCountedForMultiScanFiles() {
    const QByteArray baseline =
        "\xFF\xD8" + Frame(0xC0, true) +
        Segment(0xDA, QByteArray("\x03\x01\x00\x02\x11\x03\x11\x00\x3F\x00", 10)) + "\x55\xFF\xD9";
    const QByteArray progressive = QByteArray(baseline).replace(2, 2, "\xFF\xC2");
    QCOMPARE(Walk(baseline).size, QSize(16, 16));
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

  // Scans over a large frame count by the blocks they visit.
  void scansOverABigFrameAreBoundedByTheirBlocks() {
    const auto scans = [](int count) {
      const QByteArray frame = Segment(
          0xC2, QByteArray(1, 8) + Big16(8192) + Big16(8192) + QByteArray("\x01\x01\x11\x00", 4));
      return "\xFF\xD8" + frame + Scan(1).repeated(count) + "\xFF\xD9";
    };
    const int blocksPerScan = 1024 * 1024;
    QVERIFY(!Refused(scans(kMaxJpegScanBlocks / blocksPerScan)));
    QVERIFY(Refused(scans(kMaxJpegScanBlocks / blocksPerScan + 1)));
  }
};

QTEST_MAIN(JpegStructureTest)
#include "jpeg_structure_test.moc"
