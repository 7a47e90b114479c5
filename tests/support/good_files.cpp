/*
 * Lists files that should load, each as a PickedFile with a label, a file name, its bytes, no
 * expected failure and the picture it should show. Most are small block pictures written by Qt's
 * encoders or by EncodeJpeg with one setting changed; a few reuse one JPEG under another name or
 * with bytes added.
 */
#include "tests/support/jpeg_bytes.h"
#include "tests/support/jpeg_encoding.h"
#include "tests/support/picked_files.h"
#include "tests/support/picture_fixtures.h"

namespace pellamy::test_support {

std::vector<PickedFile> GoodFiles() {
  const QImage upright = BlocksPicture(QSize(60, 90), 2, 2);
  const QImage grey = upright.convertToFormat(QImage::Format_Grayscale8);
  // Stored on its side with EXIF orientation 6, yet expected upright, so loading must apply the
  // turn.
  const QImage onItsSide = upright.transformed(QTransform().rotate(-90));
  // A 3 × 3 picture cut into 3 × 3 blocks.
  const QImage smallest = BlocksPicture(QSize(3, 3), 3, 3);
  // Shared by entries that differ only in file name or trailing bytes.
  const QByteArray jpeg = Encoded(upright, "jpeg");
  // Empty, meaning no failure is expected; every entry here uses it.
  const std::optional<LoadFailure> loads;
  // The Chinese name holds a folder as well as the file, and the appended 5000 bytes follow the
  // end marker, so the expected picture is unchanged.
  return {
      {"baseline JPEG", "baseline.jpg", Bytes(jpeg), loads, upright},
      {"progressive JPEG", "progressive.jpg", Bytes(Encoded(upright, "jpeg", true)), loads,
       upright},
      {"greyscale JPEG", "grey.jpg", Bytes(Encoded(grey, "jpeg")), loads, grey},
      {"24-bit BMP", "colours.bmp", Bytes(Encoded(upright, "bmp")), loads, upright},
      {"8-bit BMP", "palette.bmp", Bytes(Encoded(WithFullPalette(upright), "bmp")), loads, upright},
      {"arithmetic-coded JPEG", "arithmetic.jpg", Bytes(EncodeJpeg(upright, {.arithmetic = true})),
       loads, upright},
      {"progressive arithmetic-coded JPEG", "arithmetic-progressive.jpg",
       Bytes(EncodeJpeg(upright, {.progressive = true, .arithmetic = true})), loads, upright},
      {"arithmetic-coded JPEG with restart markers", "arithmetic-restarts.jpg",
       Bytes(EncodeJpeg(upright, {.arithmetic = true, .restartRows = 1})), loads, upright},
      {"JPEG with restart markers", "restarts.jpg", Bytes(EncodeJpeg(upright, {.restartRows = 1})),
       loads, upright},
      {"full-resolution colour", "444.jpg", Bytes(EncodeJpeg(upright, {.lumaSampling = {1, 1}})),
       loads, upright},
      {"colour a quarter as wide", "411.jpg", Bytes(EncodeJpeg(upright, {.lumaSampling = {4, 1}})),
       loads, upright},
      {"colour half as high only", "440.jpg", Bytes(EncodeJpeg(upright, {.lumaSampling = {1, 2}})),
       loads, upright},
      {"CMYK JPEG", "cmyk.jpg",
       Bytes(EncodeJpeg(upright, {.colours = JpegEncoding::Colours::kCmyk})), loads, upright},
      {"YCCK JPEG", "ycck.jpg",
       Bytes(EncodeJpeg(upright, {.colours = JpegEncoding::Colours::kYcck})), loads, upright},
      {"phone photo on its side, EXIF says turn it", "phone.jpg",
       Bytes(WithExif(Encoded(onItsSide, "jpeg"), 6)), loads, upright},
      {"upper-case extension", "IMG_0001.JPG", Bytes(jpeg), loads, upright},
      {"Chinese names, spaces and dashes", "我的 图片-夹/第1张 照片-新.jpg", Bytes(jpeg), loads,
       upright},
      {"data appended after the JPEG's end", "motion.jpg", Bytes(jpeg + QByteArray(5000, 'v')),
       loads, upright},
      {"smallest puzzle, 3 x 3", "tiny.bmp", Bytes(Encoded(smallest, "bmp")), loads, smallest},
  };
}

}  // namespace pellamy::test_support
