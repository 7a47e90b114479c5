#include "tests/support/bmp_bytes.h"
#include "tests/support/endian_words.h"
#include "tests/support/jpeg_bytes.h"
#include "tests/support/picked_files.h"
#include "tests/support/picture_fixtures.h"

namespace pellamy::test_support {
namespace {

QByteArray CutInHalf(const QByteArray& file) { return file.left(file.size() / 2); }

// The JPEG with its frame header's marker changed, and its precision if
// given: the same picture data in a coding process it does not follow.
QByteArray WithFrame(QByteArray jpeg, uchar marker, int precision = 8) {
  const qsizetype frame = jpeg.indexOf("\xFF\xC0");
  jpeg[frame + 1] = char(marker);
  jpeg[frame + 4] = char(precision);
  return jpeg;
}

// Start of image, a frame header claiming the size with three components,
// a scan header, end of image: enough for a decoder to read the size.
QByteArray JpegHeaderOnly(QSize claimed) {
  return "\xFF\xD8" + FrameHeader(0xC0, claimed, true) + ScanHeader(true) + "\xFF\xD9";
}

// The JPEG with the size in its frame header overwritten: its picture
// data holds far fewer blocks than the size needs.
QByteArray WithClaimedSize(QByteArray jpeg, QSize claimed) {
  const qsizetype frame = jpeg.indexOf("\xFF\xC0");
  return jpeg.replace(frame + 5, 4, Big16(claimed.height()) + Big16(claimed.width()));
}

// A progressive JPEG of 4:2:0 colour whose one scan codes every DC
// coefficient, and nothing more, as a zero in one bit: the least picture
// data a decoder must hold all the picture's coefficients for.
QByteArray ProgressiveDcOnly(QSize size) {
  const QByteArray oneCode = QByteArray(1, 0) + char(1) + QByteArray(15, 0) + QByteArray(1, 0);
  const qint64 blocks = qint64{(size.width() + 15) / 16} * ((size.height() + 15) / 16) * 6;
  return "\xFF\xD8" + FrameHeader(0xC2, size, true) + Segment(0xC4, oneCode) +
         ScanHeader(true, 0, 0) + QByteArray((blocks + 7) / 8, '\0') + "\xFF\xD9";
}

// The BMP with a word of its headers overwritten.
QByteArray WithWord(QByteArray bmp, qsizetype at, quint32 value) {
  return bmp.replace(at, 4, Little32(value));
}

// The BMP with its colour table cut to its first colours, while its
// pixels still name the others.
QByteArray WithShortColourTable(const QByteArray& bmp, int colours) {
  return WithWord(bmp, 46, colours);  // colours used
}

}  // namespace

std::vector<PickedFile> BadFiles() {
  const QImage picture = BlocksPicture(QSize(240, 360), 3, 3);
  const QByteArray jpeg = Encoded(picture, "jpeg");
  const QByteArray bmp = Encoded(picture, "bmp");
  const QByteArray withThumbnail =
      WithExif(jpeg, 1, Encoded(BlocksPicture(QSize(60, 90), 2, 2), "jpeg"));
  using enum LoadFailure;
  return {
      {"missing file", "gone.jpg", Nothing(), kCannotOpen},
      {"empty file", "empty.jpg", Bytes(QByteArray()), kEmpty},
      {"PNG named .jpg", "really-a-png.jpg", Bytes(Encoded(picture, "png")), kNotAPicture},
      {"garbage", "notes.jpg", Bytes(QByteArray("Shopping list: rice, tea, eggs.\n").repeated(20)),
       kNotAPicture},
      {"JPEG cut off halfway", "cut.jpg", Bytes(CutInHalf(jpeg)), kDamaged},
      {"12-bit JPEG", "12-bit.jpg", Bytes(WithFrame(jpeg, 0xC1, 12)), kDamaged},
      {"lossless JPEG", "lossless.jpg", Bytes(WithFrame(jpeg, 0xC3)), kDamaged},
      {"hierarchical JPEG", "hierarchical.jpg", Bytes(WithFrame(jpeg, 0xC5)), kDamaged},
      {"JPEG with a thumbnail, cut off", "cut-thumbnail.jpg",
       Bytes(withThumbnail.left(withThumbnail.size() - jpeg.size() / 2)), kDamaged},
      {"BMP cut off halfway", "cut.bmp", Bytes(CutInHalf(bmp)), kDamaged},
      {"BMP with a broken header", "broken.bmp", Bytes(WithWord(bmp, 14, 0x7F7F)),  // header size
       kDamaged},
      {"1 x 1 picture", "dot.jpg", Bytes(Encoded(BlocksPicture(QSize(1, 1), 1, 1), "jpeg")),
       kTooSmall},
      {"JPEG header claiming 30000 x 30000", "huge.jpg", Bytes(JpegHeaderOnly(QSize(30000, 30000))),
       kDamaged},
      {"progressive 16000 x 16000 JPEG, its coefficients 768 MB", "deep-coefficients.jpg",
       Bytes(ProgressiveDcOnly(QSize(16000, 16000))), kTooComplex},
      {"small JPEG whose header claims 30000 x 30000", "lying.jpg",
       Bytes(WithClaimedSize(Encoded(picture, "jpeg"), QSize(30000, 30000))), kDamaged},
      {"BMP header claiming 9000 x 9000, and no pixels", "huge.bmp",
       Bytes(BmpFile(WindowsHeader(9000, 9000, 24), {}, {})), kDamaged},
      {"8-bit BMP naming colours past its table", "short-table.bmp",
       Bytes(WithShortColourTable(Encoded(WithFullPalette(picture), "bmp"), 2)), kDamaged},
      {"big 8-bit BMP naming colours past its table", "short-table-big.bmp",
       Bytes(WithShortColourTable(
           Encoded(WithFullPalette(BlocksPicture(QSize(1200, 1800), 3, 3)), "bmp"), 2)),
       kDamaged},
      {"1-bit BMP naming a colour past its table", "short-table-mono.bmp",
       Bytes(WithShortColourTable(Encoded(picture.convertToFormat(QImage::Format_Mono), "bmp"), 1)),
       kDamaged},
  };
}

}  // namespace pellamy::test_support
