/*
 * Makes a memory file of fixed size for a decoder to write into. Picture then seals it against
 * writes and maps it read-only under a QImage. The QImage's cleanup function unmaps it, through a
 * Mapping that carries the address and length munmap needs.
 */
#include "picture_loading/pixel_buffer.h"

#include <fcntl.h>
#include <sys/mman.h>

#include "picture_reader/rgb.h"

namespace pellamy {
namespace {

struct Mapping {
  void* address;
  std::size_t bytes;
};

void Unmap(void* mapping) {
  const auto* unmapped = static_cast<Mapping*>(mapping);
  munmap(unmapped->address, unmapped->bytes);
  delete unmapped;
}

// An empty size never fits, and a row-bytes times height product that overflows counts as not
// fitting.
bool Fits(PictureSize size, std::int64_t bytes) {
  if (size.IsEmpty()) return false;
  std::int64_t needed = 0;
  return !__builtin_mul_overflow(std::int64_t{size.width} * std::int64_t{sizeof(Rgb)},
                                 std::int64_t{size.height}, &needed) &&
         needed <= bytes;
}

}  // namespace

PixelBuffer::PixelBuffer(std::int64_t bytes) {
  // Sealing must be allowed when the file is made. On any failure here memory_ stays closed,
  // bytes_ stays 0 and IsValid is false.
  UniqueDescriptor memory(memfd_create("pellamy-pixels", MFD_CLOEXEC | MFD_ALLOW_SEALING));
  if (!memory.IsOpen() || ftruncate(memory.Get(), bytes) != 0 ||
      fcntl(memory.Get(), F_ADD_SEALS, F_SEAL_GROW | F_SEAL_SHRINK) != 0) {
    return;
  }
  memory_ = std::move(memory);
  bytes_ = bytes;
}

QImage PixelBuffer::Picture(PictureSize size, bool hasAlpha) {
  // F_SEAL_WRITE fails while a writable shared mapping exists, and F_SEAL_SEAL forbids further
  // seal changes, so the mapped pixels stay as they are.
  if (!IsValid() || !Fits(size, bytes_) ||
      fcntl(memory_.Get(), F_ADD_SEALS, F_SEAL_WRITE | F_SEAL_SEAL) != 0) {
    return {};
  }
  const std::size_t rowBytes = std::size_t(size.width) * sizeof(Rgb);
  const std::size_t pictureBytes = rowBytes * std::size_t(size.height);
  void* address = mmap(nullptr, pictureBytes, PROT_READ, MAP_SHARED, memory_.Get(), 0);
  if (address == MAP_FAILED) return {};
  return QImage(static_cast<const uchar*>(address), size.width, size.height, qsizetype(rowBytes),
                hasAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32, Unmap,
                new Mapping{address, pictureBytes});
}

}  // namespace pellamy
