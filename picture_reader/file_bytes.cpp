#include "picture_reader/file_bytes.h"

#include <sys/mman.h>

#include <utility>

namespace pellamy {
namespace {

// Below this, huge pages would save nothing worth a system call.
constexpr qint64 kHugePageWorthwhileBytes = 4 << 20;

}  // namespace

FileBytes::FileBytes(qint64 size) {
  if (size <= 0) return;
  void* block = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (block == MAP_FAILED) return;
  if (size >= kHugePageWorthwhileBytes) madvise(block, size, MADV_HUGEPAGE);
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
  if (data_) munmap(data_, size_);
  data_ = nullptr;
  size_ = 0;
}

}  // namespace pellamy
