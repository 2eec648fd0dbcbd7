#include "commands/launcher.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string>

#include "base/error_text.h"
#include "base/unique_fd.h"

extern char** environ;

namespace zephlora {

namespace {

/// What the watcher process reports through the pipe: the launcher could not be started (with its errno),
/// or it has exited (with its wait status).
struct Report {
  char kind = 0;  // 'E' or 'S'
  int value = 0;
};

/// Where a launcher's name is looked for, in the order execvp would try: a name with a slash as it is,
/// else in each folder of PATH.
std::vector<std::string> candidate_paths(const std::string& name) {
  if (name.find('/') != std::string::npos) return {name};
  const char* path = std::getenv("PATH");
  std::string folders = path ? path : "/bin:/usr/bin";
  std::vector<std::string> candidates;
  std::size_t from = 0;
  while (from <= folders.size()) {
    const auto to = std::min(folders.find(':', from), folders.size());
    const std::string folder = folders.substr(from, to - from);
    candidates.push_back((folder.empty() ? std::string(".") : folder) + "/" + name);
    from = to + 1;
  }
  return candidates;
}

void report(int pipe, Report message) {
  while (::write(pipe, &message, sizeof message) < 0 && errno == EINTR) {
  }
}

/// Runs in the launcher's process, after fork: only async-signal-safe calls. Tries each path as execvp
/// would, and reports why none could be started.
[[noreturn]] void exec_launcher(char* const* paths, char* const* argv, int pipe) {
  int error = ENOENT;
  bool denied = false;
  for (; *paths; ++paths) {
    ::execve(*paths, argv, environ);
    denied = denied || errno == EACCES;
    error = errno;
  }
  report(pipe, {'E', denied ? EACCES : error});
  ::_exit(127);
}

/// Leaves the forked process only standard input (from `null_input`), output and error, and the report
/// pipe as descriptor 3, closed when the launcher starts: a copy of the program's descriptors (its lock
/// file, its display and bus connections) must not live on with the watcher.
int keep_only_standard_descriptors(int null_input, int pipe) {
  ::dup2(null_input, STDIN_FILENO);
  constexpr int report_fd = 3;
  if (pipe != report_fd) ::dup2(pipe, report_fd);
  ::fcntl(report_fd, F_SETFD, FD_CLOEXEC);
  if (::close_range(report_fd + 1, ~0U, 0) != 0) {
    for (int fd = report_fd + 1; fd < 65536; ++fd) ::close(fd);
  }
  return report_fd;
}

/// Starts the launcher detached from this process: a short-lived child starts a watcher in a session of
/// its own and ends at once, so the watcher, the launcher and whatever the launcher starts (a browser in
/// the foreground) are never below this program. The watcher waits for the launcher and reports its wait
/// status through `pipe`; only async-signal-safe calls after fork.
pid_t start_detached(char* const* paths, char* const* argv, int null_input, int pipe) {
  const pid_t child = ::fork();
  if (child != 0) return child;
  ::setsid();
  const pid_t watcher = ::fork();
  if (watcher != 0) ::_exit(watcher < 0 ? 1 : 0);
  ::prctl(PR_SET_NAME, "zephlora-link");
  pipe = keep_only_standard_descriptors(null_input, pipe);
  const pid_t launcher = ::fork();
  if (launcher == 0) exec_launcher(paths, argv, pipe);
  if (launcher < 0) {
    report(pipe, {'E', errno});
    ::_exit(1);
  }
  int status = 0;
  while (::waitpid(launcher, &status, 0) < 0 && errno == EINTR) {
  }
  report(pipe, {'S', status});
  ::_exit(0);
}

/// The launcher's wait status, or the errno of why it could not be started (`start_error`).
Result<int> run_launcher(const std::vector<std::string>& arguments, int& start_error) {
  std::vector<std::string> paths = candidate_paths(arguments.front());
  std::vector<char*> path_list, argv;
  for (auto& path : paths) path_list.push_back(path.data());
  path_list.push_back(nullptr);
  for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  UniqueFd null_input(::open("/dev/null", O_RDONLY | O_CLOEXEC));
  if (!null_input.valid()) return errno_failure(errno);
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) return errno_failure(errno);
  UniqueFd reading(ends[0]);
  const pid_t child = start_detached(path_list.data(), argv.data(), null_input.get(), ends[1]);
  ::close(ends[1]);
  if (child < 0) return errno_failure(errno);
  int ignored = 0;
  while (::waitpid(child, &ignored, 0) < 0 && errno == EINTR) {
  }
  // Reports until the watcher has gone: a start error first, if any, then the launcher's wait status.
  std::optional<Report> start_failure, exited;
  Report message;
  ssize_t count = 0;
  while ((count = ::read(reading.get(), &message, sizeof message)) != 0) {
    if (count < 0 && errno == EINTR) continue;
    if (count != static_cast<ssize_t>(sizeof message)) break;
    (message.kind == 'E' ? start_failure : exited) = message;
  }
  if (start_failure) {
    start_error = start_failure->value;
    return errno_failure(start_error);
  }
  if (!exited) return Failure{"The launcher's watcher ended without reporting the launcher's end"};
  return exited->value;
}

std::string render_command_line(const std::vector<std::string>& arguments) {
  std::string line;
  for (const auto& argument : arguments) {
    if (!line.empty()) line += ' ';
    line += quoted_text(argument);
  }
  return line;
}

std::string render_status(int status) {
  if (WIFEXITED(status)) return "exit status: " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return "signal: " + std::to_string(WTERMSIG(status));
  return "wait status: " + std::to_string(status);
}

}  // namespace

const std::vector<LauncherCommand>& default_launchers() {
  static const std::vector<LauncherCommand> launchers = {{"xdg-open"}, {"gio", "open"}};
  return launchers;
}

Status open_address(std::string_view address, const std::vector<LauncherCommand>& launchers) {
  int last_error = ENOENT;
  for (const auto& launcher : launchers) {
    if (launcher.empty()) continue;
    std::vector<std::string> arguments = launcher;
    arguments.emplace_back(address);
    int start_error = 0;
    auto status = run_launcher(arguments, start_error);
    if (start_error != 0) {
      last_error = start_error;
      continue;
    }
    if (!status) return status.failure();
    if (WIFEXITED(*status) && WEXITSTATUS(*status) == 0) return success();
    return Failure{"Launcher " + render_command_line(arguments) + " failed with " + render_status(*status)};
  }
  return errno_failure(last_error);
}

}  // namespace zephlora
