#include "picture_reader/jpeg_decoding_cost.h"

namespace pellamy {
namespace {

struct CodingCost {
  qint64 perBlock;  // nanoseconds for each block each scan visits
  double perByte;   // nanoseconds for each byte of picture data
};
constexpr CodingCost kHuffman{12, 3.2};
constexpr CodingCost kArithmetic{160, 44};
constexpr double kPerCoefficientByte = 2.8;

}  // namespace

qint64 JpegDecodingCost(const JpegStructure& structure) {
  const CodingCost coding = structure.arithmetic ? kArithmetic : kHuffman;
  double cost = kPerCoefficientByte * structure.coefficientBytes;
  for (const JpegScan& scan : structure.scans) {
    cost += coding.perBlock * scan.blocks + coding.perByte * (scan.dataEnd - scan.dataStart);
  }
  return qint64(cost);
}

}  // namespace pellamy
