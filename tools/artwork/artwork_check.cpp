// Checks that the committed artwork has the formats, sizes and properties the
// game relies on.
#include <QFile>
#include <QImageReader>
#include <QSet>
#include <QtEndian>
#include <QtTest>
#include <optional>
#include <utility>

namespace {

QString ArtworkPath(const QString& relativePath) {
  return QStringLiteral(ARTWORK_DIR "/") + relativePath;
}

QByteArray ReadBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

template <typename Integer>
Integer BigEndianAt(const QByteArray& bytes, int offset) {
  return qFromBigEndian<Integer>(bytes.constData() + offset);
}

template <typename Integer>
Integer LittleEndianAt(const QByteArray& bytes, int offset) {
  return qFromLittleEndian<Integer>(bytes.constData() + offset);
}

struct JpegFrame {
  int marker;
  int precision;
  int height;
  int width;
  int components;
};

bool IsStartOfFrame(int marker) {
  // 0xC4, 0xC8 and 0xCC share the range but are not frame headers.
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Walks the JPEG segments up to the first frame header.
std::optional<JpegFrame> FirstJpegFrame(const QByteArray& jpeg) {
  constexpr int kFrameFieldsSize = 6;
  int offset = 2;  // after the start-of-image marker
  while (offset + 4 <= jpeg.size() && static_cast<uchar>(jpeg[offset]) == 0xFF) {
    const int marker = static_cast<uchar>(jpeg[offset + 1]);
    const int fields = offset + 4;
    if (IsStartOfFrame(marker) && fields + kFrameFieldsSize <= jpeg.size())
      return JpegFrame{
          marker, static_cast<uchar>(jpeg[fields]), BigEndianAt<quint16>(jpeg, fields + 1),
          BigEndianAt<quint16>(jpeg, fields + 3), static_cast<uchar>(jpeg[fields + 5])};
    offset += 2 + BigEndianAt<quint16>(jpeg, offset + 2);
  }
  return std::nullopt;
}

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
  double total = 0;
  for (int y = 0; y < first.height(); ++y)
    for (int x = 0; x < first.width(); ++x) {
      const QRgb a = first.pixel(x, y);
      const QRgb b = second.pixel(x, y);
      total += qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
    }
  return total / (3.0 * first.width() * first.height());
}

struct IcoEntry {
  int width;
  int height;
  int colourCount;
  int bitsPerPixel;
  int size;
  int offset;
};

QList<IcoEntry> IcoDirectory(const QByteArray& ico) {
  constexpr int kHeaderSize = 6;
  constexpr int kEntrySize = 16;
  QList<IcoEntry> entries;
  const int count = LittleEndianAt<quint16>(ico, 4);
  for (int index = 0; index < count && kHeaderSize + (index + 1) * kEntrySize <= ico.size();
       ++index) {
    const int at = kHeaderSize + index * kEntrySize;
    entries.append({static_cast<uchar>(ico[at]), static_cast<uchar>(ico[at + 1]),
                    static_cast<uchar>(ico[at + 2]), LittleEndianAt<quint16>(ico, at + 6),
                    static_cast<int>(LittleEndianAt<quint32>(ico, at + 8)),
                    static_cast<int>(LittleEndianAt<quint32>(ico, at + 12))});
  }
  return entries;
}

int BitmapRowBytes(int width, int bitsPerPixel) { return (width * bitsPerPixel + 31) / 32 * 4; }

// Header, palette, colour rows and the 1-bit transparency mask.
int ExpectedBitmapSize(const IcoEntry& entry) {
  const int paletteEntries = entry.bitsPerPixel <= 8 ? 1 << entry.bitsPerPixel : 0;
  return 40 + paletteEntries * 4 + entry.height * BitmapRowBytes(entry.width, entry.bitsPerPixel) +
         entry.height * BitmapRowBytes(entry.width, 1);
}

bool IsTransparentAt(const QImage& image, int x, int y) { return qAlpha(image.pixel(x, y)) == 0; }

bool IsOpaqueAt(const QImage& image, int x, int y) { return qAlpha(image.pixel(x, y)) == 255; }

}  // namespace

class ArtworkCheck : public QObject {
  Q_OBJECT

