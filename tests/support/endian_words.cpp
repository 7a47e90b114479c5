/*
 * Writes a number as a 16- or 32-bit word in a fixed byte order. The value is cast to the word
 * type first, so higher bits are dropped: Little16(0x12345) gives 45 23, and Little32(-1) gives FF
 * FF FF FF.
 */
#include "tests/support/endian_words.h"

#include <QtEndian>

namespace pellamy::test_support {
namespace {

template <typename Word, bool kBigEndian>
QByteArray WordBytes(qint64 value) {
  QByteArray bytes(sizeof(Word), '\0');
  if constexpr (kBigEndian) {
    qToBigEndian<Word>(Word(value), bytes.data());
  } else {
    qToLittleEndian<Word>(Word(value), bytes.data());
  }
  return bytes;
}

}  // namespace

QByteArray Little16(qint64 value) { return WordBytes<quint16, false>(value); }
QByteArray Little32(qint64 value) { return WordBytes<quint32, false>(value); }
QByteArray Big16(qint64 value) { return WordBytes<quint16, true>(value); }
QByteArray Big32(qint64 value) { return WordBytes<quint32, true>(value); }

}  // namespace pellamy::test_support
