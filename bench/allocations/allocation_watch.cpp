/*
 * Replaces malloc, calloc and realloc for the whole program with versions that tally each request
 * in shared atomic counters and then call the C library's own __libc_ functions.
 * StartCountingAllocations clears the tallies and sets the watched size, and AllocationsSoFar
 * reads them. The counters use relaxed ordering, so fields read while other threads allocate need
 * not agree with one another.
 */
#include "bench/allocations/allocation_watch.h"

#include <atomic>

extern "C" {
void* __libc_malloc(std::size_t size) noexcept;
void* __libc_calloc(std::size_t count, std::size_t size) noexcept;
void* __libc_realloc(void* block, std::size_t size) noexcept;
}

namespace pellamy::bench {
namespace {

std::atomic<std::size_t> allocations{0};
std::atomic<std::size_t> bytes{0};
std::atomic<std::size_t> largest{0};
std::atomic<std::size_t> atLeast{0};
// Starts at the largest size_t, so until StartCountingAllocations runs, atLeast counts only
// requests of that exact size.
std::atomic<std::size_t> watched{~std::size_t{0}};

void Count(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  bytes.fetch_add(size, std::memory_order_relaxed);
  if (size >= watched.load(std::memory_order_relaxed)) {
    atLeast.fetch_add(1, std::memory_order_relaxed);
  }
  std::size_t seen = largest.load(std::memory_order_relaxed);
  // A failed exchange reloads seen, so the loop stops once any thread has stored a size at least
  // this large. For example, with seen 64 and size 100, it stores 100.
  while (size > seen && !largest.compare_exchange_weak(seen, size, std::memory_order_relaxed)) {
  }
}

}  // namespace

void StartCountingAllocations(std::size_t watchedSize) {
  allocations = 0;
  bytes = 0;
  largest = 0;
  atLeast = 0;
  watched = watchedSize;
}

AllocationCount AllocationsSoFar() {
  return {allocations.load(), bytes.load(), largest.load(), atLeast.load()};
}

}  // namespace pellamy::bench

extern "C" {

void* malloc(std::size_t size) noexcept {
  pellamy::bench::Count(size);
  return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) noexcept {
  pellamy::bench::Count(count * size);
  return __libc_calloc(count, size);
}

void* realloc(void* block, std::size_t size) noexcept {
  pellamy::bench::Count(size);
  return __libc_realloc(block, size);
}

}  // extern "C"
