#include "picture_reader/decode_picture.h"

#include "picture_reader/bmp_decoder.h"
#include "picture_reader/bmp_layout.h"
#include "picture_reader/exif_orientation.h"
#include "picture_reader/jpeg_decoder.h"
#include "picture_reader/jpeg_decoding_cost.h"
#include "picture_reader/jpeg_structure.h"
#include "picture_reader/picture_limits.h"
#include "picture_reader/whole_file.h"

namespace pellamy {
namespace {

// Reading the file from a disk is quick next to decoding it.
constexpr double kReadingShare = 0.1;

// Refuses a picture whose size or layout says it cannot be a puzzle picture;
// the size from its header goes first, so a picture too small to cut is
// told so whatever else is wrong with it.
std::optional<LoadFailure> Refusal(PictureSize size, std::optional<LoadFailure> layoutRefusal) {
  if (size.IsEmpty()) return LoadFailure::kDamaged;
  if (const auto refusal = SizeRefusal(size)) return refusal;
  return layoutRefusal;
}

// What the budget leaves for libjpeg, its coefficients above all, once the
// file, the decode's rows and reduced picture, and that picture's upright
// copy are counted.
std::int64_t LibjpegAllowance(std::string_view file, PictureSize fileSize,
                              const JpegReduction& reduction, std::int64_t budgetBytes) {
  return budgetBytes - std::int64_t(file.size()) - 2 * JpegDecodingBytes(fileSize, reduction);
}

// Decoded reduced, as libjpeg scales it and then in boxes, row by row. The
// game holds the file, a few rows, the reduced picture and its upright copy
// and, for a file of several scans, the whole picture's coefficients, which
// libjpeg keeps to what the rest leaves of the budget. libjpeg reads an
// allowance of zero as no limit at all, so only a positive one is given.
DecodedPicture LoadJpeg(std::string_view file, PictureSize neededSize, std::int64_t budgetBytes,
                        LoadControl& control) {
  const JpegStructure structure = ReadJpegStructure(file);
  if (const auto refusal = Refusal(structure.size, structure.refusal)) {
    return DecodedPicture::Refused(*refusal);
  }
  const int orientation = ExifOrientation(structure.exif);
  const JpegReduction reduction = JpegReductionFor(
      structure.size, IsStoredOnItsSide(orientation) ? neededSize.Transposed() : neededSize);
  if (JpegDecodingCost(structure, reduction) > kMaxDecodingCost) {
    return DecodedPicture::Refused(LoadFailure::kTooComplex);
  }
  const std::int64_t allowance = LibjpegAllowance(file, structure.size, reduction, budgetBytes);
  if (allowance <= 0 || structure.coefficientBytes > allowance) {
    return DecodedPicture::Refused(LoadFailure::kTooComplex);
  }
  DecodedPicture decoded = DecodeJpeg(file, structure, reduction, allowance, control);
  decoded.orientation = orientation;
  return decoded;
}

// A BMP whose decode would take more work or memory than the limits is too
// large, whatever else is wrong with it.
bool TooLarge(std::string_view file, const BmpLayout& layout, PictureSize neededSize,
              std::int64_t budgetBytes) {
  const std::int64_t fileBytes = std::int64_t(file.size());
  return !layout.size.IsEmpty() && (BmpDecodingCost(layout, fileBytes) > kMaxDecodingCost ||
                                    fileBytes + BmpDecodingBytes(layout, neededSize) > budgetBytes);
}

// Decoded by rows, reduced as it goes; the game holds the file and a few
// rows besides.
DecodedPicture LoadBmp(std::string_view file, PictureSize neededSize, std::int64_t budgetBytes,
                       LoadControl& control) {
  const BmpLayout layout = ReadBmpLayout(file);
  const auto layoutRefusal =
      TooLarge(file, layout, neededSize, budgetBytes) ? LoadFailure::kTooLarge : layout.refusal;
  if (const auto refusal = Refusal(layout.size, layoutRefusal)) {
    return DecodedPicture::Refused(*refusal);
  }
  return DecodeBmp(file, layout, neededSize, control);
}

// Only the two formats the open-file dialog offers are decoded, told
// apart by their first bytes; no other decoder ever sees the file.
DecodedPicture Decode(std::string_view file, PictureSize neededSize, std::int64_t budgetBytes,
                      LoadControl& control) {
  if (file.starts_with("\xFF\xD8")) return LoadJpeg(file, neededSize, budgetBytes, control);
  if (file.starts_with("BM")) return LoadBmp(file, neededSize, budgetBytes, control);
  return DecodedPicture::Refused(LoadFailure::kNotAPicture);
}

}  // namespace

DecodedPicture DecodePictureFile(std::string_view file, PictureSize neededSize,
                                 std::int64_t budgetBytes, LoadControl& control) {
  control.StartPart(1);
  return Decode(file, neededSize, budgetBytes, control);
}

DecodedPicture ReadAndDecodePicture(int descriptor, std::int64_t size, PictureSize neededSize,
                                    std::int64_t budgetBytes, LoadControl& control) {
  if (size == 0) return DecodedPicture::Refused(LoadFailure::kEmpty);
  if (size > budgetBytes - kLeastDecodeBytes)
    return DecodedPicture::Refused(LoadFailure::kTooLarge);
  control.StartPart(kReadingShare);
  FileBytes bytes;
  if (const auto failure = ReadWholeFile(descriptor, size, bytes, control)) {
    return DecodedPicture::Refused(*failure);
  }
  control.StartPart(1 - kReadingShare);
  return Decode(bytes.View(), neededSize, budgetBytes, control);
}

}  // namespace pellamy
