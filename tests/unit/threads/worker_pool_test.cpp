// The worker pool: a task that waits in run_blocking leaves its thread to the tasks behind it, so more
// waiting tasks than threads never starve the pool.
#include "threads/worker_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace zephlora {
namespace {

TEST(WorkerPool, TasksWaitingInRunBlockingDoNotHoldThePoolsThreads) {
  const unsigned waiting = worker_pool_size() + 2;
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::atomic<unsigned> started{0}, finished{0};
  for (unsigned index = 0; index < waiting; ++index) {
    spawn_task([&, released] {
      ++started;
      run_blocking([&] { released.wait(); });
      ++finished;
    });
  }

  std::promise<void> ran;
  spawn_task([&] { ran.set_value(); });
  EXPECT_EQ(ran.get_future().wait_for(std::chrono::minutes(2)), std::future_status::ready);
  for (int tick = 0; tick < 12000 && started.load() < waiting; ++tick)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(started.load(), waiting);  // every waiting task got a thread of its own
  EXPECT_EQ(finished.load(), 0u);

  release.set_value();
  for (int tick = 0; tick < 12000 && finished.load() < waiting; ++tick)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(finished.load(), waiting);

  // The pool keeps serving afterwards.
  std::promise<void> later;
  spawn_task([&] { later.set_value(); });
  EXPECT_EQ(later.get_future().wait_for(std::chrono::minutes(2)), std::future_status::ready);
}

TEST(WorkerPool, RunBlockingOffThePoolRunsTheJobInPlace) {
  const auto caller = std::this_thread::get_id();
  std::thread::id ran_on;
  run_blocking([&] { ran_on = std::this_thread::get_id(); });
  EXPECT_EQ(ran_on, caller);
}

}  // namespace
}  // namespace zephlora
