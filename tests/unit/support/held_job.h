#pragma once
// A job that a test holds: it runs until the test releases it, then ends with the outcome it was given
// (or throws), and counts how often it was run.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>

#include "base/result.h"

namespace zephlora::testing {

class HeldJob {
 public:
  explicit HeldJob(Status outcome) : outcome_(std::move(outcome)) {}
  Status operator()() {
    std::unique_lock lock(mutex_);
    ++runs_;
    changed_.notify_all();
    changed_.wait(lock, [&] { return released_; });
    if (throws_) throw std::runtime_error("fault");
    return outcome_;
  }
  void release(bool throwing = false) {
    std::lock_guard lock(mutex_);
    if (released_) return;
    released_ = true;
    throws_ = throwing;
    changed_.notify_all();
  }
  void await_start() {
    std::unique_lock lock(mutex_);
    ASSERT_TRUE(changed_.wait_for(lock, std::chrono::minutes(2), [&] { return runs_ > 0; }));
  }
  int runs() {
    std::lock_guard lock(mutex_);
    return runs_;
  }

 private:
  Status outcome_;
  std::mutex mutex_;
  std::condition_variable changed_;
  int runs_ = 0;
  bool released_ = false;
  bool throws_ = false;
};

}  // namespace zephlora::testing
