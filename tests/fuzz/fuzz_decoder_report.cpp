// Feeds arbitrary bytes to the game's reader of a decoder's reports: a
// record it accepts must be one a decoder could have sent, byte for byte,
// and nothing it is given may crash it.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "picture_reader/decoder_report.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size != pellamy::kDecoderReportBytes) return -1;
  pellamy::DecoderReportBytes bytes;
  std::memcpy(bytes.data(), data, size);
  const std::optional<pellamy::DecoderReport> report = pellamy::ParseDecoderReport(bytes);
  if (report && pellamy::EncodeDecoderReport(*report) != bytes) std::abort();
  return 0;
}
