// libjpeg-turbo's decode as the loader drives it: what each warning
// means, stray bytes weighed against the scan they end, the cost of a
// decode told from a file's structure, the memory libjpeg may take, and a
// decode that stops when asked.

#include <QtTest>
#include <atomic>
#include <thread>
#include <vector>

#include "picture_loading/toolkit_types.h"
#include "picture_reader/guarded_libjpeg.h"
#include "picture_reader/jpeg_decoder.h"
#include "picture_reader/jpeg_decoding_cost.h"
#include "picture_reader/jpeg_structure.h"
#include "picture_reader/jpeg_warnings.h"
#include "picture_reader/libjpeg.h"
#include "tests/support/jpeg_encoding.h"
#include "tests/support/picture_fixtures.h"

using namespace pellamy;
using namespace pellamy::test_support;

namespace {

QByteArray Progressive(QSize size) {
  JpegEncoding encoding;
  encoding.progressive = true;
  return EncodeJpeg(BlocksPicture(size, 3, 3), encoding);
}

// Where libjpeg stands when it warns of stray bytes, and how many it says
// there were: what StrayBytesHideDamage is given.
struct StrayBytesWarning {
  std::int64_t markerAt = -1;
  int strayBytes = -1;
};

StrayBytesWarning WarningOfStrayBytes(const QByteArray& file) {
  struct Watch {
    guarded_decompress jpeg{};
    const QByteArray* file;
    StrayBytesWarning seen;
  } watch;
  watch.file = &file;
  watch.jpeg.owner = &watch;
  watch.jpeg.judge_error = [](void*) {};
  watch.jpeg.judge_progress = [](void*) { return 0; };
  watch.jpeg.judge_warning = [](void* owner) {
    auto& watching = *static_cast<Watch*>(owner);
    if (watching.jpeg.errors.msg_code == JWRN_EXTRANEOUS_DATA) {
      watching.seen.markerAt = watching.jpeg.info.src->next_input_byte -
                               reinterpret_cast<const JOCTET*>(watching.file->constData());
      watching.seen.strayBytes = watching.jpeg.errors.msg_parm.i[0];
    }
    return 0;
  };
  const auto* bytes = reinterpret_cast<const unsigned char*>(file.constData());
  if (guarded_create(&watch.jpeg, bytes, file.size(), 1 << 30) &&
      guarded_read_header(&watch.jpeg)) {
    watch.jpeg.info.scale_denom = 8;
    guarded_start_decompress(&watch.jpeg);
    std::vector<JSAMPLE> row(watch.jpeg.info.output_width * watch.jpeg.info.output_components);
    JSAMPROW rows[] = {row.data()};
    JDIMENSION read = 0;
    while (watch.jpeg.info.output_scanline < watch.jpeg.info.output_height &&
           guarded_read_scanlines(&watch.jpeg, rows, 1, &read)) {
    }
    guarded_finish_decompress(&watch.jpeg);
  }
  guarded_destroy(&watch.jpeg);
  return watch.seen;
}

}  // namespace

class JpegDecodingTest : public QObject {
  Q_OBJECT

