#pragma once

#include <cstdint>

namespace pellamy {

// Ends the decoder with the game (parent), whenever the game ends, and
// closes whatever it was started with beyond its channel; false when the
// game has already gone.
bool DieWithParent(long parent);

// Confines a decoder process before it reads a byte of the picture, for
// good: it keeps only the descriptors the game handed it, may hold about
// budgetBytes and its own code and work no longer than the most any picture
// may take, writes no file, gains no privilege, and makes no system call
// but the few decoding needs (any other ends it at once, by the kernel's
// hand). Running out of memory ends it with kDecoderOutOfMemory. False
// when the system refuses any of it: the decoder then decodes nothing.
bool ConfineDecoder(std::int64_t budgetBytes);

}  // namespace pellamy
