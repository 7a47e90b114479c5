#include "platform/picture_loader.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QtNumeric>
#include <limits>

#include "platform/bmp_layout.h"
#include "platform/colour_table_check.h"
#include "platform/jpeg_decoder_warnings.h"
#include "platform/jpeg_structure.h"
#include "platform/picture_limits.h"
#include "platform/reduced_decoding.h"
#include "platform/regular_file.h"
#include "platform/run_length_bmp.h"

namespace pellamy {
namespace {

PictureLoad Refused(LoadFailure failure) { return {QImage(), failure}; }

// Qt's own guard against huge allocations, set just above the largest
// picture the limits allow at four bytes a pixel.
void LimitDecoderAllocations() {
  static const bool limited = [] {
    QImageReader::setAllocationLimit(int(kMaxPicturePixels * 4 / (1024 * 1024)) + 1);
    return true;
  }();
  Q_UNUSED(limited);
}

// A picture turned a quarter turn by its EXIF orientation is stored with
// its width and height swapped.
QSize AsStored(QSize upright, QImageIOHandler::Transformations transformation) {
  return transformation.testFlag(QImageIOHandler::TransformationRotate90) ? upright.transposed()
                                                                          : upright;
}

// What the board and the previews need, and no more, each way: they
// stretch the picture to their own shape anyway. Smooth scaling first
// converts a picture to 32 bits a pixel, so a picture with fewer is
// sampled down to four times the needed size first (keeping the detail
// the smoothing needs), and one with unpremultiplied alpha is converted
// where it lies.
QImage Reduced(QImage picture, QSize neededSize) {
  const QSize reduced = picture.size().boundedTo(neededSize.expandedTo(QSize(1, 1)));
  if (reduced == picture.size()) return picture;
  if (picture.format() == QImage::Format_ARGB32) {
    picture.convertTo(QImage::Format_ARGB32_Premultiplied);
  } else if (picture.depth() < 32) {
    const QSize sampled = picture.size().boundedTo(reduced * 4);
    if (sampled != picture.size()) picture = picture.scaled(sampled);  // nearest pixels
  }
  return picture.scaled(reduced, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Refuses a picture whose size or layout says it cannot be a puzzle picture;
// the size from its header goes first, so a damaged file that claims to be
// huge is told it is too large.
std::optional<LoadFailure> Refusal(QSize size, std::optional<LoadFailure> layoutRefusal,
                                   qint64 decodedBytes) {
  if (size.isEmpty()) return LoadFailure::kDamaged;
  if (const auto refusal = SizeRefusal(size)) return refusal;
  if (layoutRefusal) return layoutRefusal;
  if (decodedBytes > kMaxDecodedBytes) return LoadFailure::kTooLarge;
  return std::nullopt;
}

// Decoded at the reduced size the JPEG decoder can produce while it
// decodes. The decoder holds the file's picture bytes, and a multi-scan
// file also the whole picture's coefficients.
PictureLoad DecodeJpeg(QIODevice& file, QSize neededSize) {
  const JpegStructure structure = ReadJpegStructure(file);
  const qint64 heldBytes = structure.length + structure.coefficientBytes;
  if (const auto refusal = Refusal(structure.size, structure.refusal, heldBytes)) {
    return Refused(*refusal);
  }
  // Handed over whole: from a file Qt feeds the decoder 4 KiB at a time,
  // too little for its fast path, and decoding takes a tenth longer.
  QBuffer jpeg;
  if (!file.seek(0)) return Refused(LoadFailure::kCannotOpen);
  jpeg.setData(file.read(structure.length));
  if (jpeg.size() != structure.length || !jpeg.open(QIODevice::ReadOnly)) {
    return Refused(LoadFailure::kCannotOpen);
  }
  const JpegDecoderWarnings warnings;
  QImageReader reader(&jpeg, "jpeg");
  reader.setAutoTransform(true);
  const QSize decoded =
      ReducedDecodeSize(structure.size, AsStored(neededSize, reader.transformation()));
  if (heldBytes + 4 * qint64{decoded.width()} * decoded.height() > kMaxDecodedBytes) {
    return Refused(LoadFailure::kTooLarge);
  }
  reader.setScaledSize(decoded);
  const QImage picture = reader.read();
  if (picture.isNull() || warnings.PictureDataLost()) return Refused(LoadFailure::kDamaged);
  return {Reduced(picture, neededSize), std::nullopt};
}

// Bytes of the picture as the decoder writes it: 32 bits a pixel for
// true colour, a byte for 4 and 8 bits, a bit for 1, rows padded to four
// bytes; the most a qint64 holds for a header too vast for that.
qint64 BmpDecodedBytes(const BmpLayout& layout) {
  const qint64 width = layout.size.width();
  const int bits = layout.bitsPerPixel > 8 ? 32 : layout.bitsPerPixel == 1 ? 1 : 8;
  qint64 bytes = 0;
  if (qMulOverflow((width * bits + 31) / 32 * 4, qint64{layout.size.height()}, &bytes)) {
    return std::numeric_limits<qint64>::max();
  }
  return bytes;
}

// Decoded whole, by Qt or (run-length encoded) here, then reduced.
PictureLoad DecodeBmp(QIODevice& file, QSize neededSize) {
  const BmpLayout layout = ReadBmpLayout(file);
  if (const auto refusal = Refusal(layout.size, layout.refusal, BmpDecodedBytes(layout))) {
    return Refused(*refusal);
  }
  QImage picture;
  if (layout.IsRunLength()) {
    picture = DecodeRunLengthBmp(file, layout);
  } else if (file.seek(0)) {
    picture = QImageReader(&file, "bmp").read();
  }
  if (picture.isNull() || NamesColoursPastItsTable(picture)) return Refused(LoadFailure::kDamaged);
  return {Reduced(std::move(picture), neededSize), std::nullopt};
}

// Only the two formats the open-file dialog offers are decoded, told
// apart by their first bytes; no other decoder ever sees the file.
PictureLoad Decode(QIODevice& file, QSize neededSize) {
  LimitDecoderAllocations();
  const QByteArray start = file.peek(2);
  if (start == "\xFF\xD8") return DecodeJpeg(file, neededSize);
  if (start == "BM") return DecodeBmp(file, neededSize);
  return Refused(LoadFailure::kNotAPicture);
}

}  // namespace

PictureLoad DecodePicture(const QByteArray& file, QSize neededSize) {
  QBuffer buffer;
  buffer.setData(file);
  buffer.open(QIODevice::ReadOnly);
  return Decode(buffer, neededSize);
}

PictureLoad LoadPicture(const QString& path, QSize neededSize) {
  QFile file;
  if (const auto refusal = OpenRegularFile(path, file)) return Refused(*refusal);
  if (file.size() == 0) return Refused(LoadFailure::kEmpty);
  if (file.size() > kMaxPictureFileBytes) return Refused(LoadFailure::kTooLarge);
  const PictureLoad load = Decode(file, neededSize);
  if (file.error() != QFileDevice::NoError) return Refused(LoadFailure::kCannotOpen);
  return load;
}

}  // namespace pellamy
