/*
 * Estimates how long a JPEG takes to decode: JpegDecodingWork tallies the work from the walked
 * scans and the size libjpeg-turbo scales to, and JpegDecodingCost prices each tally at its
 * coding's rate and sums them.
 */
#include "picture_reader/jpeg_decoding_cost.h"

namespace pellamy {
namespace {

// Nanoseconds.
struct CodingCost {
  double perSequentialBlock;
  double perDataByte;
  double perRefiningByte;
  double perCoefficientByte;
  double perScaledPixel;
};
// An arithmetic decoder makes its decisions a bit at a time: a byte costs
// about eighteen times a Huffman decoder's first reading of it.
constexpr CodingCost kHuffman{11.1, 8.76, 63.8, 1.56, 2.51};
constexpr CodingCost kArithmetic{12.0, 141.5, 82.7, 6.0, 1.07};

}  // namespace

JpegWork JpegDecodingWork(const JpegStructure& structure, const JpegReduction& reduction) {
  JpegWork work;
  for (const JpegScan& scan : structure.scans) {
    const std::int64_t bytes = scan.dataEnd - scan.dataStart;
    // A sequential scan counts both its blocks and its bytes; only AC refining scans put their
    // bytes apart, at the higher rate.
    if (scan.kind == JpegScanKind::kSequential) work.sequentialBlocks += scan.blocks;
    (scan.kind == JpegScanKind::kAcRefine ? work.refiningBytes : work.dataBytes) += bytes;
  }
  work.coefficientBytes = structure.coefficientBytes;
  // Only libjpeg-turbo's own 1/divisor scaling counts here; the boxes that follow are not priced.
  const PictureSize scaled = JpegScaledSize(structure.size, reduction.divisor);
  work.scaledPixels = std::int64_t{scaled.width} * scaled.height;
  return work;
}

std::int64_t JpegDecodingCost(const JpegStructure& structure, const JpegReduction& reduction) {
  const CodingCost& coding = structure.arithmetic ? kArithmetic : kHuffman;
  const JpegWork work = JpegDecodingWork(structure, reduction);
  // For example, 1000 Huffman data bytes add 8760 ns; the sum is truncated toward zero.
  return std::int64_t(coding.perSequentialBlock * work.sequentialBlocks +
                      coding.perDataByte * work.dataBytes +
                      coding.perRefiningByte * work.refiningBytes +
                      coding.perCoefficientByte * work.coefficientBytes +
                      coding.perScaledPixel * work.scaledPixels);
}

}  // namespace pellamy
