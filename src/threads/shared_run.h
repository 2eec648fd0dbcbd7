#pragma once
// A blocking job that runs once at a time, its outcome shared: a call that arrives while a run is under way
// waits for that run and returns its outcome instead of starting another.
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "base/result.h"
#include "threads/worker_pool.h"

namespace zephlora {

/// Runs a job that may wait a long time; run_blocking unless a caller gives its own.
using BlockingRunner = std::function<void(const Task& job)>;

class SharedRun {
 public:
  /// `not_run_text`: the outcome the waiting calls get when a run ends by an exception. `run_blocking`:
  /// what runs the job, and the wait of each call that joins a run under way.
  explicit SharedRun(std::string not_run_text, BlockingRunner run_blocking = zephlora::run_blocking)
      : not_run_text_(std::move(not_run_text)), run_blocking_(std::move(run_blocking)) {}

  /// Runs `job` in the blocking runner and returns its outcome; while a run is under way, waits for it
  /// instead (in the blocking runner too, so no pool thread is held while it waits) and returns that
  /// run's outcome.
  Status run(const std::function<Status()>& job);

 private:
  struct Run {
    std::optional<Status> outcome;
  };
  void finish(const std::shared_ptr<Run>& run, const Status& outcome);

  const std::string not_run_text_;
  const BlockingRunner run_blocking_;
  std::mutex lock_;
  std::condition_variable ended_;
  std::shared_ptr<Run> current_;  // the run under way, if any
};

}  // namespace zephlora
