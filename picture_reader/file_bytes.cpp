#include "picture_reader/file_bytes.h"

#include <sys/mman.h>

#include <utility>

namespace pellamy {

// Each picture is decoded in a fresh process, whose memory is all new: a
// block of its own, backed by huge pages, takes a few page faults where
// the C library's heap would take one for every 4 KiB.
FileBytes::FileBytes(std::int64_t size) {
  if (size <= 0) return;
  void* block =
      mmap(nullptr, std::size_t(size), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (block == MAP_FAILED) return;
  madvise(block, std::size_t(size), MADV_HUGEPAGE);
  data_ = static_cast<char*>(block);
  size_ = size;
}

FileBytes::~FileBytes() { Release(); }

FileBytes::FileBytes(FileBytes&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}

FileBytes& FileBytes::operator=(FileBytes&& other) noexcept {
  if (this != &other) {
    Release();
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
  }
  return *this;
}

void FileBytes::Release() {
  if (!data_) return;
  munmap(data_, std::size_t(size_));
  data_ = nullptr;
  size_ = 0;
}

}  // namespace pellamy
