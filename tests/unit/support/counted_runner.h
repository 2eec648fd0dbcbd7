#pragma once
// A blocking runner for a SharedRun that counts the calls that have entered it: the call that runs the job
// and each call that joined the run under way and waits for its outcome.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>

#include "threads/shared_run.h"

namespace zephlora::testing {

class CountedRunner {
 public:
  BlockingRunner runner() {
    return [this](const Task& job) {
      {
        std::lock_guard lock(mutex_);
        ++entered_;
      }
      changed_.notify_all();
      job();
    };
  }

  /// Waits until `calls` calls have entered the runner; false when they do not within a generous bound.
  bool await_entered(std::size_t calls) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::minutes(2), [&] { return entered_ >= calls; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::size_t entered_ = 0;
};

}  // namespace zephlora::testing
