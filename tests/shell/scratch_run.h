#pragma once
// A shell test's scratch folder outlives the test's window by a moment: WebKit's own processes (and any
// stand-in the test starts) may still write into it after the window has closed. The test body runs in a
// child process while this one adopts every process the body starts (a child subreaper), waits until the
// last of them has ended, and only then removes the folder.
#include <glib.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace zephlora::shell::testing {

/// A new folder in the temporary folder ($TMPDIR, else /tmp) named after `pattern` ("name.XXXXXX").
inline std::filesystem::path make_scratch_folder(const char* pattern) {
  GError* error = nullptr;
  gchar* made = g_dir_make_tmp(pattern, &error);
  if (!made) {
    std::fprintf(stderr, "FAILED: cannot make a scratch folder: %s\n", error->message);
    std::exit(1);
  }
  std::filesystem::path folder = made;
  g_free(made);
  return folder;
}

/// Runs `body` in a child process and returns its exit status once it and every process it started have
/// ended; `folder` is removed then.
inline int run_then_remove(const std::filesystem::path& folder, const std::function<int()>& body) {
  if (::prctl(PR_SET_CHILD_SUBREAPER, 1) != 0) std::perror("PR_SET_CHILD_SUBREAPER");
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child < 0) {
    std::perror("fork");
    return 1;
  }
  if (child == 0) {
    const int status = body();
    std::fflush(nullptr);
    std::_Exit(status);
  }
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  // The body's own children, adopted here when it ended: wait for each (ECHILD once none is left).
  while (::waitpid(-1, nullptr, 0) > 0 || errno == EINTR) {
  }
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  std::fprintf(stderr, "FAILED: the test ended by signal %d\n", WTERMSIG(status));
  return 1;
}

}  // namespace zephlora::shell::testing
