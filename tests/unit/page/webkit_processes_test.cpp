// The program's WebKit processes are found below it, stopped ones too, and ended with it; processes of
// other names are left alone.
#include "page/webkit_processes.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

namespace zephlora {
namespace {

/// A child named `name` that tells `ready` its name is set, then stops itself (as a page's web process
/// stopped with SIGSTOP); with `grandchild_name`, it first starts a grandchild of that name, which does
/// the same, and reports the grandchild's pid.
pid_t start_child(const char* name, const char* grandchild_name, int ready) {
  const pid_t pid = ::fork();
  if (pid != 0) return pid;
  ::prctl(PR_SET_NAME, name);
  pid_t grandchild = 0;
  if (grandchild_name) {
    grandchild = ::fork();
    if (grandchild == 0) {
      ::prctl(PR_SET_NAME, grandchild_name);
      const pid_t self = ::getpid();
      [[maybe_unused]] auto written = ::write(ready, &self, sizeof self);
      ::raise(SIGSTOP);
      ::_exit(0);
    }
  }
  const pid_t self = ::getpid();
  [[maybe_unused]] auto written = ::write(ready, &self, sizeof self);
  ::raise(SIGSTOP);
  // Woken by the test, it ends (and its stopped grandchild is left to init).
  ::_exit(0);
}

/// Whether the process is gone or has ended (a zombie waiting for its parent).
bool has_ended(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const auto close = text.rfind(')');
  return close == std::string::npos || text.substr(close + 2, 1) == "Z" || text.substr(close + 2, 1) == "X";
}

/// Whether the process is stopped (state T).
bool is_stopped(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const auto close = text.rfind(')');
  return close != std::string::npos && text.substr(close + 2, 1) == "T";
}

/// Waits until `condition` holds for the process: an event, guarded by a minute against a hang.
template <typename Condition>
bool await_process(pid_t pid, Condition condition) {
  for (int round = 0; round < 6000; ++round) {
    if (condition(pid)) return true;
    ::usleep(10'000);
  }
  return false;
}

TEST(WebKitProcesses, StoppedWebKitProcessesBelowTheProgramAreFoundAndEnded) {
  int pipe_ends[2];
  ASSERT_EQ(::pipe(pipe_ends), 0);
  // A web process, a network process below a helper, and a process of another name: all stopped.
  const pid_t web = start_child("WebKitWebProces", nullptr, pipe_ends[1]);
  const pid_t helper = start_child("helper (x) y", "WebKitNetworkPr", pipe_ends[1]);
  const pid_t other = start_child("other", nullptr, pipe_ends[1]);
  pid_t network = 0;
  for (int reports = 0; reports < 4; ++reports) {
    pid_t reported = 0;
    ASSERT_EQ(::read(pipe_ends[0], &reported, sizeof reported), static_cast<ssize_t>(sizeof reported));
    if (reported != web && reported != helper && reported != other) network = reported;
  }
  ::close(pipe_ends[0]);
  ::close(pipe_ends[1]);
  ASSERT_NE(network, 0);
  for (pid_t pid : {web, helper, other, network}) ASSERT_TRUE(await_process(pid, is_stopped));

  auto found = descendants_named("/proc", ::getpid(), "WebKit");
  std::sort(found.begin(), found.end());
  std::vector<pid_t> expected{web, network};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(found, expected);
  EXPECT_TRUE(descendants_named("/proc", ::getpid(), "nothing of that name").empty());
  EXPECT_EQ(descendants_named("/proc", ::getpid(), "helper (x)"), std::vector<pid_t>{helper})
      << "a name with blanks and parentheses";

  end_webkit_processes();
  // Each awaited with a guard, so that a process left alive fails the test instead of hanging it.
  EXPECT_TRUE(await_process(web, has_ended));
  EXPECT_TRUE(await_process(network, has_ended)) << "the grandchild, below a process of another name";
  EXPECT_FALSE(has_ended(other));
  EXPECT_FALSE(has_ended(helper));
  int status = 0;
  if (has_ended(web)) {
    ASSERT_EQ(::waitpid(web, &status, 0), web);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  }

  // Nothing of the test outlives it, whatever failed above.
  for (pid_t pid : {network, web, helper, other}) ::kill(pid, SIGKILL);
  for (pid_t pid : {web, helper, other}) ::waitpid(pid, &status, 0);
}

}  // namespace
}  // namespace zephlora
