#include "picture_loading/picture_load_threads.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <new>
#include <thread>
#include <vector>

namespace pellamy {
namespace {

// Long enough for a load that hears a stop to end; a player closing the
// game does not notice it.
constexpr std::chrono::milliseconds kStopWait(250);

}  // namespace

// What the threads and their owner share; a thread left behind keeps it.
struct PictureLoadThreads::Shared {
  explicit Shared(std::shared_ptr<PictureLoader> loader) : loader(std::move(loader)) {}

  const std::shared_ptr<PictureLoader> loader;
  std::mutex mutex;
  std::condition_variable ended;  // a job was taken off running
  std::vector<std::shared_ptr<Job>> running;
};

std::optional<PictureLoad> PictureLoadThreads::Job::Result() const {
  const std::lock_guard lock(mutex_);
  return result_;
}

PictureLoadThreads::PictureLoadThreads(std::shared_ptr<PictureLoader> loader)
    : shared_(std::make_shared<Shared>(std::move(loader))) {}

PictureLoadThreads::~PictureLoadThreads() {
  std::unique_lock lock(shared_->mutex);
  for (const std::shared_ptr<Job>& job : shared_->running) job->control.RequestStop();
  shared_->ended.wait_for(lock, kStopWait, [this] { return shared_->running.empty(); });
}

void PictureLoadThreads::Prepare() { shared_->loader->Prepare(); }

// The job is listed before its thread can take it off the list (which
// waits for the lock held here), and the list has room for it before the
// thread starts, so nothing can fail between the two. A load that cannot
// start ends at once, refused.
void PictureLoadThreads::Start(std::shared_ptr<Job> job) {
  try {
    const std::lock_guard lock(shared_->mutex);
    shared_->running.reserve(shared_->running.size() + 1);
    std::thread(Run, shared_, job).detach();
    shared_->running.push_back(job);
  } catch (const std::exception&) {
    Finish(*job, PictureLoad::Refused(LoadFailure::kTooLarge));
  }
}

void PictureLoadThreads::Run(std::shared_ptr<Shared> shared, std::shared_ptr<Job> job) {
  Finish(*job, LoadOn(*shared->loader, *job));
  const std::lock_guard lock(shared->mutex);
  std::erase(shared->running, job);
  shared->ended.notify_all();
}

// A loader that runs out of memory, or fails in any way it did not
// foresee, refuses the picture; it never ends the game.
PictureLoad PictureLoadThreads::LoadOn(PictureLoader& loader, Job& job) {
  try {
    return loader.Load(job.path, job.neededSize, job.control);
  } catch (const std::bad_alloc&) {
    return PictureLoad::Refused(LoadFailure::kTooLarge);
  } catch (const std::exception&) {
    return PictureLoad::Refused(LoadFailure::kDamaged);
  }
}

void PictureLoadThreads::Finish(Job& job, PictureLoad load) {
  {
    const std::lock_guard result(job.mutex_);
    job.result_ = std::move(load);
  }
  if (job.onDone) job.onDone();
}

}  // namespace pellamy
