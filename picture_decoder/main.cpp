// The decoder process: decodes one picture file a player chose, confined,
// and hands its pixels back to the game. The game starts it for each load
// (see picture_loading/decoder_process.h) with the file, the pixel buffer
// and the report pipe open at the descriptors decoder_launch.h names, and
// the launch on its command line.
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "picture_decoder/confinement.h"
#include "picture_decoder/report_pipe.h"
#include "picture_reader/decode_picture.h"
#include "picture_reader/decoder_launch.h"

using namespace pellamy;

namespace {

// Copies the picture into the game's buffer, row after row, and says what
// it holds.
DecoderReport HandOver(const DecodedPicture& decoded, std::int64_t bufferBytes) {
  const Pixels& pixels = decoded.pixels;
  if (pixels.Bytes() > bufferBytes) return DecoderReport::Refusal(LoadFailure::kTooLarge);
  void* buffer = mmap(nullptr, std::size_t(pixels.Bytes()), PROT_READ | PROT_WRITE, MAP_SHARED,
                      kPixelBufferDescriptor, 0);
  if (buffer == MAP_FAILED) return DecoderReport::Refusal(LoadFailure::kTooLarge);
  std::memcpy(buffer, pixels.Row(0), std::size_t(pixels.Bytes()));
  munmap(buffer, std::size_t(pixels.Bytes()));
  return DecoderReport::Picture(pixels.Size(), decoded.orientation, pixels.HasAlpha());
}

DecoderReport Decode(const DecoderLaunch& launch, ReportPipe& pipe) {
  LoadControl control;
  control.Listen(&pipe);
  const DecodedPicture decoded = ReadAndDecodePicture(
      kPictureDescriptor, launch.fileBytes, launch.neededSize, launch.budgetBytes, control);
  if (decoded.failure) return DecoderReport::Refusal(*decoded.failure);
  return HandOver(decoded, launch.bufferBytes);
}

}  // namespace

// Once its last report is sent, the decoder ends at once: the system takes
// back all it holds, and nothing is left to run at exit, under the filter
// (a sanitized build's leak check would need calls the filter forbids).
int main(int argc, char** argv) {
  const auto launch = ParseDecoderLaunch(std::vector<std::string>(argv + 1, argv + argc));
  if (!launch) return 2;
  ReportPipe pipe;
  if (!ConfineDecoder(launch->parent, launch->budgetBytes)) {
    pipe.Send(DecoderReport::Refusal(LoadFailure::kUnconfined));
    _exit(0);
  }
  pipe.Send(Decode(*launch, pipe));
  _exit(0);
}
