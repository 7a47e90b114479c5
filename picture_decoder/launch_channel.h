#pragma once

#include <optional>

#include "picture_reader/decoder_launch.h"

namespace pellamy {

// Waits for the game's one packet on the decoder's channel: the launch,
// with the picture file and the pixel buffer, which must arrive at their
// descriptors (the lowest free, after DieWithParent). Nothing when
// the game closes the channel instead (the player chose no file) or sends
// anything else.
std::optional<DecoderLaunch> ReceiveLaunch();

}  // namespace pellamy
