// The program's WebKit processes are its own children of WebKit's names, stopped ones too, and they end with
// it; processes further below it (a browser a launcher started) or beside it (a parent's) are left alone,
// whatever they are called, and a pid is checked again before it is signalled.
#include "web_process/webkit_processes.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/temp_folder.h"

namespace zephlora {
namespace {

namespace fs = std::filesystem;

/// A "stat" line as the kernel writes it: pid, name, state, parent, then fields up to the start time (22nd).
std::string stat_line(pid_t pid, const std::string& name, pid_t parent, std::uint64_t start_time) {
  std::string line = std::to_string(pid) + " (" + name + ") S " + std::to_string(parent);
  for (int field = 5; field < 22; ++field) line += " 0";
  return line + " " + std::to_string(start_time) + " 0 0\n";
}

TEST(WebKitProcesses, OnlyChildrenOfTheProgramWithWebKitsNamesAreFound) {
  testing::TempFolder proc;
  const pid_t program = 100;
  const struct {
    pid_t pid;
    const char* name;
    pid_t parent;
  } processes[] = {
      {program, "zephlora", 1},          {101, "WebKitWebProces", program},  // ours
      {102, "WebKitNetworkPr", program},                                     // ours
      {103, "xdg-open", program},                                            // a launcher still running
      {104, "WebKitWebProces", 103},                                         // the browser it started: not ours
      {105, "WebKitWebProces", 1},                                           // another program's
      {106, "WebKit) x (y", program},                                        // a name with parentheses and blanks
      {107, "other", program},                                               // ours, but no WebKit process
  };
  for (const auto& process : processes) {
    fs::create_directories(proc.path() / std::to_string(process.pid));
    std::ofstream(proc.path() / std::to_string(process.pid) / "stat")
        << stat_line(process.pid, process.name, process.parent, 5000 + process.pid);
  }
  fs::create_directories(proc.path() / "self");  // not a process folder
  fs::create_directories(proc.path() / "108");   // gone while read: no "stat"

  auto found = children_named(proc.path(), program, webkit_process_prefix);
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.pid < b.pid; });
  EXPECT_EQ(found, (std::vector<ProcessRecord>{{101, 5101}, {102, 5102}, {106, 5106}}));
  EXPECT_EQ(children_named(proc.path(), program, web_process_name), (std::vector<ProcessRecord>{{101, 5101}}))
      << "the network process is no web process";
  EXPECT_EQ(children_named(proc.path(), 103, webkit_process_prefix), (std::vector<ProcessRecord>{{104, 5104}}));
}

/// A child named `name` that tells `ready` its pid, then stops itself (as a web process stopped with
/// SIGSTOP); with `grandchild_name`, it first starts a grandchild of that name, which does the same.
pid_t start_child(const char* name, const char* grandchild_name, int ready) {
  const pid_t pid = ::fork();
  if (pid != 0) return pid;
  ::prctl(PR_SET_NAME, name);
  if (grandchild_name && ::fork() == 0) ::prctl(PR_SET_NAME, grandchild_name);
  const pid_t self = ::getpid();
  [[maybe_unused]] auto written = ::write(ready, &self, sizeof self);
  ::raise(SIGSTOP);
  ::_exit(0);
}

std::string state_of(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const auto close = text.rfind(')');
  return close == std::string::npos ? "" : text.substr(close + 2, 1);
}
bool has_ended(pid_t pid) {
  const auto state = state_of(pid);
  return state.empty() || state == "Z" || state == "X";
}
bool is_stopped(pid_t pid) { return state_of(pid) == "T"; }

/// Waits until `condition` holds for the process: an event, guarded by a minute against a hang.
template <typename Condition>
bool await_process(pid_t pid, Condition condition) {
  for (int round = 0; round < 6000; ++round) {
    if (condition(pid)) return true;
    ::usleep(10'000);
  }
  return false;
}

TEST(WebKitProcesses, TheProgramsOwnStoppedWebKitProcessesEndWithItAndNoOthers) {
  int pipe_ends[2];
  ASSERT_EQ(::pipe(pipe_ends), 0);
  // A web process of ours; a launcher with a browser's WebKit-named process below it; another child.
  const pid_t web = start_child("WebKitWebProces", nullptr, pipe_ends[1]);
  const pid_t launcher = start_child("xdg-open", "WebKitWebProces", pipe_ends[1]);
  const pid_t other = start_child("other", nullptr, pipe_ends[1]);
  pid_t browser = 0;
  for (int reports = 0; reports < 4; ++reports) {
    pid_t reported = 0;
    ASSERT_EQ(::read(pipe_ends[0], &reported, sizeof reported), static_cast<ssize_t>(sizeof reported));
    if (reported != web && reported != launcher && reported != other) browser = reported;
  }
  ::close(pipe_ends[0]);
  ::close(pipe_ends[1]);
  ASSERT_NE(browser, 0);
  for (pid_t pid : {web, launcher, other, browser}) ASSERT_TRUE(await_process(pid, is_stopped));

  end_webkit_processes();
  EXPECT_TRUE(await_process(web, has_ended));
  int status = 0;
  if (has_ended(web)) {
    ASSERT_EQ(::waitpid(web, &status, 0), web);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  }
  EXPECT_TRUE(is_stopped(browser)) << "the browser's process below a launcher is not the program's";
  EXPECT_TRUE(is_stopped(launcher));
  EXPECT_TRUE(is_stopped(other));

  // Nothing of the test outlives it, whatever failed above.
  for (pid_t pid : {browser, web, launcher, other}) ::kill(pid, SIGKILL);
  for (pid_t pid : {launcher, other}) ::waitpid(pid, &status, 0);
}

TEST(WebKitProcesses, APidIsSignalledOnlyWhileItIsStillTheRecordedChild) {
  int pipe_ends[2];
  ASSERT_EQ(::pipe(pipe_ends), 0);
  const pid_t child = start_child("WebKitWebProces", nullptr, pipe_ends[1]);
  pid_t reported = 0;
  ASSERT_EQ(::read(pipe_ends[0], &reported, sizeof reported), static_cast<ssize_t>(sizeof reported));
  ::close(pipe_ends[0]);
  ::close(pipe_ends[1]);
  ASSERT_TRUE(await_process(child, is_stopped));
  const auto found = children_named("/proc", ::getpid(), web_process_name);
  if (found.size() != 1) ::kill(child, SIGKILL);  // a stopped child would hold the test's output open
  ASSERT_EQ(found.size(), 1u);

  ProcessRecord another_start = found[0];
  ++another_start.start_time;
  EXPECT_FALSE(signal_recorded_child("/proc", ::getpid(), another_start, SIGCONT)) << "a process started later";
  EXPECT_FALSE(signal_recorded_child("/proc", ::getppid(), found[0], SIGCONT)) << "another parent's";
  EXPECT_TRUE(is_stopped(child));
  EXPECT_TRUE(signal_recorded_child("/proc", ::getpid(), found[0], SIGKILL));
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  EXPECT_FALSE(signal_recorded_child("/proc", ::getpid(), found[0], SIGKILL)) << "a process that has gone";
}

}  // namespace
}  // namespace zephlora
