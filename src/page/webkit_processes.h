#pragma once
// The WebKit processes of this program (the page's web processes and WebKit's network process): WebKit
// starts them as children of ours. A web process that is stopped, or stuck, never notices that the
// program has gone, so the program ends them itself as it ends.
#include <sys/types.h>

#include <filesystem>
#include <string_view>
#include <vector>

namespace zephlora {

/// The processes below `ancestor` (its children, theirs, ...) whose kernel name starts with `prefix`,
/// read from the process folder `proc` (normally "/proc"). Processes that end while it reads are left out.
std::vector<pid_t> descendants_named(const std::filesystem::path& proc, pid_t ancestor, std::string_view prefix);

/// The kernel's names (cut to 15 bytes) of every WebKit process and of the page's web processes.
inline constexpr std::string_view webkit_process_prefix = "WebKit";
inline constexpr std::string_view web_process_name = "WebKitWebProces";

/// Ends, with SIGKILL (which ends a stopped process too), every WebKit process below this process.
void end_webkit_processes();

}  // namespace zephlora
