#include "picture_reader/jpeg_decoder.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <optional>
#include <vector>

#include "picture_reader/box_reducer.h"
#include "picture_reader/guarded_libjpeg.h"
#include "picture_reader/jpeg_warnings.h"
#include "picture_reader/reduction_divisor.h"

namespace pellamy {
namespace {

// Rows handed to libjpeg at a time: as many as it decodes at once.
constexpr int kRowsAtOnce = 16;
// libjpeg reduces by at most this much while it decodes.
constexpr int kMaxDivisor = 8;
// Decoding the picture data; what is left is turning it into pixels.
constexpr double kInputShare = 0.9;

// How far the decode has come: the scans read so far, each weighed by
// the blocks it codes, then the rows of pixels made from them.
double DoneSoFar(const jpeg_decompress_struct& info, const JpegStructure& structure) {
  std::int64_t all = 0;
  std::int64_t read = 0;
  for (std::size_t scan = 0; scan < structure.scans.size(); ++scan) {
    const std::int64_t blocks = structure.scans[scan].blocks;
    all += blocks;
    if (int(scan) + 1 < info.input_scan_number) {
      read += blocks;
    } else if (int(scan) + 1 == info.input_scan_number && info.total_iMCU_rows > 0) {
      read += blocks * info.input_iMCU_row / info.total_iMCU_rows;
    }
  }
  const double input = all > 0 ? double(read) / all : 0;
  const double output =
      info.output_height > 0 ? double(info.output_scanline) / info.output_height : 0;
  return kInputShare * input + (1 - kInputShare) * output;
}

// Adobe's CMYK, as Photoshop writes it, is stored inverted.
void CmykToRgb(std::uint8_t* row, int width) {
  auto* pixels = reinterpret_cast<Rgb*>(row);
  for (int x = 0; x < width; ++x) {
    const std::uint8_t* cmyk = row + 4 * x;
    const int k = cmyk[3];
    pixels[x] = MakeRgb(cmyk[0] * k / 255, cmyk[1] * k / 255, cmyk[2] * k / 255);
  }
}

// Four bytes a pixel, laid out as Rgb is in memory,
// greys included.
J_COLOR_SPACE OutputColours(J_COLOR_SPACE stored) {
  switch (stored) {
    case JCS_CMYK:
    case JCS_YCCK:
      return JCS_CMYK;
    default:
      return std::endian::native == std::endian::little ? JCS_EXT_BGRX : JCS_EXT_XRGB;
  }
}

// One decode through guarded_libjpeg.h, which makes every libjpeg call;
// this class judges what libjpeg reports and holds the picture.
class JpegDecode {
 public:
  JpegDecode(std::string_view file, const JpegStructure& structure, LoadControl& control)
      : file_(file), structure_(structure), control_(control) {
    jpeg_.owner = this;
    jpeg_.judge_error = JudgeError;
    jpeg_.judge_warning = JudgeWarning;
    jpeg_.judge_progress = JudgeProgress;
  }
  ~JpegDecode() { guarded_destroy(&jpeg_); }
  JpegDecode(const JpegDecode&) = delete;
  JpegDecode& operator=(const JpegDecode&) = delete;

  DecodedPicture Run(const JpegReduction& reduction, std::int64_t memoryAllowance) {
    if (!Decode(reduction, memoryAllowance)) return DecodedPicture::Refused(failure_);
    return {reducer_->TakePicture(), 1, std::nullopt};
  }

 private:
  bool Decode(const JpegReduction& reduction, std::int64_t memoryAllowance) {
    if (!guarded_create(&jpeg_, reinterpret_cast<const JOCTET*>(file_.data()), file_.size(),
                        memoryAllowance) ||
        !guarded_read_header(&jpeg_)) {
      return false;
    }
    info().scale_num = 1;
    info().scale_denom = reduction.divisor;
    info().out_color_space = OutputColours(info().jpeg_color_space);
    if (!guarded_start_decompress(&jpeg_) || !MakeRoom(reduction.boxes)) return false;
    while (info().output_scanline < info().output_height) {
      if (!ReadRows()) return false;
    }
    // Reads on to the end marker, warning of stray bytes.
    if (!guarded_finish_decompress(&jpeg_)) return false;
    control_.Report(1);
    return true;
  }

  // Rows for libjpeg to write, and the reduced picture.
  bool MakeRoom(PictureSize boxes) {
    const PictureSize scaled{int(info().output_width), int(info().output_height)};
    rows_.resize(std::size_t{kRowsAtOnce} * scaled.width);
    reducer_.emplace(scaled, boxes, true, false);
    return !reducer_->IsNull() || Ends(LoadFailure::kTooLarge);
  }

