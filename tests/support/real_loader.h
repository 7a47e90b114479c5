#pragma once

#include <memory>
#include <string>

#include "picture_loading/decoder_process_loader.h"

namespace pellamy::test_support {

// The decoder program this build made.
std::string BuiltDecoder();

// The game's own loader, through the decoder this build made.
std::shared_ptr<DecoderProcessLoader> RealLoader();

}  // namespace pellamy::test_support
