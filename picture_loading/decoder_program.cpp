/*
 * Finds the decoder program relative to the folder of the running game, whose path the kernel
 * gives as /proc/self/exe.
 */
#include "picture_loading/decoder_program.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace pellamy {

std::string DecoderProgram() {
  std::error_code error;
  const std::filesystem::path game = std::filesystem::read_symlink("/proc/self/exe", error);
  const std::filesystem::path folder = game.parent_path();
  const std::filesystem::path installed = folder / PELLAMY_DECODER_FROM_GAME;
  const std::filesystem::path built = folder / "pellamy-decoder";
  // The build-tree copy wins only when it is executable and the installed one is not.
  if (access(installed.c_str(), X_OK) != 0 && access(built.c_str(), X_OK) == 0) return built;
  return installed;
}

}  // namespace pellamy
