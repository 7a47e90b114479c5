/*
 * Builds run-length encoded BMP code sequences, each code a byte pair in which a zero first byte
 * starts an escape; RunLengthFile wraps the codes in a file header, information header and colour
 * table.
 */
#include "tests/support/bmp_run_length.h"

#include "tests/support/bmp_bytes.h"

namespace pellamy::test_support {

const QByteArray kEndOfLine("\0\0", 2);
const QByteArray kEndOfPicture("\0\x01", 2);

// The count is one byte, so it must be 255 or less.
QByteArray Run(int count, int index) { return QByteArray(1, char(count)) + char(index); }

QByteArray Absolute(const QByteArray& packed, int count) {
  const QByteArray code = QByteArray(1, '\0') + char(count) + packed;
  // Absolute mode: zero, the count, then the bytes, padded to an even length: 3 bytes make 2 + 3 +
  // 1.
  return packed.size() % 2 ? code + '\0' : code;  // codes keep to whole 16-bit words
}

QByteArray Jump(int right, int up) { return QByteArray("\0\x02", 2) + char(right) + char(up); }

QByteArray RunLengthFile(QSize size, int bits, const QList<QRgb>& table, const QByteArray& codes) {
  // Compression 1 is for 8 bits a pixel; any other depth gets 2.
  const int compression = bits == 8 ? 1 : 2;
  return BmpFile(WindowsHeader(size.width(), size.height(), bits, compression, int(table.size())),
                 ColourTable(table), codes);
}

QByteArray RunLengthColumn(int height) {
  // 200 rows of blue at 4 bytes each, 802 bytes with the end code, whatever the height asked.
  return RunLengthFile(QSize(3, height), 8, {qRgb(255, 255, 255), qRgb(0, 0, 255)},
                       (Run(3, 1) + kEndOfLine).repeated(200) + kEndOfPicture);
}

}  // namespace pellamy::test_support
