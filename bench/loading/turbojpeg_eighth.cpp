#include "bench/loading/turbojpeg_eighth.h"

#include <turbojpeg.h>

#include <fstream>
#include <memory>
#include <utility>

namespace pellamy::bench {
namespace {

constexpr tjscalingfactor kOneEighth{1, 8};
constexpr int kPixelFormat = TJPF_BGRX;  // QImage::Format_RGB32's bytes

// Buffers are left uninitialised, as a QImage's pixels are before a
// decoder writes them, so that neither side pays for clearing memory.
std::unique_ptr<unsigned char[]> Uninitialised(std::size_t size) {
  return std::make_unique_for_overwrite<unsigned char[]>(size);
}

struct FileBytes {
  std::unique_ptr<unsigned char[]> data;
  std::size_t size = 0;
};

// The whole file in one read, which is how tjDecompress2 takes it.
FileBytes ReadWhole(const char* path) {
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (!file) return {};
  const auto size = std::size_t(file.tellg());
  FileBytes bytes{Uninitialised(size), size};
  file.seekg(0);
  file.read(reinterpret_cast<char*>(bytes.data.get()), std::streamsize(bytes.size));
  return file ? std::move(bytes) : FileBytes();
}

struct HandleCloser {
  void operator()(void* handle) const { tjDestroy(handle); }
};

}  // namespace

bool DecodeEighthWithTurboJpeg(const char* path) {
  const FileBytes jpeg = ReadWhole(path);
  if (jpeg.size == 0) return false;
  const std::unique_ptr<void, HandleCloser> decoder(tjInitDecompress());
  int width = 0, height = 0, subsampling = 0, colourspace = 0;
  if (!decoder || tjDecompressHeader3(decoder.get(), jpeg.data.get(), jpeg.size, &width, &height,
                                      &subsampling, &colourspace) != 0) {
    return false;
  }
  width = TJSCALED(width, kOneEighth);
  height = TJSCALED(height, kOneEighth);
  const auto pixels = Uninitialised(std::size_t(width) * height * tjPixelSize[kPixelFormat]);
  return tjDecompress2(decoder.get(), jpeg.data.get(), jpeg.size, pixels.get(), width, 0, height,
                       kPixelFormat, 0) == 0;
}

}  // namespace pellamy::bench
