#include "picture_reader/jpeg_decoding_cost.h"

namespace pellamy {
namespace {

// Nanoseconds.
struct CodingCost {
  std::array<double, kJpegScanKinds> perBlock;
  std::array<double, kJpegScanKinds> perDataByte;
};
constexpr CodingCost kHuffman{{108, 108, 108, 108, 108}, {6.1, 6.1, 6.1, 6.1, 6.1}};
constexpr CodingCost kArithmetic{{135, 135, 135, 135, 135}, {260, 260, 260, 260, 260}};
constexpr double kPerCoefficientByte = 4.3;
constexpr double kPerScaledPixel = 0;
constexpr double kPerPicture = 5e6;  // setting up, whatever the size

}  // namespace

JpegWork JpegDecodingWork(const JpegStructure& structure, const JpegReduction& reduction) {
  JpegWork work;
  for (const JpegScan& scan : structure.scans) {
    const auto kind = std::size_t(scan.kind);
    work.blocks[kind] += scan.blocks;
    work.dataBytes[kind] += scan.dataEnd - scan.dataStart;
  }
  work.coefficientBytes = structure.coefficientBytes;
  const QSize scaled = JpegScaledSize(structure.size, reduction.divisor);
  work.scaledPixels = qint64{scaled.width()} * scaled.height();
  return work;
}

qint64 JpegDecodingCost(const JpegStructure& structure, const JpegReduction& reduction) {
  const CodingCost& coding = structure.arithmetic ? kArithmetic : kHuffman;
  const JpegWork work = JpegDecodingWork(structure, reduction);
  double cost = kPerPicture + kPerCoefficientByte * work.coefficientBytes +
                kPerScaledPixel * work.scaledPixels;
  for (std::size_t kind = 0; kind < kJpegScanKinds; ++kind) {
    cost +=
        coding.perBlock[kind] * work.blocks[kind] + coding.perDataByte[kind] * work.dataBytes[kind];
  }
  return qint64(cost);
}

}  // namespace pellamy
