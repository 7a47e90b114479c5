#pragma once

#include <QByteArray>
#include <QIODevice>
#include <optional>

namespace pellamy {

// Reads a device from its current position one byte at a time, fetching
// it in large pieces: a walk over a whole file costs a handful of system
// calls per megabyte, however the walk steps through it.
class ByteReader {
 public:
  explicit ByteReader(QIODevice& device) : device_(device), position_(device.pos()) {}

  // The next byte, or nothing at the end of the device.
  std::optional<uchar> Next() {
    if (next_ == piece_.size() && !Fetch()) return std::nullopt;
    ++position_;
    return uchar(piece_[next_++]);
  }

  // Steps over count bytes; false when the device ends first.
  bool Skip(qint64 count);

  // Steps past the next byte equal to wanted, and says how many other bytes
  // came before it; nothing when the device ends first. Fast over long
  // stretches, such as a JPEG's picture data between its markers.
  std::optional<qint64> SkipPast(uchar wanted);

  // Up to count bytes; fewer at the end of the device.
  QByteArray Read(qint64 count);

  // How far into the device the next byte lies.
  qint64 Position() const { return position_; }

 private:
  bool Fetch();

  QIODevice& device_;
  QByteArray piece_;
  qsizetype next_ = 0;
  qint64 position_;
};

}  // namespace pellamy
