#include "picture_reader/jpeg_decoder.h"

// libjpeg's headers need stdio.h's FILE and size_t first, and jerror.h
// needs jpeglib.h.
// clang-format off
#include <cstdio>
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#include <QtEndian>
#include <algorithm>
#include <csetjmp>

#include "picture_reader/jpeg_warnings.h"

namespace pellamy {
namespace {

// Rows handed to libjpeg at a time: as many as it decodes at once.
constexpr int kRowsAtOnce = 16;
// Decoding the picture data; what is left is turning it into pixels.
constexpr double kInputShare = 0.9;

// libjpeg reports through these; each escapes from libjpeg with longjmp
// (its own way out of an error) back to JpegDecode::Run. Between the two,
// only libjpeg's C code and the trivially destructible locals of
// JpegDecode::Decode are on the stack.
struct Errors {
  jpeg_error_mgr manager;  // first: libjpeg sees only this part
  std::jmp_buf escape;
  LoadFailure failure = LoadFailure::kDamaged;
  const JpegStructure* structure;
  const JOCTET* fileStart;
};

struct Progress {
  jpeg_progress_mgr monitor;  // first: libjpeg sees only this part
  LoadControl* control;
  const JpegStructure* structure;
};

[[noreturn]] void Escape(j_common_ptr info, LoadFailure failure) {
  auto* errors = reinterpret_cast<Errors*>(info->err);
  errors->failure = failure;
  std::longjmp(errors->escape, 1);
}

// Memory beyond the allowance reads as no backing store: libjpeg asks for
// disk space once the whole picture's coefficients do not fit.
void OnError(j_common_ptr info) {
  const int code = info->err->msg_code;
  const bool tooMuchMemory = code == JERR_OUT_OF_MEMORY || code == JERR_NO_BACKING_STORE;
  Escape(info, tooMuchMemory ? LoadFailure::kTooComplex : LoadFailure::kDamaged);
}

// Levels 0 and up are trace messages; -1 is a warning.
void OnMessage(j_common_ptr info, int level) {
  if (level >= 0) return;
  const auto* errors = reinterpret_cast<const Errors*>(info->err);
  const auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
  switch (ClassifyJpegWarning(info->err->msg_code)) {
    case JpegWarning::kHarmless:
      return;
    case JpegWarning::kPictureDataLost:
      Escape(info, LoadFailure::kDamaged);
    case JpegWarning::kStrayBytes: {
      // libjpeg has read up to the marker's first byte.
      const qint64 markerAt = decompress->src->next_input_byte - errors->fileStart;
      const auto& parameters = info->err->msg_parm.i;
      if (StrayBytesHideDamage(*errors->structure, markerAt, parameters[0], parameters[1])) {
        Escape(info, LoadFailure::kDamaged);
      }
    }
  }
}

void Silent(j_common_ptr) {}

// How far the decode has come: the scans read so far, each weighed by
// the blocks it codes, then the rows of pixels made from them.
double DoneSoFar(const j_decompress_ptr info, const JpegStructure& structure) {
  qint64 all = 0;
  qint64 read = 0;
  for (std::size_t scan = 0; scan < structure.scans.size(); ++scan) {
    const qint64 blocks = structure.scans[scan].blocks;
    all += blocks;
    if (int(scan) + 1 < info->input_scan_number) {
      read += blocks;
    } else if (int(scan) + 1 == info->input_scan_number && info->total_iMCU_rows > 0) {
      read += blocks * info->input_iMCU_row / info->total_iMCU_rows;
    }
  }
  const double input = all > 0 ? double(read) / all : 0;
  const double output =
      info->output_height > 0 ? double(info->output_scanline) / info->output_height : 0;
  return kInputShare * input + (1 - kInputShare) * output;
}

// libjpeg calls this for every row of blocks it reads and every call that
// reads pixels.
void OnProgress(j_common_ptr info) {
  const auto* progress = reinterpret_cast<const Progress*>(info->progress);
  if (progress->control->StopRequested()) Escape(info, LoadFailure::kStopped);
  progress->control->Report(
      DoneSoFar(reinterpret_cast<j_decompress_ptr>(info), *progress->structure));
}

// Adobe's CMYK, as Photoshop writes it, is stored inverted.
void CmykToRgb(uchar* row, int width) {
  auto* pixels = reinterpret_cast<QRgb*>(row);
  for (int x = 0; x < width; ++x) {
    const uchar* cmyk = row + 4 * x;
    const int k = cmyk[3];
    pixels[x] = qRgb(cmyk[0] * k / 255, cmyk[1] * k / 255, cmyk[2] * k / 255);
  }
}

class JpegDecode {
 public:
  JpegDecode(QByteArrayView file, const JpegStructure& structure, LoadControl& control)
      : file_(file) {
    info_.err = jpeg_std_error(&errors_.manager);
    errors_.manager.error_exit = OnError;
    errors_.manager.emit_message = OnMessage;
    errors_.manager.output_message = Silent;
    errors_.structure = &structure;
    errors_.fileStart = reinterpret_cast<const JOCTET*>(file.data());
    progress_.monitor.progress_monitor = OnProgress;
    progress_.control = &control;
    progress_.structure = &structure;
  }
  ~JpegDecode() { jpeg_destroy_decompress(&info_); }
  JpegDecode(const JpegDecode&) = delete;
  JpegDecode& operator=(const JpegDecode&) = delete;