 private slots:
  // Only warnings about the headers leave every pixel as encoded; any
  // other, including one unknown here, means picture data was lost.
  void warningsSayWhetherPictureDataWasLost_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<JpegWarning>("kind");
    QTest::newRow("stray bytes") << int(JWRN_EXTRANEOUS_DATA) << JpegWarning::kStrayBytes;
    for (const int harmless :
         {JWRN_ADOBE_XFORM, JWRN_JFIF_MAJOR, JWRN_NOT_SEQUENTIAL, JWRN_BOGUS_ICC}) {
      QTest::addRow("harmless %d", harmless) << harmless << JpegWarning::kHarmless;
    }
    for (const int lost : {JWRN_HIT_MARKER, JWRN_HUFF_BAD_CODE, JWRN_ARITH_BAD_CODE, JWRN_JPEG_EOF,
                           JWRN_MUST_RESYNC, JWRN_BOGUS_PROGRESSION}) {
      QTest::addRow("lost %d", lost) << lost << JpegWarning::kPictureDataLost;
    }
    QTest::newRow("unknown") << int(JMSG_LASTMSGCODE) + 1 << JpegWarning::kPictureDataLost;
  }
  void warningsSayWhetherPictureDataWasLost() {
    QFETCH(int, code);
    QFETCH(JpegWarning, kind);
    QCOMPARE(ClassifyJpegWarning(code), kind);
  }

  // Stray bytes inside a scan's data are damage unless they are zeros, the
  // padding encoders and scanners write; between header segments they are
  // never damage. The file: headers up to 1000, one scan's data from 1000
  // to 2000, then the end marker.
  void strayBytesAreDamageUnlessTheyArePadding_data() {
    QTest::addColumn<qint64>("markerAt");
    QTest::addColumn<qint64>("strayBytes");
    QTest::addColumn<QByteArray>("stray");
    QTest::addColumn<bool>("damage");
    const QByteArray coded("\x8A\x13\xFF\x00\x5C\x02\x77", 7);
    QTest::newRow("zeros before the end marker")
        << qint64{2000} << qint64{600} << QByteArray(600, '\0') << false;
    QTest::newRow("zeros before a restart marker")
        << qint64{1500} << qint64{400} << QByteArray(400, '\0') << false;
    QTest::newRow("coded data before the end marker") << qint64{2000} << qint64{7} << coded << true;
    QTest::newRow("coded data before a restart marker")
        << qint64{1500} << qint64{7} << coded << true;
    QTest::newRow("zeros, then one byte of coded data")
        << qint64{2000} << qint64{300} << QByteArray(299, '\0') + '\x01' << true;
    QTest::newRow("anything between header segments") << qint64{800} << qint64{7} << coded << false;
  }
  void strayBytesAreDamageUnlessTheyArePadding() {
    QFETCH(qint64, markerAt);
    QFETCH(qint64, strayBytes);
    QFETCH(QByteArray, stray);
    QFETCH(bool, damage);
    JpegStructure structure;
    structure.scans.push_back({.blocks = 1000, .dataStart = 1000, .dataEnd = 2000});
    QByteArray file(2002, '\x3C');
    file.replace(markerAt - strayBytes, strayBytes, stray);
    QCOMPARE(StrayBytesHideDamage(structure, BytesOf(file), markerAt, strayBytes), damage);
  }

  // The stray-bytes judgement relies on where libjpeg-turbo stands when it
  // warns of them: at the first byte (0xFF) of the marker they came
  // before, having counted those of them its bit reader had not already
  // fetched (it fetches up to 8 bytes ahead, 2 here), so that the bytes it
  // counts all lie just before the marker. A libjpeg-turbo that changes
  // either fails here, not silently in the judgement.
  void libjpegWarnsOfStrayBytesAtTheMarkerTheyComeBefore() {
    const QByteArray whole = EncodeJpeg(BlocksPicture(QSize(64, 48), 3, 3), JpegEncoding());
    const qsizetype endMarker = whole.size() - 2;
    QVERIFY(whole.endsWith("\xFF\xD9"));
    QByteArray padded = whole;
    padded.insert(endMarker, QByteArray(37, '\0'));
    const StrayBytesWarning warning = WarningOfStrayBytes(padded);
    QCOMPARE(warning.markerAt, std::int64_t{endMarker + 37});
    QVERIFY2(warning.strayBytes <= 37 && warning.strayBytes >= 37 - 8,
             qPrintable(QString::number(warning.strayBytes)));
  }

  // Cost grows with the blocks and the bytes each scan decodes, a
  // refining scan's bytes costing more; an arithmetic-coded scan costs
  // more than a Huffman-coded one, a file of several scans pays for
  // holding every coefficient, and more pixels made cost more.
  void decodingCostFollowsTheWorkLibjpegDoes() {
    JpegStructure one;
    one.size = {400, 400};
    one.scans = {{.blocks = 2500, .dataStart = 0, .dataEnd = 10'000}};
    JpegStructure two = one;
    two.scans.push_back({.blocks = 2500, .dataStart = 20'000, .dataEnd = 30'000});
    JpegStructure refining = two;
    refining.scans.back().kind = JpegScanKind::kAcRefine;
    JpegStructure arithmetic = one;
    arithmetic.arithmetic = true;
    JpegStructure held = one;
    held.coefficientBytes = 320'000;
    const auto cost = [](const JpegStructure& structure, int divisor = 8) {
      return JpegDecodingCost(structure, {divisor});
    };
    QVERIFY(cost(one) > 0);
    QVERIFY(cost(two) > cost(one));
    QVERIFY(cost(refining) > cost(two));
    QVERIFY(cost(arithmetic) > cost(one));
    QVERIFY(cost(held) > cost(one));
    QVERIFY(cost(one, 1) > cost(one, 8));
  }

  // Data that ends before the picture does is lost data, whatever the
  // coding: libjpeg's memory source warns of it for arithmetic coding
  // too, whose decoder would otherwise go on reading zeros. (The loader
  // refuses a file without its end marker before decoding; this is the
  // decoder's own guard.)
  void dataEndingEarlyIsLost_data() {
    QTest::addColumn<bool>("arithmetic");
    QTest::newRow("Huffman") << false;
    QTest::newRow("arithmetic") << true;
  }
  void dataEndingEarlyIsLost() {
    QFETCH(bool, arithmetic);
    JpegEncoding encoding;
    encoding.arithmetic = arithmetic;
    const QByteArray file = EncodeJpeg(BlocksPicture(QSize(640, 480), 3, 3), encoding);
    const JpegStructure structure = ReadJpegStructure(BytesOf(file));
    LoadControl control;
    QVERIFY(!DecodeJpeg(BytesOf(file), structure, {1}, 1 << 30, control).failure);
    QCOMPARE(
        DecodeJpeg(BytesOf(file.left(file.size() / 3)), structure, {1}, 1 << 30, control).failure,
        std::optional(LoadFailure::kDamaged));
  }

  // libjpeg holds a progressive file's coefficients in one of its virtual
  // arrays, which it refuses to make beyond the allowance.
  void libjpegKeepsToItsMemoryAllowance() {
    const QByteArray file = Progressive(QSize(1024, 1024));
    const JpegStructure structure = ReadJpegStructure(BytesOf(file));
    QVERIFY(structure.coefficientBytes > 0);
    LoadControl control;
    const qint64 plenty = 4 * structure.coefficientBytes;
    QVERIFY(!DecodeJpeg(BytesOf(file), structure, {8}, plenty, control).failure);
    QCOMPARE(
        DecodeJpeg(BytesOf(file), structure, {8}, structure.coefficientBytes / 2, control).failure,
        std::optional(LoadFailure::kTooComplex));
  }

  // A decode reports its progress up to the end, and a stop requested
  // before it starts, or on its way, ends it there.
  void aDecodeStopsWhenAsked() {
    const QByteArray file = Progressive(QSize(3000, 3000));
    const JpegStructure structure = ReadJpegStructure(BytesOf(file));
    LoadControl whole;
    whole.StartPart(1);
    QVERIFY(!DecodeJpeg(BytesOf(file), structure, {8}, 1 << 30, whole).failure);
    QCOMPARE(whole.Done(), 1.0);

    LoadControl stopped;
    stopped.StartPart(1);
    stopped.RequestStop();
    QCOMPARE(DecodeJpeg(BytesOf(file), structure, {8}, 1 << 30, stopped).failure,
             std::optional(LoadFailure::kStopped));
    QCOMPARE(stopped.Done(), 0.0);

    // However late the other thread gets to ask, the decode goes on by no
    // more than a step or two of its progress after the asking.
    LoadControl midway;
    midway.StartPart(1);
    std::atomic<bool> ended = false;
    std::atomic<double> doneWhenAsked = 1;
    std::thread stopper([&] {
      while (midway.Done() < 0.3 && !ended) std::this_thread::yield();
      midway.RequestStop();
      doneWhenAsked = midway.Done();
    });
    const std::optional<LoadFailure> failure =
        DecodeJpeg(BytesOf(file), structure, {8}, 1 << 30, midway).failure;
    ended = true;
    stopper.join();
    QCOMPARE(failure, std::optional(LoadFailure::kStopped));
    QVERIFY2(
        midway.Done() - doneWhenAsked < 0.02,
        qPrintable(QString("asked at %1, stopped at %2").arg(doneWhenAsked).arg(midway.Done())));
  }
};

QTEST_GUILESS_MAIN(JpegDecodingTest)
#include "jpeg_decoding_test.moc"
