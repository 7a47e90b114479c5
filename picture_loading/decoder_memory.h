#pragma once

#include <sys/types.h>

#include <cstdint>
#include <mutex>
#include <vector>

#include "picture_loading/unique_descriptor.h"

namespace pellamy {

// The memory budget every decoder the game starts shares, so that however
// many loads the player cancels, the game and its decoders hold no more
// than one load's budget besides what the game itself needs. A decoder
// stopped while it is stuck in a read of a disk that stopped answering
// cannot end until the read returns; until it ends, what it held when it
// was stopped is not there for the next one. Safe to use from any thread.
class DecoderMemory {
 public:
  explicit DecoderMemory(std::int64_t budgetBytes) : budgetBytes_(budgetBytes) {}

  std::int64_t BudgetBytes() const { return budgetBytes_; }

  // What a new decoder may hold: the budget less what stopped decoders
  // still hold. Those that have ended since are reaped first.
  std::int64_t Available();

  // A decoder that was stopped and has not been seen to end: its pidfd,
  // and its process id, to tell what it holds.
  void Abandon(UniqueDescriptor process, pid_t id);

 private:
  struct Abandoned {
    UniqueDescriptor process;
    std::int64_t heldBytes;
  };

  void ReapEnded();

  const std::int64_t budgetBytes_;
  std::mutex mutex_;
  std::vector<Abandoned> abandoned_;
};

// The memory a process holds now (its resident set), in bytes; 0 when it
// has gone.
std::int64_t ResidentBytes(pid_t id);

}  // namespace pellamy
