#pragma once

#include <QSize>
#include <QString>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "picture_loading/picture_loader.h"
#include "picture_reader/load_control.h"

namespace pellamy {

// Runs each picture load through a loader on a thread of its own, started
// at once: the thread Qt's painting shares with its helpers is never kept
// busy, and a load that cannot stop when asked (a read the kernel holds on
// a slow or dead disk) never holds up the next one. Such a load goes on
// beside the next until its read returns, sees that it was asked to stop,
// and ends.
//
// Each thread shares the ownership of everything it uses, the loader
// included, so nothing it touches dies before it. When the owner goes,
// every load under way is asked to stop and waited for up to a quarter of
// a second, which is plenty for any load that can hear the request; one
// that cannot is left behind, and the program may end under it.
class PictureLoadThreads {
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
    friend class PictureLoadThreads;
    mutable std::mutex mutex_;
    std::optional<PictureLoad> result_;
  };

  explicit PictureLoadThreads(std::shared_ptr<PictureLoader> loader);
  ~PictureLoadThreads();
  PictureLoadThreads(const PictureLoadThreads&) = delete;
  PictureLoadThreads& operator=(const PictureLoadThreads&) = delete;

  // Starts the job on a thread of its own.
  void Start(std::shared_ptr<Job> job);
  // Tells the loader a load is coming.
  void Prepare();

 private:
  struct Shared;
  static void Run(std::shared_ptr<Shared> shared, std::shared_ptr<Job> job);
  static PictureLoad LoadOn(PictureLoader& loader, Job& job);
  static void Finish(Job& job, PictureLoad load);

  std::shared_ptr<Shared> shared_;
};

}  // namespace pellamy
