/*
 * Points the game's process loader at the decoder named by the build's PELLAMY_DECODER macro.
 */
#include "tests/support/real_loader.h"

namespace pellamy::test_support {

std::string BuiltDecoder() { return PELLAMY_DECODER; }

std::shared_ptr<DecoderProcessLoader> RealLoader() {
  return DecoderProcessLoader::ForProgram(BuiltDecoder());
}

}  // namespace pellamy::test_support
