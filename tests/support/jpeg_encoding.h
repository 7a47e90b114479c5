#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <vector>

namespace pellamy::test_support {

// One scan of a progressive JPEG: its components, its band of
// coefficients (0 is DC) and its successive approximation.
struct JpegScanScript {
  std::vector<int> components;
  int firstCoefficient = 0;
  int lastCoefficient = 0;
  int highBit = 0;  // Ah: 0 for a first scan, else the bit the last one stopped at
  int lowBit = 0;   // Al
};

// The ways of writing a JPEG that Qt's writer does not offer, written with
// libjpeg's own encoder.
struct JpegEncoding {
  enum class Colours { kYCbCr, kGrey, kCmyk, kYcck };
  Colours colours = Colours::kYCbCr;
  int quality = 90;
  QSize lumaSampling{2, 2};  // {2, 2}: colour halved each way; {1, 1}: full
  bool progressive = false;  // with libjpeg's usual scans, unless scans are given
  std::vector<JpegScanScript> scans{};
  bool arithmetic = false;
  bool optimizedTables = false;  // Huffman tables holding only the codes used
  int restartRows = 0;           // a restart marker every so many rows of blocks
};

QByteArray EncodeJpeg(const QImage& picture, const JpegEncoding& encoding);

}  // namespace pellamy::test_support
