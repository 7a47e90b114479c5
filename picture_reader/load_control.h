#pragma once

#include <atomic>
#include <cassert>

namespace pellamy {

// Hears of a load's progress as it is reported, on the load's own thread.
class ProgressListener {
 public:
  virtual void Progressed(double done) = 0;

 protected:
  ~ProgressListener() = default;
};

// Shared by a load running on a worker thread and whoever waits for it on
// another: the waiter asks it to stop and reads how far it has come; the
// load reports its progress and looks for the request to stop as it goes.
//
// A load is made of parts (reading the file, decoding it), each taking a
// share of the whole; a part reports how far into itself it has come.
class LoadControl {
 public:
  void RequestStop() { stop_.store(true, std::memory_order_relaxed); }
  bool StopRequested() const { return stop_.load(std::memory_order_relaxed); }

  // Set before the load starts; it hears every report.
  void Listen(ProgressListener* listener) { listener_ = listener; }

  // How much of the whole load is done, from 0 to 1.
  double Done() const { return done_.load(std::memory_order_relaxed); }

  // Ends the part under way and starts one that takes share of the whole.
  // The parts' shares add up to at most the whole.
  void StartPart(double share) {
    partStart_ += partShare_;
    partShare_ = share;
    assert(share >= 0 && partStart_ + share <= 1 + kRoundingSlack);
    Report(0);
  }
  // How far into the current part the load is, from 0 to 1.
  void Report(double partDone) {
    assert(partDone >= 0 && partDone <= 1);
    const double done = partStart_ + partShare_ * partDone;
    done_.store(done, std::memory_order_relaxed);
    if (listener_) listener_->Progressed(done);
  }

 private:
  static constexpr double kRoundingSlack = 1e-9;

  std::atomic<bool> stop_{false};
  std::atomic<double> done_{0};
  // Used by the load's thread alone.
  ProgressListener* listener_ = nullptr;
  double partStart_ = 0;
  double partShare_ = 0;
};

}  // namespace pellamy
