/*
 * Owns one file descriptor, movable but not copyable, and closes it on destruction or Reset.
 */
#pragma once

#include <unistd.h>

#include <utility>

namespace pellamy {

// An open descriptor, closed when this goes; -1 holds none.
class UniqueDescriptor {
 public:
  UniqueDescriptor() = default;
  explicit UniqueDescriptor(int descriptor) : descriptor_(descriptor) {}
  ~UniqueDescriptor() { Reset(); }
  UniqueDescriptor(UniqueDescriptor&& other) noexcept : descriptor_(other.Release()) {}
  UniqueDescriptor& operator=(UniqueDescriptor&& other) noexcept {
    if (this != &other) Reset(other.Release());
    return *this;
  }

  bool IsOpen() const { return descriptor_ >= 0; }
  int Get() const { return descriptor_; }
  // The caller takes over the descriptor and must close it; this is left holding -1.
  int Release() { return std::exchange(descriptor_, -1); }
  // Closes any descriptor held before taking the new one; with no argument it only closes.
  void Reset(int descriptor = -1) {
    if (descriptor_ >= 0) close(descriptor_);
    descriptor_ = descriptor;
  }

 private:
  int descriptor_ = -1;
};

}  // namespace pellamy
