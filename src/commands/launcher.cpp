#include "commands/launcher.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "base/error_text.h"

extern char** environ;

namespace zephlora {

namespace {

struct Started {
  pid_t pid = -1;
  int error = 0;
};

Started start(const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);

  Started started;
  started.error = posix_spawnp(&started.pid, argv[0], &actions, &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  return started;
}

Result<int> wait_for(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return errno_failure(errno);
  }
  return status;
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
    Started started = start(arguments);
    if (started.error != 0) {
      last_error = started.error;
      continue;
    }
    ZEPHLORA_TRY_AS(status, wait_for(started.pid));
    if (WIFEXITED(*status) && WEXITSTATUS(*status) == 0) return success();
    return Failure{"Launcher " + render_command_line(arguments) + " failed with " + render_status(*status)};
  }
  return errno_failure(last_error);
}

}  // namespace zephlora
