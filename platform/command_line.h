#pragma once

#include <optional>

namespace pellamy {

// Reads the game's command line before any window system is touched, so
// that --help and --version work anywhere and a session without a display
// gets a plain sentence instead of the toolkit's abort. Prints what the
// arguments ask for and returns the exit status when the game is not to
// start; returns nothing when it is.
std::optional<int> HandleCommandLine(int argc, char* argv[]);

}  // namespace pellamy
