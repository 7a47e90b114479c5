#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace pellamy {

// Room for a whole file's bytes, given back when it goes: a mapping of its
// own, asked to be backed by huge pages (fresh memory otherwise costs more
// in page faults than reading into it does), and that advice goes with the
// mapping.
class FileBytes {
 public:
  FileBytes() = default;
  // size bytes, not yet written; none when the system has not that much.
  explicit FileBytes(std::int64_t size);
  ~FileBytes();
  FileBytes(FileBytes&& other) noexcept;
  FileBytes& operator=(FileBytes&& other) noexcept;

  bool IsEmpty() const { return size_ == 0; }
  std::int64_t Size() const { return size_; }
  char* Data() { return data_; }
  std::string_view View() const { return {data_, std::size_t(size_)}; }

 private:
  void Release();

  char* data_ = nullptr;
  std::int64_t size_ = 0;
};

}  // namespace pellamy
