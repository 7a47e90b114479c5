#pragma once

#include <sys/types.h>

// Starting a program and reaping it, for benchmarks that time whole
// processes from the outside.
namespace pellamy::bench {

// Milliseconds on the monotonic clock, from an arbitrary origin.
double MonotonicMs();

// Starts argv[0] (looked up in PATH) with argv; exits with a message when it
// cannot be forked. A program that cannot be executed exits with 127.
pid_t StartChild(char* const argv[]);

struct ChildEnd {
  int status = 0;            // as waitpid gives it
  long peakResidentKib = 0;  // the child's peak resident memory
};

// Waits for the child to end.
ChildEnd ReapChild(pid_t pid);

}  // namespace pellamy::bench
