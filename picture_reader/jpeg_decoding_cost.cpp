#include "picture_reader/jpeg_decoding_cost.h"

namespace pellamy {
namespace {

// Nanoseconds.
struct CodingCost {
  double perBlockVisited;
  double perDataByte;
};
constexpr CodingCost kHuffman{108, 6.1};
constexpr CodingCost kArithmetic{135, 260};
constexpr double kPerCoefficientByte = 4.3;
constexpr double kPerPicture = 5e6;  // setting up, whatever the size

}  // namespace

qint64 JpegDecodingCost(const JpegStructure& structure) {
  const CodingCost coding = structure.arithmetic ? kArithmetic : kHuffman;
  double cost = kPerPicture + kPerCoefficientByte * structure.coefficientBytes;
  for (const JpegScan& scan : structure.scans) {
    cost +=
        coding.perBlockVisited * scan.blocks + coding.perDataByte * (scan.dataEnd - scan.dataStart);
  }
  return qint64(cost);
}

}  // namespace pellamy
