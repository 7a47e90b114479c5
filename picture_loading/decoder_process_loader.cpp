#include "picture_loading/decoder_process_loader.h"

#include <signal.h>
#include <unistd.h>

#include "picture_loading/finished_picture.h"
#include "picture_loading/picture_file.h"
#include "picture_loading/pixel_buffer.h"
#include "picture_loading/toolkit_types.h"
#include "picture_reader/decoder_launch.h"
#include "picture_reader/picture_limits.h"

extern char** environ;

namespace pellamy {
namespace {

// The decoder gets none of the game's environment but the sanitizers'
// options, which the sanitized builds' tests set.
std::vector<std::string> DecoderEnvironment() {
  std::vector<std::string> kept;
  for (char** variable = environ; *variable; ++variable) {
    const std::string_view text(*variable);
    if (text.starts_with("ASAN_OPTIONS=") || text.starts_with("UBSAN_OPTIONS=")) {
      kept.emplace_back(text);
    }
  }
  return kept;
}

LoadFailure KilledBy(int signal) {
  switch (signal) {
    case SIGXCPU:
      return LoadFailure::kTooComplex;
    case SIGKILL:  // by the kernel, short of memory: the game sends it only to stop one
      return LoadFailure::kTooLarge;
    default:  // a crash, or a system call the filter does not allow
      return LoadFailure::kDamaged;
  }
}

// What the player is told of how the decoder ended; a picture comes only
// from a decoder that said so and exited as it should.
std::optional<LoadFailure> Verdict(const DecoderEnding& ending) {
  using How = DecoderEnding::How;
  switch (ending.how) {
    case How::kStopped:
      return LoadFailure::kStopped;
    case How::kUnstarted:
      return LoadFailure::kUnconfined;
    case How::kMalformed:
      return LoadFailure::kDamaged;
    case How::kKilled:
      return KilledBy(ending.code);
    case How::kExited:
      break;
  }
  if (ending.code == kDecoderOutOfMemory) return LoadFailure::kTooLarge;
  if (ending.code != 0 || !ending.last) return LoadFailure::kDamaged;
  if (ending.last->kind == DecoderReport::Kind::kRefusal) return ending.last->failure;
  return std::nullopt;
}

// A refusal for want of memory or time while stopped decoders hold part of
// the budget may be theirs, not the picture's.
std::optional<LoadFailure> Blamed(std::optional<LoadFailure> failure, bool budgetShort) {
  const bool wantsMore = failure == LoadFailure::kTooLarge || failure == LoadFailure::kTooComplex;
  return wantsMore && budgetShort ? LoadFailure::kMemoryHeld : failure;
}

}  // namespace

DecoderProcessLoader::DecoderProcessLoader(std::vector<std::string> command,
                                           std::shared_ptr<DecoderMemory> memory)
    : command_(std::move(command)), memory_(std::move(memory)) {}

std::shared_ptr<DecoderProcessLoader> DecoderProcessLoader::ForProgram(std::string program) {
  return std::make_shared<DecoderProcessLoader>(std::vector{std::move(program)},
                                                std::make_shared<DecoderMemory>(kMaxLoadBytes));
}

// Why the opened file cannot be handed to a decoder with budget, if it
// cannot.
std::optional<LoadFailure> DecoderProcessLoader::Refusal(const PictureFile& file,
                                                         std::int64_t budget) const {
  if (const auto failure = file.OpenFailure()) return failure;
  if (file.Size() == 0) return LoadFailure::kEmpty;
  if (file.Size() > kMaxPictureFileBytes) return LoadFailure::kTooLarge;
  if (file.Size() > budget - kLeastDecodeBytes) return LoadFailure::kMemoryHeld;
  return std::nullopt;
}

// Its one argument is the game's process.
std::unique_ptr<DecoderProcess> DecoderProcessLoader::Started() const {
  std::vector<std::string> command = command_;
  command.push_back(std::to_string(getpid()));
  return std::make_unique<DecoderProcess>(command, DecoderEnvironment());
}

std::unique_ptr<DecoderProcess> DecoderProcessLoader::Spare() {
  const std::lock_guard lock(spareMutex_);
  return std::move(spare_);
}

// The spare, or a new decoder when there is none or it has ended, handed
// the picture and the buffer; none when no decoder would take them.
std::unique_ptr<DecoderProcess> DecoderProcessLoader::HandedOver(const DecoderLaunch& launch,
                                                                 int picture, int pixelBuffer) {
  std::unique_ptr<DecoderProcess> decoder = Spare();
  if (decoder && decoder->Send(launch, picture, pixelBuffer)) return decoder;
  decoder = Started();
  if (decoder->Send(launch, picture, pixelBuffer)) return decoder;
  return nullptr;
}

void DecoderProcessLoader::Prepare() {
  std::unique_ptr<DecoderProcess> decoder = Started();
  const std::lock_guard lock(spareMutex_);
  if (!spare_) spare_ = std::move(decoder);
}

PictureLoad DecoderProcessLoader::Load(const QString& path, QSize neededSize,
                                       LoadControl& control) {
  const PictureFile file(path);
  const std::int64_t budget = memory_->Available();
  if (const auto refusal = Refusal(file, budget)) return PictureLoad::Refused(*refusal);
  const PictureSize needed = PictureSizeOf(neededSize);
  PixelBuffer buffer(PixelBufferBytes(needed));
  if (!buffer.IsValid()) return PictureLoad::Refused(LoadFailure::kTooLarge);

  control.StartPart(1);
  const std::unique_ptr<DecoderProcess> decoder = HandedOver(
      {file.Size(), needed, budget, buffer.Bytes()}, file.Descriptor(), buffer.Descriptor());
  if (!decoder) return PictureLoad::Refused(LoadFailure::kUnconfined);
  const DecoderEnding ending = decoder->Watch(control);
  if (decoder->IsLeftRunning()) memory_->Abandon(decoder->TakeProcess(), decoder->Id());
  const bool budgetShort = budget < memory_->BudgetBytes();
  if (const auto failure = Blamed(Verdict(ending), budgetShort)) {
    return PictureLoad::Refused(*failure);
  }
  const DecoderReport& picture = *ending.last;
  QImage stored = buffer.Picture(picture.size, picture.hasAlpha);
  if (stored.isNull()) return PictureLoad::Refused(LoadFailure::kDamaged);
  return FinishedPicture(std::move(stored), picture.orientation, neededSize);
}

}  // namespace pellamy
