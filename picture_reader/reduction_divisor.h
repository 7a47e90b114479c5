#pragma once

namespace pellamy {

// The largest power of two by which a side of fullSide pixels can be
// divided, rounding down, and still cover neededSide: a side no longer than
// twice what is needed is not reduced at all. Decoders reduce by such
// factors while they decode, so a big photo is never built at full size.
int ReductionDivisor(int fullSide, int neededSide);

}  // namespace pellamy
