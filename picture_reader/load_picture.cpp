#include "picture_reader/load_picture.h"

#include <algorithm>

#include "picture_reader/bmp_decoder.h"
#include "picture_reader/bmp_layout.h"
#include "picture_reader/exif_orientation.h"
#include "picture_reader/jpeg_decoder.h"
#include "picture_reader/jpeg_decoding_cost.h"
#include "picture_reader/jpeg_structure.h"
#include "picture_reader/picture_file.h"
#include "picture_reader/picture_limits.h"

namespace pellamy {
namespace {

// Reading the file from a disk is quick next to decoding it.
constexpr double kReadingShare = 0.1;

// What the board and the previews need, and no more, each way: they
// stretch the picture to their own shape anyway. Both decoders hand over
// 32 bits a pixel; smooth scaling would convert one with unpremultiplied
// alpha to a copy, so it is converted where it lies.
QImage Reduced(QImage picture, QSize neededSize) {
  const QSize reduced = picture.size().boundedTo(neededSize.expandedTo(QSize(1, 1)));
  if (reduced == picture.size()) return picture;
  if (picture.format() == QImage::Format_ARGB32) {
    picture.convertTo(QImage::Format_ARGB32_Premultiplied);
  }
  return picture.scaled(reduced, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

PictureLoad ReducedLoad(PictureLoad load, QSize neededSize) {
  if (!load.failure) load.picture = Reduced(std::move(load.picture), neededSize);
  return load;
}

// Refuses a picture whose size or layout says it cannot be a puzzle picture;
// the size from its header goes first, so a picture too small to cut is
// told so whatever else is wrong with it.
std::optional<LoadFailure> Refusal(QSize size, std::optional<LoadFailure> layoutRefusal) {
  if (size.isEmpty()) return LoadFailure::kDamaged;
  if (const auto refusal = SizeRefusal(size)) return refusal;
  return layoutRefusal;
}

// What the budget leaves for libjpeg, its coefficients above all, once the
// file, the decode's rows and reduced picture, and that picture's upright
// copy are counted.
qint64 LibjpegAllowance(QByteArrayView file, QSize fileSize, const JpegReduction& reduction) {
  return kMaxLoadBytes - file.size() - 2 * JpegDecodingBytes(fileSize, reduction);
}

// Decoded reduced, as libjpeg scales it and then in boxes, row by row. The
// game holds the file, a few rows, the reduced picture and its upright copy
// and, for a file of several scans, the whole picture's coefficients, which
// libjpeg keeps to what the rest leaves of the budget.
PictureLoad LoadJpeg(QByteArrayView file, QSize neededSize, LoadControl& control) {
  const JpegStructure structure = ReadJpegStructure(file);
  if (const auto refusal = Refusal(structure.size, structure.refusal)) {
    return PictureLoad::Refused(*refusal);
  }
  const int orientation = ExifOrientation(structure.exif);
  const JpegReduction reduction = JpegReductionFor(
      structure.size, IsStoredOnItsSide(orientation) ? neededSize.transposed() : neededSize);
  if (JpegDecodingCost(structure, reduction) > kMaxDecodingCost) {
    return PictureLoad::Refused(LoadFailure::kTooComplex);
  }
  const qint64 allowance = LibjpegAllowance(file, structure.size, reduction);
  if (structure.coefficientBytes > allowance) return PictureLoad::Refused(LoadFailure::kTooComplex);
  PictureLoad load = DecodeJpeg(file, structure, reduction, allowance, control);
  if (!load.failure) load.picture = Upright(load.picture, orientation);
  return ReducedLoad(std::move(load), neededSize);
}

// A BMP whose decode would take more work or memory than the limits is too
// large, whatever else is wrong with it.
bool TooLarge(QByteArrayView file, const BmpLayout& layout, QSize neededSize) {
  return !layout.size.isEmpty() &&
         (BmpDecodingCost(layout, file.size()) > kMaxDecodingCost ||
          file.size() + BmpDecodingBytes(layout, neededSize) > kMaxLoadBytes);
}

// Decoded by rows, reduced as it goes; the game holds the file and a few
// rows besides.
PictureLoad LoadBmp(QByteArrayView file, QSize neededSize, LoadControl& control) {
  const BmpLayout layout = ReadBmpLayout(file);
  const auto layoutRefusal =
      TooLarge(file, layout, neededSize) ? LoadFailure::kTooLarge : layout.refusal;
  if (const auto refusal = Refusal(layout.size, layoutRefusal)) {
    return PictureLoad::Refused(*refusal);
  }
  return ReducedLoad(DecodeBmp(file, layout, neededSize, control), neededSize);
}

// Only the two formats the open-file dialog offers are decoded, told
// apart by their first bytes; no other decoder ever sees the file.
PictureLoad Decode(QByteArrayView file, QSize neededSize, LoadControl& control) {
  if (file.startsWith("\xFF\xD8")) return LoadJpeg(file, neededSize, control);
  if (file.startsWith("BM")) return LoadBmp(file, neededSize, control);
  return PictureLoad::Refused(LoadFailure::kNotAPicture);
}

}  // namespace

PictureLoad DecodePicture(QByteArrayView file, QSize neededSize, LoadControl& control) {
  control.StartPart(1);
  return Decode(file, neededSize, control);
}

PictureLoad LoadPicture(const QString& path, QSize neededSize, LoadControl& control) {
  PictureFile file(path);
  if (const auto failure = file.OpenFailure()) return PictureLoad::Refused(*failure);
  if (file.Size() == 0) return PictureLoad::Refused(LoadFailure::kEmpty);
  if (file.Size() > kMaxPictureFileBytes) return PictureLoad::Refused(LoadFailure::kTooLarge);
  control.StartPart(kReadingShare);
  FileBytes bytes;
  if (const auto failure = file.ReadAll(bytes, control)) return PictureLoad::Refused(*failure);
  control.StartPart(1 - kReadingShare);
  return Decode(bytes.View(), neededSize, control);
}

}  // namespace pellamy
