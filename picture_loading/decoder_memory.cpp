/*
 * Keeps stopped decoders that may still hold memory and subtracts what each held from the shared
 * budget, until a poll on its pidfd shows it has ended and it is reaped.
 */
#include "picture_loading/decoder_memory.h"

#include <poll.h>
#include <sys/wait.h>

#include <algorithm>
#include <fstream>
#include <string>

namespace pellamy {

std::int64_t DecoderMemory::Available() {
  const std::lock_guard lock(mutex_);
  ReapEnded();
  std::int64_t held = 0;
  for (const Abandoned& decoder : abandoned_) held += decoder.heldBytes;
  return budgetBytes_ - held;
}

void DecoderMemory::Abandon(UniqueDescriptor process, pid_t id) {
  // Read before taking the lock, so the /proc read never blocks other threads.
  const std::int64_t held = ResidentBytes(id);
  const std::lock_guard lock(mutex_);
  abandoned_.push_back({std::move(process), held});
  ReapEnded();
}

void DecoderMemory::ReapEnded() {
  std::erase_if(abandoned_, [](const Abandoned& decoder) {
    // A zero-timeout poll: a pidfd turns readable once its process has ended.
    pollfd ended{decoder.process.Get(), POLLIN, 0};
    if (poll(&ended, 1, 0) != 1) return false;
    siginfo_t ending{};
    waitid(P_PIDFD, id_t(decoder.process.Get()), &ending, WEXITED | WNOHANG);
    return true;
  });
}

std::int64_t ResidentBytes(pid_t id) {
  std::ifstream status("/proc/" + std::to_string(id) + "/status");
  std::string field;
  while (status >> field) {
    if (field == "VmRSS:") {
      std::int64_t kibibytes = 0;
      status >> kibibytes;
      // Kibibytes to bytes: 2048 becomes 2097152.
      return kibibytes << 10;
    }
  }
  return 0;
}

}  // namespace pellamy
