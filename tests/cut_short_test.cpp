#include "platform/cut_short.h"

#include <QBuffer>
#include <QtTest>

using namespace pellamy;

namespace {

// A JPEG shaped file: start marker, a scan header, dataBytes of picture
// data, the end marker if ended, then trailingBytes of whatever a phone
// appends behind a photo.
QByteArray Jpeg(int dataBytes, bool ended, int trailingBytes) {
  QByteArray file("\xFF\xD8\xFF\xDA\x00\x08", 6);
  file.append(6, '\x01');  // the rest of the scan header
  file.append(dataBytes, '\x55');
  if (ended) file.append("\xFF\xD9");
  file.append(trailingBytes, '\x66');
  return file;
}

bool CutShort(const QByteArray& bytes) {
  QBuffer file;
  file.setData(bytes);
  file.open(QIODevice::ReadOnly);
  return IsCutShort(file);
}

}  // namespace

class CutShortTest : public QObject {
  Q_OBJECT

 private slots:
  // The file is searched in pieces: the end marker is found wherever it
  // falls, a piece boundary between its two bytes included, for any piece
  // size that is a power of two from 1 KiB to 1 MiB, counted from either
  // end of the file.
  void theEndMarkerIsFoundWhereverItFalls() {
    for (int power = 10; power <= 20; ++power) {
      for (int offset = -3; offset <= 3; ++offset) {
        const int bytes = (1 << power) + offset;
        const QByteArray size = QByteArray::number(bytes);
        QVERIFY2(!CutShort(Jpeg(bytes, true, 0)), size.constData());
        QVERIFY2(CutShort(Jpeg(bytes, false, 0)), size.constData());
        QVERIFY2(!CutShort(Jpeg(100, true, bytes)), size.constData());
        QVERIFY2(CutShort(Jpeg(100, false, bytes)), size.constData());
      }
    }
  }

  void anEndMarkerRightAfterTheScanHeaderCounts() { QVERIFY(!CutShort(Jpeg(0, true, 0))); }

  void aFileReadToItsEndIsCheckedFromItsStart() {
    QBuffer file;
    file.setData(Jpeg(100, false, 0));
    file.open(QIODevice::ReadOnly);
    file.readAll();
    QVERIFY(IsCutShort(file));
  }
};

QTEST_MAIN(CutShortTest)
#include "cut_short_test.moc"
