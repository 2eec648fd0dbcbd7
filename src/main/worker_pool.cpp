/*
 * Callers push closures onto one mutex-guarded queue, and a fixed set of detached threads takes
 * them off in arrival order and runs them. A blocking job bypasses the queue: it gets a new
 * thread, which its caller joins.
 */
#include "main/worker_pool.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace zephlora {

namespace {

class WorkerPool {
 public:
  explicit WorkerPool(unsigned thread_count) {
    for (unsigned index = 0; index < thread_count; ++index) {
      std::thread([this] { work(); }).detach();
    }
  }

  void push(Task task) {
    {
      std::lock_guard lock(mutex_);
      queue_.push_back(std::move(task));
    }
    ready_.notify_one();
  }

 private:
  void work() {
    while (true) {
      Task task;
      {
        std::unique_lock lock(mutex_);
        // The predicate covers both a spurious wake and a task queued before this thread began to
        // wait.
        ready_.wait(lock, [this] { return !queue_.empty(); });
        task = std::move(queue_.front());
        queue_.pop_front();
      }
      // Runs with the mutex released, so a long task holds up neither push nor the other workers.
      task();
    }
  }

  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<Task> queue_;
};

// hardware_concurrency may return 0 when the count is unknown; the floor of 4 still gives the
// queue its workers.
WorkerPool& shared_pool() {
  // Lives until the process ends; its threads are never joined, so nothing at exit waits for a task.
  static WorkerPool* pool = new WorkerPool(std::max(4u, std::thread::hardware_concurrency()));
  return *pool;
}

}  // namespace

void spawn_task(Task task) { shared_pool().push(std::move(task)); }

void run_blocking(const Task& job) { std::thread(job).join(); }

}  // namespace zephlora
