#pragma once

#include <QSize>
#include <QString>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "picture_reader/load_control.h"
#include "picture_reader/picture_loader.h"

namespace pellamy {

// Runs picture loads through a loader, one at a time, on a thread of its
// own: the thread Qt's painting shares with its helpers is never kept
// busy, and a load started while another runs waits for that one to end.
//
// Shutting down: when the owner goes, the loads queued are dropped, the
// load under way is asked to stop, and it is waited for up to a quarter of
// a second, which is plenty for any load that can hear the request. One
// that cannot (a read the kernel holds on a dead disk) is left behind:
// its thread shares the ownership of everything it uses, the loader
// included, so the program may end under it, and nothing it touches dies
// before it.
class PictureLoadThread {
 public:
  // One load: its caller watches and stops it through control; the
  // thread leaves the result and calls onDone (on the loading thread).
  struct Job {
    QString path;
    QSize neededSize;
    LoadControl control;
    std::function<void()> onDone;

    // The result, once the load has ended.
    std::optional<PictureLoad> Result() const;

   private:
    friend class PictureLoadThread;
    mutable std::mutex mutex_;
    std::optional<PictureLoad> result_;
  };

  explicit PictureLoadThread(std::shared_ptr<PictureLoader> loader);
  ~PictureLoadThread();
  PictureLoadThread(const PictureLoadThread&) = delete;
  PictureLoadThread& operator=(const PictureLoadThread&) = delete;

  // Queues the job; it starts once every job queued before it has ended.
  void Start(std::shared_ptr<Job> job);

 private:
  struct Shared;
  static void Serve(std::shared_ptr<Shared> shared);

  std::shared_ptr<Shared> shared_;
};

}  // namespace pellamy
