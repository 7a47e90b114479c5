#include "picture_reader/reduction_divisor.h"

#include <algorithm>

namespace pellamy {

int ReductionDivisor(int fullSide, int neededSide) {
  const int needed = std::max(neededSide, 1);
  int divisor = 1;
  // Divided in two steps: twice the divisor overflows for the longest sides.
  while (fullSide / divisor / 2 >= needed) divisor *= 2;
  return divisor;
}

}  // namespace pellamy
