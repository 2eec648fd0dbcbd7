#include "threads/worker_pool.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace zephlora {

namespace {

class WorkerPool;

/// The pool whose worker the current thread is; null on any other thread, and on a worker that has
/// left the pool for a blocking job.
thread_local WorkerPool* member_of = nullptr;

class WorkerPool {
 public:
  explicit WorkerPool(unsigned thread_count) {
    for (unsigned index = 0; index < thread_count; ++index) start_worker();
  }

  void push(Task task) {
    {
      std::lock_guard lock(mutex_);
      queue_.push_back(std::move(task));
    }
    ready_.notify_one();
  }

  /// The current worker leaves the pool for good (it ends after its task) and a new one replaces it.
  void replace_current_worker() {
    member_of = nullptr;
    start_worker();
  }

 private:
  void start_worker() {
    std::thread([this] {
      member_of = this;
      work();
    }).detach();
  }

  void work() {
    while (member_of == this) {
      Task task;
      {
        std::unique_lock lock(mutex_);
        ready_.wait(lock, [this] { return !queue_.empty(); });
        task = std::move(queue_.front());
        queue_.pop_front();
      }
      task();
    }
  }

  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<Task> queue_;
};

WorkerPool& shared_pool() {
  // Lives until the process ends; its threads are never joined, so nothing at exit waits for a task.
  static WorkerPool* pool = new WorkerPool(worker_pool_size());
  return *pool;
}

}  // namespace

unsigned worker_pool_size() { return std::max(4u, std::thread::hardware_concurrency()); }

void spawn_task(Task task) { shared_pool().push(std::move(task)); }

void run_blocking(const Task& job) {
  if (member_of != nullptr) member_of->replace_current_worker();
  job();
}

}  // namespace zephlora
