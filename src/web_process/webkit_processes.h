#pragma once
// The WebKit processes of this program (the page's web processes and WebKit's network process): WebKit
// starts them itself, as children of the program. A web process that is stopped, or stuck, never notices
// that the program has gone, so the program ends them itself as it ends.
//
// Only its own: a process counts as the program's when the program is its parent and its kernel name is a
// WebKit process's. Whatever runs further below (a browser that a launcher started, with WebKit processes of
// its own) or beside the program (a parent's, another instance's) is left alone, whatever it is called.
// A pid read from the process folder is checked again, through a descriptor of that very process, before
// it is signalled: a process that ended meanwhile, and one that took over its pid, is not.
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace zephlora {

/// The kernel's names (cut to 15 bytes) of every WebKit process and of the page's web processes.
inline constexpr std::string_view webkit_process_prefix = "WebKit";
inline constexpr std::string_view web_process_name = "WebKitWebProces";

/// One process as the process folder showed it: its pid, and its start time (in clock ticks since boot),
/// which tells it from a later process given the same pid.
struct ProcessRecord {
  pid_t pid = 0;
  std::uint64_t start_time = 0;
  friend bool operator==(const ProcessRecord&, const ProcessRecord&) = default;
};

/// The children of `parent` whose kernel name starts with `prefix`, read from the process folder `proc`
/// (normally "/proc"). Processes that end while it reads are left out.
std::vector<ProcessRecord> children_named(const std::filesystem::path& proc, pid_t parent, std::string_view prefix);

/// Sends `signal` to the recorded process, only if it is still that child of `parent`: it is opened by its
/// pid, read again from `proc`, and signalled through the descriptor it was opened by. False when it has
/// gone or is another process now.
bool signal_recorded_child(const std::filesystem::path& proc, pid_t parent, const ProcessRecord& process, int signal);

/// Ends, with SIGKILL (which ends a stopped process too), every WebKit process of this program.
void end_webkit_processes();

}  // namespace zephlora
