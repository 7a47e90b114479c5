#pragma once

#include <QByteArrayView>
#include <QtGlobal>

namespace pellamy {

// Room for a whole file's bytes, given back when it goes. A large file's
// block is a mapping of its own, asked to be backed by huge pages (a fresh
// block of hundreds of megabytes otherwise costs more in page faults than
// reading into it does), and that advice goes with the mapping; a smaller
// one comes from the C library's heap, with no advice.
class FileBytes {
 public:
  FileBytes() = default;
  // size bytes, not yet written; none when the system has not that much.
  explicit FileBytes(qint64 size);
  ~FileBytes();
  FileBytes(FileBytes&& other) noexcept;
  FileBytes& operator=(FileBytes&& other) noexcept;

  bool IsEmpty() const { return size_ == 0; }
  qint64 Size() const { return size_; }
  char* Data() { return data_; }
  QByteArrayView View() const { return {data_, size_}; }

 private:
  void Release();

  char* data_ = nullptr;
  qint64 size_ = 0;
};

}  // namespace pellamy
