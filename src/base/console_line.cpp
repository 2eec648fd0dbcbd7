/*
 * Builds the whole line in one string and hands it over in a single call, walking the text
 * bytewise and replacing each line break it meets.
 */
#include "base/console_line.h"

#include "base/stderr_line.h"

namespace zephlora {

namespace {

constexpr std::string_view line_separator = "\xE2\x80\xA8";       // U+2028
constexpr std::string_view paragraph_separator = "\xE2\x80\xA9";  // U+2029

}  // namespace

std::string console_line(std::string_view level, std::string_view text) {
  std::string line = "console ";
  line.append(level).append(": ");
  for (std::size_t at = 0; at < text.size(); ++at) {
    const std::string_view rest = text.substr(at);
    // Tested before the lone CR below, so CR LF yields one "\n" and not two.
    if (rest.starts_with("\r\n")) {
      line += "\\n";
      ++at;
    } else if (rest.starts_with(line_separator) || rest.starts_with(paragraph_separator)) {
      line += "\\n";
      // The separator has three bytes; the loop's own step passes the third.
      at += 2;
    } else if (text[at] == '\n' || text[at] == '\r' || text[at] == '\v' || text[at] == '\f') {
      line += "\\n";
    } else {
      line += text[at];
    }
  }
  line += '\n';
  return line;
}

void write_console_line(std::string_view level, std::string_view text) { write_stderr(console_line(level, text)); }

}  // namespace zephlora