  PictureLoad Run(int divisor, qint64 memoryAllowance) {
    if (setjmp(errors_.escape)) return PictureLoad::Refused(errors_.failure);
    Decode(divisor, memoryAllowance);
    return {std::move(picture_), std::nullopt};
  }

 private:
  // Everything libjpeg may escape from. Its locals must stay trivially
  // destructible: longjmp skips destructors.
  void Decode(int divisor, qint64 memoryAllowance) {
    jpeg_create_decompress(&info_);
    info_.progress = &progress_.monitor;
    info_.mem->max_memory_to_use = memoryAllowance;
    jpeg_mem_src(&info_, errors_.fileStart, file_.size());
    jpeg_read_header(&info_, TRUE);
    info_.scale_num = 1;
    info_.scale_denom = divisor;
    info_.out_color_space = OutputColours(info_.jpeg_color_space);
    jpeg_start_decompress(&info_);
    picture_ = QImage(
        info_.output_width, info_.output_height,
        info_.out_color_space == JCS_GRAYSCALE ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
    if (picture_.isNull()) Escape(reinterpret_cast<j_common_ptr>(&info_), LoadFailure::kTooLarge);
    while (info_.output_scanline < info_.output_height) ReadRows();
    jpeg_finish_decompress(&info_);  // reads on to the end marker, warning of stray bytes
    progress_.control->Report(1);
  }

  void ReadRows() {
    JSAMPROW rows[kRowsAtOnce];
    const int first = info_.output_scanline;
    const int count = std::min<int>(kRowsAtOnce, info_.output_height - first);
    for (int i = 0; i < count; ++i) rows[i] = picture_.scanLine(first + i);
    const int read = jpeg_read_scanlines(&info_, rows, count);
    if (info_.out_color_space != JCS_CMYK) return;
    for (int i = 0; i < read; ++i) CmykToRgb(rows[i], picture_.width());
  }

  // Four bytes a pixel, laid out as QImage's 32-bit formats are in memory.
  static J_COLOR_SPACE OutputColours(J_COLOR_SPACE stored) {
    switch (stored) {
      case JCS_GRAYSCALE:
        return JCS_GRAYSCALE;
      case JCS_CMYK:
      case JCS_YCCK:
        return JCS_CMYK;
      default:
        return QSysInfo::ByteOrder == QSysInfo::LittleEndian ? JCS_EXT_BGRX : JCS_EXT_XRGB;
    }
  }

  const QByteArrayView file_;
  jpeg_decompress_struct info_{};
  Errors errors_{};
  Progress progress_{};
  QImage picture_;
};

}  // namespace

PictureLoad DecodeJpeg(QByteArrayView file, const JpegStructure& structure, int divisor,
                       qint64 memoryAllowance, LoadControl& control) {
  return JpegDecode(file, structure, control).Run(divisor, memoryAllowance);
}

}  // namespace pellamy
