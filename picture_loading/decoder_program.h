#pragma once

#include <string>

namespace pellamy {

// The decoder program that came with the game, found from the game's own
// folder: where a package or `cmake --install` keeps helper programs
// (../libexec/pellamy/ from the game's games/ or bin/), or beside the game
// in its build tree. The installed place when neither holds one, so that
// starting it fails and the player is told.
std::string DecoderProgram();

}  // namespace pellamy
