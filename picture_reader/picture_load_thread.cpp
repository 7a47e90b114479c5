#include "picture_reader/picture_load_thread.h"

#include <chrono>
#include <deque>

namespace pellamy {
namespace {

// Long enough for a load that hears a stop to end; a player closing the
// game does not notice it.
constexpr std::chrono::milliseconds kStopWait(250);

}  // namespace

// What the thread and its owner share; the thread keeps it alive after
// the owner has gone, if it was left behind.
struct PictureLoadThread::Shared {
  explicit Shared(std::shared_ptr<PictureLoader> loader) : loader(std::move(loader)) {}

  const std::shared_ptr<PictureLoader> loader;
  std::mutex mutex;
  std::condition_variable wake;     // a job was queued, or the owner is going
  std::condition_variable settled;  // a job ended
  std::deque<std::shared_ptr<Job>> queue;
  std::shared_ptr<Job> current;
  bool closing = false;
  std::thread thread;
};

std::optional<PictureLoad> PictureLoadThread::Job::Result() const {
  const std::lock_guard lock(mutex_);
  return result_;
}

PictureLoadThread::PictureLoadThread(std::shared_ptr<PictureLoader> loader)
    : shared_(std::make_shared<Shared>(std::move(loader))) {}

PictureLoadThread::~PictureLoadThread() {
  std::unique_lock lock(shared_->mutex);
  shared_->queue.clear();
  if (shared_->current) shared_->current->control.RequestStop();
  shared_->closing = true;
  shared_->wake.notify_all();
  if (!shared_->thread.joinable()) return;
  const bool stopped =
      shared_->settled.wait_for(lock, kStopWait, [this] { return !shared_->current; });
  lock.unlock();
  if (stopped) {
    shared_->thread.join();
  } else {
    shared_->thread.detach();
  }
}

void PictureLoadThread::Start(std::shared_ptr<Job> job) {
  {
    const std::lock_guard lock(shared_->mutex);
    shared_->queue.push_back(std::move(job));
    if (!shared_->thread.joinable()) shared_->thread = std::thread(Serve, shared_);
  }
  shared_->wake.notify_all();
}

void PictureLoadThread::Serve(std::shared_ptr<Shared> shared) {
  std::unique_lock lock(shared->mutex);
  for (;;) {
    shared->wake.wait(lock, [&] { return shared->closing || !shared->queue.empty(); });
    if (shared->queue.empty()) return;
    const std::shared_ptr<Job> job = shared->current = shared->queue.front();
    shared->queue.pop_front();
    lock.unlock();
    PictureLoad load = shared->loader->Load(job->path, job->neededSize, job->control);
    {
      const std::lock_guard result(job->mutex_);
      job->result_ = std::move(load);
    }
    if (job->onDone) job->onDone();
    lock.lock();
    shared->current.reset();
    shared->settled.notify_all();
  }
}

}  // namespace pellamy
