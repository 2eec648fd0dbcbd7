// The shared run: one job at a time, its outcome given to every call that arrived while it ran.
#include "threads/shared_run.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <vector>

#include "../support/counted_runner.h"
#include "../support/held_job.h"

namespace zephlora {
namespace {

using testing::CountedRunner;
using testing::HeldJob;

/// Releases the jobs when the test ends, however it ends, so that no call it started is left waiting.
struct ReleaseAtEnd {
  std::vector<HeldJob*> jobs;
  ~ReleaseAtEnd() {
    for (HeldJob* job : jobs) job->release();
  }
};

TEST(SharedRun, CallsArrivingDuringARunGetItsOutcomeWithoutRunningTheirOwn) {
  CountedRunner calls;
  SharedRun shared("did not run", calls.runner());
  HeldJob first(Failure{"the download failed"});
  HeldJob other(success());
  auto owner = std::async(std::launch::async, [&] { return shared.run(std::ref(first)); });
  first.await_start();
  auto joined = std::async(std::launch::async, [&] { return shared.run(std::ref(other)); });
  auto joined_too = std::async(std::launch::async, [&] { return shared.run(std::ref(other)); });
  ReleaseAtEnd release_at_end{{&first, &other}};
  ASSERT_TRUE(calls.await_entered(3));  // the run's own call and the two that joined it

  first.release();
  for (auto* call : {&owner, &joined, &joined_too}) {
    Status outcome = call->get();
    ASSERT_FALSE(outcome);
    EXPECT_EQ(outcome.failure().text, "the download failed");
  }
  EXPECT_EQ(first.runs(), 1);
  EXPECT_EQ(other.runs(), 0);
}

TEST(SharedRun, ACallAfterARunEndedRunsItsOwnJob) {
  SharedRun shared("did not run");
  int runs = 0;
  EXPECT_FALSE(shared.run([&]() -> Status {
    ++runs;
    return Failure{"first"};
  }));
  EXPECT_TRUE(shared.run([&]() -> Status {
    ++runs;
    return success();
  }));
  EXPECT_EQ(runs, 2);
}

TEST(SharedRun, ARunEndedByAnExceptionGivesItsCallersTheNotRunTextAndEnds) {
  CountedRunner calls;
  SharedRun shared("did not run", calls.runner());
  HeldJob throwing(success());
  HeldJob other(success());
  auto owner = std::async(std::launch::async, [&] { return shared.run(std::ref(throwing)); });
  throwing.await_start();
  auto joined = std::async(std::launch::async, [&] { return shared.run(std::ref(other)); });
  ReleaseAtEnd release_at_end{{&throwing, &other}};
  ASSERT_TRUE(calls.await_entered(2));

  throwing.release(/*throwing=*/true);
  EXPECT_THROW(owner.get(), std::runtime_error);
  Status outcome = joined.get();
  ASSERT_FALSE(outcome);
  EXPECT_EQ(outcome.failure().text, "did not run");
  EXPECT_EQ(other.runs(), 0);
  EXPECT_TRUE(shared.run([] { return success(); }));  // the next call starts afresh
}

}  // namespace
}  // namespace zephlora
