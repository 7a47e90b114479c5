/* Preloaded into the game by tests: every read of the file named by
 * PELLAMY_STUCK_FILE hangs, as on a disk that has stopped answering, until
 * the process ends, and first adds a line to the file named by
 * PELLAMY_STUCK_LOG. Other reads go to the C library. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

typedef ssize_t (*ReadAt)(int, void*, size_t, off_t);

static int IsStuck(int descriptor) {
  const char* stuck = getenv("PELLAMY_STUCK_FILE");
  char link[64];
  char path[PATH_MAX];
  if (!stuck) return 0;
  snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
  const ssize_t length = readlink(link, path, sizeof path - 1);
  if (length < 0) return 0;
  path[length] = '\0';
  return strcmp(path, stuck) == 0;
}

static void Hang(void) {
  const char* log = getenv("PELLAMY_STUCK_LOG");
  if (log) {
    const int descriptor = open(log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (write(descriptor, "stuck\n", 6) != 6) abort();
    close(descriptor);
  }
  for (;;) pause();
}

static ssize_t Read(const char* name, int descriptor, void* into, size_t count, off_t offset) {
  if (IsStuck(descriptor)) Hang();
  ReadAt real;
  *(void**)&real = dlsym(RTLD_NEXT, name); /* the way POSIX gives to call what dlsym finds */
  return real(descriptor, into, count, offset);
}

ssize_t pread(int descriptor, void* into, size_t count, off_t offset) {
  return Read("pread", descriptor, into, count, offset);
}

ssize_t pread64(int descriptor, void* into, size_t count, off_t offset) {
  return Read("pread64", descriptor, into, count, offset);
}
