#include "picture_reader/file_bytes.h"

#include <sys/mman.h>

#include <cstdlib>
#include <utility>

namespace pellamy {
namespace {

// Above this, a block of its own, backed by huge pages, costs far less in
// page faults than it takes to read into; below it, the C library's heap
// serves, and its memory, already in use, costs none. (The C library maps
// every block this large on its own anyway.)
constexpr std::int64_t kOwnMappingBytes = std::int64_t{32} << 20;

}  // namespace

FileBytes::FileBytes(std::int64_t size) {
  if (size <= 0) return;
  if (size < kOwnMappingBytes) {
    data_ = static_cast<char*>(std::malloc(size));
  } else {
    void* block = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED) return;
    madvise(block, size, MADV_HUGEPAGE);
    data_ = static_cast<char*>(block);
  }
  if (data_) size_ = size;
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

// How the block was made follows from its size.
void FileBytes::Release() {
  if (!data_) return;
  if (size_ < kOwnMappingBytes) {
    std::free(data_);
  } else {
    munmap(data_, size_);
  }
  data_ = nullptr;
  size_ = 0;
}

}  // namespace pellamy
