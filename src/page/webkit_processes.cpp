/*
 * Takes one snapshot of the process folder, reading the stat file of each numeric entry, then
 * follows the parent links down from an ancestor to collect the descendants whose name has a
 * prefix. Ending the WebKit processes is that walk started at this process, with SIGKILL sent to
 * each match.
 */
#include "page/webkit_processes.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace zephlora {
namespace {

struct ProcessEntry {
  pid_t pid = 0;
  pid_t parent = 0;
  std::string name;
};

/// "/proc/PID/stat": "PID (NAME) STATE PARENT ...". The name may hold blanks and parentheses, so it ends at
/// the last ")".
std::optional<ProcessEntry> read_entry(const std::filesystem::path& folder, pid_t pid) {
  std::ifstream file(folder / "stat");
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const auto open = text.find('(');
  const auto close = text.rfind(')');
  // A blank, the state letter and another blank follow the ")", so the parent's first digit is at
  // close + 4. A file that could not be read leaves the text empty and is turned away here too.
  if (open == std::string::npos || close == std::string::npos || close < open || close + 4 >= text.size())
    return std::nullopt;
  ProcessEntry entry{pid, 0, text.substr(open + 1, close - open - 1)};
  // In "12 (a) b) S 7 1" the last ")" is at 8, so the name is "a) b", the search from 10 finds the
  // blank at 11, and the parent 7 is read from 12.
  const auto parent_at = text.find(' ', close + 2);  // after the state letter
  if (parent_at == std::string::npos) return std::nullopt;
  const char* first = text.data() + parent_at + 1;
  if (std::from_chars(first, text.data() + text.size(), entry.parent).ec != std::errc{}) return std::nullopt;
  return entry;
}

std::vector<ProcessEntry> read_processes(const std::filesystem::path& proc) {
  std::vector<ProcessEntry> processes;
  std::error_code error;
  // With the error code, a folder that cannot be opened gives an empty range instead of an
  // exception.
  for (const auto& item : std::filesystem::directory_iterator(proc, error)) {
    const std::string name = item.path().filename().string();
    pid_t pid = 0;
    // The number must span the whole name: "self" and "12x" are both skipped.
    if (std::from_chars(name.data(), name.data() + name.size(), pid).ptr != name.data() + name.size()) continue;
    if (auto entry = read_entry(item.path(), pid)) processes.push_back(std::move(*entry));
  }
  return processes;
}

}  // namespace

std::vector<pid_t> descendants_named(const std::filesystem::path& proc, pid_t ancestor, std::string_view prefix) {
  const auto processes = read_processes(proc);
  // The ancestor only seeds the walk; its own name is not tested, so it is not among the results.
  std::vector<pid_t> below{ancestor};
  std::vector<pid_t> named;
  // Breadth first over the parent links: each round adds the children of the processes found so far.
  for (std::size_t next = 0; next < below.size(); ++next) {
    for (const auto& process : processes) {
      if (process.parent != below[next]) continue;
      // This grows the list the outer loop is walking, which is why that loop uses an index:
      // push_back may invalidate iterators.
      below.push_back(process.pid);
      if (std::string_view(process.name).starts_with(prefix)) named.push_back(process.pid);
    }
  }
  return named;
}

void end_webkit_processes() {
  for (pid_t pid : descendants_named("/proc", ::getpid(), webkit_process_prefix)) ::kill(pid, SIGKILL);
}

}  // namespace zephlora
