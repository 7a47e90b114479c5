#include "platform/picture_loader.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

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

PictureLoad Decode(const QByteArray& file, QSize neededSize) {
  QBuffer buffer;
  buffer.setData(file);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  reader.setAutoTransform(true);
  QImageReader::setAllocationLimit(kDecoderAllocationLimitMb);
  if (!reader.canRead()) return Refused(LoadFailure::kNotAPicture);
  const QSize stored = reader.size();
  if (!stored.isValid()) return Refused(LoadFailure::kDamaged);
  if (const auto refusal = SizeRefusal(stored)) return Refused(*refusal);
  reader.setScaledSize(ReducedDecodeSize(stored, AsStored(neededSize, reader.transformation())));
  const QImage picture = reader.read();
  if (picture.isNull() || IsCutShort(file)) return Refused(LoadFailure::kDamaged);
  return {picture, std::nullopt};
}

}  // namespace

PictureLoad LoadPicture(const QString& path, QSize neededSize) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return Refused(LoadFailure::kCannotOpen);
  if (file.size() == 0) return Refused(LoadFailure::kEmpty);
  if (file.size() > kMaxPictureFileBytes) return Refused(LoadFailure::kTooLarge);
  const QByteArray bytes = file.readAll();
  if (bytes.size() != file.size()) return Refused(LoadFailure::kCannotOpen);
  return Decode(bytes, neededSize);
}

}  // namespace pellamy
