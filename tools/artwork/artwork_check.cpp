// Checks that the committed artwork has the formats, sizes and properties the
// game relies on.
#include <QFile>
#include <QtEndian>
#include <QtTest>
#include <optional>

#include "pictures/builtin_keys.h"
#include "tests/support/picture_detail.h"

using pellamy::test_support::Detail;

namespace {

// ARTWORK_DIR is pasted in as a string literal, so a path such as "pictures/x.jpg" becomes
// ARTWORK_DIR/pictures/x.jpg.
QString ArtworkPath(const QString& relativePath) {
  return QStringLiteral(ARTWORK_DIR "/") + relativePath;
}

// A missing or unreadable file gives an empty array, so the checks that follow fail on its content
// rather than here.
QByteArray ReadBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads sizeof(Integer) bytes at offset without bounds checks, so callers keep offset plus that
// width inside the array, as FirstJpegFrame's loop and size test do.
template <typename Integer>
Integer BigEndianAt(const QByteArray& bytes, int offset) {
  return qFromBigEndian<Integer>(bytes.constData() + offset);
}

// Header fields as FirstJpegFrame reads them: the second marker byte, bits per sample, height and
// width in pixels, and the number of colour channels.
struct JpegFrame {
  int marker;
  int precision;
  int height;
  int width;
  int components;
};

// Both 0xC0 (baseline) and 0xC2 (progressive) pass here, so the caller compares the marker itself.
bool IsStartOfFrame(int marker) {
  // 0xC4, 0xC8 and 0xCC share the range but are not frame headers.
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Walks the JPEG segments up to the first frame header.
std::optional<JpegFrame> FirstJpegFrame(const QByteArray& jpeg) {
  // After its two-byte length, a frame header holds precision (1 byte), height (2), width (2) and
  // component count (1).
  constexpr int kFrameFieldsSize = 6;
  int offset = 2;  // after the start-of-image marker
  // The walk ends with nullopt when the next marker position does not hold 0xFF, which happens in
  // entropy-coded data or a truncated file, or when fewer than four bytes remain.
  while (offset + 4 <= jpeg.size() && static_cast<uchar>(jpeg[offset]) == 0xFF) {
    const int marker = static_cast<uchar>(jpeg[offset + 1]);
    // Fields begin after the two marker bytes and the two length bytes.
    const int fields = offset + 4;
    if (IsStartOfFrame(marker) && fields + kFrameFieldsSize <= jpeg.size())
      return JpegFrame{
          marker, static_cast<uchar>(jpeg[fields]), BigEndianAt<quint16>(jpeg, fields + 1),
          BigEndianAt<quint16>(jpeg, fields + 3), static_cast<uchar>(jpeg[fields + 5])};
    // A segment's length counts its own two bytes but not the marker. For example, a segment at
    // offset 2 with length 16 moves the offset to 20.
    offset += 2 + BigEndianAt<quint16>(jpeg, offset + 2);
  }
  return std::nullopt;
}

// Integer division drops leftover edge pixels: a 394-wide picture gives 131-wide columns and
// leaves one column unused. Shrinking to 12 x 12 compares overall look rather than fine texture,
// and RGB32 drops alpha.
QImage ThumbnailOfNinth(const QImage& picture, int row, int column) {
  constexpr int kThumbnailSide = 12;
  const int width = picture.width() / 3;
  const int height = picture.height() / 3;
  return picture.copy(column * width, row * height, width, height)
      .scaled(kThumbnailSide, kThumbnailSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
      .convertToFormat(QImage::Format_RGB32);
}

// Mean absolute difference per colour channel, 0 to 255.
double MeanDifference(const QImage& first, const QImage& second) {
  // Both images must have the same size, since only the first's dimensions are read. For example,
  // pixels (10,20,30) and (13,20,24) give (3+0+6)/3 = 3.
  double total = 0;
  for (int y = 0; y < first.height(); ++y)
    for (int x = 0; x < first.width(); ++x) {
      const QRgb a = first.pixel(x, y);
      const QRgb b = second.pixel(x, y);
      total += qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
    }
  return total / (3.0 * first.width() * first.height());
}

bool IsTransparentAt(const QImage& image, int x, int y) { return qAlpha(image.pixel(x, y)) == 0; }

bool IsOpaqueAt(const QImage& image, int x, int y) { return qAlpha(image.pixel(x, y)) == 255; }

// The names and sizes must match those tools/artwork/main.cpp renders with, because the size test
// compares against them.
struct Picture {
  const char* name;
  QSize size;  // of its smallest drawing
};

const Picture kPictures[] = {
    {pellamy::kBuiltInKeys[0], {394, 727}},
    {pellamy::kBuiltInKeys[1], {458, 686}},
    {pellamy::kBuiltInKeys[2], {282, 400}},
    {pellamy::kBuiltInKeys[3], {274, 400}},
};
static_assert(std::size(kPictures) == pellamy::kBuiltInCount);

// Each picture is drawn at its own size and at two and three times it.
QString DrawingFile(const Picture& picture, int scale) {
  const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
  return QStringLiteral("pictures/%1%2.jpg").arg(QLatin1String(picture.name), suffix);
}

}  // namespace

class ArtworkCheck : public QObject {
  Q_OBJECT

 private:
  // Shared by two tests: one row per drawing, named by its file, which makes twelve rows for four
  // pictures at three scales. The expected size is the smallest size times the scale, so 394 x 727
  // at scale 3 expects 1182 x 2181.
  static void addPictureRows() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    for (const Picture& picture : kPictures)
      for (const int scale : {1, 2, 3}) {
        const QString file = DrawingFile(picture, scale);
        QTest::newRow(qPrintable(file)) << file << picture.size * scale;
      }
  }

 private slots:
  void picturesAreBaselineJfifOfTheirSize_data() { addPictureRows(); }
  void picturesAreBaselineJfifOfTheirSize() {
    QFETCH(QString, file);
    QFETCH(QSize, size);
    const QByteArray jpeg = ReadBytes(ArtworkPath(file));
    QVERIFY2(jpeg.startsWith("\xFF\xD8\xFF\xE0"), "starts with a JFIF segment");
    // The identifier sits six bytes in, after the start-of-image marker, the APP0 marker and its
    // two-byte length.
    QCOMPARE(jpeg.mid(6, 5), QByteArray("JFIF\0", 5));
    const std::optional<JpegFrame> frame = FirstJpegFrame(jpeg);
    QVERIFY(frame.has_value());
    QCOMPARE(frame->marker, 0xC0);  // baseline, not progressive
    QCOMPARE(frame->precision, 8);
    QCOMPARE(frame->components, 3);
    QCOMPARE(QSize(frame->width, frame->height), size);
    // Decoding with Qt as well catches a file whose header parses but whose body does not load.
    QCOMPARE(QImage(ArtworkPath(file)).size(), size);
  }

  // A shuffled puzzle is solved by eye, so no two ninths may look alike.
  void everyNinthOfAPictureLooksDifferent_data() { addPictureRows(); }
  void everyNinthOfAPictureLooksDifferent() {
    // The threshold is on the 0-255 per-channel mean difference between 12 x 12 thumbnails.
    constexpr double kMinimumDifference = 12;
    QFETCH(QString, file);
    const QImage picture(ArtworkPath(file));
    QVERIFY(!picture.isNull());
    QList<QImage> ninths;
    // Cells run row by row, so cell 5 is row 1, column 2.
    for (int cell = 0; cell < 9; ++cell) ninths << ThumbnailOfNinth(picture, cell / 3, cell % 3);
    // Each of the 36 unordered pairs is compared once.
    for (int first = 0; first < 9; ++first)
      for (int second = first + 1; second < 9; ++second) {
        const double difference = MeanDifference(ninths[first], ninths[second]);
        QVERIFY2(difference >= kMinimumDifference,
                 qPrintable(QStringLiteral("ninths %1 and %2 differ by only %3")
                                .arg(first)
                                .arg(second)
                                .arg(difference)));
      }
  }

  // A larger drawing is the same scene, shrunk it looks like the smallest,
  // and it is drawn afresh: finer than the smallest one enlarged to its size.
  void largerDrawingsAreTheSameSceneInFinerDetail_data() {
    // Only scales 2 and 3 have a smaller drawing to compare with, which gives eight rows.
    QTest::addColumn<QString>("smallest");
    QTest::addColumn<QString>("larger");
    for (const Picture& picture : kPictures)
      for (const int scale : {2, 3}) {
        const QString larger = DrawingFile(picture, scale);
        QTest::newRow(qPrintable(larger)) << DrawingFile(picture, 1) << larger;
      }
  }
  void largerDrawingsAreTheSameSceneInFinerDetail() {
    // The shrunk larger drawing may differ from the smallest by at most 4 per channel on average.
    // The larger drawing's Detail must also be at least 1.1 times that of the smallest enlarged
    // with smooth scaling.
    constexpr double kMostDifferenceShrunk = 4;
    constexpr double kLeastDetailGain = 1.1;
    QFETCH(QString, smallest);
    QFETCH(QString, larger);
    // Converting to RGB32 makes pixel() comparisons independent of the decoder's format and of
    // alpha.
    const QImage small = QImage(ArtworkPath(smallest)).convertToFormat(QImage::Format_RGB32);
    const QImage large = QImage(ArtworkPath(larger)).convertToFormat(QImage::Format_RGB32);
    const QImage shrunk =
        large.scaled(small.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const double difference = MeanDifference(shrunk, small);
    QVERIFY2(difference <= kMostDifferenceShrunk, qPrintable(QString::number(difference)));
    const QImage enlarged =
        small.scaled(large.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QVERIFY2(Detail(large) >= kLeastDetailGain * Detail(enlarged),
             qPrintable(QStringLiteral("%1 vs %2").arg(Detail(large)).arg(Detail(enlarged))));
  }

  void windowIconPngsHaveTransparentCorners_data() {
    QTest::addColumn<int>("side");
    // Row names are the sides, for example "48".
    for (const int side : {16, 32, 48, 256}) QTest::addRow("%d", side) << side;
  }
  void windowIconPngsHaveTransparentCorners() {
    QFETCH(int, side);
    const QImage icon(ArtworkPath(QStringLiteral("icons/pellamy-%1.png").arg(side)));
    QCOMPARE(icon.size(), QSize(side, side));
    QCOMPARE(icon.format(), QImage::Format_ARGB32);
    // The top-left corner must be fully transparent and the centre fully opaque.
    QVERIFY(IsTransparentAt(icon, 0, 0));
    QVERIFY(IsOpaqueAt(icon, side / 2, side / 2));
  }

  void dialogIconIsSixteenColours() {
    const QImage icon(ArtworkPath(QStringLiteral("icons/dialog-32.png")));
    QCOMPARE(icon.size(), QSize(32, 32));
    QCOMPARE(icon.format(), QImage::Format_Indexed8);
    QCOMPARE(icon.colorCount(), 16);
    // Here the corner checked is the bottom-left one, (0, 31).
    QVERIFY(IsTransparentAt(icon, 0, 31));
    QVERIFY(IsOpaqueAt(icon, 16, 16));
  }

  void handCursorIsTwoColoursWithTheFingertipAtTheHotSpot() {
    const QImage cursor(ArtworkPath(QStringLiteral("icons/hand-cursor.png")));
    QCOMPARE(cursor.size(), QSize(32, 32));
    QCOMPARE(cursor.format(), QImage::Format_Indexed8);
    // The table must have exactly these three entries in this order, with index 0 transparent.
    QCOMPARE(cursor.colorTable(),
             (QList<QRgb>{qRgba(0, 0, 0, 0), qRgb(0, 0, 0), qRgb(255, 255, 255)}));
    // The hot spot (5, 0) is black and every other pixel in the top row is transparent.
    QCOMPARE(cursor.pixel(5, 0), qRgb(0, 0, 0));
    for (int x = 0; x < cursor.width(); ++x)
      QVERIFY2(x == 5 || IsTransparentAt(cursor, x, 0),
               qPrintable(QStringLiteral("pixel (%1, 0)").arg(x)));
  }
};

// Only QImage decoding is used, so a GUI-less application is enough.
QTEST_GUILESS_MAIN(ArtworkCheck)
#include "artwork_check.moc"
