#include "picture_decoder/confinement.h"

#include <seccomp.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <new>

#include "picture_reader/decoder_launch.h"
#include "picture_reader/picture_limits.h"

namespace pellamy {
namespace {

// The decode's work is estimated from the file's headers and capped before
// it starts; this backs the estimate where it falls short, at twice the
// cap. The kernel sends SIGXCPU at the soft limit, SIGKILL a second later.
constexpr rlim_t kCpuSeconds = rlim_t(2 * kMaxDecodingCost / 1'000'000'000);

// The game's, and in the sanitized builds the two ends of the pipe the
// sanitizers' runtime makes to check whether memory can be read.
#if defined(__SANITIZE_ADDRESS__)
constexpr rlim_t kOpenFiles = kDecoderDescriptors + 2;
#else
constexpr rlim_t kOpenFiles = kDecoderDescriptors;
#endif

bool Limit(int resource, rlim_t soft, rlim_t hard) {
  const rlimit limit{soft, hard};
  return setrlimit(resource, &limit) == 0;
}

// Address space cannot be limited under AddressSanitizer, which reserves
// terabytes of it for its shadow; the sanitized builds run without.
bool LimitAddressSpace([[maybe_unused]] std::int64_t budgetBytes) {
#if defined(__SANITIZE_ADDRESS__)
  return true;
#else
  const rlim_t bytes = rlim_t(DecoderAddressSpace(budgetBytes));
  return Limit(RLIMIT_AS, bytes, bytes);
#endif
}

bool LimitResources(std::int64_t budgetBytes) {
  return LimitAddressSpace(budgetBytes) && Limit(RLIMIT_CPU, kCpuSeconds, kCpuSeconds + 1) &&
         Limit(RLIMIT_FSIZE, 0, 0) && Limit(RLIMIT_CORE, 0, 0) &&
         Limit(RLIMIT_NOFILE, kOpenFiles, kOpenFiles);
}

[[noreturn]] void OutOfMemory() { _exit(kDecoderOutOfMemory); }

// What decoding needs, and only that:
// - reading the picture file (read, pread64), on its descriptor alone;
// - writing reports (write), on the channel's alone;
// - memory (brk, mmap, munmap, mremap, madvise), never executable: the
//   C library's allocator, libjpeg's, and the pixel buffer's mapping;
// - the time, to space the progress reports (clock_gettime, which the
//   kernel answers without a system call where it can);
// - ending (exit_group, and exit for the C library's last thread).
bool AllowDecoding(scmp_filter_ctx filter) {
  const auto allow = [filter](int call, auto... conditions) {
    return seccomp_rule_add(filter, SCMP_ACT_ALLOW, call, sizeof...(conditions), conditions...) ==
           0;
  };
  const auto picture = SCMP_A0(SCMP_CMP_EQ, kPictureDescriptor);
  const auto notExecutable = SCMP_A2(SCMP_CMP_MASKED_EQ, PROT_EXEC, 0);
  return allow(SCMP_SYS(read), picture) && allow(SCMP_SYS(pread64), picture) &&
         allow(SCMP_SYS(write), SCMP_A0(SCMP_CMP_EQ, kChannelDescriptor)) && allow(SCMP_SYS(brk)) &&
         allow(SCMP_SYS(mmap), notExecutable) && allow(SCMP_SYS(munmap)) &&
         allow(SCMP_SYS(mremap)) && allow(SCMP_SYS(madvise)) && allow(SCMP_SYS(clock_gettime)) &&
         allow(SCMP_SYS(exit_group)) && allow(SCMP_SYS(exit));
}

// The sanitizers' runtime, in the sanitized builds alone, checks whether
// memory can be read by writing it to a pipe of its own, and looks at the
// signal stack.
bool AllowSanitizerRuntime([[maybe_unused]] scmp_filter_ctx filter) {
#if defined(__SANITIZE_ADDRESS__)
  for (const int call :
       {SCMP_SYS(pipe2), SCMP_SYS(write), SCMP_SYS(close), SCMP_SYS(sigaltstack)}) {
    if (seccomp_rule_add(filter, SCMP_ACT_ALLOW, call, 0) != 0) return false;
  }
#endif
  return true;
}

// Anything else kills the whole process, as a crash would.
bool FilterSystemCalls() {
  scmp_filter_ctx filter = seccomp_init(SCMP_ACT_KILL_PROCESS);
  if (!filter) return false;
  const bool loaded =
      AllowDecoding(filter) && AllowSanitizerRuntime(filter) && seccomp_load(filter) == 0;
  seccomp_release(filter);
  return loaded;
}

}  // namespace

// The parent may have ended before the death signal was asked for. What
// is closed leaves the picture and the buffer the places the filter names.
bool DieWithParent(long parent) {
  return prctl(PR_SET_PDEATHSIG, SIGKILL) == 0 && getppid() == parent &&
         close_range(kPictureDescriptor, ~0U, 0) == 0;
}

bool ConfineDecoder(std::int64_t budgetBytes) {
  if (close_range(kDecoderDescriptors, ~0U, 0) != 0) return false;
  std::set_new_handler(OutOfMemory);
  return LimitResources(budgetBytes) && prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
         FilterSystemCalls();
}

}  // namespace pellamy
