#pragma once
// A blocking job that runs once at a time, its outcome shared: a call that arrives while a run is under way
// waits for that run and returns its outcome instead of starting another.
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "base/result.h"

namespace zephlora {

class SharedRun {
 public:
  /// `not_run_text`: the outcome the waiting calls get when a run ends by an exception.
  explicit SharedRun(std::string not_run_text) : not_run_text_(std::move(not_run_text)) {}

  /// Runs `job` in run_blocking and returns its outcome; while a run is under way, waits for it instead
  /// (in run_blocking too, so no pool thread is held while it waits) and returns that run's outcome.
  Status run(const std::function<Status()>& job);

  /// How many calls share the run under way, the one running it included; 0 when none runs.
  std::size_t callers() const;

 private:
  struct Run {
    std::size_t callers = 1;
    std::optional<Status> outcome;
  };
  void finish(const std::shared_ptr<Run>& run, const Status& outcome);

  const std::string not_run_text_;
  mutable std::mutex lock_;
  std::condition_variable ended_;
  std::shared_ptr<Run> current_;  // the run under way, if any
};

}  // namespace zephlora
