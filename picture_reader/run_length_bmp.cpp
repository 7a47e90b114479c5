#include "picture_reader/run_length_bmp.h"

#include <algorithm>

#include "picture_reader/pixel_chunk.h"

namespace pellamy {
namespace {

enum Escape : std::uint8_t { kEndOfLine = 0, kEndOfPicture = 1, kJump = 2 };

// Codes read between looks for a stop request, however few rows they end:
// a file of runs that never end their row must not keep a stop waiting.
constexpr int kCodesBetweenChecks = 1 << 16;

// The encoded bytes, read one by one or in stretches; nothing past the end.
class ByteStream {
 public:
  ByteStream(std::string_view file, std::int64_t start)
      : data_(file.substr(std::min(start, std::ssize(file)))) {}

  std::optional<std::uint8_t> Next() {
    if (at_ >= std::ssize(data_)) return std::nullopt;
    return std::uint8_t(data_[at_++]);
  }
  std::optional<std::string_view> Take(std::int64_t bytes) {
    if (std::ssize(data_) - at_ < bytes) return std::nullopt;
    at_ += bytes;
    return data_.substr(at_ - bytes, bytes);
  }

 private:
  const std::string_view data_;
  std::int64_t at_ = 0;
};

// The index of a run's i-th pixel: a byte at 8 bits a pixel, the high
// then the low half of it at 4.
std::uint8_t IndexAt(std::uint8_t packed, int i, bool fourBits) {
  if (!fourBits) return packed;
  return i % 2 == 0 ? packed >> 4 : packed & 0x0F;
}

// Hands pixels to the reducer along the encoding's rows, filling what the
// encoding skips with the first colour. Its position may run past a row's
// end, where pixels are dropped, and past the last row, where it is done.
class RowWriter {
 public:
  RowWriter(const BmpLayout& layout, BoxReducer& reducer, RowProgress& progress)
      : colours_(layout.colours),
        width_(layout.size.width),
        height_(layout.size.height),
        reducer_(reducer),
        progress_(progress) {}

  bool Done() const { return y_ >= height_ || failure_; }
  std::optional<LoadFailure> Failure() const { return failure_; }

  // count pixels, the i-th naming colour indexOf(i).
  template <typename IndexOf>
  void Put(int count, IndexOf indexOf) {
    const int landed = int(std::clamp<std::int64_t>(width_ - x_, 0, count));
    PixelChunk colours;
    for (int i = 0; i < landed; ++i) {
      const int index = indexOf(i);
      if (index >= std::ssize(colours_)) {
        failure_ = LoadFailure::kDamaged;
        return;
      }
      colours[i] = colours_[index];
    }
    reducer_.Add(colours.data(), landed);
    x_ += count;
  }

  void NextLine() {
    SkipTo(width_);
    reducer_.EndRow();
    x_ = 0;
    ++y_;
    if (!progress_.Continue(y_)) failure_ = LoadFailure::kStopped;
  }

  void Jump(int right, int down) {
    const std::int64_t target = x_ + right;
    if (down > 0) {
      NextLine();
      SkipRows(down - 1);
    }
    if (!Done()) SkipTo(target);
  }

  void EndPicture() {
    if (Done()) return;
    NextLine();
    SkipRows(height_ - y_);
  }

 private:
  // Fills whole rows, up to the last, with the first colour, however many.
  void SkipRows(int rows) {
    const int skipped = std::min(rows, height_ - y_);
    if (Done() || skipped <= 0) return;
    reducer_.AddRows(colours_.front(), skipped);
    y_ += skipped;
    if (!progress_.Continue(y_)) failure_ = LoadFailure::kStopped;
  }

  // Fills the row up to x (or its end) with the first colour.
  void SkipTo(std::int64_t x) {
    const std::int64_t end = std::min<std::int64_t>(x, width_);
    if (end > x_) reducer_.AddRun(colours_.front(), int(end - x_));
    x_ = std::max(x_, x);
  }

  const std::vector<Rgb> colours_;
  const int width_;
  const int height_;
  BoxReducer& reducer_;
  RowProgress& progress_;
  std::optional<LoadFailure> failure_;
  std::int64_t x_ = 0;  // jumps and runs can add up past any row
  int y_ = 0;
};

class RunLengthDecoder {
 public:
  RunLengthDecoder(std::string_view file, const BmpLayout& layout, RowWriter& out)
      : in_(file, layout.pixelsStart), fourBits_(layout.bitsPerPixel == 4), out_(out) {}

  std::optional<LoadFailure> Decode(RowProgress& progress) {
    for (std::int64_t codes = 1; !out_.Done(); ++codes) {
      if (codes % kCodesBetweenChecks == 0 && progress.StopRequested()) {
        return LoadFailure::kStopped;
      }
      if (!DecodeCode()) return LoadFailure::kDamaged;
    }
    return out_.Failure();
  }

 private:
  // One code: a run, or an escape. False when the data ends within it.
  bool DecodeCode() {
    const std::optional<std::uint8_t> count = in_.Next();
    const std::optional<std::uint8_t> value = in_.Next();
    if (!count || !value) return false;
    if (*count > 0) {
      out_.Put(*count, [&](int i) { return IndexAt(*value, i, fourBits_); });
    } else if (*value == kEndOfLine) {
      out_.NextLine();
    } else if (*value == kEndOfPicture) {
      out_.EndPicture();
    } else if (*value == kJump) {
      return DecodeJump();
    } else {
      return CopyPixels(*value);
    }
    return true;
  }

  bool DecodeJump() {
    const std::optional<std::uint8_t> right = in_.Next();
    const std::optional<std::uint8_t> down = in_.Next();
    if (!right || !down) return false;
    out_.Jump(*right, *down);
    return true;
  }

  // Absolute mode: count pixels given one by one, padded to a whole
  // number of 16-bit words.
  bool CopyPixels(int count) {
    const std::int64_t bytes = fourBits_ ? (count + 1) / 2 : count;
    const std::optional<std::string_view> pixels = in_.Take(bytes + bytes % 2);
    if (!pixels) return false;
    out_.Put(count, [&](int i) {
      return IndexAt(std::uint8_t((*pixels)[fourBits_ ? i / 2 : i]), i, fourBits_);
    });
    return true;
  }

  ByteStream in_;
  const bool fourBits_;
  RowWriter& out_;
};

}  // namespace

std::optional<LoadFailure> DecodeRunLengthBmp(std::string_view file, const BmpLayout& layout,
                                              BoxReducer& reducer, RowProgress& progress) {
  RowWriter out(layout, reducer, progress);
  return RunLengthDecoder(file, layout, out).Decode(progress);
}

}  // namespace pellamy
