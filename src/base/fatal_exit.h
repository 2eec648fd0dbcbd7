#pragma once
// Fatal failures: the message, a colon, a blank and the cause on standard error, exit code 101. They are
// start-up's, and the page's web process that keeps ending or cannot start (src/web_process/page_restarts.h).
#include <string>
#include <string_view>

namespace zephlora {

inline constexpr int fatal_exit_code = 101;

/// "<message>: <cause>".
std::string fatal_text(std::string_view message, std::string_view cause);

/// The cause of "Open journal profile": the reason in quotation marks, e.g. "\"Missing home directory\"".
std::string journal_profile_cause(std::string_view reason);

/// Writes fatal_text and a line end to standard error (write_stderr).
void write_fatal_line(std::string_view message, std::string_view cause);

/// Writes the fatal line and ends the process with code 101 at once.
[[noreturn]] void fatal_exit(std::string_view message, std::string_view cause);

}  // namespace zephlora
