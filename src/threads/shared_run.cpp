/*
 * The first caller publishes a Run under the lock and runs the job outside it; callers that join
 * keep that Run alive through their own pointer and sleep until its outcome is set.
 */
#include "threads/shared_run.h"

namespace zephlora {

Status SharedRun::run(const std::function<Status()>& job) {
  std::unique_lock guard(lock_);
  if (current_) {
    const std::shared_ptr<Run> joined = current_;
    guard.unlock();
    Status outcome = Failure{not_run_text_};
    run_blocking_([&] {
      std::unique_lock waiting(lock_);
      ended_.wait(waiting, [&] { return joined->outcome.has_value(); });
      outcome = *joined->outcome;
    });
    return outcome;
  }
  const auto own = std::make_shared<Run>();
  current_ = own;
  guard.unlock();
  Status outcome = Failure{not_run_text_};
  try {
    run_blocking_([&] { outcome = job(); });
  } catch (...) {
    // Without this, joined callers would wait forever and later calls would join a dead run.
    finish(own, outcome);
    throw;
  }
  finish(own, outcome);
  return outcome;
}

void SharedRun::finish(const std::shared_ptr<Run>& run, const Status& outcome) {
  {
    std::lock_guard guard(lock_);
    current_.reset();  // a call from now on starts a run of its own
    run->outcome = outcome;
  }
  ended_.notify_all();
}

}  // namespace zephlora
