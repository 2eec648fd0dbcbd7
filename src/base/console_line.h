#pragma once
// The page's console messages on the program's standard error: the web view's own console cannot be
// opened on this desktop, so what the page writes there for its background work (timed scans, dropped
// files, the art listing and preparation) comes out here, one line per message.
#include <string>
#include <string_view>

namespace zephlora {

/// "console <level>: <text>" and a line end; each line break inside the text (CR LF, LF, CR, vertical
/// tab, form feed, U+2028, U+2029) is written as the two characters "\n", so one message is one line.
std::string console_line(std::string_view level, std::string_view text);

/// Writes `console_line` to standard error (write_stderr).
void write_console_line(std::string_view level, std::string_view text);

}  // namespace zephlora
