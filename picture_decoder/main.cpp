// The decoder process: decodes one picture file a player chose, confined,
// and hands its pixels back to the game. The game starts it for each load,
// or ahead of it, with its channel to the game open at the descriptor
// decoder_launch.h names (see picture_loading/decoder_process.h), and sends
// it the launch with the file and the pixel buffer when the player has
// chosen.
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>

#include "picture_decoder/confinement.h"
#include "picture_decoder/launch_channel.h"
#include "picture_decoder/report_channel.h"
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

DecoderReport Decode(const DecoderLaunch& launch, ReportChannel& channel) {
  LoadControl control;
  control.Listen(&channel);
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
  const auto parent = argc == 2 ? ParseParentArgument(argv[1]) : std::nullopt;
  if (!parent || !DieWithParent(*parent)) return 2;
  const auto launch = ReceiveLaunch();
  if (!launch) _exit(0);
  ReportChannel channel;
  if (!ConfineDecoder(launch->budgetBytes)) {
    channel.Send(DecoderReport::Refusal(LoadFailure::kUnconfined));
    _exit(0);
  }
  channel.Send(Decode(*launch, channel));
  _exit(0);
}
