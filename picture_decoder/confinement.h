#pragma once

#include <cstdint>

namespace pellamy {

// Confines a decoder process before it reads a byte of the picture, for
// good: it dies with the game (parent), keeps only the descriptors the game
// handed it, may hold about budgetBytes and its own code and work no longer
// than the most any picture may take, writes no file, gains no privilege,
// and makes no system call but the few decoding needs (any other ends it at
// once, by the kernel's hand). Running out of memory ends it with
// kDecoderOutOfMemory. False when the system refuses any of it: the
// decoder then decodes nothing.
bool ConfineDecoder(long parent, std::int64_t budgetBytes);

}  // namespace pellamy
