#include "picture_reader/run_length_bmp.h"

#include "platform/byte_reader.h"

namespace pellamy {
namespace {

enum Escape : uchar { kEndOfLine = 0, kEndOfPicture = 1, kJump = 2 };

// Puts pixels into the picture along the encoding's rows, the first row at
// the bottom (or at the top for a top-down file). Pixels past the end of
// a row are dropped, as are rows past the last.
class PixelWriter {
 public:
  PixelWriter(QImage& picture, bool topDown)
      : bits_(picture.bits()),
        bytesPerLine_(picture.bytesPerLine()),
        width_(picture.width()),
        height_(picture.height()),
        topDown_(topDown) {}

  bool Done() const { return y_ >= height_; }
  void NextLine() {
    x_ = 0;
    ++y_;
  }
  void Move(qint64 right, qint64 down) {
    x_ += right;
    y_ += down;
  }
  void Put(uchar index) {
    if (x_ < width_ && !Done())
      bits_[(topDown_ ? y_ : height_ - 1 - y_) * bytesPerLine_ + x_] = index;
    ++x_;
  }

 private:
  uchar* const bits_;
  const qint64 bytesPerLine_;
  const qint64 width_;
  const qint64 height_;
  const bool topDown_;
  qint64 x_ = 0;  // jumps can add up past any row
  qint64 y_ = 0;
};

// The index of a run's i-th pixel: a byte at 8 bits a pixel, the high
// then the low half of it at 4.
uchar IndexAt(uchar packed, int i, bool fourBits) {
  if (!fourBits) return packed;
  return i % 2 == 0 ? packed >> 4 : packed & 0x0F;
}

// A run in absolute mode: count pixels given one by one, padded to a
// whole number of 16-bit words.
bool CopyPixels(ByteReader& in, int count, bool fourBits, PixelWriter& out) {
  qint64 bytes = fourBits ? (count + 1) / 2 : count;
  const QByteArray pixels = in.Read(bytes + bytes % 2);
  if (pixels.size() < bytes + bytes % 2) return false;
  for (int i = 0; i < count; ++i) {
    out.Put(IndexAt(uchar(pixels[fourBits ? i / 2 : i]), i, fourBits));
  }
  return true;
}

bool Decode(ByteReader& in, bool fourBits, PixelWriter& out) {
  while (!out.Done()) {
    const std::optional<uchar> count = in.Next();
    const std::optional<uchar> value = in.Next();
    if (!count || !value) return false;
    if (*count > 0) {
      for (int i = 0; i < *count; ++i) out.Put(IndexAt(*value, i, fourBits));
    } else if (*value == kEndOfLine) {
      out.NextLine();
    } else if (*value == kEndOfPicture) {
      return true;
    } else if (*value == kJump) {
      const std::optional<uchar> right = in.Next();
      const std::optional<uchar> down = in.Next();
      if (!right || !down) return false;
      out.Move(*right, *down);
    } else if (!CopyPixels(in, *value, fourBits, out)) {
      return false;
    }
  }
  return true;
}

}  // namespace

QImage DecodeRunLengthBmp(QIODevice& file, const BmpLayout& layout) {
  QImage picture(layout.size, QImage::Format_Indexed8);
  if (picture.isNull() || !file.seek(layout.pixelsStart)) return {};
  picture.setColorTable(layout.colours);
  picture.fill(0);
  ByteReader in(file);
  PixelWriter out(picture, layout.topDown);
  if (!Decode(in, layout.bitsPerPixel == 4, out)) return {};
  return picture;
}

}  // namespace pellamy
