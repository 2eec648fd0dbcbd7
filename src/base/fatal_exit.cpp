/*
 * Composes a fatal message and writes it to standard error, either returning to the caller or
 * ending the process.
 */
#include "base/fatal_exit.h"

#include <cstdlib>

#include "base/error_text.h"
#include "base/stderr_line.h"

namespace zephlora {

std::string fatal_text(std::string_view message, std::string_view cause) {
  std::string text(message);
  text.append(": ").append(cause);
  return text;
}

std::string journal_profile_cause(std::string_view reason) { return quoted_text(reason); }

void write_fatal_line(std::string_view message, std::string_view cause) {
  write_stderr(fatal_text(message, cause), "\n");
}

void fatal_exit(std::string_view message, std::string_view cause) {
  write_fatal_line(message, cause);
  // Skips destructors and exit handlers; the line is already out, since write_stderr does not
  // buffer.
  std::_Exit(fatal_exit_code);
}

}  // namespace zephlora