  bool ReadRows() {
    const int width = info().output_width;
    JSAMPROW rows[kRowsAtOnce];
    for (int i = 0; i < kRowsAtOnce; ++i) rows[i] = reinterpret_cast<JSAMPROW>(&rows_[i * width]);
    const int count = std::min<int>(kRowsAtOnce, info().output_height - info().output_scanline);
    JDIMENSION read = 0;
    if (!guarded_read_scanlines(&jpeg_, rows, count, &read)) return false;
    for (JDIMENSION i = 0; i < read; ++i) {
      if (info().out_color_space == JCS_CMYK) CmykToRgb(rows[i], width);
      reducer_->Add(&rows_[i * width], width);
      reducer_->EndRow();
    }
    return true;
  }

  jpeg_decompress_struct& info() { return jpeg_.info; }

  // Records why the decode ends here; false, as the call that ended.
  bool Ends(LoadFailure why) {
    failure_ = why;
    return false;
  }

  static JpegDecode& Of(void* owner) { return *static_cast<JpegDecode*>(owner); }

  // Memory beyond the allowance reads as no backing store: libjpeg asks for
  // disk space once the whole picture's coefficients do not fit.
  static void JudgeError(void* owner) {
    const int code = Of(owner).jpeg_.errors.msg_code;
    const bool tooMuchMemory = code == JERR_OUT_OF_MEMORY || code == JERR_NO_BACKING_STORE;
    Of(owner).Ends(tooMuchMemory ? LoadFailure::kTooComplex : LoadFailure::kDamaged);
  }

  // Nonzero ends the decode as damaged.
  static int JudgeWarning(void* owner) {
    const bool lost = Of(owner).LosesPictureData();
    if (lost) Of(owner).Ends(LoadFailure::kDamaged);
    return lost;
  }

  bool LosesPictureData() {
    switch (ClassifyJpegWarning(jpeg_.errors.msg_code)) {
      case JpegWarning::kHarmless:
        return false;
      case JpegWarning::kPictureDataLost:
        return true;
      case JpegWarning::kStrayBytes: {
        // libjpeg has read up to the marker's first byte.
        const std::int64_t markerAt =
            info().src->next_input_byte - reinterpret_cast<const JOCTET*>(file_.data());
        const int strayBytes = jpeg_.errors.msg_parm.i[0];
        return StrayBytesHideDamage(structure_, file_, markerAt, strayBytes);
      }
    }
    return true;
  }

  // libjpeg reports for every row of blocks it reads and every call that
  // reads pixels. Nonzero ends the decode as stopped.
  static int JudgeProgress(void* owner) {
    JpegDecode& decode = Of(owner);
    if (decode.control_.StopRequested()) {
      decode.Ends(LoadFailure::kStopped);
      return true;
    }
    decode.control_.Report(DoneSoFar(decode.info(), decode.structure_));
    return false;
  }

  const std::string_view file_;
  const JpegStructure& structure_;
  LoadControl& control_;
  guarded_decompress jpeg_{};
  LoadFailure failure_ = LoadFailure::kDamaged;
  std::vector<Rgb> rows_;
  std::optional<BoxReducer> reducer_;
};

}  // namespace

DecodedPicture DecodeJpeg(std::string_view file, const JpegStructure& structure,
                          const JpegReduction& reduction, std::int64_t memoryAllowance,
                          LoadControl& control) {
  [[maybe_unused]] const int divisor = reduction.divisor;
  assert(divisor == 1 || divisor == 2 || divisor == 4 || divisor == 8);
  return JpegDecode(file, structure, control).Run(reduction, memoryAllowance);
}

JpegReduction JpegReductionFor(PictureSize fileSize, PictureSize neededSize) {
  const int divisor = std::min({kMaxDivisor, ReductionDivisor(fileSize.width, neededSize.width),
                                ReductionDivisor(fileSize.height, neededSize.height)});
  const PictureSize scaled = JpegScaledSize(fileSize, divisor);
  return {divisor, PictureSize{ReductionDivisor(scaled.width, neededSize.width),
                               ReductionDivisor(scaled.height, neededSize.height)}};
}

PictureSize JpegScaledSize(PictureSize fileSize, int divisor) {
  return {(fileSize.width + divisor - 1) / divisor, (fileSize.height + divisor - 1) / divisor};
}

std::int64_t JpegDecodingBytes(PictureSize fileSize, const JpegReduction& reduction) {
  const PictureSize scaled = JpegScaledSize(fileSize, reduction.divisor);
  return std::int64_t{kRowsAtOnce} * scaled.width * std::int64_t{sizeof(Rgb)} +
         BoxReducer::HeldBytes(scaled, reduction.boxes);
}

}  // namespace pellamy
