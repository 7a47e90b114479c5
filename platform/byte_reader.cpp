/*
 * Buffers the device in 256 KiB pieces: next_ marks the unread part of piece_, and position_
 * counts each byte consumed from where the reader began.
 */
#include "platform/byte_reader.h"

#include <algorithm>
#include <cstring>

namespace pellamy {
namespace {

constexpr qint64 kPieceBytes = 256 * 1024;

}  // namespace

bool ByteReader::Fetch() {
  piece_ = device_.read(kPieceBytes);
  next_ = 0;
  return !piece_.isEmpty();
}

bool ByteReader::Skip(qint64 count) {
  while (count > 0) {
    // Fetches only when the piece is used up; at the device's end the steps already taken stay
    // counted.
    if (next_ == piece_.size() && !Fetch()) return false;
    const qint64 step = std::min<qint64>(count, piece_.size() - next_);
    next_ += step;
    position_ += step;
    count -= step;
  }
  return true;
}

std::optional<qint64> ByteReader::SkipPast(uchar wanted) {
  qint64 skipped = 0;
  for (;;) {
    if (next_ == piece_.size() && !Fetch()) return std::nullopt;
    const char* from = piece_.constData() + next_;
    const qsizetype left = piece_.size() - next_;
    const auto* found = static_cast<const char*>(std::memchr(from, wanted, left));
    // A match's step includes the wanted byte, hence the minus one: found third in a piece after
    // 10 skipped, it returns 12.
    const qsizetype step = found ? found - from + 1 : left;
    next_ += step;
    position_ += step;
    if (found) return skipped + step - 1;
    skipped += step;
  }
}

QByteArray ByteReader::Read(qint64 count) {
  QByteArray bytes;
  while (bytes.size() < count) {
    if (next_ == piece_.size() && !Fetch()) break;
    const qint64 step = std::min<qint64>(count - bytes.size(), piece_.size() - next_);
    bytes.append(piece_.constData() + next_, step);
    next_ += step;
    position_ += step;
  }
  return bytes;
}

}  // namespace pellamy
