/*
 * Encodes a QImage as JPEG bytes with libjpeg: EncodeJpeg writes into a memory buffer, SetUp
 * applies the JpegEncoding (colour space from InputFor, scans from SetScans), and Row supplies one
 * row of samples at a time. Any libjpeg error goes to Fail, which ends the process instead of
 * returning.
 */
#include "tests/support/jpeg_encoding.h"

#include <QColor>
#include <cstdlib>

#include "picture_reader/libjpeg.h"

namespace pellamy::test_support {
namespace {

// The encoder is given only pictures it can write; an error is the test's
// own mistake.
[[noreturn]] void Fail(j_common_ptr info) {
  char message[JMSG_LENGTH_MAX];
  info->err->format_message(info, message);
  qFatal("cannot encode the JPEG fixture: %s", message);
}

struct Input {
  J_COLOR_SPACE space;
  int components;
};

// kCmyk and kYcck both take four CMYK samples a pixel; kYcck differs only in the colour space
// SetUp stores it in.
Input InputFor(JpegEncoding::Colours colours) {
  switch (colours) {
    case JpegEncoding::Colours::kGrey:
      return {JCS_GRAYSCALE, 1};
    case JpegEncoding::Colours::kCmyk:
    case JpegEncoding::Colours::kYcck:
      return {JCS_CMYK, 4};
    default:
      return {JCS_RGB, 3};
  }
}

// Samples of one row. Adobe's inverted CMYK with no black shows each of
// cyan, magenta and yellow as the red, green and blue they leave.
std::vector<JSAMPLE> Row(const QImage& picture, int y, int components) {
  std::vector<JSAMPLE> row;
  for (int x = 0; x < picture.width(); ++x) {
    const QRgb pixel = picture.pixel(x, y);
    if (components == 1) {
      row.push_back(qGray(pixel));
      continue;
    }
    row.insert(row.end(), {JSAMPLE(qRed(pixel)), JSAMPLE(qGreen(pixel)), JSAMPLE(qBlue(pixel))});
    // The fourth, black, sample is always 255, so pixel (200, 100, 50) gives samples 200, 100, 50,
    // 255.
    if (components == 4) row.push_back(255);
  }
  return row;
}

void SetScans(jpeg_compress_struct& info, const JpegEncoding& encoding) {
  // With no script, progressive asks for libjpeg's stock progression; otherwise the defaults give
  // one sequential scan.
  if (encoding.scans.empty()) {
    if (encoding.progressive) jpeg_simple_progression(&info);
    return;
  }
  // Taken from the compressor's permanent pool, so it lives as long as info and is freed by
  // jpeg_destroy_compress.
  auto* scans = static_cast<jpeg_scan_info*>(
      (*info.mem->alloc_small)(reinterpret_cast<j_common_ptr>(&info), JPOOL_PERMANENT,
                               sizeof(jpeg_scan_info) * encoding.scans.size()));
  for (std::size_t i = 0; i < encoding.scans.size(); ++i) {
    const JpegScanScript& script = encoding.scans[i];
    scans[i].comps_in_scan = int(script.components.size());
    for (std::size_t c = 0; c < script.components.size(); ++c) {
      scans[i].component_index[c] = script.components[c];
    }
    scans[i].Ss = script.firstCoefficient;
    scans[i].Se = script.lastCoefficient;
    scans[i].Ah = script.highBit;
    scans[i].Al = script.lowBit;
  }
  info.scan_info = scans;
  info.num_scans = int(encoding.scans.size());
}

void SetUp(jpeg_compress_struct& info, const QImage& picture, const JpegEncoding& encoding) {
  const Input input = InputFor(encoding.colours);
  info.image_width = picture.width();
  info.image_height = picture.height();
  info.input_components = input.components;
  info.in_color_space = input.space;
  // jpeg_set_defaults reads the colour space and component count and resets every other setting,
  // so it must come between these.
  jpeg_set_defaults(&info);
  if (encoding.colours == JpegEncoding::Colours::kYcck) jpeg_set_colorspace(&info, JCS_YCCK);
  jpeg_set_quality(&info, encoding.quality, TRUE);
  // Only component 0 takes lumaSampling, CMYK's first included; the others keep their defaults.
  if (input.components > 1) {
    info.comp_info[0].h_samp_factor = encoding.lumaSampling.width();
    info.comp_info[0].v_samp_factor = encoding.lumaSampling.height();
  }
  info.arith_code = encoding.arithmetic;
  info.optimize_coding = encoding.optimizedTables;
  info.restart_in_rows = encoding.restartRows;
  SetScans(info, encoding);
}

}  // namespace

QByteArray EncodeJpeg(const QImage& picture, const JpegEncoding& encoding) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  errors.error_exit = Fail;
  jpeg_create_compress(&info);
  // With a null buffer jpeg_mem_dest mallocs and grows its own, which the caller frees.
  unsigned char* bytes = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &bytes, &size);
  SetUp(info, picture, encoding);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    std::vector<JSAMPLE> row = Row(picture, info.next_scanline, info.input_components);
    JSAMPROW rows[] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  // The buffer outlives jpeg_destroy_compress and is copied before it is freed.
  const QByteArray file(reinterpret_cast<const char*>(bytes), qsizetype(size));
  std::free(bytes);
  return file;
}

}  // namespace pellamy::test_support
