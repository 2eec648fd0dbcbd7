#include "web_process/webkit_processes.h"

#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <charconv>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>

#include "base/unique_fd.h"

namespace zephlora {
namespace {

struct ProcessEntry {
  pid_t parent = 0;
  std::string name;
  std::uint64_t start_time = 0;
};

/// "/proc/PID/stat": "PID (NAME) STATE PARENT ...", the start time being the 22nd field. The name may hold
/// blanks and parentheses, so it ends at the last ")".
std::optional<ProcessEntry> read_entry(const std::filesystem::path& folder) {
  std::ifstream file(folder / "stat");
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const auto open = text.find('(');
  const auto close = text.rfind(')');
  if (open == std::string::npos || close == std::string::npos || close < open) return std::nullopt;
  ProcessEntry entry{0, text.substr(open + 1, close - open - 1), 0};
  // The fields after the name: state (3), parent (4), ..., start time (22).
  std::istringstream fields(text.substr(close + 1));
  std::string state;
  fields >> state >> entry.parent;
  std::string skipped;
  for (int field = 5; field < 22 && fields; ++field) fields >> skipped;
  fields >> entry.start_time;
  if (!fields) return std::nullopt;
  return entry;
}

// Through syscall(2): this C library's <sys/pidfd.h> declares its wrappers without C linkage.
int open_process(pid_t pid) { return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)); }
bool signal_process(int handle, int signal) {
  return ::syscall(SYS_pidfd_send_signal, handle, signal, nullptr, 0) == 0;
}

std::optional<pid_t> pid_of(const std::string& name) {
  pid_t pid = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), pid);
  if (error != std::errc{} || end != name.data() + name.size() || pid <= 0) return std::nullopt;
  return pid;
}

}  // namespace

std::vector<ProcessRecord> children_named(const std::filesystem::path& proc, pid_t parent, std::string_view prefix) {
  std::vector<ProcessRecord> children;
  std::error_code error;
  for (const auto& item : std::filesystem::directory_iterator(proc, error)) {
    const auto pid = pid_of(item.path().filename().string());
    if (!pid) continue;
    const auto entry = read_entry(item.path());
    if (entry && entry->parent == parent && std::string_view(entry->name).starts_with(prefix))
      children.push_back({*pid, entry->start_time});
  }
  return children;
}

bool signal_recorded_child(const std::filesystem::path& proc, pid_t parent, const ProcessRecord& process, int signal) {
  const UniqueFd handle(open_process(process.pid));
  if (!handle.valid()) return false;
  // The descriptor holds the process that had the pid when it was opened; read again now, that process is
  // the one recorded only when its parent and start time are.
  const auto entry = read_entry(proc / std::to_string(process.pid));
  if (!entry || entry->parent != parent || entry->start_time != process.start_time) return false;
  return signal_process(handle.get(), signal);
}

void end_webkit_processes() {
  const pid_t self = ::getpid();
  for (const auto& process : children_named("/proc", self, webkit_process_prefix))
    signal_recorded_child("/proc", self, process, SIGKILL);
}

}  // namespace zephlora
