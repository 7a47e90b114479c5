#include "picture_reader/picture_load_threads.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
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

void PictureLoadThreads::Start(std::shared_ptr<Job> job) {
  const std::lock_guard lock(shared_->mutex);
  shared_->running.push_back(job);
  std::thread(Run, shared_, std::move(job)).detach();
}

void PictureLoadThreads::Run(std::shared_ptr<Shared> shared, std::shared_ptr<Job> job) {
  PictureLoad load = shared->loader->Load(job->path, job->neededSize, job->control);
  {
    const std::lock_guard result(job->mutex_);
    job->result_ = std::move(load);
  }
  if (job->onDone) job->onDone();
  const std::lock_guard lock(shared->mutex);
  std::erase(shared->running, job);
  shared->ended.notify_all();
}

}  // namespace pellamy
