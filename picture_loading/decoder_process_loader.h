#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "picture_loading/decoder_memory.h"
#include "picture_loading/decoder_process.h"
#include "picture_loading/picture_file.h"
#include "picture_loading/picture_loader.h"
#include "picture_reader/decoder_launch.h"

namespace pellamy {

// The game's loader: each file a player chooses is decoded in a decoder
// process of its own (picture_decoder/), confined before it reads a byte
// of it, so a fault that a stranger's file sets off in a decoder costs the
// game nothing but a refusal. The game opens the file and hands the
// decoder the open file, never its path; it makes the buffer the pixels
// come back in, trusts nothing the decoder says without checking it, and
// finishes the picture itself (FinishedPicture).
//
// Every ending is a verdict: a refusal the decoder sends stands; a crash,
// a filtered system call, a report no decoder would send or a silent end is
// kDamaged; the decoder's CPU-time limit kTooComplex, its memory limit
// kTooLarge; a decoder that cannot be started or confined kUnconfined. A
// stop kills the decoder at once.
class DecoderProcessLoader final : public PictureLoader {
 public:
  // command: the decoder program, and any arguments of its own before the
  // launch's. The decoders share memory's budget.
  DecoderProcessLoader(std::vector<std::string> command, std::shared_ptr<DecoderMemory> memory);

  // Decodes with program alone, within the whole load budget.
  static std::shared_ptr<DecoderProcessLoader> ForProgram(std::string program);

  PictureLoad Load(const QString& path, QSize neededSize, LoadControl& control) override;
  // Starts the next load's decoder while the player chooses its file, so
  // that the choice costs only the decode.
  void Prepare() override;

 private:
  std::optional<LoadFailure> Refusal(const PictureFile& file, std::int64_t budget) const;
  std::unique_ptr<DecoderProcess> Started() const;
  std::unique_ptr<DecoderProcess> Spare();
  std::unique_ptr<DecoderProcess> HandedOver(const DecoderLaunch& launch, int picture,
                                             int pixelBuffer);

  const std::vector<std::string> command_;
  const std::shared_ptr<DecoderMemory> memory_;
  std::mutex spareMutex_;
  std::unique_ptr<DecoderProcess> spare_;
};

}  // namespace pellamy
