#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace pellamy::test_support {

// A number as the 16- or 32-bit word a file stores, cut to the word's
// bits: little-endian as in BMP and GIF, big-endian as in JPEG and PNG.
QByteArray Little16(qint64 value);
QByteArray Little32(qint64 value);
QByteArray Big16(qint64 value);
QByteArray Big32(qint64 value);

}  // namespace pellamy::test_support
