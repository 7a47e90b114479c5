/*
 * Wraps fork, exec and wait4 so that a benchmark can time a child from start to reaping and read
 * its peak memory from the kernel's resource usage.
 */
#include "bench/processes/child_process.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace pellamy::bench {

double MonotonicMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

pid_t StartChild(char* const argv[]) {
  const pid_t pid = fork();
  if (pid < 0) {
    std::perror("fork");
    std::exit(2);
  }
  if (pid == 0) {
    execvp(argv[0], argv);
    std::perror(argv[0]);
    // _exit skips atexit handlers and stdio buffers copied from the parent.
    _exit(127);
  }
  return pid;
}

ChildEnd ReapChild(pid_t pid) {
  ChildEnd end;
  rusage usage{};
  // Blocks until the child ends; ru_maxrss is in KiB on Linux.
  wait4(pid, &end.status, 0, &usage);
  end.peakResidentKib = usage.ru_maxrss;
  return end;
}

}  // namespace pellamy::bench
