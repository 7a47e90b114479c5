#pragma once

#include <cstddef>

// Counts the heap allocations the whole program makes, Qt's included: a
// benchmark linked with allocation_watch.cpp replaces malloc, calloc and
// realloc with versions that count, then hand on to the C library's own.
namespace pellamy::bench {

struct AllocationCount {
  std::size_t allocations = 0;  // of any size
  std::size_t bytes = 0;        // all of them added up
  std::size_t largest = 0;      // the largest single one, in bytes
  std::size_t atLeast = 0;      // those of at least the watched size
};

// Starts counting afresh; allocations of watchedSize bytes or more are
// also counted apart.
void StartCountingAllocations(std::size_t watchedSize);
AllocationCount AllocationsSoFar();

}  // namespace pellamy::bench