 private:
  static void addPictureRows() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    QTest::newRow("OrlantheA") << "pictures/OrlantheA.jpg" << QSize(394, 727);
    QTest::newRow("OrlantheB") << "pictures/OrlantheB.jpg" << QSize(458, 686);
    QTest::newRow("VeskamornA") << "pictures/VeskamornA.jpg" << QSize(282, 400);
    QTest::newRow("VeskamornB") << "pictures/VeskamornB.jpg" << QSize(274, 400);
  }

 private slots:
  void picturesAreBaselineJfifOfTheirSize_data() { addPictureRows(); }
  void picturesAreBaselineJfifOfTheirSize() {
    QFETCH(QString, file);
    QFETCH(QSize, size);
    const QByteArray jpeg = ReadBytes(ArtworkPath(file));
    QVERIFY2(jpeg.startsWith("\xFF\xD8\xFF\xE0"), "starts with a JFIF segment");
    QCOMPARE(jpeg.mid(6, 5), QByteArray("JFIF\0", 5));
    const std::optional<JpegFrame> frame = FirstJpegFrame(jpeg);
    QVERIFY(frame.has_value());
    QCOMPARE(frame->marker, 0xC0);  // baseline, not progressive
    QCOMPARE(frame->precision, 8);
    QCOMPARE(frame->components, 3);
    QCOMPARE(QSize(frame->width, frame->height), size);
    QCOMPARE(QImage(ArtworkPath(file)).size(), size);
  }

  // A shuffled puzzle is solved by eye, so no two ninths may look alike.
  void everyNinthOfAPictureLooksDifferent_data() { addPictureRows(); }
  void everyNinthOfAPictureLooksDifferent() {
    constexpr double kMinimumDifference = 12;
    QFETCH(QString, file);
    const QImage picture(ArtworkPath(file));
    QVERIFY(!picture.isNull());
    QList<QImage> ninths;
    for (int cell = 0; cell < 9; ++cell) ninths << ThumbnailOfNinth(picture, cell / 3, cell % 3);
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

  void windowIconPngsHaveTransparentCorners_data() {
    QTest::addColumn<int>("side");
    for (const int side : {16, 32, 48, 256}) QTest::addRow("%d", side) << side;
  }
  void windowIconPngsHaveTransparentCorners() {
    QFETCH(int, side);
    const QImage icon(ArtworkPath(QStringLiteral("icons/pellamy-%1.png").arg(side)));
    QCOMPARE(icon.size(), QSize(side, side));
    QCOMPARE(icon.format(), QImage::Format_ARGB32);
    QVERIFY(IsTransparentAt(icon, 0, 0));
    QVERIFY(IsOpaqueAt(icon, side / 2, side / 2));
  }

  void icoDirectoryListsEverySizeAtEveryDepth() {
    const QByteArray ico = ReadBytes(ArtworkPath(QStringLiteral("icons/pellamy.ico")));
    QVERIFY(ico.size() > 6);
    QCOMPARE(LittleEndianAt<quint16>(ico, 0), quint16(0));
    QCOMPARE(LittleEndianAt<quint16>(ico, 2), quint16(1));  // icon, not cursor
    const QList<IcoEntry> entries = IcoDirectory(ico);
    QCOMPARE(entries.size(), 9);
    QSet<std::pair<int, int>> sizesAndDepths;
    for (const IcoEntry& entry : entries) {
      QCOMPARE(entry.height, entry.width);
      QCOMPARE(entry.colourCount, entry.bitsPerPixel == 4 ? 16 : 0);
      QCOMPARE(entry.size, ExpectedBitmapSize(entry));
      QVERIFY(entry.offset + entry.size <= ico.size());
      QCOMPARE(LittleEndianAt<quint32>(ico, entry.offset), quint32(40));
      QCOMPARE(LittleEndianAt<qint32>(ico, entry.offset + 4), entry.width);
      QCOMPARE(LittleEndianAt<qint32>(ico, entry.offset + 8), 2 * entry.height);
      QCOMPARE(int(LittleEndianAt<quint16>(ico, entry.offset + 14)), entry.bitsPerPixel);
      sizesAndDepths.insert({entry.width, entry.bitsPerPixel});
    }
    const QSet<std::pair<int, int>> expected{{16, 4},  {16, 8}, {16, 32}, {32, 4}, {32, 8},
                                             {32, 32}, {48, 4}, {48, 8},  {48, 32}};
    QCOMPARE(sizesAndDepths, expected);
  }

  void icoImagesDecodeWithTransparentCorners() {
    QImageReader reader(ArtworkPath(QStringLiteral("icons/pellamy.ico")), "ico");
    QCOMPARE(reader.imageCount(), 9);
    const QList<IcoEntry> entries = IcoDirectory(ReadBytes(reader.fileName()));
    for (int index = 0; index < entries.size(); ++index) {
      QVERIFY(reader.jumpToImage(index));
      const QImage image = reader.read();
      QCOMPARE(image.size(), QSize(entries[index].width, entries[index].height));
      QVERIFY(IsTransparentAt(image, 0, 0));
      QVERIFY(IsOpaqueAt(image, image.width() / 2, image.height() / 2));
    }
  }

  void dialogIconIsSixteenColours() {
    const QImage icon(ArtworkPath(QStringLiteral("icons/dialog-32.png")));
    QCOMPARE(icon.size(), QSize(32, 32));
    QCOMPARE(icon.format(), QImage::Format_Indexed8);
    QCOMPARE(icon.colorCount(), 16);
    QVERIFY(IsTransparentAt(icon, 0, 31));
    QVERIFY(IsOpaqueAt(icon, 16, 16));
  }

  void handCursorIsTwoColoursWithTheFingertipAtTheHotSpot() {
    const QImage cursor(ArtworkPath(QStringLiteral("icons/hand-cursor.png")));
    QCOMPARE(cursor.size(), QSize(32, 32));
    QCOMPARE(cursor.format(), QImage::Format_Indexed8);
    QCOMPARE(cursor.colorTable(),
             (QList<QRgb>{qRgba(0, 0, 0, 0), qRgb(0, 0, 0), qRgb(255, 255, 255)}));
    QCOMPARE(cursor.pixel(5, 0), qRgb(0, 0, 0));
    for (int x = 0; x < cursor.width(); ++x)
      QVERIFY2(x == 5 || IsTransparentAt(cursor, x, 0),
               qPrintable(QStringLiteral("pixel (%1, 0)").arg(x)));
  }
};

QTEST_GUILESS_MAIN(ArtworkCheck)
#include "artwork_check.moc"
