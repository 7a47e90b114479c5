#include "platform/picture_loader.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include "platform/colour_table_check.h"
#include "platform/cut_short.h"
#include "platform/picture_limits.h"
#include "platform/reduced_decoding.h"

namespace pellamy {
namespace {

// Qt's own guard against huge allocations, set so that every picture within
// the pixel limit passes even at eight bytes a pixel (16 bits a channel):
// it only stops a file whose header lied about its size.
constexpr int kDecoderAllocationLimitMb = int(kMaxPicturePixels * 8 / (1024 * 1024)) + 1;

PictureLoad Refused(LoadFailure failure) { return {QImage(), failure}; }

// A picture turned a quarter turn by its EXIF orientation is stored with
// its width and height swapped.
QSize AsStored(QSize upright, QImageIOHandler::Transformations transformation) {
  return transformation.testFlag(QImageIOHandler::TransformationRotate90) ? upright.transposed()
                                                                          : upright;
}

// A decoder that cannot reduce while it decodes (only JPEG's can) hands
// over the whole picture, reduced here once it is known to be sound:
// Qt's reader would reduce it before anyone could look at its pixels.
QImage Reduced(const QImage& picture, QSize neededSize) {
  const QSize reduced = ReducedDecodeSize(picture.size(), neededSize);
  if (reduced == picture.size()) return picture;
  return picture.scaled(reduced, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Decodes the open file as it is read, so that no copy of the whole file
// is ever held in memory next to the picture.
PictureLoad Decode(QIODevice& file, QSize neededSize) {
  QImageReader reader(&file);
  reader.setDecideFormatFromContent(true);  // not from the file's name
  reader.setAutoTransform(true);
  QImageReader::setAllocationLimit(kDecoderAllocationLimitMb);
  if (!reader.canRead()) return Refused(LoadFailure::kNotAPicture);
  const QSize stored = reader.size();
  if (!stored.isValid()) return Refused(LoadFailure::kDamaged);
  if (const auto refusal = SizeRefusal(stored)) return Refused(*refusal);
  if (reader.supportsOption(QImageIOHandler::ScaledSize)) {
    reader.setScaledSize(ReducedDecodeSize(stored, AsStored(neededSize, reader.transformation())));
  }
  const QImage picture = reader.read();
  if (picture.isNull() || IsCutShort(file) || NamesColoursPastItsTable(picture)) {
    return Refused(LoadFailure::kDamaged);
  }
  return {Reduced(picture, neededSize), std::nullopt};
}

}  // namespace

PictureLoad DecodePicture(const QByteArray& file, QSize neededSize) {
  QBuffer buffer;
  buffer.setData(file);
  buffer.open(QIODevice::ReadOnly);
  return Decode(buffer, neededSize);
}

PictureLoad LoadPicture(const QString& path, QSize neededSize) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return Refused(LoadFailure::kCannotOpen);
  if (file.size() == 0) return Refused(LoadFailure::kEmpty);
  if (file.size() > kMaxPictureFileBytes) return Refused(LoadFailure::kTooLarge);
  const PictureLoad load = Decode(file, neededSize);
  if (file.error() != QFileDevice::NoError) return Refused(LoadFailure::kCannotOpen);
  return load;
}

}  // namespace pellamy
