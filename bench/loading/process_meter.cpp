// Runs a program to its end and prints, on one line, the milliseconds from
// starting it to reaping it and its peak resident memory in KiB:
//   process_meter PROGRAM [ARGS...]   ->   "ms=41.7 peak_kib=12345"
// Exits 1 when the program did not exit with 0, so a failed run is never
// taken for a fast one.
#include <sys/wait.h>

#include <cstdio>

#include "bench/processes/child_process.h"

using namespace pellamy::bench;

int main(int argc, char* argv[]) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s PROGRAM [ARGS...]\n", argv[0]);
    return 2;
  }
  const double start = MonotonicMs();
  const ChildEnd end = ReapChild(StartChild(argv + 1));
  const double elapsed = MonotonicMs() - start;
  if (!WIFEXITED(end.status) || WEXITSTATUS(end.status) != 0) {
    std::fprintf(stderr, "%s failed (status %d)\n", argv[1], end.status);
    return 1;
  }
  std::printf("ms=%.2f peak_kib=%ld\n", elapsed, end.peakResidentKib);
  return 0;
}
